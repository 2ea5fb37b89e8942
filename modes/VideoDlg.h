#pragma once
// The lesson list page on the right of the main window: the lessons of the current subject, all of them or
// those of one chapter, with length, progress icon and the position reached, written as ".video.htm"; its
// start button hands the listed lessons to the player as its play list.
#include "DHtmlDialog.h"

#include <string>
#include <vector>

class CKM;
class CVideo;

class CVideoDlg : public CDHtmlDialog {
public:
    enum { IDD = 107, IDR_HTML = 108 };

    explicit CVideoDlg(CWnd* pParent = nullptr);

    // Writes and shows the list of a chapter (0: every chapter); -1 when the page file cannot be created.
    int BuildVideoList(int zjid);
    // The left pane's chapter link: the start box back to "1", then the chapter's list.
    void ListChapter(int zjid);
    // Fills the player's play list and starts it; 1 when the list is empty.
    int StartPlayList();
    // Lists the lesson's chapter and plays that list from the lesson, as its row and the start button would:
    // the player takes it up where the learner left it.
    int PlayLesson(const CVideo& lesson);
    HRESULT OnBtnStart(const HtmlElement& element = {});
    HRESULT OnBtnHelp(const HtmlElement& element = {});

    // The lessons of `subject` that the list of chapter `zjid` shows, in catalogue order.
    static std::vector<CVideo*> ListedLessons(const CKM* subject, int zjid);
    // The number shown for a lesson file: between its first and its last point ("3.2.wmv" gives "2").
    static std::string LessonLabel(const std::string& fileName);
    // Minutes and seconds, "%02d:%02d" (minutes not capped).
    static std::string LengthText(int seconds);
    // The page's text for chapter `zjid` of `subject`; `lowWindow` chooses the shorter list.
    static std::string ListPage(const CKM* subject, int zjid, bool lowWindow);
    // The play-list position a start goes to: m_nStart when it lies in the list, else 1.
    int StartPosition(int listSize) const;

    int m_nZjID { 0 };
    std::string m_strSeq;
    int m_nStart { 0 };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_HTML_EVENTS()
};
