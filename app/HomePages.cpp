/*
 * Builds the home page and the left navigation pages as lists of UTF-8 markup lines; it stores
 * nothing itself. HomePageLines turns a HomeInput into one page: two button blocks for different
 * browser engines, a spacer cell with the study markup, and a footer row measured in GBK so that
 * it fits its line. The entry functions supply numbered links and LeftListPageLines lays them out;
 * the class and id it writes on a link decide what a click does in CHtmlDlg. Order matters
 * throughout, because many fragments open a table, row or cell that a later one closes.
 */
#include "HomePages.h"

#include "Gbk.h"
#include "KM.h"
#include "Zhangjie.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace homepage {

namespace {

// Counted in GBK bytes for one footer line, terminator included, so 1,023 bytes are left for text.
constexpr std::size_t kRowBuffer = 1024;
// These two ids share one number space with the chapter ids and the 0 of "全部章节", so no chapter may
// be numbered 1000 or 1001. CHtmlDlg::OnBtnExer switches on constants of CStudioDlg, which must
// have the same values.
constexpr int kWrongQuestionsEntry = 1000;
constexpr int kFavouritesEntry = 1001;

// The footer's two cells, in the pages' font.
const std::string kFooterStyle = std::string("style=\"font-size:12.0pt;font-family:") + kPagesFontFamily + ";\">";
// kFooterStyle must stay defined above this string: both are built at start-up, in order of
// definition. It also ends the td tag, so the contact text can follow directly.
const std::string kBottomRowStart = "<table width=\"100%\" height=\"32\" border=\"0\" cellspacing=\"0\" "
                                    "cellpadding=\"0\"><tr height=\"32\" align=\"center\">"
                                    "<td width=\"85%\" align=\"left\" valign=\"middle\" " + kFooterStyle;
// Closes the contact's cell and opens the second one, which kVersionLink closes after the size
// list.
const std::string kBottomRowEnd = "</td><td width=\"15%\" align=\"right\" valign=\"middle\" nowrap " + kFooterStyle;
const char* const kVersionLink = "<a id=\"ButtonDownload\" href=\"#\">6.0</a></td>";

// The sizes the learner may choose for the whole program, the screen's own first.
struct SizeChoice {
    int percent;
    const char* text;
};
constexpr SizeChoice kSizeChoices[] = { { 0, "自动" },     { 100, "100%" }, { 125, "125%" },
                                        { 150, "150%" },    { 175, "175%" }, { 200, "200%" } };

bool isListed(int percent)
{
    return std::any_of(std::begin(kSizeChoices), std::end(kSizeChoices),
                       [percent](const SizeChoice& choice) { return choice.percent == percent; });
}

// The widest percentage "自动" may name: a desktop's own factor of three digits.
constexpr int kLongestPercent = 999;

// Marks the option equal to shown, or none when shown is not in the table. With shown 125 and
// automatic 150, the first option reads "自动（150%）" and "125%" is the selected one.
std::string sizeList(int shown, int automatic)
{
    std::string list = "<label for=\"scale\">显示比例</label>&nbsp;<select id=\"scale\" title=\"下次启动程序时生效\">";
    for (const SizeChoice& choice : kSizeChoices) {
        const std::string text =
            choice.percent == 0 ? std::string(choice.text) + "（" + std::to_string(automatic) + "%）" : choice.text;
        list += "<option value=\"" + std::to_string(choice.percent) + "\"" +
                (choice.percent == shown ? " selected" : "") + ">" + text + "</option>";
    }
    return list + "</select>&nbsp;&nbsp;";
}

struct HomeButton {
    const char* id;
    const char* image;
    const char* alt;
};

constexpr HomeButton kVideo { "ButtonVideo", "btn_video", "我要听讲" };
constexpr HomeButton kExer { "ButtonExer", "btn_exer", "我要练习" };
constexpr HomeButton kTest { "ButtonTest", "btn_test", "我要考试" };
constexpr HomeButton kAnalysis { "ButtonKSDG", "btn_ana", "我要分析" };
constexpr HomeButton kUpdate { "ButtonUpdate", "btn_update", "我要升级" };
constexpr HomeButton kHelp { "ButtonHelp", "btn_help", "我要帮助" };

// The picture names differ only in their suffix: btn_exer with png shows img/btn_exer_out.png at
// rest and img/btn_exer_in.png under the pointer. The file names in the scripts take single quotes
// because the attributes around them use double quotes.
std::string imageButton(const HomeButton& button, const char* extension)
{
    const std::string out = std::string("img/") + button.image + "_out." + extension;
    const std::string in = std::string("img/") + button.image + "_in." + extension;
    return std::string("<input type=\"image\" style=\"WIDTH:100;HEIGHT:26; margin-top:0px\" id=\"") + button.id +
           "\" src=\"" + out + "\" onmousemove=\"this.src='" + in + "'\" onmouseout=\"this.src='" + out +
           "'\" alt=\"" + button.alt + "\">";
}

// One engine's block: the left buttons that are due, the boundary to the right cell, the right buttons.
void appendButtonBlock(std::vector<std::string>& lines, const HomeInput& input, const char* opening,
                       const char* extension)
{
    lines.push_back(opening);
    if (input.videoFolder)
        lines.push_back(imageButton(kVideo, extension));
    lines.push_back(imageButton(kExer, extension));
    lines.push_back(imageButton(kTest, extension));
    if (input.database)
        lines.push_back(imageButton(kAnalysis, extension));
    // The cell boundary lies inside the conditional block, so an engine has to take exactly one of
    // the two blocks; taking both would add cells to the row. The conditions do not overlap: up to
    // IE 6 the jpg block, from IE 7 the png block.
    lines.push_back("</td><td width=\"40%\" align=\"right\" valign=\"middle\">");
    lines.push_back(imageButton(kUpdate, extension));
    lines.push_back(imageButton(kHelp, extension));
    lines.push_back("<![endif]-->");
}

// The head is left open here so that the list page can add the style sheet before closing it; the
// button page closes it without one.
const char* const kLeftHead[] = {
    "<html><head><title></title>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">",
};
const char* const kStyleSheet = "<style type=\"text/css\" media=\"all\">@import url(\"css/css.css\");</style>";

std::string leftBody(const char* background)
{
    return std::string("<body background=\"") + background +
           "\" bgproperties=\"fixed\" bgcolor=\"white\" style=\"overflow:hidden\" leftmargin=\"0\" "
           "topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\">";
}

}  // namespace

// Measures the fixed parts of the footer with the widest size list and gives the contact what
// remains. Lengths are taken in GBK, the stored form, where a common Chinese character has two
// bytes instead of the three of UTF-8. If the fixed parts took 900 bytes, room would be 123, and a
// contact of 62 such characters (124 bytes) would lose its last one.
std::string FitContact(const std::string& contact)
{
    // The size list is longest with its last choice marked.
    const std::size_t frame = gbk::fromUtf8(kBottomRowStart).size() + gbk::fromUtf8(kBottomRowEnd).size() +
                              gbk::fromUtf8(sizeList(std::end(kSizeChoices)[-1].percent, kLongestPercent)).size() +
                              gbk::fromUtf8(kVersionLink).size();
    // The subtraction is unsigned, so the fixed parts must stay below 1,024 bytes; otherwise room
    // would wrap round to a huge number and nothing would be cut.
    const std::size_t room = kRowBuffer - 1 - frame;
    std::string fitted = contact;
    while (!fitted.empty() && gbk::fromUtf8(fitted).size() > room) {
        // Drop the last whole UTF-8 character.
        std::size_t cut = fitted.size() - 1;
        // Continuation bytes have the form 10xxxxxx, so stepping back over them finds the first
        // byte of the character. For "好" (E5 A5 BD) cut moves from BD to E5 and all three bytes
        // go.
        while (cut > 0 && (static_cast<unsigned char>(fitted[cut]) & 0xC0) == 0x80)
            --cut;
        fitted.erase(cut);
    }
    return fitted;
}

// The order of the tests matters. Chosen 125 and in effect 125 gives 125, even if the screen's own
// size is 125 too; chosen 0 with the other two at 125 gives 0. Chosen 200 while the program draws
// at 150 gives 150, but with 110 in effect it gives 0, as 110 is not in the list.
int ShownScale(int chosen, int inEffect, int automatic)
{
    if (chosen != 0 && chosen == inEffect)
        return chosen;
    if (chosen == 0 && automatic == inEffect)
        return 0;
    return isListed(inEffect) ? inEffect : 0;
}

std::vector<std::string> HomePageLines(const HomeInput& input)
{
    std::vector<std::string> lines {
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>",
        "<body background=\"img/bg.jpg\" bgproperties=\"fixed\" "
        "style=\"font-size:12.0pt;color:#ffffff;margin-top:0px;\">",
        kStyleSheet,
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
        "<td width=\"60%\" align=\"left\" valign=\"top\">",
    };
    appendButtonBlock(lines, input, "<!--[if lte IE 6]>", "jpg");
    appendButtonBlock(lines, input, "<!--[if gte IE 7]>", "png");
    lines.push_back("</td></tr></table>");
    // The spacer holds the footer down; a low window gets 88 pixels less.
    const char* spacer = input.lowWindow ? "468" : "556";
    const std::string middle = input.study.empty() ? std::string("<td>&nbsp;</td>")
                                                   : "<td align=\"center\" valign=\"middle\">" + input.study + "</td>";
    lines.push_back(std::string("<table width=\"100%\" height=\"") + spacer + "\" border=\"0\" cellspacing=\"0\" "
                    "cellpadding=\"0\"><tr height=\"" + spacer + "\">" + middle + "</tr></table>");
    const int shownScale = ShownScale(input.scalePercent, input.scaleInEffect, input.scaleAutomatic);
    // The whole row has to be one line, because FitContact counts all of its parts against one
    // buffer. The list written here is no longer than the one measured there while scaleAutomatic
    // has at most three digits.
    lines.push_back(kBottomRowStart + FitContact(input.contact) + kBottomRowEnd +
                    sizeList(shownScale, input.scaleAutomatic) + kVersionLink);
    lines.push_back("</tr></table></body></html>");
    return lines;
}

// With the link class btnHelp the id becomes part of a file name in CHtmlDlg: entry 3 opens
// help_3.htm. A new number therefore needs a page of that number.
std::vector<LeftEntry> HelpEntries()
{
    return { { 1, "软件说明" }, { 2, "考试简介" }, { 3, "考试大纲" },
             { 4, "常见问题" }, { 5, "使用说明" }, { 6, "用户协议" } };
}

// The ids are the case numbers of CHtmlDlg::OnBtnAna, not positions: the rows may change places,
// but each id must stay with its text.
std::vector<LeftEntry> AnalysisEntries()
{
    return { { 3, "进度分析" }, { 1, "用时统计" }, { 2, "活动记录" } };
}

// A chapter with id 3 reads "3." followed by its name. The chapter list must hold no null
// pointers, since each one is dereferenced.
std::vector<LeftEntry> LessonEntries(const CKM* subject)
{
    std::vector<LeftEntry> entries { { 0, "全部章节" } };
    if (!subject)
        return entries;
    for (const CZhangjie* chapter : subject->m_arZhangjie)
        entries.push_back({ chapter->m_nID, std::to_string(chapter->m_nID) + "." + chapter->m_strName });
    return entries;
}

// Without a subject this still gives three entries: all chapters, wrong questions and favourites.
std::vector<LeftEntry> ExerciseEntries(const CKM* subject)
{
    std::vector<LeftEntry> entries = LessonEntries(subject);
    entries.push_back({ kWrongQuestionsEntry, "我的错题" });
    entries.push_back({ kFavouritesEntry, "我的收藏" });
    return entries;
}

// For CHtmlDlg, linkClass must be one of the classes in its event table, which picks the handler;
// the handler then reads the entry's number back from the element id.
std::vector<std::string> LeftListPageLines(const char* linkClass, const std::vector<LeftEntry>& entries)
{
    std::vector<std::string> lines(std::begin(kLeftHead), std::end(kLeftHead));
    lines.push_back(kStyleSheet);
    lines.push_back("</head>");
    lines.push_back(leftBody("img/main_left.png"));
    lines.push_back("<ul class=\"chaptertype\">");
    for (const LeftEntry& entry : entries)
        lines.push_back("<li class=\"title1\"><a href=\"#\" id=\"" + std::to_string(entry.id) + "\" class=\"" +
                        linkClass + "\">" + entry.text + "</a></li>");
    lines.push_back("</ul></body></html>");
    return lines;
}

// The id btnRandom is what ties the button to CHtmlDlg::CreateRandomTest. The empty table of 480
// pixels pushes the button down the pane.
std::vector<std::string> LeftButtonPageLines()
{
    std::vector<std::string> lines(std::begin(kLeftHead), std::end(kLeftHead));
    lines.push_back("</head>");
    lines.push_back(leftBody("img/test_left.jpg"));
    lines.push_back("<table width=\"100%\" height=\"480\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"
                    "<tr height=\"480\"><td>&nbsp;</td></tr></table>");
    lines.push_back("<table width=\"100%\" height=\"51\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"
                    "<tr align=\"center\"><td align=\"center\">");
    lines.push_back("<input type=\"image\" class=\"btnRandom\" id=\"btnRandom\" src=\"img/btn_random_out.png\" "
                    "onmousemove=\"this.src='img/btn_random_in.png'\" "
                    "onmouseout=\"this.src='img/btn_random_out.png'\" alt=\"随机组卷\">&nbsp;");
    lines.push_back("</td></tr></table></body></html>");
    return lines;
}

}  // namespace homepage
