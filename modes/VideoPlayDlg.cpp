#include "VideoPlayDlg.h"

#include "ButtonST.h"
#include "CButton.h"
#include "ControlStyles.h"
#include "CDC.h"
#include "Globals.h"
#include "LessonHost.h"
#include "MessageBox.h"
#include "Paths.h"
#include "StaticTrans.h"
#include "StudyRecords.h"
#include "TimeText.h"
#include "Video.h"
#include "VideoDlg.h"

#include <algorithm>
#include <cstdio>

int g_bVideoSeekIdle = 1;
int g_nVideoSeekState = 0;

namespace {

constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

constexpr DialogControl kControls[] = {
    { "msctls_trackbar32", "Slider1", CVideoPlayDlg::IDC_SLIDER_POS, WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_AUTOTICKS,
      551, 263, 102, 16 },
    { "msctls_trackbar32", "Slider2", CVideoPlayDlg::IDC_SLIDER_VOLUME, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 593, 371,
      65, 15 },
    { "STATIC", "正在播放", CVideoPlayDlg::IDC_TIME, WS_CHILD | WS_VISIBLE, 551, 286, 103, 10 },
    { "STATIC", "内容", CVideoPlayDlg::IDC_CONTENT, WS_CHILD | WS_VISIBLE, 540, 36, 121, 114 },
    { "BUTTON", "", CVideoPlayDlg::IDC_AUTONEXT, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 558, 239, 10,
      10 },
    { "EDIT", "", CVideoPlayDlg::IDC_CUR_SECTION, kEditStyle, 573, 9, 15, 14 },
    { "EDIT", "", CVideoPlayDlg::IDC_SECTION_COUNT, kEditStyle, 617, 9, 15, 14 },
    { "EDIT", "", CVideoPlayDlg::IDC_GOTO_SECTION, kEditStyle, 633, 207, 18, 14 },
};

// A child page without border or caption; the main window places it.
const DialogTemplate kVideoPlayTemplate {
    .id = CVideoPlayDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 417,
    .font = "宋体",
    .pointSize = 9,
    .controls = kControls,
};

REGISTER_DIALOG_TEMPLATES(kVideoPlayTemplate);

constexpr COLORREF kPanelColour = RGB(16, 84, 157);

// The volume table's telling positions; the values between them lie on straight lines.
struct VolumePoint {
    int position;
    long attenuation;
};
constexpr VolumePoint kVolumePoints[] = {
    { 0, -10000 }, { 1, -6418 }, { 2, -6147 }, { 10, -3876 }, { 25, -2520 }, { 50, -1420 },
    { 75, -570 },  { 90, -207 }, { 97, -19 },  { 98, -10 },   { 99, 0 },     { 100, 0 },
};

constexpr std::array<long, 101> makeVolumeTable()
{
    std::array<long, 101> table {};
    for (std::size_t i = 0; i + 1 < std::size(kVolumePoints); ++i) {
        const VolumePoint a = kVolumePoints[i];
        const VolumePoint b = kVolumePoints[i + 1];
        for (int p = a.position; p <= b.position; ++p)
            table[std::size_t(p)] = a.attenuation + (b.attenuation - a.attenuation) * (p - a.position) / (b.position - a.position);
    }
    return table;
}
constexpr std::array<long, 101> kVolumeTable = makeVolumeTable();

// The area the picture fills: black until a lesson shows in it.
class VideoArea : public CWnd {
protected:
    BOOL OnEraseBkgnd(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, RGB(0, 0, 0));
        return TRUE;
    }
};

std::string contentFile(const char* relative)
{
    return Globals::ContentPath(relative);
}

template <void (CVideoPlayDlg::*Action)()>
int runAction(CButtonST* button)
{
    if (auto* player = dynamic_cast<CVideoPlayDlg*>(button ? button->GetParent() : nullptr))
        (player->*Action)();
    return 0;
}

struct ButtonRow {
    std::unique_ptr<CButtonST> CVideoPlayDlg::*member;
    int x, y;
    const char* image;  // under "img/", without "_out.jpg" / "_in.jpg"
    CButtonST::Slot action;
};

const ButtonRow kButtons[] = {
    { &CVideoPlayDlg::m_btnPrev, 825, 265, "btn_prevsec", &runAction<&CVideoPlayDlg::PrevSection> },
    { &CVideoPlayDlg::m_btnNext, 915, 265, "btn_nextsec", &runAction<&CVideoPlayDlg::NextSection> },
    { &CVideoPlayDlg::m_btnGoto, 825, 305, "btn_turn", &runAction<&CVideoPlayDlg::GotoSection> },
    { &CVideoPlayDlg::m_btnPlay, 825, 470, "btn_play", &runAction<&CVideoPlayDlg::Play> },
    { &CVideoPlayDlg::m_btnPause, 915, 470, "btn_pause", &runAction<&CVideoPlayDlg::Pause> },
    { &CVideoPlayDlg::m_btnStop, 825, 510, "btn_stop", &runAction<&CVideoPlayDlg::StopAndRecord> },
    { &CVideoPlayDlg::m_btnReturn, 915, 510, "btn_return", &runAction<&CVideoPlayDlg::OnReturn> },
};

// The framework's integer exchange: blanks, an optional sign and digits, nothing else.
bool parseInteger(const std::string& text, int& value)
{
    int parsed = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), " %d %n", &parsed, &consumed) != 1 || std::size_t(consumed) != text.size())
        return false;
    value = parsed;
    return true;
}

// A lesson's file name may only name a file inside the video folder.
bool isPlainFileName(const std::string& name)
{
    return name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

std::string minutesAndSeconds(std::int64_t seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", int(seconds / 60), int(seconds % 60));
    return text;
}

}  // namespace

CVideoPlayDlg::CVideoPlayDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CVideoPlayDlg::~CVideoPlayDlg()
{
    // The open lesson's engine goes before the windows it shows in.
    CloseInterfaces();
    if (m_hWnd)
        DestroyWindow();
}

int CVideoPlayDlg::ResumeSeconds(const CVideo& lesson, std::int64_t duration)
{
    const bool heardInPart = lesson.m_nStatus == -1 && lesson.m_nEndPos > 0;
    const bool beforeTheEnd = std::int64_t(lesson.m_nEndPos) * kUnitsPerSecond < duration - 3 * kUnitsPerSecond;
    return heardInPart && beforeTheEnd ? lesson.m_nEndPos : 0;
}

long CVideoPlayDlg::VolumeAt(int position)
{
    return kVolumeTable[std::size_t(std::clamp(position, 0, 100))];
}

BOOL CVideoPlayDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_txtTime = std::make_unique<CStaticTrans>();
    m_txtContent = std::make_unique<CStaticTrans>();
    m_sliderPos.SubclassDlgItem(IDC_SLIDER_POS, this);
    m_sliderVolume.SubclassDlgItem(IDC_SLIDER_VOLUME, this);
    m_txtTime->SubclassDlgItem(IDC_TIME, this);
    m_txtContent->SubclassDlgItem(IDC_CONTENT, this);
    UpdateData(FALSE);

    m_pPlayer = std::make_unique<VideoArea>();
    m_pPlayer->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, kVideoWidth, kVideoHeight),
                      this, IDC_PLAYER);
    m_sliderPos.SetRange(0, 100, TRUE);
    m_sliderPos.SetTicFreq(10);
    // A press on the groove goes to the time pressed, as a learner expects of a film's progress bar.
    m_sliderPos.SetJumpToPress(true);
    m_sliderVolume.SetRange(0, 100);
    m_bmBack.Attach(Globals::LoadPictureFile(contentFile("img/bk_videoplay.jpg").c_str()));
    createButtons();
    styleTexts();
    return TRUE;
}

void CVideoPlayDlg::createButtons()
{
    for (const ButtonRow& row : kButtons) {
        auto button = std::make_unique<CButtonST>();
        button->Create("", WS_CHILD | WS_VISIBLE, CRect(row.x, row.y, row.x + 1, row.y + 1), this, IDC_BUTTON);
        const std::string base = std::string("img/") + row.image;
        button->SetImages(Globals::LoadPictureFile(contentFile((base + "_in.jpg").c_str()).c_str()), 0,
                          Globals::LoadPictureFile(contentFile((base + "_out.jpg").c_str()).c_str()), 0);
        button->FitToImage();
        button->SetTipText("", TRUE);
        button->m_pfnOnClick = row.action;
        this->*row.member = std::move(button);
    }
}

void CVideoPlayDlg::styleTexts()
{
    m_fontContent.CreateFont(16, 0, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0x20, "黑体");
    m_fontTime.CreateFont(12, 0, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0x20, "宋体");
    for (auto [text, font] : { std::pair { m_txtContent.get(), &m_fontContent }, { m_txtTime.get(), &m_fontTime } }) {
        text->SetFont(font);
        text->SetBkColor(kPanelColour);
        text->SetTextColor(RGB(255, 255, 255));
    }
}

// --- data exchange ---------------------------------------------------------------------------------------------

BOOL CVideoPlayDlg::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    m_bExchangeFailed = false;
    DoDataExchange(&exchange);
    return m_bExchangeFailed ? FALSE : TRUE;
}

void CVideoPlayDlg::DoDataExchange(CDataExchange* pDX)
{
    // The sliders and texts are bound to their controls at initialisation.
    if (!exchangeInteger(pDX, IDC_CUR_SECTION, m_nCurSection) || !exchangeInteger(pDX, IDC_SECTION_COUNT, m_nSectionCount)
        || !exchangeInteger(pDX, IDC_GOTO_SECTION, m_nGotoSection))
        return;
    exchangeCheck(pDX, IDC_AUTONEXT, m_bAutoNext);
}

bool CVideoPlayDlg::exchangeInteger(CDataExchange* pDX, int id, int& value)
{
    CWnd* box = GetDlgItem(id);
    if (!box)
        return true;
    if (!pDX->m_bSaveAndValidate) {
        box->SetWindowText(std::to_string(value));
        return true;
    }
    if (parseInteger(box->GetWindowText(), value))
        return true;
    AfxMessageBox("请输入一个整数。", MB_ICONEXCLAMATION);
    box->SetFocus();
    m_bExchangeFailed = true;
    return false;
}

void CVideoPlayDlg::exchangeCheck(CDataExchange* pDX, int id, int& value)
{
    auto* box = dynamic_cast<CButton*>(GetDlgItem(id));
    if (!box)
        return;
    if (pDX->m_bSaveAndValidate)
        value = box->GetCheck();
    else
        box->SetCheck(value);
}

// --- sections --------------------------------------------------------------------------------------------------

void CVideoPlayDlg::PlaySection(int n)
{
    Globals::saveVideoStatus();
    RecordInterval();
    UpdateData(TRUE);
    // Only the lesson page and the section buttons call this, with a position of the list; anything else
    // would index past the list.
    if (n < 1 || n > int(m_arPlayList.size()))
        return;
    m_nCurSection = n;
    m_nSectionCount = int(m_arPlayList.size());
    // The go-to box follows the lesson playing, so that 跳转 from it goes on from here.
    m_nGotoSection = n;
    UpdateData(FALSE);
    m_pVideo = m_arPlayList[std::size_t(n - 1)];
    if (m_txtContent && m_txtContent->m_hWnd)
        m_txtContent->SetWindowText(m_pVideo->m_strDesc);
    if (OpenMedia(m_pVideo->m_strFileName) == 1) {
        AfxMessageBox("播放失败，请与技术支持人员联系");
        StopAndRecord();
    }
}

void CVideoPlayDlg::NextSection()
{
    if (m_nCurSection < int(m_arPlayList.size()))
        PlaySection(m_nCurSection + 1);
    else
        MessageBox("已到最后一节!", "重要提示", MB_ICONINFORMATION);
}

void CVideoPlayDlg::PrevSection()
{
    if (m_nCurSection > 1)
        PlaySection(m_nCurSection - 1);
    else
        MessageBox("已到第一节!", "重要提示", MB_ICONINFORMATION);
}

void CVideoPlayDlg::GotoSection()
{
    UpdateData(TRUE);
    if (m_nGotoSection >= 1 && m_nGotoSection <= int(m_arPlayList.size())) {
        PlaySection(m_nGotoSection);
        UpdateData(FALSE);
    }
}

void CVideoPlayDlg::OnReturn()
{
    Globals::saveVideoStatus();
    RecordInterval();
    StopAndRecord();
    if (CVideoDlg* page = lessonhost::LessonPage())
        page->BuildVideoList(page->m_nZjID);
    lessonhost::ShowLessonPage();
}

// --- the engine ------------------------------------------------------------------------------------------------

int CVideoPlayDlg::OpenMedia(const std::string& file)
{
    if (file.empty() || !isPlainFileName(file))
        return 1;
    m_strFile = file;
    const std::string path = paths::resolvePath(Globals::AppFilePath("dat/video/" + file));
    if (!paths::fileExists(path)) {
        AfxMessageBox(path + " 不存在，无法播放！");
        return 1;
    }
    CloseInterfaces();
    m_bEndShown = false;

    m_pMedia = MakeMediaBackend();
    m_pMedia->onEventPending = [this] { PostMessage(WM_GRAPHNOTIFY, 0, 0); };
    // Opening may wait for the file while timers and posted messages go on; the lesson belongs to the
    // engine, and its interval opens, only once the file has loaded.
    if (!m_pMedia->Open(path, m_pPlayer.get())) {
        // The engine cannot read the file: reported, unlike a quiet failure that leaves the learner before
        // a black area.
        m_pMedia.reset();
        return 1;
    }
    m_pLoadedLesson = m_pVideo;
    if (m_pVideo) {
        m_pVideo->m_tStart = timetext::timeNow();
        // A lesson heard in part goes on where the learner left it; its start is the resume position.
        m_pVideo->m_nStartPos = ResumeSeconds(*m_pVideo, m_pMedia->GetDuration());
        if (m_pVideo->m_nStartPos > 0)
            m_pMedia->SetPosition(std::int64_t(m_pVideo->m_nStartPos) * kUnitsPerSecond);
    }
    RunGraph();
    if (m_pPlayer) {
        m_pPlayer->ShowWindow(SW_SHOW);
        m_pPlayer->SetFocus();
    }
    if (!m_pMedia->PlaceVideo(CRect(0, 0, kVideoWidth, kVideoHeight)))
        return 1;
    UpdateWindow();
    Invalidate(TRUE);

    m_llDuration = m_pMedia->GetDuration();
    if (m_pVideo)
        m_pVideo->m_nLength = int(m_llDuration / kUnitsPerSecond);
    long volume = 0;
    if (!m_pMedia->HasAudio() || !m_pMedia->GetVolume(volume))
        return 1;
    int position = 100;
    for (int i = 0; i <= 100; ++i) {
        if (VolumeAt(i) >= volume) {
            position = i;
            break;
        }
    }
    m_sliderVolume.SetPos(position);
    UpdatePosition();
    m_nState = MediaBackend::kRunning;
    m_bOpened = 1;
    m_bPlaying = 1;
    m_nTimerID = SetTimer(kTimerId, kTimerPeriodMs, nullptr);
    return 0;
}

void CVideoPlayDlg::CloseInterfaces()
{
    StopGraph();
    if (m_pMedia)
        m_pMedia->Close();
    m_pMedia.reset();
    m_pLoadedLesson = nullptr;
}

bool CVideoPlayDlg::LessonLoaded() const
{
    return m_pVideo && hasGraph() && m_pLoadedLesson == m_pVideo;
}

void CVideoPlayDlg::RunGraph()
{
    if (hasGraph() && m_pMedia->Run())
        m_nState = MediaBackend::kRunning;
}

void CVideoPlayDlg::PauseGraph()
{
    if (hasGraph() && m_nState == MediaBackend::kRunning && m_pMedia->Pause())
        m_nState = MediaBackend::kPaused;
}

void CVideoPlayDlg::StopGraph()
{
    if (hasGraph() && m_nState != MediaBackend::kStopped && m_pMedia->Stop())
        m_nState = MediaBackend::kStopped;
}

void CVideoPlayDlg::Play()
{
    if (m_nTimerID)
        KillTimer(m_nTimerID);
    m_nTimerID = SetTimer(kTimerId, kTimerPeriodMs, nullptr);
    // A resumed play starts a new interval; without the lesson's own file (its opening failed) no time
    // is the lesson's, whatever the engine still holds.
    if (LessonLoaded())
        m_pVideo->m_tStart = timetext::timeNow();
    // A lesson that stands on its last picture plays again from its start.
    if (m_bEndShown && hasGraph())
        m_pMedia->SetPosition(0);
    m_bEndShown = false;
    RunGraph();
    m_bPlaying = 1;
    UpdateTimeText(0);
}

void CVideoPlayDlg::Pause()
{
    if (m_pVideo)
        m_pVideo->m_tEnd = timetext::timeNow();
    PauseGraph();
    m_bPlaying = 0;
    UpdateTimeText(0);
}

void CVideoPlayDlg::StopAndRecord()
{
    stopAndRecord(true);
}

void CVideoPlayDlg::stopAndRecord(bool toFirstPicture)
{
    KillTimer(kTimerId);
    m_nTimerID = 0;
    StopGraph();
    if (hasGraph() && toFirstPicture)
        m_pMedia->StopAtStart();
    m_bEndShown = !toFirstPicture && hasGraph();
    m_bPlaying = 0;
    UpdateTimeText(0);
    if (!m_pVideo)
        return;
    m_pVideo->m_tEnd = timetext::timeNow();
    if (m_pVideo->m_tStart > 0)
        m_pVideo->m_nTimeUsed += int(m_pVideo->m_tEnd - m_pVideo->m_tStart);
    RecordInterval();
}

void CVideoPlayDlg::RecordInterval()
{
    CVideo* lesson = m_pVideo;
    if (!lesson || lesson->m_tStart <= 0 || lesson->m_tEnd <= 0)
        return;
    StudyRecords::RecordLessonInterval(*lesson);
    lesson->m_tStart = 0;
    lesson->m_tEnd = 0;
}

void CVideoPlayDlg::UpdatePosition()
{
    std::int64_t position = 0;
    if (!m_pMedia || !m_pMedia->GetPosition(position))
        return;
    const std::int64_t seconds = position / kUnitsPerSecond;
    // A position of another file (the one before, or one still loading) is no progress of this lesson.
    const bool ownFile = LessonLoaded();
    if (ownFile) {
        m_pVideo->m_nEndPos = int(seconds);
        m_pVideo->m_nStatus = seconds < m_pVideo->m_nLength - 3 ? -1 : 1;
        m_pVideo->m_bChanged = 1;
    }
    // The learner's drag owns the slider until it ends.
    if (g_bVideoSeekIdle)
        m_sliderPos.SetPos(m_llDuration ? int(position * 100 / m_llDuration) : 0);
    UpdateTimeText(position);
    if (ownFile)
        m_pVideo->m_tEnd = timetext::timeNow();
}

void CVideoPlayDlg::UpdateTimeText(std::int64_t position)
{
    if (position == 0 && (!m_pMedia || !m_pMedia->GetPosition(position)))
        return;
    const std::string text = std::string(stateWord()) + " " + minutesAndSeconds(position / kUnitsPerSecond) + "/"
        + minutesAndSeconds(m_llDuration / kUnitsPerSecond);
    // An unchanged second costs no repaint.
    if (m_txtTime && m_txtTime->m_hWnd && m_txtTime->GetWindowText() != text)
        m_txtTime->SetWindowText(text);
}

const char* CVideoPlayDlg::stateWord() const
{
    if (m_bPlaying)
        return "正在播放";
    return m_nState == MediaBackend::kPaused ? "已暂停" : "已停止";
}

CRect CVideoPlayDlg::videoAreaOnScreen() const
{
    CRect area;
    if (m_pPlayer && m_pPlayer->m_hWnd)
        m_pPlayer->GetWindowRect(&area);
    return area;
}

void CVideoPlayDlg::HandleGraphEvent()
{
    // One end however often the engine told it: a drag across the end of the file reaches it more than once,
    // and each report would open its own finished message over the last.
    bool ended = false;
    while (m_pMedia && m_pMedia->TakeCompleteEvent())
        ended = true;
    if (ended) {
        StopGraph();
        UpdateData(TRUE);
        // Heard to its end, whatever the last tick saw: on a busy machine the end may come before any tick
        // reached the last seconds, and the next lesson's opening or the row written next records the lesson.
        if (LessonLoaded()) {
            m_pVideo->m_nEndPos = m_pVideo->m_nLength;
            m_pVideo->m_nStatus = 1;
            m_pVideo->m_bChanged = 1;
        }
        if (m_bAutoNext) {
            NextSection();
        } else {
            // The summary card, with the questions to practise, stays in view under the message and after it.
            AfxMessageBoxClearOf("文件" + m_strFile + "播放完毕！", videoAreaOnScreen());
            stopAndRecord(false);
        }
    }
}

// --- messages --------------------------------------------------------------------------------------------------

void CVideoPlayDlg::OnDestroy()
{
    // The engine paints into the video area, which goes with this window.
    KillTimer(kTimerId);
    CloseInterfaces();
    CDialog::OnDestroy();
}

void CVideoPlayDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTimerId && m_bOpened && m_bPlaying)
        UpdatePosition();
    CDialog::OnTimer(nIDEvent);
}

void CVideoPlayDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int id = pScrollBar ? reinterpret_cast<CWnd*>(pScrollBar)->GetDlgCtrlID() : 0;
    if (id == IDC_SLIDER_POS) {
        if (!hasGraph())
            return;
        m_bEndShown = false;
        seekFromSlider(nSBCode, m_sliderPos.GetPos());
    } else if (id == IDC_SLIDER_VOLUME) {
        setVolumeFromSlider(m_sliderVolume.GetPos());
    }
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CVideoPlayDlg::seekFromSlider(UINT code, int value)
{
    // The engine pauses for the drag and returns to the state the drag found; the player's own state
    // field is not touched.
    if (g_bVideoSeekIdle) {
        g_nVideoSeekState = m_pMedia->GetState();
        g_bVideoSeekIdle = 0;
        m_pMedia->Pause();
    }
    const std::int64_t target = m_llDuration * value / 100;
    m_pMedia->SetPosition(target);
    if (code == TB_ENDTRACK) {
        if (g_nVideoSeekState == MediaBackend::kStopped)
            m_pMedia->Stop();
        else if (g_nVideoSeekState == MediaBackend::kRunning)
            m_pMedia->Run();
        g_bVideoSeekIdle = 1;
    }
    UpdateTimeText(target);
}

void CVideoPlayDlg::setVolumeFromSlider(int value)
{
    if (hasGraph() && m_pMedia->HasAudio())
        m_pMedia->SetVolume(VolumeAt(std::clamp(value, 0, 99)));
}

BOOL CVideoPlayDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_SLIDER_POS && header->code == NM_RELEASEDCAPTURE) {
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CVideoPlayDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Esc must not reach the dialog manager, which would end the page.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return CWnd::PreTranslateMessage(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CVideoPlayDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GRAPHNOTIFY) {
        HandleGraphEvent();
        return 0;
    }
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORSCROLLBAR) {
        if (!m_brCtl.GetSafeHandle())
            m_brCtl.CreateSolidBrush(kPanelColour);
        if (auto* dc = reinterpret_cast<CDC*>(wParam))
            dc->SetBkColor(kPanelColour);
        return LRESULT(static_cast<CBrush*>(&m_brCtl));
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CVideoPlayDlg::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    if (m_pPlayer && m_pPlayer->m_hWnd) {
        CRect video;
        m_pPlayer->GetWindowRect(&video);
        ScreenToClient(&video);
        pDC->ExcludeClipRect(&video);
    }
    if (m_bmBack.isNull())
        pDC->FillSolidRect(&client, kPanelColour);
    else
        pDC->DrawImage(0, 0, m_bmBack.image());
    return TRUE;
}
