/*
 * Builds a table of a subject's lessons as an HTML file, shows it, and passes the same selection
 * to the player. BuildVideoList remembers the chapter and writes the page; StartPlayList later
 * filters by that remembered chapter, so a row's number is also its position in the play list. The
 * start box is tied to m_strSeq through the data exchange: UpdateData(FALSE) fills the box and
 * UpdateData(TRUE) reads it back. PlayLesson follows the same path with a number it works out
 * itself.
 */
#include "VideoDlg.h"

#include "ConfigFile.h"
#include "Globals.h"
#include "KM.h"
#include "LessonHost.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "Video.h"
#include "VideoPlayDlg.h"

#include <algorithm>
#include <cstdio>

namespace {

const DialogTemplate kVideoTemplate = listpage::PageTemplate(CVideoDlg::IDD);

REGISTER_DIALOG_TEMPLATES(kVideoTemplate);

constexpr const char* kLessonListPageFile = ".video.htm";

// Status 0 leaves the cell blank, 1 shows the completed icon, and any other value, such as the
// player's -1, shows the partly learned icon.
std::string statusCell(int status)
{
    if (status == 0)
        return "<td width=\"50\" class=\"spec\">&nbsp;</td>";
    const bool complete = status == 1;
    return std::string("<td align=\"center\" width=\"50\" class=\"spec\"><img src=\"img/")
        + (complete ? "img_r.png\" alt=\"内容全部学习完成\"" : "img_hr.png\" alt=\"仅完成部分内容学习\"") + " /></td>";
}

// `section`: the lesson's place in the list, the number the start box and the player count lessons by.
std::string lessonRow(const CVideo& lesson, std::size_t section)
{
    // The heard column depends on the status, so a lesson with status 0 shows a blank instead of
    // 00:00.
    const std::string heard = lesson.m_nStatus == 0 ? "&nbsp;" : CVideoDlg::LengthText(lesson.m_nEndPos);
    return "<tr class=\"row\">" + statusCell(lesson.m_nStatus) + "<td align=\"center\" width=\"40\">"
        + std::to_string(section) + "</td><td align=\"center\" width=\"64\">"
        + listpage::Escape(CVideoDlg::LessonLabel(lesson.m_strFileName)) + "</td><td width=\"380\">"
        + listpage::Escape(lesson.m_strDesc) + "</td><td align=\"center\" width=\"64\">"
        + CVideoDlg::LengthText(lesson.m_nLength) + "</td><td align=\"center\" width=\"64\">" + heard + "</td></tr>\n";
}

}  // namespace

const HtmlEventEntry CVideoDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("btnHelp", &CVideoDlg::OnBtnHelp),
    HTML_ID_CLICK("btnStart", &CVideoDlg::OnBtnStart),
};
IMPLEMENT_HTML_EVENTS(CVideoDlg)

CVideoDlg::CVideoDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}

BOOL CVideoDlg::OnInitDialog()
{
    SetFlatScrollBars(true);
    CDHtmlDialog::OnInitDialog();
    BuildVideoList(0);
    return TRUE;
}

void CVideoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    DDX_DHtml_ElementValue(pDX, "seq", m_strSeq);
}

// Both the page and the play list come from this filter; a change to its order or condition shifts
// row numbers and play positions together. The result is empty without a subject.
std::vector<CVideo*> CVideoDlg::ListedLessons(const CKM* subject, int zjid)
{
    std::vector<CVideo*> listed;
    if (!subject)
        return listed;
    for (CVideo* lesson : subject->m_arVideos)
        if (zjid == 0 || lesson->m_nZjID == zjid)
            listed.push_back(lesson);
    return listed;
}

std::string CVideoDlg::LessonLabel(const std::string& fileName)
{
    const std::size_t first = fileName.find('.');
    const std::size_t last = fileName.rfind('.');
    // One point or none gives an empty label. For "3.2.wmv" the points are at 1 and 3, so one
    // character from index 2 is taken; "1.2.3.wmv" gives "2.3".
    if (first == std::string::npos || first == last)
        return {};
    return fileName.substr(first + 1, last - first - 1);
}

std::string CVideoDlg::LengthText(int seconds)
{
    char text[32];
    // 3725 seconds give "62:05", as hours are not split off.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string CVideoDlg::ListPage(const CKM* subject, int zjid, bool lowWindow)
{
    std::string page = listpage::Head() + "<div style=\"overflow-y:auto;height:" + (lowWindow ? "412" : "500")
        + "px\">\n<table id=\"videotable\" width=\"730px\" cellpadding=\"0\" cellspacing=\"0\">\n"
          "<tr><th align=\"center\" width=\"50\" class=\"thl\">状态</th><th align=\"center\" width=\"40\">节</th>"
          "<th align=\"center\" width=\"64\">编号</th>"
          "<th align=\"center\" width=\"380\">内容</th><th align=\"center\" width=\"64\">时长</th>"
          "<th align=\"center\" width=\"64\">已听</th></tr>\n";
    // Raised before use, so the first row is number 1, matching PlaySection, which counts from 1.
    std::size_t section = 0;
    for (const CVideo* lesson : ListedLessons(subject, zjid))
        page += lessonRow(*lesson, ++section);
    return page + "</table></div>\n"
        + listpage::StartTable(730, { { "btnStart", "btnStart", "img/btn_start", "开始听课" },
                                      { "btnHelp", "btnHelp", "img/btn_czsm", "软件使用说明" } },
                               "节")
        + listpage::RowSelectionScript("videotable") + listpage::Tail();
}

int CVideoDlg::BuildVideoList(int zjid)
{
    // StartPlayList reads this chapter again when it collects the lessons to play.
    m_nZjID = zjid;
    if (!listpage::WriteContentFile(kLessonListPageFile, ListPage(lessonhost::CurrentSubject(), zjid, listpage::MainWindowIsLow()))) {
        AfxMessageBox("文件创建失败!");
        return -1;
    }
    // The file must be written before this, since the page is loaded from it under the same name
    // each time.
    Navigate(listpage::ContentUrl(kLessonListPageFile));
    UpdateData(FALSE);
    return 0;
}

void CVideoDlg::ListChapter(int zjid)
{
    // Set before the list is built, because BuildVideoList copies m_strSeq into the page's start
    // box.
    m_strSeq.assign(1, '1');
    BuildVideoList(zjid);
}

int CVideoDlg::StartPosition(int listSize) const
{
    // In a list of 12 lessons, 5 stays 5, while 0 or 15 becomes 1. This also covers a number kept
    // from a longer list.
    return m_nStart >= 1 && m_nStart <= listSize ? m_nStart : 1;
}

HRESULT CVideoDlg::OnBtnStart(const HtmlElement&)
{
    // The box is read here and not in StartPlayList, so that PlayLesson can call that method with
    // its own m_strSeq without the page overwriting it.
    UpdateData(TRUE);
    StartPlayList();
    return 0;
}

int CVideoDlg::StartPlayList()
{
    CVideoPlayDlg* player = lessonhost::Player();
    const std::vector<CVideo*> listed = ListedLessons(lessonhost::CurrentSubject(), m_nZjID);
    if (player)
        player->m_arPlayList = listed;
    if (listed.empty()) {
        AfxMessageBox("播放列表为空，请重新选择！");
        return 1;
    }
    // An empty start box keeps the number of the previous start.
    if (!m_strSeq.empty())
        m_nStart = cfg::leadingInteger(m_strSeq);
    if (!player)
        return 0;
    // PlaySection indexes m_arPlayList, so the list has to be assigned before this call.
    player->PlaySection(StartPosition(int(listed.size())));
    lessonhost::ShowPlayerAlone();
    return 0;
}

int CVideoDlg::PlayLesson(const CVideo& lesson)
{
    const std::vector<CVideo*> listed = ListedLessons(lessonhost::CurrentSubject(), lesson.m_nZjID);
    // The search compares addresses, so the caller must pass the subject's own lesson object; a
    // copy, or a lesson of another subject, is not found and gives 1.
    const auto found = std::find(listed.begin(), listed.end(), &lesson);
    if (found == listed.end())
        return 1;
    // Turns the index into a row number: the lesson at index 4 becomes "5".
    m_strSeq = std::to_string(found - listed.begin() + 1);
    // Also sets m_nZjID to the lesson's chapter, so StartPlayList collects the same list in which
    // the number was found.
    if (BuildVideoList(lesson.m_nZjID) != 0)
        return 1;
    return StartPlayList();
}

HRESULT CVideoDlg::OnBtnHelp(const HtmlElement&)
{
    listpage::ShowHelp(*this, "help_video.htm");
    return 0;
}
