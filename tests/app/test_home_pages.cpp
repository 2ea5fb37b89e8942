// The home page and the left navigation pages, line for line as the main window writes them, and the number
// a page element stands for.
#include "Gbk.h"
#include "HomePages.h"
#include "KM.h"
#include "Zhangjie.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Ends each line with "\n", the last one too, which is why the raw-string fixtures close on a line
// of their own.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Spliced into each button of the fixture below, so a change of the button size is made in one
// place.
const char* const kButtonStyle = "style=\"WIDTH:100;HEIGHT:26; margin-top:0px\"";

// The home page with every button, a 688-pixel window and a contact line with markup.
const std::string kFullHomePage = std::string(R"(<html xmlns="http://www.w3.org/1999/xhtml"><head></head>
<body background="img/bg.jpg" bgproperties="fixed" style="font-size:12.0pt;color:#ffffff;margin-top:0px;">
<style type="text/css" media="all">@import url("css/css.css");</style>
<table width="100%" border="0" cellspacing="0" cellpadding="0"><tr><td width="60%" align="left" valign="top">
<!--[if lte IE 6]>
<input type="image" )") + kButtonStyle + R"( id="ButtonVideo" src="img/btn_video_out.jpg" onmousemove="this.src='img/btn_video_in.jpg'" onmouseout="this.src='img/btn_video_out.jpg'" alt="我要听讲">
<input type="image" )" + kButtonStyle + R"( id="ButtonExer" src="img/btn_exer_out.jpg" onmousemove="this.src='img/btn_exer_in.jpg'" onmouseout="this.src='img/btn_exer_out.jpg'" alt="我要练习">
<input type="image" )" + kButtonStyle + R"( id="ButtonTest" src="img/btn_test_out.jpg" onmousemove="this.src='img/btn_test_in.jpg'" onmouseout="this.src='img/btn_test_out.jpg'" alt="我要考试">
<input type="image" )" + kButtonStyle + R"( id="ButtonKSDG" src="img/btn_ana_out.jpg" onmousemove="this.src='img/btn_ana_in.jpg'" onmouseout="this.src='img/btn_ana_out.jpg'" alt="我要分析">
</td><td width="40%" align="right" valign="middle">
<input type="image" )" + kButtonStyle + R"( id="ButtonUpdate" src="img/btn_update_out.jpg" onmousemove="this.src='img/btn_update_in.jpg'" onmouseout="this.src='img/btn_update_out.jpg'" alt="我要升级">
<input type="image" )" + kButtonStyle + R"( id="ButtonHelp" src="img/btn_help_out.jpg" onmousemove="this.src='img/btn_help_in.jpg'" onmouseout="this.src='img/btn_help_out.jpg'" alt="我要帮助">
<![endif]-->
<!--[if gte IE 7]>
<input type="image" )" + kButtonStyle + R"( id="ButtonVideo" src="img/btn_video_out.png" onmousemove="this.src='img/btn_video_in.png'" onmouseout="this.src='img/btn_video_out.png'" alt="我要听讲">
<input type="image" )" + kButtonStyle + R"( id="ButtonExer" src="img/btn_exer_out.png" onmousemove="this.src='img/btn_exer_in.png'" onmouseout="this.src='img/btn_exer_out.png'" alt="我要练习">
<input type="image" )" + kButtonStyle + R"( id="ButtonTest" src="img/btn_test_out.png" onmousemove="this.src='img/btn_test_in.png'" onmouseout="this.src='img/btn_test_out.png'" alt="我要考试">
<input type="image" )" + kButtonStyle + R"( id="ButtonKSDG" src="img/btn_ana_out.png" onmousemove="this.src='img/btn_ana_in.png'" onmouseout="this.src='img/btn_ana_out.png'" alt="我要分析">
</td><td width="40%" align="right" valign="middle">
<input type="image" )" + kButtonStyle + R"( id="ButtonUpdate" src="img/btn_update_out.png" onmousemove="this.src='img/btn_update_in.png'" onmouseout="this.src='img/btn_update_out.png'" alt="我要升级">
<input type="image" )" + kButtonStyle + R"( id="ButtonHelp" src="img/btn_help_out.png" onmousemove="this.src='img/btn_help_in.png'" onmouseout="this.src='img/btn_help_out.png'" alt="我要帮助">
<![endif]-->
</td></tr></table>
<table width="100%" height="556" border="0" cellspacing="0" cellpadding="0"><tr height="556"><td>&nbsp;</td></tr></table>
<table width="100%" height="32" border="0" cellspacing="0" cellpadding="0"><tr height="32" align="center"><td width="85%" align="left" valign="middle" style="font-size:12.0pt;font-family:'宋体','SimSun','WenQuanYi Zen Hei',sans-serif;">联系电话：010-00000000 <a href="#">网站</a></td><td width="15%" align="right" valign="middle" nowrap style="font-size:12.0pt;font-family:'宋体','SimSun','WenQuanYi Zen Hei',sans-serif;"><label for="scale">显示比例</label>&nbsp;<select id="scale" title="下次启动程序时生效"><option value="0" selected>自动（100%）</option><option value="100">100%</option><option value="125">125%</option><option value="150">150%</option><option value="175">175%</option><option value="200">200%</option></select>&nbsp;&nbsp;<a id="ButtonDownload" href="#">6.0</a></td>
</tr></table></body></html>
)";

// Stops after the meta line because the two left pages go on differently: the list page adds a
// style line, the button page closes the head at once.
const char* const kLeftHead = R"(<html><head><title></title>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
)";

TEST(HomePage, WithEveryButtonMatchesTheFixture)
{
    // Only the contact is set, so the fixture also pins the defaults of HomeInput: both optional
    // buttons present, the 556-pixel spacer, and the automatic scale marked at 100%. The link in
    // the contact must reach the page unescaped.
    homepage::HomeInput input;
    input.contact = "联系电话：010-00000000 <a href=\"#\">网站</a>";
    EXPECT_EQ(joined(homepage::HomePageLines(input)), kFullHomePage);
}

TEST(HomePage, ButtonsAndSpacerFollowTheInstallation)
{
    // A missing video folder removes ButtonVideo, a missing database removes ButtonKSDG, and a low
    // window shrinks the spacer from 556 to 468. The first two rows switch off one thing at a
    // time, so a button tied to the wrong flag is caught.
    struct Case {
        bool video, database, low;
        bool hasVideo, hasAnalysis;
        const char* spacer;
    } cases[] = {
        { false, true, false, false, true, "\"556\"" },
        { true, false, false, true, false, "\"556\"" },
        { true, true, true, true, true, "\"468\"" },
    };
    for (const Case& c : cases) {
        // Designated initializers must follow the order in which HomeInput declares its members,
        // so reordering that struct breaks this line.
        homepage::HomeInput input { .videoFolder = c.video, .database = c.database, .lowWindow = c.low, .contact = "x" };
        const std::string page = joined(homepage::HomePageLines(input));
        // Counts occurrences in the whole page; each search starts one character after the last
        // hit, so the loop moves on until nothing is found.
        auto count = [&](const std::string& needle) {
            std::size_t n = 0;
            for (std::size_t at = page.find(needle); at != std::string::npos; at = page.find(needle, at + 1))
                ++n;
            return n;
        };
        // Both engine blocks carry the same buttons.
        EXPECT_EQ(count("id=\"ButtonVideo\""), c.hasVideo ? 2u : 0u);
        EXPECT_EQ(count("id=\"ButtonKSDG\""), c.hasAnalysis ? 2u : 0u);
        // This button depends on none of the three flags and must be there in each case.
        EXPECT_EQ(count("id=\"ButtonExer\""), 2u);
        // The height is written on the table and again on its row, so two hits mean that both
        // follow the window; a single hit would mean they disagree.
        EXPECT_EQ(count(c.spacer), 2u) << "table and row: " << c.spacer;
    }
}

TEST(HomePage, OverlongContactIsCutAtAWholeCharacterAndTheRowStaysWellFormed)
{
    homepage::HomeInput input;
    // 700 letters and 300 two-byte characters make 1300 bytes in GBK, well over the 1023 allowed
    // for the whole row, so the contact has to be cut.
    input.contact = std::string(700, 'a');
    for (int i = 0; i < 300; ++i)
        input.contact += "联";
    // The longest size list.
    input.scalePercent = input.scaleInEffect = 200;
    input.scaleAutomatic = 175;
    // Kept in a named vector because row refers into it. The contact row is the last but one; the
    // last line only closes the table and the page.
    std::vector<std::string> lines = homepage::HomePageLines(input);
    const std::string& row = lines[lines.size() - 2];
    // The limit applies to the GBK form, so the row is converted before it is measured; its UTF-8
    // length would be larger, at three bytes for each of these characters.
    EXPECT_LE(gbk::fromUtf8(row).size(), 1023u);
    // The cut may take text from the contact only; the size list and the closing cells after it
    // must survive whole.
    EXPECT_TRUE(row.ends_with("<a id=\"ButtonDownload\" href=\"#\">6.0</a></td>"));
    // The conversion clears ok when the input is not whole characters, which is what a cut in the
    // middle of a UTF-8 sequence would leave.
    bool ok = false;
    gbk::fromUtf8(row, &ok);
    EXPECT_TRUE(ok) << "no character is split";
    // A contact that fits comes back unchanged.
    EXPECT_EQ(homepage::FitContact("短"), "短");
}

TEST(HomePage, TheSizeListMarksTheScaleInEffectAndNamesTheScreensOwn)
{
    // In these rows the marked entry is 0 when the learner chose 0 and the scale in effect equals
    // the automatic one; otherwise it is the scale in effect, whatever was chosen. For example,
    // 125 chosen with 150 in effect marks 150, because the new choice does not count yet.
    struct Case {
        int chosen, inEffect, automatic;
        int marked;
    } const cases[] = {
        { 0, 150, 150, 0 },      // the screen's own
        { 125, 125, 150, 125 },  // the learner's choice
        { 125, 150, 150, 150 },  // a choice that waits for the next start
        { 0, 125, 150, 125 },    // the screen's own, from the next start
        { 200, 150, 150, 150 },  // a choice the screen cannot hold
        { 0, 133, 133, 0 },      // a desktop's own factor, which no entry names
    };
    for (const Case& c : cases) {
        homepage::HomeInput input;
        input.scalePercent = c.chosen;
        input.scaleInEffect = c.inEffect;
        input.scaleAutomatic = c.automatic;
        const std::string page = joined(homepage::HomePageLines(input));
        SCOPED_TRACE(std::to_string(c.chosen) + " chosen, " + std::to_string(c.inEffect) + " in effect");
        EXPECT_NE(page.find("<option value=\"" + std::to_string(c.marked) + "\" selected>"), std::string::npos);
        // The first and the last hit being the same place means there is exactly one, as the check
        // above has already found one.
        EXPECT_EQ(page.find(" selected>"), page.rfind(" selected>")) << "one entry marked";
        // The automatic entry shows the screen's own percentage even when another entry is marked:
        // with 125 in effect on a 150 screen it still reads 150%.
        EXPECT_NE(page.find(">自动（" + std::to_string(c.automatic) + "%）</option>"), std::string::npos);
    }
}

TEST(LeftPage, HelpListMatchesTheFixture)
{
    // Pins the ids as well as the texts: the entries are numbered 1 to 6 in this order. The class
    // name on the links is the first argument of LeftListPageLines.
    const std::string expected = std::string(kLeftHead) + R"(<style type="text/css" media="all">@import url("css/css.css");</style>
</head>
<body background="img/main_left.png" bgproperties="fixed" bgcolor="white" style="overflow:hidden" leftmargin="0" topmargin="0" marginwidth="0" marginheight="0">
<ul class="chaptertype">
<li class="title1"><a href="#" id="1" class="btnHelp">软件说明</a></li>
<li class="title1"><a href="#" id="2" class="btnHelp">考试简介</a></li>
<li class="title1"><a href="#" id="3" class="btnHelp">考试大纲</a></li>
<li class="title1"><a href="#" id="4" class="btnHelp">常见问题</a></li>
<li class="title1"><a href="#" id="5" class="btnHelp">使用说明</a></li>
<li class="title1"><a href="#" id="6" class="btnHelp">用户协议</a></li>
</ul></body></html>
)";
    EXPECT_EQ(joined(homepage::LeftListPageLines("btnHelp", homepage::HelpEntries())), expected);
}

TEST(LeftPage, ExamButtonFormMatchesTheFixture)
{
    const std::string expected = std::string(kLeftHead) + R"(</head>
<body background="img/test_left.jpg" bgproperties="fixed" bgcolor="white" style="overflow:hidden" leftmargin="0" topmargin="0" marginwidth="0" marginheight="0">
<table width="100%" height="480" border="0" cellspacing="0" cellpadding="0"><tr height="480"><td>&nbsp;</td></tr></table>
<table width="100%" height="51" border="0" cellspacing="0" cellpadding="0"><tr align="center"><td align="center">
<input type="image" class="btnRandom" id="btnRandom" src="img/btn_random_out.png" onmousemove="this.src='img/btn_random_in.png'" onmouseout="this.src='img/btn_random_out.png'" alt="随机组卷">&nbsp;
</td></tr></table></body></html>
)";
    EXPECT_EQ(joined(homepage::LeftButtonPageLines()), expected);
}

TEST(LeftPage, EntriesFollowTheSubjectsChapters)
{
    CKM subject;
    // The ids skip from 2 to 5 so that an entry numbered by its position, which would give 3,
    // fails the test.
    for (auto [id, name] : { std::pair { 1, "演示文稿基本操作" }, { 2, "幻灯片编辑" }, { 5, "动画" } }) {
        auto* chapter = new CZhangjie;
        chapter->m_nID = id;
        chapter->m_strName = name;
        subject.m_arZhangjie.push_back(chapter);
    }
    auto ids = [](const std::vector<homepage::LeftEntry>& entries) {
        std::vector<int> out;
        for (const auto& e : entries)
            out.push_back(e.id);
        return out;
    };
    const auto exercises = homepage::ExerciseEntries(&subject);
    // The fixed entries stand around the chapters: 0 for all chapters comes first, 1000 (wrong
    // answers) and 1001 (favourites) come last. A chapter entry carries the chapter's own id.
    EXPECT_EQ(ids(exercises), (std::vector<int> { 0, 1, 2, 5, 1000, 1001 }));
    EXPECT_EQ(exercises[0].text, "全部章节");
    // The text is the id, a dot and the name. Index 3 is the third chapter, because the entry for
    // all chapters takes index 0.
    EXPECT_EQ(exercises[3].text, "5.动画");
    EXPECT_EQ(exercises[4].text, "我的错题");
    EXPECT_EQ(exercises[5].text, "我的收藏");
    // Without a subject the fixed entries remain, so the page is never empty.
    EXPECT_EQ(ids(homepage::ExerciseEntries(nullptr)), (std::vector<int> { 0, 1000, 1001 })) << "no subject";
    // Lessons have the entry for all chapters but neither of the two closing entries.
    EXPECT_EQ(ids(homepage::LessonEntries(&subject)), (std::vector<int> { 0, 1, 2, 5 }));
    // The vectors are compared in order, so 3 has to stand first here.
    EXPECT_EQ(ids(homepage::AnalysisEntries()), (std::vector<int> { 3, 1, 2 }));

    const std::string page = joined(homepage::LeftListPageLines("btnExer", exercises));
    // Searches for a complete line with its newline, which ties id, class and text to the same
    // link.
    EXPECT_NE(page.find("<li class=\"title1\"><a href=\"#\" id=\"2\" class=\"btnExer\">2.幻灯片编辑</a></li>\n"),
              std::string::npos);
}

}  // namespace
