#pragma once
// The label table of the simulated programs (content/labels/*.txt, described in the README there): what
// each picture stem reads. The course build draws pictures from it and expands "{stem}" in question texts.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace coursegen {

struct Label {
    std::string text;
    bool glyph { false };  // the real control shows an icon beside its text
    // Where a button that shows its name on more lines breaks it (bytes of `text`, in order, each written "|"
    // in the table), as the program breaks that name; none: the name stays whole.
    std::vector<std::size_t> lineBreaks {};
};

// The mark in a label's words where the program breaks the name onto another line ("新建|幻灯片").
inline constexpr char kLineBreakMark = '|';

class LabelTable {
public:
    // One file's statements; false with a message for a stem given two different labels in one folder
    // (the picture shows one of them, so a text naming the other would send the learner looking for it).
    bool parse(const std::string& text, const std::string& where, std::string& error);
    // Every *.txt of the folder, in name order.
    bool load(const std::filesystem::path& folder, std::string& error);

    // The label of a picture by its store name ("menu_PPT07main\\btn_01_03_in.jpg"), or null. A picture
    // without a folder is one of question `question`'s own: its label under [question N], else [question].
    const Label* ofPicture(const std::string& name, int question = 0) const;
    // What the drawn picture of that name reads: its label, or nothing for an unlabelled item (never its
    // number or its file name).
    std::string caption(const std::string& name) const
    {
        const Label* label = ofPicture(name);
        return label ? label->text : std::string();
    }
    // The label of a stem in a folder, or null ("question" is the folder of a question's own pictures).
    const Label* find(const std::string& folder, const std::string& stem) const;

    // The text with every "{stem}", "{folder\\stem}" and "{tab K}" replaced by its label; false with a
    // message for a reference that names no label or, without its folder, labels that differ. The texts of
    // question `question` name its own pictures' labels.
    bool expand(const std::string& text, std::string& out, std::string& error, int question = 0) const;

    bool empty() const { return m_labels.empty(); }

private:
    bool resolve(const std::string& reference, int question, std::string& label, std::string& error) const;
    const Label* ofQuestion(int question, const std::string& stem) const;

    std::map<std::pair<std::string, std::string>, Label> m_labels;  // (folder, stem), both lower case
    std::map<std::pair<std::string, std::string>, std::string> m_where;  // the line that gave each label
};

// "folder\\btn_01_03_in.jpg" → ("folder", "btn_01_03"): the "_in", "_out" and "_ro" looks share a stem.
std::pair<std::string, std::string> pictureStem(const std::string& name);

// A caption that would tell a learner nothing: a bare number or a picture's file name.
bool isUnreadableCaption(const std::string& text);

}  // namespace coursegen
