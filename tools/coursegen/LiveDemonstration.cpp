#include "LiveDemonstration.h"

#include "ArchiveWriter.h"
#include "CQuestion.h"
#include "Clock.h"
#include "CommonArchives.h"
#include "DemoOrigin.h"
#include "Derivation.h"
#include "DesktopHost.h"
#include "ExtractFiles.h"
#include "Fonts.h"
#include "Frame.h"
#include "Gbk.h"
#include "Globals.h"
#include "Input.h"
#include "KM.h"
#include "ManualClock.h"
#include "MessageBox.h"
#include "MessageSink.h"
#include "ModalLoop.h"
#include "QuestionFactory.h"
#include "QuestionSource.h"
#include "RecEvent.h"
#include "SlideScript.h"
#include "StageHandlers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTemporaryDir>

#include <algorithm>

namespace coursegen {

namespace {

constexpr int kQuestionModule = 32;
// A menu may have to open before the judged item shows, and a submenu before that.
constexpr int kRoundsPerJudge = 5;
constexpr std::uint64_t kDoubleClickGapMs = 10;

// What the play showed in a message box or an archive's complaint: a play that needs one is broken.
std::string& complaints()
{
    static std::string text;
    return text;
}

void complain(const std::string& text)
{
    complaints() += (complaints().empty() ? "" : "; ") + text;
}

void settle()
{
    platform::drainSyntheticInput();
    MessageSink::deliverPosted();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

struct LiveStage::Parts {
    ManualClock clock;
    std::unique_ptr<DesktopHost> host;
    CKM pictures;
    QTemporaryDir folder;
    CWnd stage;
    std::string savedAppPath { g_strAppPath };
    CKM* savedSubject { g_pCurKM };
    CExtractFiles::PFN_MESSAGEBOX savedArchiveBox { CExtractFiles::s_pfnMessageBox };
    std::string typed;  // the text the script's last InputFocus put in, while the script grows it

    // Plays demonstration script lines on the question's current frame as the demonstration replay does,
    // on the synthetic input, the clock moving with the script's pauses; stops once the question is gone.
    void play(const CFrameMgr& question, const std::string& lines)
    {
        CPoint origin(0, 0);
        g_pCurFrame->ClientToScreen(&origin);
        origin = origin + DemoOriginCorrection(kQuestionModule, question.m_nID);
        for (const auto& event : slidescript::parse(gbk::fromUtf8(lines))) {
            if (g_pCurTM != &question)
                return;
            if (event->m_nType != CRecEvent::InputFocus && event->m_nType != CRecEvent::Delay)
                typed.clear();
            playEvent(*event, origin);
            settle();
        }
    }

    // A text the script grows a character at a time arrives as a learner's input method commits it, only
    // its new characters each time, so that the control reports each change as typed (a multi-line edit
    // reports none for a text put in whole); any other text is put in whole, as the replay does.
    void type(const std::string& text)
    {
        QObject* target = QGuiApplication::focusObject();
        if (target && text.starts_with(typed)) {
            QInputMethodEvent committed;
            committed.setCommitString(QString::fromStdString(text.substr(typed.size())));
            QCoreApplication::sendEvent(target, &committed);
        } else {
            stage::InputText(WPARAM(text.c_str()));
        }
        typed = text;
    }

    void playEvent(const CRecEvent& step, CPoint origin)
    {
        auto press = [](DWORD down, DWORD up) {
            mouse_event(down, 0, 0, 0, 0);
            mouse_event(up, 0, 0, 0, 0);
        };
        switch (step.m_nType) {
        case CRecEvent::Delay: clock.advance(std::uint64_t(std::max(step.m_nParam2, 0))); break;
        case CRecEvent::MoveTo: SetCursorPos(origin.x + step.m_nParam1, origin.y + step.m_nParam2); break;
        case CRecEvent::LeftDown: mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0); break;
        case CRecEvent::LeftUp: mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); break;
        case CRecEvent::RightDown: mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0); break;
        case CRecEvent::RightUp: mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0); break;
        case CRecEvent::LeftClick: press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); break;
        case CRecEvent::RightClick: press(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); break;
        case CRecEvent::LeftDoubleClick:
            press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
            settle();
            clock.advance(kDoubleClickGapMs);
            press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
            break;
        case CRecEvent::KeyDown:
        case CRecEvent::KeyUp:
            keybd_event(BYTE(step.m_nParam1 & 0xFF), BYTE(step.m_nParam2 & 0xFF),
                        step.m_nType == CRecEvent::KeyUp ? KEYEVENTF_KEYUP : 0, 0);
            break;
        case CRecEvent::InputFocus: type(step.m_pszText); break;
        default: break;
        }
    }

    // The question as a learner plays it: in a demonstration the hint window would show its page, and the
    // build has no page engine; the judges answer the same either way.
    CQuestion* open(int number)
    {
        DeleteCurrentQuestion();
        CFrameMgr* made = CreateQuestion(&stage, 0, 2, 1, number);
        auto* question = dynamic_cast<CQuestion*>(made);
        if (!question)
            return nullptr;
        question->FirstFrame();
        settle();
        return question;
    }

    // Derives and plays the judge's actions, appending them to the script, until the question leaves the
    // frame (a round may only open a menu).
    bool settleJudge(const QuestionSource& source, CQuestion& question, int frame, std::size_t index,
                     std::string& script, std::string& why)
    {
        for (int round = 0; round < kRoundsPerJudge; ++round) {
            const auto judges = question.manifest().judges.find(frame);
            if (judges == question.manifest().judges.end() || index >= judges->second.size()) {
                why = "the frame set up no such judge when shown";
                return false;
            }
            const std::vector<std::string> actions = kit::actionsToward(question, judges->second[index], why);
            if (actions.empty())
                return false;
            for (const std::string& action : actions) {
                const std::size_t before = script.size();
                if (!expandAction(source, frame, action, script, why))
                    return false;
                play(question, script.substr(before));
                if (g_pCurTM != &question || question.m_nCurFrame != frame)
                    return true;
            }
        }
        why = "its actions left the frame as it was";
        return false;
    }
};

LiveStage::LiveStage(const std::filesystem::path& course) : m_parts(std::make_unique<Parts>())
{
    Parts& parts = *m_parts;
    platform::installFontSubstitutions();
    Clock::install(&parts.clock);
    ModalLoop::resetQuit();
    parts.host = std::make_unique<DesktopHost>(QSize(1280, 800));
    parts.host->show();
    parts.host->activateWindow();
    QCoreApplication::processEvents();
    setMessageBoxResponder([](const MessageBoxRequest& request) {
        complain(request.text);
        return messageBoxDefaultButton(request.type);
    });
    CExtractFiles::s_pfnMessageBox = [](const std::string& text) { complain(text); };
    // The players' wiring: the dispatcher runs the current question's key hook once per key press.
    setQuestionKeyHook([](UINT vk) { CFrameMgr::DispatchKeyHook(vk); });
    g_strAppPath = course.string();
    runtime::LoadSharedArchives(parts.pictures);
    g_pCurKM = &parts.pictures;
    // The question extracts its working scripts into the application folder: a folder of the play's own.
    g_strAppPath = parts.folder.path().toStdString();
    std::filesystem::create_directories(std::filesystem::path(g_strAppPath) / g_strSkin);
    std::filesystem::create_directories(std::filesystem::path(g_strAppPath) / "dat" / "tmdb");
    parts.stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 602), nullptr, 0);
}

LiveStage::~LiveStage()
{
    Parts& parts = *m_parts;
    DeleteCurrentQuestion();
    parts.stage.DestroyWindow();
    parts.pictures.FreeDecodedImages();
    g_pCurKM = parts.savedSubject;
    g_strAppPath = parts.savedAppPath;
    CExtractFiles::s_pfnMessageBox = parts.savedArchiveBox;
    setQuestionKeyHook({});
    setMessageBoxResponder({});
    parts.host.reset();
    settle();
    Clock::install(nullptr);
    ModalLoop::resetQuit();
}

bool LiveStage::playable(int number)
{
    return CQuestionFactory::IsQuestionNumber(number) && CQuestionFactory::Find(number);
}

bool LiveStage::demonstrate(const QuestionSource& source, const CArchiveWriter& archive, std::string& script,
                            std::string& error)
{
    Parts& parts = *m_parts;
    script.clear();
    complaints().clear();
    const int number = source.number;
    if (!archive.WriteFile(g_strAppPath + "/dat/tmdb/" + std::to_string(number) + ".dat")) {
        error = "cannot write the working copy of its archive";
        return false;
    }
    CQuestion* scout = parts.open(number);
    if (!scout) {
        error = "its class is not written on the kit";
        return false;
    }
    scout->SetupAllFrames();
    const kit::Manifest manifest = scout->manifest();
    const int frameCount = scout->m_nFrameCount;
    const auto path = kit::pathTo(manifest, frameCount, frameCount);
    if (path.empty()) {
        error = "no judge leads to its last frame";
        return false;
    }
    CQuestion* question = parts.open(number);
    for (const auto& [frame, index] : path) {
        std::string why = "the demonstration stands on another frame";
        const bool settled = g_pCurTM == question && question->m_nCurFrame == frame &&
                             parts.settleJudge(source, *question, frame, index, script, why);
        if (!settled || !complaints().empty()) {
            error = "demonstration, frame " + std::to_string(frame) + " judge " + std::to_string(index + 1) + ": " +
                    (settled ? complaints() : why);
            DeleteCurrentQuestion();
            return false;
        }
    }
    const bool finished = g_pCurTM == question && question->m_nCurFrame == frameCount;
    DeleteCurrentQuestion();
    if (!finished)
        error = "the demonstration does not reach the last frame";
    return finished;
}

}  // namespace coursegen
