// The exercise list's filters and start position, the stage layout, the control bar's grid and the
// favourites' removal of ticked rows: the parts of the exercise pages that decide what a run plays and
// where things stand, without a page engine.
#include "ConfigFile.h"
#include "ExerCtrlDlg.h"
#include "ExerDlg.h"
#include "ExerciseFilter.h"
#include "FavoriteDlg.h"
#include "HtmlDlg.h"
#include "StageLayout.h"
#include "TM.h"
#include "ZSD.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Question {
    int number;
    int chapter;
    int status;
    const char* requirement;
};

// A small catalogue: two chapters, every status, Chinese requirement texts.
constexpr Question kCatalogue[] = {
    { 3001, 1, 0, "设置幻灯片的背景格式" },
    { 3002, 1, -1, "插入一张图片<BR>并设置动画效果" },
    { 3005, 1, 1, "为标题添加动画效果" },
    { 3012, 2, 2, "设置切换方式" },
    { 3120, 2, 0, "练练文本框的格式" },
};

class Catalogue {
public:
    Catalogue()
    {
        for (const Question& q : kCatalogue) {
            auto record = std::make_unique<CTM>();
            record->m_nTmID = q.number;
            record->m_nZjID = q.chapter;
            record->m_nStatus = q.status;
            record->m_strTmDesc = q.requirement;
            m_records.push_back(std::move(record));
        }
    }

    std::set<int> listed(int chapter, int filter, const std::string& keyword) const
    {
        std::set<int> numbers;
        for (const auto& record : m_records)
            if (exercise::IsListed(*record, chapter, filter, keyword))
                numbers.insert(record->m_nTmID);
        return numbers;
    }

private:
    std::vector<std::unique_ptr<CTM>> m_records;
};

TEST(ExerciseFilter, ChapterStatusAndKeywordTogether)
{
    struct Case {
        int chapter;
        int filter;
        const char* keyword;
        std::set<int> expected;
    };
    const Case cases[] = {
        { 0, exercise::kAll, "", { 3001, 3002, 3005, 3012, 3120 } },
        { 1, exercise::kAll, "", { 3001, 3002, 3005 } },
        { 2, exercise::kNotDone, "", { 3120 } },
        { 0, exercise::kNotCompleted, "", { 3002 } },
        { 0, exercise::kCompleted, "", { 3005 } },
        { 0, exercise::kMastered, "", { 3012 } },
        { 0, exercise::kAll, "3005", { 3005 } },
        { 2, exercise::kAll, "3005", {} },               // the number, but in another chapter
        { 0, exercise::kNotDone, "3005", {} },           // the number, but another status
        { 0, exercise::kAll, " +3012", { 3012 } },       // blanks and a sign before the number
        { 0, exercise::kAll, "12x", {} },                // taken as question 12
        { 0, exercise::kAll, "动画效果", { 3002, 3005 } },
        { 1, exercise::kNotCompleted, "动画", { 3002 } },
        { 0, exercise::kAll, "0", {} },                  // not a number: searched as text
        { 0, exercise::kAll, "<BR>", { 3002 } },
        { 0, exercise::kAll, "妨", {} },                 // its two bytes straddle "练练" only
        { 0, exercise::kAll, "练练", { 3120 } },
    };
    const Catalogue catalogue;
    for (const Case& c : cases)
        EXPECT_EQ(catalogue.listed(c.chapter, c.filter, c.keyword), c.expected)
            << "chapter " << c.chapter << " filter " << c.filter << " keyword '" << c.keyword << "'";
}

TEST(StageLayout, EveryScreenSize)
{
    const CSize bar(290, 250);
    using enum BarDock;
    struct Case {
        int cx, cy;
        CRect stage;
        BarDock dock;
        CRect docked;  // the docked bar's window
        CPoint bar;    // the floating bar's corner
        std::optional<CRect> left, right, bottom;
    };
    const Case cases[] = {
        // No band beside or below the stage: the floating bar at the screen's right edge.
        { 800, 600, CRect(0, 0, 1024, 600), Floating, {}, CPoint(800 - 290, 350), {}, {}, {} },
        { 1024, 600, CRect(0, 0, 1024, 600), Floating, {}, CPoint(1024 - 290, 350), {}, {}, {} },
        { 1152, 720, CRect(0, 10, 1024, 610), Floating, {}, CPoint(1152 - 290, 350), {}, CRect(1034, 0, 1142, 610),
          CRect(0, 620, 1152, 710) },
        // The band below the stage as tall as the strip: the bar there, the stage's width; adverts beside the
        // stage and below the strip where room is left.
        { 1024, 768, CRect(0, 10, 1024, 610), Strip, CRect(0, 610, 1024, 768), CPoint(1024 - 290, 350), {}, {}, {} },
        { 1200, 800, CRect(0, 10, 1024, 610), Strip, CRect(0, 610, 1024, 768), CPoint(1200 - 290, 350), {},
          CRect(1034, 0, 1190, 610), {} },
        { 1024, 1024, CRect(0, 10, 1024, 610), Strip, CRect(0, 610, 1024, 768), CPoint(1024 - 290, 350), {}, {},
          CRect(0, 778, 1024, 1014) },
        // A band beside the stage as wide as the column: the stage goes to the left edge where centring would
        // halve the band.
        { 1280, 1024, CRect(0, 10, 1024, 610), Column, CRect(1024, 10, 1280, 610), CPoint(1280 - 290, 350), {}, {},
          CRect(0, 620, 1280, 1014) },
        { 1366, 768, CRect(0, 10, 1024, 610), Column, CRect(1024, 10, 1280, 610), CPoint(1024, 350), {}, {},
          CRect(0, 620, 1366, 758) },
        // Room for both halves: the stage stays centred, the adverts take the bands the bar leaves.
        { 1920, 1080, CRect(448, 10, 1472, 610), Column, CRect(1472, 10, 1728, 610), CPoint(1472, 350),
          CRect(0, 0, 438, 610), CRect(1738, 0, 1920, 610), CRect(0, 620, 1920, 1070) },
    };
    for (const Case& c : cases) {
        const StageLayout layout
            = ComputeStageLayout({ .cx = c.cx, .cy = c.cy, .moduleId = 32, .barSize = bar, .adSidePages = 3,
                                   .adBottomPages = 2 });
        SCOPED_TRACE(std::to_string(c.cx) + "x" + std::to_string(c.cy));
        EXPECT_EQ(layout.stage, c.stage);
        EXPECT_EQ(layout.dock, c.dock);
        if (c.dock != Floating) {
            EXPECT_EQ(layout.dockedBar, c.docked);
        }
        EXPECT_EQ(layout.bar, c.bar);
        EXPECT_EQ(layout.leftPanel, c.left);
        EXPECT_EQ(layout.rightPanel, c.right);
        EXPECT_EQ(layout.bottomPanel, c.bottom);
    }
}

TEST(StageLayout, NoAdvertPagesNoPanelsAndOtherModulesGetTheNarrowStage)
{
    const StageLayout none = ComputeStageLayout({ .cx = 1366, .cy = 768, .moduleId = 32, .barSize = CSize(100, 100) });
    EXPECT_FALSE(none.leftPanel || none.rightPanel || none.bottomPanel);
    const StageLayout narrow = ComputeStageLayout({ .cx = 1024, .cy = 768, .moduleId = 12, .barSize = CSize(100, 100) });
    EXPECT_EQ(narrow.stage, CRect(0, 10, 800, 610));
    EXPECT_EQ(narrow.bar, CPoint(800, 500));
    EXPECT_EQ(narrow.dockedBar, CRect(0, 610, 800, 768)) << "the strip as wide as the stage";
}

// A run of `count` questions, their records kept here.
struct GridRun {
    explicit GridRun(int count, int status = 0)
    {
        for (int i = 0; i < count; ++i) {
            records.push_back(std::make_unique<CTM>());
            records.back()->m_nStatus = status;
            list.push_back(records.back().get());
        }
    }
    std::vector<std::unique_ptr<CTM>> records;
    std::vector<CTM*> list;
};

TEST(ExerciseBarGrid, TenButtonsARowAndEveryQuestionHasOne)
{
    const std::regex button(R"re(<BUTTON class="btnExerSelTM"[^>]*ID="(\d+)">(\d+)</BUTTON>)re");
    for (const auto& [count, rows] : std::vector<std::pair<int, int>> { { 1, 1 }, { 10, 2 }, { 25, 3 } }) {
        const std::string page = CExerCtrlDlg::SelectGridPage(GridRun(count).list);
        std::vector<std::string> ids, texts;
        for (auto it = std::sregex_iterator(page.begin(), page.end(), button); it != std::sregex_iterator(); ++it) {
            ids.push_back((*it)[1]);
            texts.push_back((*it)[2]);
        }
        ASSERT_EQ(int(ids.size()), count);
        EXPECT_EQ(ids.front(), "1");
        EXPECT_EQ(texts.front(), "01");
        EXPECT_EQ(ids.back(), std::to_string(count));
        int rowCount = 0;
        for (std::size_t at = page.find("<tr height=\"30px\">"); at != std::string::npos;
             at = page.find("<tr height=\"30px\">", at + 1))
            ++rowCount;
        EXPECT_EQ(rowCount, rows) << count;
        EXPECT_NE(page.find("ID=\"btnExerSelectTM\""), std::string::npos);
    }
}

// The grid shows what the exercise list shows: which questions are done right and which were tried and not
// done right, named on hover with the list's words.
TEST(ExerciseBarGrid, EachButtonShowsItsQuestionsStatus)
{
    struct Case {
        int status;
        const char* colour;
        const char* title;
    } cases[] = {
        { 0, "lightgrey", nullptr },
        { 1, "green", "完成，但该题有多种方法，部分方法未操作" },
        { 2, "green", "完成，所有方法已操作" },
        { -1, "red", "未正确完成" },
    };
    for (const Case& c : cases) {
        const std::string page = CExerCtrlDlg::SelectGridPage(GridRun(1, c.status).list);
        std::smatch button;
        ASSERT_TRUE(std::regex_search(page, button, std::regex(R"re(<BUTTON class="btnExerSelTM"[^>]*>)re")));
        const std::string tag = button.str();
        EXPECT_NE(tag.find(std::string("background-color:") + c.colour + "\""), std::string::npos) << c.status << tag;
        if (c.title) {
            EXPECT_NE(tag.find(std::string("title=\"") + c.title + "\""), std::string::npos) << c.status << tag;
        } else {
            EXPECT_EQ(tag.find("title="), std::string::npos) << tag;
        }
    }
}

class FavouritesRemoval : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 7; ++i) {
            auto record = std::make_unique<CTM>();
            record->m_nTmID = 3001 + i;
            record->m_bFavorite = 1;
            m_page.m_arrTM.push_back(record.get());
            m_records.push_back(std::move(record));
        }
    }

    std::vector<int> listed() const
    {
        std::vector<int> numbers;
        for (CTM* record : m_page.m_arrTM)
            numbers.push_back(record->m_nTmID);
        return numbers;
    }

    CFavoriteDlg m_page;
    std::vector<std::unique_ptr<CTM>> m_records;
};

TEST_F(FavouritesRemoval, TickedRowsGoAndTheOthersKeepTheirOrder)
{
    // Rows 2 and 5 show questions 3002 and 3005.
    m_page.RemoveTicked([](const std::string& box) { return box == "fav3002" || box == "fav3005"; });
    EXPECT_EQ(listed(), (std::vector<int> { 3001, 3003, 3004, 3006, 3007 }));
    EXPECT_EQ(m_records[1]->m_bFavorite, 0);
    EXPECT_EQ(m_records[4]->m_bFavorite, 0);
    EXPECT_EQ(m_records[0]->m_bFavorite, 1);
}

TEST_F(FavouritesRemoval, TheHeaderBoxRemovesEveryFavourite)
{
    m_page.RemoveTicked([](const std::string& box) { return box == "0"; });
    EXPECT_TRUE(m_page.m_arrTM.empty());
    for (const auto& record : m_records)
        EXPECT_EQ(record->m_bFavorite, 0);
}

TEST_F(FavouritesRemoval, NothingTickedChangesNothing)
{
    m_page.RemoveTicked([](const std::string&) { return false; });
    EXPECT_EQ(listed().size(), 7u);
}

TEST(PageElement, IdReadsAsALeadingInteger)
{
    struct Case {
        const char* id;
        std::optional<int> number;
    } cases[] = { { "7", 7 }, { "x", 0 }, { "", std::nullopt }, { "1000", 1000 }, { "1001", 1001 },
                  { "12abc", 12 }, { " -3", -3 } };
    for (const Case& c : cases)
        EXPECT_EQ(CHtmlDlg::ElementNumber(HtmlElement { c.id, "btnExer" }), c.number) << '"' << c.id << '"';
}

}  // namespace
