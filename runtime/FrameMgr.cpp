#include "FrameMgr.h"

#include "ButtonST.h"
#include "CFont.h"
#include "DenseArchives.h"
#include "ExtractFiles.h"
#include "Figure.h"
#include "FinishDlg.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameScript.h"
#include "Globals.h"
#include "HelpLine.h"
#include "InstanceGetter.h"
#include "Input.h"
#include "KM.h"
#include "MessageBox.h"
#include "Paths.h"
#include "PictureScale.h"
#include "Profile.h"
#include "QuestionFactory.h"
#include "RecEvent.h"
#include "SlideScript.h"
#include "StudyRecords.h"
#include "TM.h"
#include "TimeText.h"

#include <algorithm>
#include <cstdio>
#include <exception>

CFrame* g_pCurFrame = nullptr;
CFont* g_pFont = nullptr;

namespace {

constexpr const char* kSection = "Course";
constexpr const char* kCourseScript = ".course.dat";
constexpr const char* kSlideScript = ".slide.dat";
constexpr int kMaxFrames = 30;
// A frame has a handful of methods; the cap only keeps a damaged script from asking for millions of lines.
constexpr int kMaxHintLines = 100;
// String values were read into a 1023-byte buffer.
constexpr std::size_t kValueBuffer = 1023;
constexpr int kMaxLiveDialogLines = 200;
// A demonstration has some hundred steps of a few bytes each; a larger working file is damage.
constexpr std::size_t kMaxSlideScriptBytes = 4 * 1024 * 1024;

std::uint64_t nextSerial()
{
    static std::uint64_t serial = 0;
    return ++serial;
}

MethodMarks* currentMethodMarks()
{
    return g_pCurTM;
}

std::string key(const char* format, int j, int k = 0)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, j, k);
    return buffer;
}

}  // namespace

CFrameMgr::CFrameMgr() : m_nSerial(nextSerial())
{
    g_pfnGetMethodMarks = &currentMethodMarks;
    m_pFont = std::make_unique<CFont>();
    if (!m_pFont->CreateFont(12, 0, 0, 0, FW_LIGHT, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x20, "宋体")) {
        AfxMessageBox("字体创建失败");
        m_pFont.reset();
    }
    g_pFont = m_pFont.get();
    // The input dispatcher runs the hook once per key press, whichever window then sees the key; a new
    // host starts without one, so each question installs it when it is made.
    ::setQuestionKeyHook(&CFrameMgr::DispatchKeyHook);
}

CFrameMgr::~CFrameMgr()
{
    // No widget getter may hand out a widget of this question from here on.
    CInstanceGetterBase::ResetAll();
    for (CWnd* window : m_arWindows) {
        // Children went with their parents already; destroying them again is harmless, deleting them is not
        // done twice because every object is deleted here and only here.
        window->DestroyWindow();
        delete window;
    }
    m_arWindows.clear();
    for (CObject* object : m_arOwnedObjects) {
        try {
            delete object;
        } catch (const std::exception& error) {
            AfxMessageBox(error.what());
        }
    }
    m_arOwnedObjects.clear();
    m_arFrames.clear();
    ClearImages();
    while (!m_arRecEvents.empty())
        m_arRecEvents.pop_back();
    // The font goes after the windows that were given it.
    if (g_pFont == m_pFont.get())
        g_pFont = nullptr;
    m_pFont.reset();
    ForgetCurrentQuestion(*this);
    CInstanceGetterBase::ResetAll();
}

// ---- records ----------------------------------------------------------------------------------------

CFrameInfo* CFrameMgr::FrameRecord(int n) const
{
    return n >= 1 && n <= int(m_arFrames.size()) ? m_arFrames[std::size_t(n - 1)] : nullptr;
}

CFrame* CFrameMgr::FrameWindow(int n) const
{
    const CFrameInfo* info = FrameRecord(n);
    return info ? info->m_pFrame : nullptr;
}

int CFrameMgr::FrameCount() const
{
    return int(m_arFrames.size());
}

int CFrameMgr::MethodCount(int nFrame) const
{
    const CFrameInfo* info = FrameRecord(nFrame);
    return info ? int(info->m_helpInfo.m_arLines.size()) : 0;
}

void CFrameMgr::MarkSaved(int nFrame, int nMethod)
{
    if (nMethod < 1 || nMethod > MethodCount(nFrame))
        return;
    CHelpLine* line = FrameRecord(nFrame)->m_helpInfo.m_arLines[std::size_t(nMethod - 1)];
    line->m_bUsed = 1;
    line->m_bSaved = 1;
}

// ---- stepping -------------------------------------------------------------------------------------------

void CFrameMgr::ShowFrame(int n)
{
    if (n == m_nCurFrame)
        return;
    // A current number outside the frames (an earlier jump out of range) has no window to put to rest.
    if (FrameRecord(m_nCurFrame))
        PutFrameToRest(m_nCurFrame);
    m_nCurFrame = n;
    CFrameInfo* info = FrameRecord(n);
    if (!info || !info->m_pFrame)
        return;
    ShowFrameWindow(*info);
    if (!info->m_bInited) {
        SetupFrame(n);
        info->m_pFrame->MoveAttached();
        info->m_bInited = 1;
        // What answers on the frame came with its set-up: it shows the frame as it opens, round what was laid.
        if (info->m_pFrame->m_pAnswers)
            info->m_pFrame->m_pAnswers->Shown(*info->m_pFrame);
    }
    FrameShown(n);
    SetStudyStatus(n);
    if (n == int(m_arFrames.size()))
        FinishLastFrame();
    else if ((m_bHint || m_bDemo) && g_pCurFrame)
        OpenHint(*info);
}

void CFrameMgr::PutFrameToRest(int n)
{
    CFrame* frame = FrameWindow(n);
    if (!frame)
        return;
    // Hidden first: the hint's outlines and lit buttons are then cleared without repainting a frame that is
    // going out of sight.
    frame->ShowWindow(SW_HIDE);
    frame->StopHint();
}

void CFrameMgr::ShowFrameWindow(CFrameInfo& info)
{
    CFrame* frame = info.m_pFrame;
    if (frame->m_hBkBitmap.isNull())
        PaintFrame(info, false);
    // A dialog the learner used and left opens again as the frame shows it.
    if (frame->m_pAnswers)
        frame->m_pAnswers->Shown(*frame);
    frame->ShowWindow(SW_SHOW);
    if (CWnd* owner = frame->GetParent())
        owner->SetWindowPos(HWND_TOP, 0, 0, frame->m_sizeBk.cx, frame->m_sizeBk.cy, SWP_NOMOVE);
    g_pCurFrame = frame;
}

bool CFrameMgr::EveryMethodUsedBeforeLastFrame() const
{
    for (std::size_t i = 0; i + 1 < m_arFrames.size(); ++i)
        for (const CHelpLine* line : m_arFrames[i]->m_helpInfo.m_arLines)
            if (!line->m_bUsed)
                return false;
    return true;
}

void CFrameMgr::SetStudyStatus(int n)
{
    if (!m_pTMRecord)
        return;
    if (n == int(m_arFrames.size()) && !m_bDemo)
        m_pTMRecord->m_nStatus = EveryMethodUsedBeforeLastFrame() ? 2 : 1;
    else if (n == 1)
        m_pTMRecord->m_nStatus = -1;
    else
        return;
    m_pTMRecord->m_bChanged = 1;
}

void CFrameMgr::FinishLastFrame()
{
    if (m_pTMRecord && !m_bDemo) {
        if (m_bExam)
            m_pTMRecord->m_bTested = 1;
        else
            ++m_pTMRecord->m_nPracticeCount;
    }
    CFrame* frame = FrameWindow(m_nCurFrame);
    if (frame && frame->m_pFinishDlg && (!m_bExam || m_bDemo))
        frame->m_pFinishDlg->ShowWindow(SW_SHOW);
    if (m_bDemo) {
        m_bDemo = 0;
        return;
    }
    // Posted, never sent: the judge that reached this frame is still running, and the player deletes the
    // question when it hears of the finish.
    if (m_pOwner)
        m_pOwner->PostMessage(WM_EXERPLAY, 0, 0);
}

void CFrameMgr::OpenHint(CFrameInfo& info)
{
    if (info.m_pFrame)
        info.m_pFrame->StartHint();
}

void CFrameMgr::NextFrame()
{
    if (m_nCurFrame < m_nFrameCount)
        ShowFrame(m_nCurFrame + 1);
}

void CFrameMgr::PrevFrame()
{
    if (m_nCurFrame > 1)
        ShowFrame(m_nCurFrame - 1);
}

void CFrameMgr::MoveAttached()
{
    if (CFrame* frame = FrameWindow(m_nCurFrame))
        frame->MoveAttached();
}

// ---- judging ----------------------------------------------------------------------------------------------

std::string CFrameMgr::OperationId() const
{
    return "op" + timetext::formatLocalTime(m_tStart);
}

int CFrameMgr::SaveMethod(int nFrame, int nMethod)
{
    if (m_bDemo)
        return 0;
    StudyRecords::MethodFile file(m_nID);
    StudyRecords::RecordMethodUse(OperationId(), m_nID, nFrame, nMethod);
    if (nMethod < 1 || nMethod > MethodCount(nFrame)) {
        AfxMessageBox("SaveMethod 方法越界");
        return 1;
    }
    CHelpLine* line = FrameRecord(nFrame)->m_helpInfo.m_arLines[std::size_t(nMethod - 1)];
    line->m_bUsed = 1;
    if (line->m_bSaved)
        return 1;
    // A question without a catalogue record has no subject: its rows carry subject 0.
    const int kmId = m_pTMRecord ? m_pTMRecord->m_nKmID : 0;
    const bool inserted = StudyRecords::RecordMethodSaved(kmId, m_nID, nFrame, nMethod);
    const bool appended = file.Append(kmId, m_nID, nFrame, nMethod);
    // A method counts as saved only once it is on the disk: in the database, or in the file without one.
    if (inserted || (!g_pConnection && appended))
        line->m_bSaved = 1;
    return 1;
}

int CFrameMgr::ClickInFigure(int nAdvance, int nFigure, int nMethod)
{
    CFrame* frame = FrameWindow(m_nCurFrame);
    if (!frame)
        return 0;
    CPoint point;
    GetCursorPos(&point);
    frame->ScreenToClient(&point);
    if (nFigure < 0 || nFigure >= int(frame->m_arHotSpots.size()))
        return 0;
    const CFigure* figure = frame->m_arHotSpots[std::size_t(nFigure)];
    if (figure->m_nKind != CFigure::kRectangle || !figure->m_rect.PtInRect(point))
        return 0;
    SaveMethod(m_nCurFrame, nMethod);
    ShowFrame(m_nCurFrame + nAdvance);
    return 1;
}

int CFrameMgr::OnSaveAndNext(CWnd*)
{
    if (g_pCurTM) {
        g_pCurTM->SaveMethod(g_pCurTM->m_nCurFrame, 1);
        g_pCurTM->NextFrame();
    }
    return 0;
}

int CFrameMgr::OnNextFrame(CWnd*)
{
    if (g_pCurTM)
        g_pCurTM->NextFrame();
    return 0;
}

// ---- keys ---------------------------------------------------------------------------------------------

void CFrameMgr::DispatchKeyHook(UINT vk)
{
    if (g_pCurTM && g_pCurTM->m_pfnOnKey)
        g_pCurTM->m_pfnOnKey(int(vk), 0, 0);
}


// ---- images, archive, scripts ---------------------------------------------------------------------------

QImage CFrameMgr::GetImage(const std::string& name)
{
    QImage own = FindImage(name);
    if (!own.isNull())
        return own;
    return g_pCurKM ? g_pCurKM->GetSharedImage("share\\" + CDBImage::LowerName(name)) : QImage();
}

QSize CFrameMgr::PictureSize(const std::string& name)
{
    const QSize own = ImageSize(name);
    if (own.isValid())
        return own;
    const QImage shared = GetImage(name);  // a shared picture is decoded at every lookup anyway
    return shared.isNull() ? QSize() : platform::logicalSize(shared);
}

void CFrameMgr::PaintFrame(CFrameInfo& info, bool fitWindow)
{
    CFrame* frame = info.m_pFrame;
    frame->SetBackground(GetImage(info.m_strBkImage), TRUE, TRUE, info.m_ptBk);
    if (!info.m_strViceImage.empty())
        frame->SetOverlay(GetImage(info.m_strViceImage), info.m_ptVice.x, info.m_ptVice.y, TRUE);
    if (fitWindow)
        frame->FitToBackground();
}

void CFrameMgr::ClearImages()
{
    FreeImages();
    if (m_pTMRecord && m_pTMRecord->m_pKM)
        m_pTMRecord->m_pKM->FreeDecodedImages();
}

void CFrameMgr::LoadQuestionArchive()
{
    // The working scripts are fixed names shared by every question: left in place, a question whose
    // archive lacks them (or cannot be read) would play the previous question's frames and demonstration.
    std::remove(Globals::UserContentPath(kCourseScript).c_str());
    std::remove(Globals::UserContentPath(kSlideScript).c_str());

    const std::string path = paths::resolvePath(Globals::AppFilePath("dat/tmdb/" + std::to_string(m_nID) + ".dat"));
    if (!paths::fileExists(path)) {
        AfxMessageBox(path + " 不存在，请与技术支持联系！");
        return;
    }
    CExtractFiles extractor(path);
    extractor.m_pQuestionImages = this;
    std::vector<FileInfo> list;
    if (!extractor.ReadFileList(list)) {
        AfxMessageBox("读取文件列表失败，请与技术支持联系！");
        return;
    }
    if (!extractor.ExtractAll(list, "notused")) {
        AfxMessageBox("Extra files error .");
        return;
    }
    if (runtime::WantsDensePictures())
        runtime::ReadDenseTwins(runtime::DenseTwinPath("dat/tmdb/" + std::to_string(m_nID) + ".dat"), *this);
}

void CFrameMgr::ReadFrameScript()
{
    const ProfileSection script(kSection, Globals::UserContentPath(kCourseScript));
    auto scriptString = [&script](const std::string& name) { return script.GetString(name, "", kValueBuffer); };
    // The course build's own lines (places, names, held faces, live dialogs) are read whole: on a busy frame they
    // run past the buffer the program's own keys are read into, and a cut line loses the places at its end.
    auto builtLine = [&script](const std::string& name) { return script.GetString(name, ""); };
    for (int j = 1; j <= kMaxFrames; ++j) {
        auto* info = new CFrameInfo;  // owned by m_arOwnedObjects from its constructor on
        info->m_nFrame = j;
        info->m_strBkImage = scriptString(key("backG_%d", j));
        if (!PictureSize(info->m_strBkImage).isValid())
            break;
        if (const std::string pos = scriptString(key("BGPos_%d", j)); !pos.empty()) {
            const auto xy = framescript::scanInts<2>(pos);
            info->m_ptBk = CPoint(xy[0], xy[1]);
        }
        info->m_strViceImage = scriptString(key("ViceG_%d", j));
        if (!info->m_strViceImage.empty()) {
            if (const std::string pos = scriptString(key("VGPos_%d", j)); !pos.empty()) {
                const auto xy = framescript::scanInts<2>(pos);
                info->m_ptVice = CPoint(xy[0], xy[1]);
            }
        }
        ++m_nFrameCount;
        info->m_strFocus = scriptString(key("focus_%d", j));
        info->m_arResult = framescript::parseRects(builtLine(key("RESULT_%d", j)));
        info->m_arDialogs = framescript::parseRects(builtLine(key("WINDOW_%d", j)));
        info->m_arDialogWindows = framescript::parseRects(builtLine(key("DIALOG_%d", j)));
        info->m_arRead = framescript::parseRects(builtLine(key("READ_%d", j)));
        info->m_arJudged = framescript::parseRects(builtLine(key("JUDGED_%d", j)));
        info->m_arWorkedOn = framescript::parseRects(builtLine(key("WORK_%d", j)));
        info->m_arHeldItems = framescript::parseHeldItems(builtLine(key("RIBBON_%d", j)));
        info->m_arNamed = framescript::parseNamedAreas(builtLine(key("NAMED_%d", j)));
        info->m_arChosen = framescript::parseChosenItems(builtLine(key("CHOSEN_%d", j)));
        const auto head = framescript::scanInts<2>(builtLine(key("HEAD_%d", j)));
        info->m_nHeadContext = head[0];
        info->m_nHeadTab = head[1];
        // "LIVE" or "PANE": the head, then as many lines as the count says.
        const auto readOpening = [&](const std::string& name, std::string& opening, std::vector<std::string>& stateLines) {
            opening = builtLine(key((name + "_%d").c_str(), j));
            if (opening.empty())
                return;
            const int stated = std::clamp(script.GetInt(key((name + "_%d_LC").c_str(), j), 0), 0, kMaxLiveDialogLines);
            for (int k = 1; k <= stated; ++k)
                stateLines.push_back(builtLine(key((name + "_%d_LINE_%d").c_str(), j, k)));
        };
        readOpening("LIVE", info->m_strLiveDialog, info->m_arLiveDialogLines);
        readOpening("PANE", info->m_strLivePane, info->m_arLivePaneLines);
        info->m_strLaid = builtLine(key("LAID_%d", j));
        const auto hint = framescript::scanInts<4>(scriptString(key("TISHI_%d", j)));
        std::copy(hint.begin(), hint.end(), info->m_helpInfo.m_rcHint);
        info->m_helpInfo.m_bTrans = script.GetInt(key("TISHI_%d_TRANS", j), 0);
        const int lines = std::clamp(script.GetInt(key("TISHI_%d_LC", j), 0), 0, kMaxHintLines);
        for (int k = 1; k <= lines; ++k) {
            const framescript::HintLine parsed =
                framescript::parseHintLine(scriptString(key("TISHI_%d_LINE_%d", j, k)));
            auto* line = new CHelpLine;  // owned by m_arOwnedObjects
            line->m_crColor = parsed.color;
            line->m_strText = parsed.text;
            info->m_helpInfo.m_arLines.push_back(line);
        }
        m_arFrames.push_back(info);
    }
}

void CFrameMgr::BuildFrames()
{
    for (CFrameInfo* info : m_arFrames) {
        auto* frame = new CFrame;  // owned by m_arWindows from its constructor on
        info->m_pFrame = frame;
        frame->m_pFrameInfo = info;
        frame->m_pFrameMgr = this;
        frame->Create(CFrame::IDD, m_pOwner);
        // Only the first frame's screenshot is decoded now; the others when first shown, at the size their
        // headers give.
        if (info == m_arFrames.front()) {
            PaintFrame(*info, true);
        } else {
            const QSize size = PictureSize(info->m_strBkImage);
            frame->m_sizeBk = CSize(size.width(), size.height());
            frame->SetWindowPos(HWND_TOP, 0, 0, size.width(), size.height(), SWP_NOMOVE);
        }
        frame->ShowWindow(SW_HIDE);
        frame->SetWindowPos(HWND_TOP, m_nX, m_nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        frame->SetFont(g_pFont);
        if (info == m_arFrames.back())
            frame->CreateFinishPanel();
        for (const framescript::Figure& parsed : framescript::parseFocus(info->m_strFocus)) {
            auto* figure = new CFigure;  // owned by m_arOwnedObjects
            figure->m_nKind = parsed.kind;
            figure->m_crColor = parsed.color;
            figure->m_rect = parsed.rect;
            if (parsed.kind == CFigure::kPolyline)
                figure->SetPoints(parsed.points);
            frame->m_arHotSpots.push_back(figure);
        }
    }
    SetupFrame(0);
    for (CFrameInfo* info : m_arFrames) {
        info->m_bInited = 0;
        info->m_pFrame->MoveAttached();
    }
    Globals::LoadMethodStats(m_nID);
}

void CFrameMgr::LoadSlideScript()
{
    std::string bytes;
    if (!paths::readWholeFile(Globals::UserContentPath(kSlideScript), bytes, kMaxSlideScriptBytes))
        return;
    for (auto& event : slidescript::parse(bytes))
        m_arRecEvents.push_back(std::move(event));
}
