// Every question's frame table, printed from its class's manifest, against the reviewed copy kept in
// tests/questions/frametables/<first>-<last>.md (one file per hundred questions, a "## <number>" section per
// question): a change to any judge, condition, method or jump shows as a diff of that file in the same
// commit, and a change nobody meant fails here with the question and its differing lines.
//
// After a change you mean, rewrite the files and review their diff with the change:
//     scripts/frametables [--build DIR]
// which runs this test with PELORIN_FRAMETABLES=write (each question's section rewritten in place) and
// PELORIN_FRAMETABLES_DIR set to the checkout's tables folder (by default the source folder's).
//
// `scripts/describe N` prints one question's table through FrameTable.HasOneRowPerJudgeAndMenuOpening.
#include "QuestionFixture.h"

#include "CQuestion.h"
#include "Derivation.h"
#include "QuestionFactory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The questions whose tables share a file: the hundreds the questions are read in.
struct TableRange {
    int first;
    int last;
};
constexpr TableRange kRanges[] {{3001, 3100}, {3101, 3200}, {3201, 3300}, {3301, 3400}, {3401, 3461}};

TableRange rangeOf(int number)
{
    for (const TableRange& range : kRanges)
        if (number >= range.first && number <= range.last)
            return range;
    return {number, number};
}

fs::path tablesFolder()
{
    const char* folder = std::getenv("PELORIN_FRAMETABLES_DIR");
    return folder && *folder ? fs::path(folder) : fs::path(PELORIN_SOURCE_DIR) / "tests" / "questions" / "frametables";
}

fs::path fileOf(int number)
{
    const TableRange range = rangeOf(number);
    return tablesFolder() / (std::to_string(range.first) + '-' + std::to_string(range.last) + ".md");
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The file's sections by question, each the lines under its "## <number>" heading up to the next heading,
// blank lines around it left out.
std::map<int, std::string> sectionsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::map<int, std::string> sections;
    std::string* section = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## ")) {
            section = &sections[std::atoi(line.c_str() + 3)];
            continue;
        }
        if (section && !line.empty())
            *section += line + '\n';
    }
    return sections;
}

void writeFile(const fs::path& file, int number, const std::map<int, std::string>& sections)
{
    const TableRange range = rangeOf(number);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "# Frame tables of questions " << range.first << "–" << range.last << "\n\n"
        << "Written by `scripts/frametables` from each question's class; tests/questions/test_frame_tables.cpp "
           "compares them. Read each against its Part and review every diff of this file.\n\n"
        << kit::kFrameTableHead << '\n';
    for (const auto& [question, table] : sections)
        out << "\n## " << question << "\n\n" << table;
}

// The lines only one side has, as a diff shows them ("-" the file's, "+" the class's), in order.
std::string lineDiff(const std::string& reviewed, const std::string& printed)
{
    const std::vector<std::string> a = linesOf(reviewed), b = linesOf(printed);
    // Longest common subsequence from the ends: small tables, so the plain table is enough.
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::string diff;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i, ++j;
        } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
            diff += "- " + a[i++] + '\n';
        } else {
            diff += "+ " + b[j++] + '\n';
        }
    }
    return diff;
}

std::vector<int> everyQuestion()
{
    std::vector<int> numbers;
    for (int n = 3001; n <= 3461; ++n)
        if (CQuestionFactory::Find(n))
            numbers.push_back(n);
    return numbers;
}

class FrameTables : public QuestionTest, public ::testing::WithParamInterface<int> {
protected:
    // The table the question's class declares, every frame set up.
    std::string printed(int number)
    {
        if (!installBuiltArchive(number))
            throw std::runtime_error("the course build made no archive of " + std::to_string(number));
        addRecord(number);
        auto* question = dynamic_cast<CQuestion*>(&start(number));
        if (!question)
            throw std::runtime_error(std::to_string(number) + " is not written on the kit");
        question->SetupAllFrames();
        return kit::frameTable(*question);
    }
};

TEST_P(FrameTables, MatchTheReviewedFile)
{
    const int number = GetParam();
    const std::string table = printed(number);
    const fs::path file = fileOf(number);
    std::map<int, std::string> sections = sectionsOf(file);
    const char* mode = std::getenv("PELORIN_FRAMETABLES");
    if (mode && std::string(mode) == "write") {
        if (sections[number] != table) {
            sections[number] = table;
            writeFile(file, number, sections);
            std::cout << number << ": rewritten in " << file.string() << '\n';
        }
        return;
    }
    const auto reviewed = sections.find(number);
    ASSERT_NE(reviewed, sections.end()) << number << " has no table in " << file.string()
                                        << " (write it with scripts/frametables)\n" << table;
    EXPECT_EQ(reviewed->second, table) << number << ": the class's frame table differs from " << file.string()
                                       << " (\"-\" the file, \"+\" the class; when the change is meant, rewrite "
                                          "the file with scripts/frametables and commit its diff):\n"
                                       << lineDiff(reviewed->second, table);
}

INSTANTIATE_TEST_SUITE_P(Questions, FrameTables, ::testing::ValuesIn(everyQuestion()),
                         [](const auto& info) { return "Q" + std::to_string(info.param); });

// The diff a failing comparison prints names only the lines that differ, the file's and the class's.
TEST(FrameTableDiff, NamesOnlyTheDifferingLines)
{
    EXPECT_EQ(lineDiff("a\nb\nc\n", "a\nB\nc\nd\n"), "- b\n+ B\n+ d\n");
    EXPECT_EQ(lineDiff("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(lineDiff("", "a\n"), "+ a\n");
}

// The table `scripts/describe N` prints (question 3089 when no number is given): one row per judge of the
// question, in the frames' order, then one per way a frame's menu opens.
class FrameTable : public QuestionTest {};

TEST_F(FrameTable, HasOneRowPerJudgeAndMenuOpening)
{
    const char* asked = std::getenv("PELORIN_DESCRIBE");
    const int number = asked ? std::atoi(asked) : 3089;
    ASSERT_TRUE(installBuiltArchive(number)) << "no question " << number;
    addRecord(number);
    auto* question = dynamic_cast<CQuestion*>(&start(number));
    ASSERT_NE(question, nullptr) << "written on the kit";
    question->SetupAllFrames();
    const std::string table = kit::frameTable(*question);
    std::size_t judges = 0;
    for (const auto& [frame, declared] : question->manifest().judges)
        judges += declared.size();
    for (const auto& [frame, declared] : question->manifest().openings)
        judges += declared.size();
    EXPECT_EQ(std::size_t(std::count(table.begin(), table.end(), '\n')), judges + 2) << table;
    if (asked)
        std::cout << "Question " << number << ". " << kit::kFrameTableHead << "\n\n" << table << '\n';
}

}  // namespace
