// A learner reads only the requirement and the hint lines: every literal a judge compares is named in the
// requirement and in the hint line of its method, every judged item of a ribbon, menu, gallery or tool bar
// by what its picture reads in one of them, the requirement names the box the step's first way ticks and
// the entry it chooses, and the demonstration types the literal the requirement names rather than whatever
// a box may hold.
#include "CourseLabels.h"
#include "SourcedQuestion.h"

#include "GallerySamples.h"

#include "ButtonST.h"
#include "CComboBox.h"
#include "CQuestion.h"
#include "Derivation.h"
#include "Labels.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

namespace {

std::string withoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

bool names(const std::string& text, const std::vector<std::string>& literals)
{
    const std::string plain = withoutBlanks(text);
    return std::any_of(literals.begin(), literals.end(),
                       [&](const std::string& literal) { return plain.find(withoutBlanks(literal)) != std::string::npos; });
}

// A control's words as a requirement names them: without the access key a dialog shows ("页脚(F)").
std::string withoutAccessKey(std::string words)
{
    const std::size_t n = words.size();
    if (n >= 3 && words[n - 3] == '(' && words[n - 1] == ')' && std::isalnum(static_cast<unsigned char>(words[n - 2])))
        words.erase(n - 3);
    return words;
}

// An entry as a requirement would name it: without its access key, its trailing dots and the file patterns
// of a file type; or by its last word ("PowerPoint 模板" is named by "模板").
std::vector<std::string> namingsOf(std::string entry)
{
    for (const char* cut : {"(&", "(*", " (*", "...", "…"})
        if (const auto at = entry.find(cut); at != std::string::npos)
            entry.erase(at);
    while (!entry.empty() && entry.back() == ' ')
        entry.pop_back();
    std::vector<std::string> namings { entry };
    if (const auto blank = entry.rfind(' '); blank != std::string::npos)
        namings.push_back(entry.substr(blank + 1));
    return namings;
}

// A hot spot's label that names a file ("产品介绍.pptx"): its words; else nothing.
std::string fileNamed(const std::string& label)
{
    const auto dot = label.rfind('.');
    if (dot == std::string::npos || dot == 0 || label.size() - dot < 3 || label.size() - dot > 5)
        return {};
    const bool extension = std::all_of(label.begin() + std::ptrdiff_t(dot) + 1, label.end(),
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    return extension ? label : std::string();
}

// The conditions a judge joins, each with its own control; a single condition is its own part.
std::vector<kit::Want> partsOf(const kit::Want& want)
{
    return want.parts.empty() ? std::vector<kit::Want> {want} : want.parts;
}

// The first literal the judge compares, or nothing.
std::string literalOf(const kit::Satisfier& judge)
{
    for (const kit::Want& part : partsOf(judge.want))
        if (!part.texts.empty())
            return part.texts.front();
    return {};
}

class WordsAgree : public sourced::SourcedQuestion, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        sourced::SourcedQuestion::SetUp();
        load(GetParam());
        std::string error;
        ASSERT_TRUE(coursegen::applyLabels(m_source, courseLabels(), error)) << error;
    }

    static const CWnd* frameWindow(int frame)
    {
        if (!g_pCurTM || frame < 1 || frame > int(g_pCurTM->m_arFrames.size()))
            return nullptr;
        return g_pCurTM->m_arFrames[std::size_t(frame - 1)]->m_pFrame;
    }

    // The caption the source sets beside the frame's control, if any.
    std::string captionOf(int frame, const CWnd* control) const
    {
        const CWnd* window = frameWindow(frame);
        if (!control || !window)
            return {};
        CRect rect;
        control->GetWindowRect(&rect);
        window->ScreenToClient(&rect);
        for (const coursegen::SceneStatement& s : m_source.frames.at(std::size_t(frame - 1)).scene)
            if ((s.kind == "caption" || s.kind == "check" || s.kind == "radio") && s.point &&
                std::abs(s.point->x - rect.left) <= 3 && std::abs(s.point->y - rect.top) <= 3)
                // A box whose words stand beside it goes by its name.
                return s.words.empty() ? s.name.substr(s.name.find('#') + 1) : s.words.front();
        return {};
    }

    // What the judged item of a ribbon, menu, gallery or tool bar reads on the screen; nothing for a
    // button the frame lays itself (a dialog's OK, which a Cancel judged beside it goes back from).
    std::string itemLabelOf(int frame, const CWnd* window) const
    {
        const auto* button = dynamic_cast<const CButtonST*>(window);
        if (!button || button->PictureStem().empty() || button->GetParent() == frameWindow(frame))
            return {};
        const coursegen::Label* label = courseLabels().ofPicture(button->PictureStem() + "_out.jpg", m_number);
        return label ? label->text : std::string();
    }

    std::vector<std::string> disagreements(const kit::Manifest& manifest)
    {
        std::vector<std::string> found;
        const std::string& requirement = m_source.requirement;
        for (const auto& [frame, judges] : manifest.judges) {
            const coursegen::SourceFrame& source = m_source.frames.at(std::size_t(frame - 1));
            for (const kit::Satisfier& judge : judges) {
                const std::string where = "frame " + std::to_string(frame) + " method " + std::to_string(judge.method);
                const std::string hint = judge.method >= 1 && judge.method <= int(source.methods.size())
                                             ? source.methods[std::size_t(judge.method - 1)]
                                             : std::string();
                if (const std::string item = itemLabelOf(frame, judge.window);
                    !item.empty() && !names(requirement, namingsOf(item)) && !names(hint, namingsOf(item)))
                    found.push_back(where + ": neither the requirement nor its hint line names the item \"" + item + "\"");
                for (const kit::Want& part : partsOf(judge.want)) {
                    if (!part.texts.empty() && !names(requirement, part.texts))
                        found.push_back(where + ": the requirement does not name \"" + part.texts.front() + "\"");
                    if (!part.texts.empty() && !names(hint, part.texts))
                        found.push_back(where + ": its hint line does not name \"" + part.texts.front() + "\"");
                    if (judge.method != 1)
                        continue;
                    if (const std::string caption = captionOf(frame, part.control); part.check == 1 && !caption.empty() &&
                                                                                   !names(requirement, {withoutAccessKey(caption)}))
                        found.push_back(where + ": the requirement does not name what it ticks, \"" + caption + "\"");
                    // A file type chosen to see a file is a way to the file, not a setting the step asks for.
                    if (const auto* combo = dynamic_cast<const CComboBox*>(part.control); combo && part.selection >= 0) {
                        const std::string entry = combo->GetLBText(part.selection);
                        if (!entry.empty() && entry.find("(*") == std::string::npos && !names(requirement, namingsOf(entry)))
                            found.push_back(where + ": the requirement does not name the entry \"" + entry + "\"");
                    }
                }
            }
        }
        // A file the step clicks among others of its list is the one the requirement asks for: a learner who
        // cannot tell which would open any.
        for (std::size_t k = 0; k < m_source.frames.size(); ++k)
            for (const coursegen::SourceSpot& spot : m_source.frames[k].spots)
                if (const std::string file = fileNamed(spot.label);
                    !file.empty() && !names(requirement, {file, file.substr(0, file.rfind('.'))}))
                    found.push_back("frame " + std::to_string(k + 1) + ": the requirement does not name the file \"" + file + "\" the step clicks");
        // The demonstration takes each step's first way: where that way types nothing in particular while
        // another judge of the same way wants a literal, the demonstration would skip what is asked.
        for (const auto& [frame, index] : kit::pathTo(manifest, g_pCurTM->m_nFrameCount, g_pCurTM->m_nFrameCount)) {
            const std::vector<kit::Satisfier>& judges = manifest.judges.at(frame);
            const kit::Satisfier& taken = judges.at(index);
            if (!literalOf(taken).empty())
                continue;
            for (const kit::Satisfier& other : judges)
                if (&other != &taken && other.method == taken.method && !literalOf(other).empty())
                    found.push_back("frame " + std::to_string(frame) +
                                    ": the demonstration takes a judge that wants no text over one that wants \"" +
                                    literalOf(other) + "\"");
        }
        return found;
    }
};

TEST_P(WordsAgree, TheRequirementAndTheHintsNameWhatTheJudgesCompare)
{
    auto* question = dynamic_cast<CQuestion*>(&start(GetParam()));
    ASSERT_NE(question, nullptr);
    question->SetupAllFrames();
    const std::vector<std::string> found = disagreements(question->manifest());
    std::ostringstream text;
    for (const std::string& line : found)
        text << "\n  " << line;
    EXPECT_TRUE(found.empty()) << "requirement: " << m_source.requirement << text.str();
}

INSTANTIATE_TEST_SUITE_P(Sourced, WordsAgree, ::testing::ValuesIn(sourced::questionsWithSources()), sourced::questionName);

// A drop-down or sub-menu holds what the item opening it names: the words of a step that picks one of its
// cells name that cell by its label, so a label of another family (a transform under 粗细, a colour in the
// WordArt gallery) sends the words after a thing the picture never shows.
TEST(WordsAgreeWithPictures, ACascadeHoldsTheFamilyItsOpenerNames)
{
    using Kind = coursegen::Sample::Kind;
    const struct {
        const char* openerFolder;
        const char* opener;
        const char* openerWords;
        const char* cellsFolder;
        const char* cells;  // the cells' stem, "%02d" an entry, "%02d%02d" a row and a column
        std::vector<std::pair<int, int>> entries;  // entry numbers, or (row, column) pairs
        Kind family;
    } cases[] = {
        {"Menu_tubiao", "btn_12_11_11", "粗细", "Menu_Art", "btn_10_29_11_Art_%02d", {{1, 0}, {7, 0}, {9, 0}}, Kind::LineWeight},
        {"Menu_tubiao", "btn_12_11_12", "虚线", "Menu_Art", "btn_10_29_12_Art_%02d", {{2, 0}, {4, 0}, {7, 0}}, Kind::Dash},
        {"Menu_Smart", "btn_11_20", "其他", "Menu_Excel07Main", "btn_02_18_%02d%02d", {{3, 2}, {4, 5}, {6, 2}}, Kind::WordArt},
        {"Menu_Smart", "btn_10_22", "其他", "Menu_Smart", "btn_10_22_%02d%02d", {{1, 1}, {2, 5}, {3, 2}}, Kind::ShapeStyle},
        {"Menu_Smart", "btn_11_02", "更改形状", "Menu_Excel07Main", "btn_02_05_%02d%02d", {{5, 8}, {5, 10}}, Kind::Shape},
    };
    for (const auto& c : cases) {
        const coursegen::Label* opener = courseLabels().find(c.openerFolder, c.opener);
        ASSERT_NE(opener, nullptr) << c.opener;
        EXPECT_EQ(opener->text, c.openerWords) << c.openerFolder << "\\" << c.opener;
        for (const auto& [first, second] : c.entries) {
            char stem[64];
            std::snprintf(stem, sizeof stem, c.cells, first, second);
            const coursegen::Label* cell = courseLabels().find(c.cellsFolder, stem);
            ASSERT_NE(cell, nullptr) << stem;
            EXPECT_EQ(coursegen::sampleOf(cell->text).kind, c.family)
                << c.cellsFolder << "\\" << stem << " reads \"" << cell->text << "\" under " << c.openerWords;
        }
    }
}

}  // namespace
