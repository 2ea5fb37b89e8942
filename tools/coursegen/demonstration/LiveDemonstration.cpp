#include "LiveDemonstration.h"

#include "ArchiveWriter.h"
#include "BandGroups.h"
#include "BkDialog.h"
#include "CQuestion.h"
#include "ChecksLeft.h"
#include "CMenu_PPT07Main.h"
#include "Clock.h"
#include "CommonArchives.h"
#include "DemoOrigin.h"
#include "DemoReplay.h"
#include "DemoSnapshot.h"
#include "DenseArchives.h"
#include "Derivation.h"
#include "DesktopHost.h"
#include "ExtractFiles.h"
#include "FinishDlg.h"
#include "FilmPace.h"
#include "Fonts.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameSurveyLive.h"
#include "Gbk.h"
#include "Globals.h"
#include "Input.h"
#include "JudgeActions.h"
#include "KM.h"
#include "ManualClock.h"
#include "MessageBox.h"
#include "MessageSink.h"
#include "ModalLoop.h"
#include "NameTip.h"
#include "QuestionFactory.h"
#include "QuestionSource.h"
#include "RecEvent.h"
#include "SlideScript.h"
#include "StageHandlers.h"
#include "TransCycleWnd.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <map>
#include <system_error>

namespace coursegen {

namespace {

constexpr int kQuestionModule = 32;
constexpr std::uint64_t kDoubleClickGapMs = 10;

// The modifier keys a replay may leave down, released at its end as the program's replay releases them.
constexpr BYTE kModifierKeys[] = {VK_CONTROL, VK_SHIFT, VK_MENU};

// The main tabs a source may state for a frame by name, in the ribbon's order: they are grabbed from the new
// document's ribbon, chosen by its tab buttons.
constexpr const char* kMainTabs[] {"home", "insert", "design", "animation", "slideshow", "review", "view"};

int mainTabNumber(const std::string& name)
{
    const auto found = std::find(std::begin(kMainTabs), std::end(kMainTabs), name);
    return found == std::end(kMainTabs) ? 0 : int(found - std::begin(kMainTabs)) + 1;
}

// The tool tabs a source may state for a frame: a tool's format tab, laid on the frame's window as the
// program builds it.
struct StatedRibbon {
    const char* name;
    int context;
    void (CMenu_PPT07Main::*builder)();
    int panel;
    int tab;
};
constexpr StatedRibbon kStatedRibbons[] {
    {"picture", kPictureTools, &CMenu_PPT07Main::BuildPanel_Image_10, 76, 10},
    {"drawing", kDrawingTools, &CMenu_PPT07Main::BuildPanel_Art_10, 161, 10},
    {"chart", kChartTools, &CMenu_PPT07Main::BuildPanel_Tubiao_10, 98, 10},
    {"table", kTableTools, &CMenu_PPT07Main::BuildPanel_Table_10, 260, 10},
    {"tablelayout", kTableTools, &CMenu_PPT07Main::BuildPanel_Table_11, 288, 11},
    {"smartart", kSmartArtTools, &CMenu_PPT07Main::BuildPanel_Smart_10, 219, 10},
    {"sound", kSoundTools, &CMenu_PPT07Main::BuildPanel_Sound_10, 327, 10},
    {"movie", kMovieTools, &CMenu_PPT07Main::BuildPanel_Movie_10, 328, 10},
    {"slidemaster", 8, &CMenu_PPT07Main::BuildPanel_Muban_10, 296, 10},
    {"handoutmaster", 9, &CMenu_PPT07Main::BuildPanel_MubanJy_10, 304, 10},
    {"notesmaster", 10, &CMenu_PPT07Main::BuildPanel_MubanBz_10, 313, 10},
    {"printpreview", 11, &CMenu_PPT07Main::BuildPanel_Print_10, 321, 1},
    {"blackwhite", kBlackWhiteView, &CMenu_PPT07Main::BuildPanel_Heibai_10, 329, 10},
    {"grayscale", kGrayscaleView, &CMenu_PPT07Main::BuildPanel_Heibai_10, 329, 10},
};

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

// The survey's screen; its far corner lies beyond every frame.
constexpr QSize kHostScreen(1280, 800);

// The class's image buttons and controls as the frame shows them now (see FrameSurvey::liveLooks).
void grabLiveLooks(const CWnd& window, DesktopHost& host, FrameSurvey& frame)
{
    std::vector<CRect> faces = frame.liveFaces;
    for (const LiveControl& control : frame.controls)
        faces.push_back(control.rect);
    for (const CRect& face : faces) {
        CRect onScreen = face;
        window.ClientToScreen(&onScreen);
        frame.liveLooks.emplace_back(face, host.grabScreen(onScreen));
    }
}

// The class's image buttons, controls and panels as they show now, the pointer away, each drawn alone on a
// transparent picture (see FrameSurvey::shownLooks).
std::vector<std::pair<CRect, QImage>> laidLooks(const CWnd& window)
{
    SetCursorPos(kHostScreen.width() - 2, kHostScreen.height() - 2);
    settle();
    std::vector<std::pair<CRect, QImage>> looks;
    for (const CWnd* laid : laidWindows(window)) {
        QWidget* widget = laid->outerWidget();
        if (!widget)
            continue;
        CRect place;
        laid->GetWindowRect(&place);
        window.ScreenToClient(&place);
        QImage look(widget->size(), QImage::Format_ARGB32_Premultiplied);
        look.fill(Qt::transparent);
        widget->render(&look, QPoint(), QRegion(), QWidget::DrawChildren);
        looks.emplace_back(place, std::move(look));
    }
    return looks;
}

// The class's controls whose look the step changes: those its first way ticks or clears, and the radio
// buttons of their groups.
std::vector<CRect> changedByStep(const std::vector<std::pair<CRect, QImage>>& shown,
                                 const std::vector<std::pair<CRect, QImage>>& left)
{
    std::vector<CRect> changed;
    for (std::size_t k = 0; k < shown.size() && k < left.size(); ++k)
        if (shown[k].second != left[k].second)
            changed.push_back(shown[k].first);
    return changed;
}

// The screen's rectangle as it shows, the pointer first put where nothing of a question lies: a stored
// picture never keeps the lit face a button shows while the pointer is over it.
QImage grabUnlit(DesktopHost& host, const CRect& onScreen)
{
    SetCursorPos(kHostScreen.width() - 2, kHostScreen.height() - 2);
    settle();
    return host.grabScreen(onScreen);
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
    // The main tabs of a new document's ribbon, Home chosen first and each other chosen as a learner's click
    // on its tab button chooses it, by construction context and tab: plain (context 0), and with each tool's
    // tabs beside them, as the program shows them while an object with tools is selected.
    std::map<std::pair<int, int>, StaticRibbon> mainTabs;
    // Where the demonstration's mouse presses and releases landed, per frame, as it plays.
    std::vector<std::vector<CPoint>> presses;
    // The shared pictures the demonstration's questions looked up, each under the first frame that asked for
    // it: the scout sets up every frame (its lookups go to the frame set up), the played question shows the
    // frames on the demonstration's way and opens what its steps open (its lookups go to the frame shown).
    std::vector<std::pair<int, std::string>> picturesAsked;
    std::map<std::string, std::size_t> picturesListed;   // key -> its place in picturesAsked
    bool listingBySetUp { false };
    // The stage whose questions' lookups are listed now; the store's hook is a plain function.
    static inline Parts* s_listing { nullptr };

    void listPicture(const std::string& key)
    {
        const CQuestion* question = CQuestion::Current();
        if (!question)
            return;
        const int frame = listingBySetUp ? question->FrameSetUpLast() : question->m_nCurFrame;
        const auto [listed, added] = picturesListed.emplace(key, picturesAsked.size());
        if (added)
            picturesAsked.emplace_back(frame, key);
        else
            picturesAsked[listed->second].first = std::min(picturesAsked[listed->second].first, frame);
    }

    struct ListingPictures {
        explicit ListingPictures(Parts& parts)
        {
            parts.picturesAsked.clear();
            parts.picturesListed.clear();
            s_listing = &parts;
            CSharedImageStore::s_pfnOnFoundImage = [](const std::string& key) {
                if (s_listing)
                    s_listing->listPicture(key);
            };
        }
        ~ListingPictures()
        {
            CSharedImageStore::s_pfnOnFoundImage = nullptr;
            s_listing = nullptr;
        }
        ListingPictures(const ListingPictures&) = delete;
        ListingPictures& operator=(const ListingPictures&) = delete;
    };
    CPoint pointer;
    // The methods (1-based) whose judges the last demonstration followed, frame by frame.
    std::vector<std::pair<int, int>> methods;
    // Whether the replay under way has placed the pointer.
    bool pointerPlaced { false };

    // Grabbed once, laid on the question's frame now shown; each ribbon enters the current question's owned
    // objects as it is made, and goes with the question.
    void grabMainTabs()
    {
        if (!mainTabs.empty() || !g_pCurFrame || !g_pCurTM)
            return;
        for (const int context :
             {0, kPictureTools, kChartTools, kTableTools, kDrawingTools, kSmartArtTools, kSoundTools, kMovieTools})
            grabMainTabsOf(context);
    }

    void grabMainTabsOf(int context)
    {
        auto* ribbon = new CMenu_PPT07Main(g_pCurFrame, 0, 0, context);
        ribbon->BuildPanel_01();
        ribbon->m_pPanels[0]->ShowWindow(SW_SHOW);
        ribbon->SelectTab(1);
        settle();
        if (const auto shown = ribbonOn(*g_pCurFrame, ribbon)) {
            CRect onScreen = shown->band;
            g_pCurFrame->ClientToScreen(&onScreen);
            mainTabs[{context, 1}] = {grabUnlit(*host, onScreen), shown->band, context, 1, shown->items};
            grabOtherTabs(*ribbon, onScreen, shown->band, context);
        }
        // The next context's ribbon is grabbed alone.
        ribbon->m_pMainBar->ShowWindow(SW_HIDE);
        for (CBkDialog* panel : ribbon->m_pPanels)
            if (panel)
                panel->ShowWindow(SW_HIDE);
        settle();
    }

    void grabOtherTabs(CMenu_PPT07Main& ribbon, const CRect& onScreen, const CRect& band, int context)
    {
        static CMenu_PPT07Main* grabbed = nullptr;
        grabbed = &ribbon;
        const auto savedGetter = g_pfnGetMenu_PPT07Main;
        g_pfnGetMenu_PPT07Main = [] { return grabbed; };
        for (int tab = 2; tab <= 7; ++tab) {
            if (!ribbon.m_pTabButtons[tab - 1] || !ribbon.m_pTabButtons[tab - 1]->m_pfnOnClick)
                continue;
            ribbon.m_pTabButtons[tab - 1]->m_pfnOnClick(ribbon.m_pTabButtons[tab - 1]);
            settle();
            const auto shown = ribbonOn(*g_pCurFrame, &ribbon);
            mainTabs[{context, tab}] = {grabUnlit(*host, onScreen), band, context, tab,
                                        shown ? shown->items : std::vector<RibbonItemShown> {}};
        }
        g_pfnGetMenu_PPT07Main = savedGetter;
        grabbed = nullptr;
    }

    // The ribbon a source states for a frame whose class lays none ("ribbon picture"), laid on the frame's
    // window as the program shows that tab, and grabbed; nothing for a frame that states none, false with a
    // message for a name the table lacks.
    bool grabStatedRibbon(const SourceFrame& source, CFrame& window, FrameSurvey& frame, std::string& error)
    {
        const auto stated = std::find_if(source.scene.begin(), source.scene.end(),
                                         [](const SceneStatement& s) { return s.kind == "ribbon"; });
        if (stated == source.scene.end() || mainTabNumber(stated->words.front()) != 0)
            return true;
        const auto tab = std::find_if(std::begin(kStatedRibbons), std::end(kStatedRibbons),
                                      [&](const StatedRibbon& r) { return stated->words.front() == r.name; });
        if (tab == std::end(kStatedRibbons)) {
            error = "no ribbon \"" + stated->words.front() + "\"";
            return false;
        }
        auto* ribbon = new CMenu_PPT07Main(&window, 0, 0, tab->context);  // in the question's owned objects
        (ribbon->*tab->builder)();
        ribbon->m_pPanels[std::size_t(tab->panel)]->ShowWindow(SW_SHOW);
        ribbon->SelectTab(tab->tab);
        ribbon->MarkTabOfShownPanel(tab->panel);
        settle();
        const auto shown = ribbonOn(window, ribbon);
        if (!shown)
            return true;
        CRect onScreen = shown->band;
        window.ClientToScreen(&onScreen);
        frame.statedRibbon = true;
        frame.ribbonBand = shown->band;
        frame.ribbonContext = shown->context;
        frame.tabAndBodyAgree = shown->tabAndBodyAgree;
        frame.tabShown = frame.tabChosen = shown->marked;
        frame.ribbonShown = frame.ribbonChosen = grabUnlit(*host, onScreen);
        frame.itemsShown = frame.itemsChosen = shown->items;
        return true;
    }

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
            notePress(question, *event);
            playEvent(*event, origin);
            settle();
        }
    }

    void notePress(const CFrameMgr& question, const CRecEvent& step)
    {
        switch (step.m_nType) {
        case CRecEvent::MoveTo: pointer = CPoint(step.m_nParam1, step.m_nParam2); break;
        case CRecEvent::LeftDown:
        case CRecEvent::LeftUp:
        case CRecEvent::RightDown:
        case CRecEvent::RightUp:
        case CRecEvent::LeftClick:
        case CRecEvent::RightClick:
        case CRecEvent::LeftDoubleClick:
            if (question.m_nCurFrame >= 1) {
                presses.resize(std::max(presses.size(), std::size_t(question.m_nCurFrame)));
                presses[std::size_t(question.m_nCurFrame - 1)].push_back(
                    pointer + DemoOriginCorrection(kQuestionModule, question.m_nID));
            }
            break;
        default: break;
        }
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
        case CRecEvent::InputFocus: stage::InputText(WPARAM(step.m_pszText.c_str())); break;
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
    // frame.
    bool settleJudge(const QuestionSource& source, CQuestion& question, int frame, std::size_t index,
                     std::string& script, std::string& why)
    {
        return followJudge(
            source, question, frame, index, script, [&](const std::string& lines) { play(question, lines); },
            [&] { return g_pCurTM != &question || question.m_nCurFrame != frame; }, why);
    }
};

LiveStage::LiveStage(const std::filesystem::path& course) : m_parts(std::make_unique<Parts>())
{
    Parts& parts = *m_parts;
    platform::installFontSubstitutions();
    Clock::install(&parts.clock);
    ModalLoop::resetQuit();
    parts.host = std::make_unique<DesktopHost>(kHostScreen);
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
    parts.presses.clear();
    complaints().clear();
    const int number = source.number;
    if (!archive.WriteFile(g_strAppPath + "/dat/tmdb/" + std::to_string(number) + ".dat")) {
        error = "cannot write the working copy of its archive";
        return false;
    }
    const Parts::ListingPictures listing(parts);
    parts.listingBySetUp = true;
    CQuestion* scout = parts.open(number);
    if (!scout) {
        error = "its class is not written on the kit";
        return false;
    }
    scout->SetupAllFrames();
    parts.listingBySetUp = false;
    const kit::Manifest manifest = scout->manifest();
    const int frameCount = scout->m_nFrameCount;
    const auto path = kit::pathTo(manifest, frameCount, frameCount);
    if (path.empty()) {
        error = "no judge leads to its last frame";
        return false;
    }
    parts.methods.clear();
    for (const auto& [frame, index] : path) {
        const auto judges = manifest.judges.find(frame);
        if (judges != manifest.judges.end() && index < judges->second.size())
            parts.methods.emplace_back(frame, judges->second[index].method);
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

const std::vector<std::vector<CPoint>>& LiveStage::demonstrationPresses() const
{
    return m_parts->presses;
}

std::string LiveStage::demonstrationPictureList() const
{
    std::vector<std::pair<int, std::string>> byFrame = m_parts->picturesAsked;
    std::stable_sort(byFrame.begin(), byFrame.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string list;
    for (const auto& [frame, key] : byFrame)
        list += std::to_string(frame) + "\t" + key + "\n";
    return list;
}

const std::vector<std::pair<int, int>>& LiveStage::demonstrationMethods() const
{
    return m_parts->methods;
}

std::uint64_t LiveStage::replayLength(std::string_view script)
{
    std::uint64_t ms = 0;
    for (const DemoStep& step : demonstrationSteps(script))
        ms += replayStepMs(step);
    return ms;
}

bool LiveStage::replay(const std::filesystem::path& archive, int number, ReplayWatcher& watcher, std::string& error,
                       const std::vector<std::uint64_t>* pace)
{
    Parts& parts = *m_parts;
    complaints().clear();
    parts.pointerPlaced = false;
    std::error_code ec;
    std::filesystem::copy_file(archive, std::filesystem::path(g_strAppPath) / "dat" / "tmdb" / (std::to_string(number) + ".dat"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy " + archive.string() + ": " + ec.message();
        return false;
    }
    // The pointer the last replay left would light whatever of the new question lies under it, while the
    // demonstration has not placed (or drawn) it yet.
    SetCursorPos(kHostScreen.width() - 2, kHostScreen.height() - 2);
    settle();
    CQuestion* question = parts.open(number);
    if (!question) {
        error = "its class is not written on the kit";
        return false;
    }
    const DemoSnapshot snapshot = DemoSnapshot::take(question);
    if (pace && pace->size() != snapshot.m_steps.size()) {
        error = "its pace is of another demonstration";
        return false;
    }
    const CPoint origin = DemoOrigin(g_pCurFrame, &parts.stage, kQuestionModule, number);
    CTransCycleWnd* marker = nullptr;
    std::array<bool, std::size(kModifierKeys)> held {};
    std::uint64_t now = 0;
    watcher.opened();
    // The stage as it shows holds for the pause, a tenth of a second at a time; then the clock moves on and
    // whatever waited for it happens (a tip shows on a long rest as it does for the learner).
    auto pass = [&](std::uint64_t ms) {
        while (ms > 0) {
            const std::uint64_t part = std::min<std::uint64_t>(ms, 100);
            ms -= part;
            now += part;
            watcher.holdUntil(now);
            parts.clock.advance(part);
            settle();
        }
    };
    auto press = [](DWORD down, DWORD up) {
        mouse_event(down, 0, 0, 0, 0);
        mouse_event(up, 0, 0, 0, 0);
    };
    auto markThePress = [&] {
        for (const WPARAM radius : DemoReplay::kMarkerRadii) {
            stage::ShowClick(marker, radius, 0);
            settle();
            pass(DemoReplay::kMarkerStepMs);
        }
        stage::HideClick(marker, 0, 0);
        settle();
        watcher.pressed();
    };
    for (std::size_t index = 0; index < snapshot.m_steps.size(); ++index) {
        const DemoStep& step = snapshot.m_steps[index];
        if (!snapshot.isCurrent())
            break;
        watcher.step(index);
        // The film's lead before a step that is not a pause (a key struck straight after another's release)
        // beyond what the replay spends on it; a press spends its own on the marker.
        if (pace && step.type != CRecEvent::Delay)
            pass((*pace)[index] - std::min((*pace)[index], replayStepMs(step)));
        switch (step.type) {
        case CRecEvent::Delay: pass(pace ? (*pace)[index] : replayStepMs(step)); break;
        case CRecEvent::MoveTo:
            SetCursorPos(origin.x + step.param1, origin.y + step.param2);
            parts.pointerPlaced = true;
            break;
        case CRecEvent::LeftDown:
        case CRecEvent::RightDown:
            markThePress();
            mouse_event(step.type == CRecEvent::LeftDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
            break;
        case CRecEvent::LeftUp: mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); break;
        case CRecEvent::RightUp: mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0); break;
        case CRecEvent::LeftClick:
            markThePress();
            press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
            break;
        case CRecEvent::LeftDoubleClick:
            markThePress();
            press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
            settle();
            pass(DemoReplay::kDoubleClickGapMs);
            press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
            break;
        case CRecEvent::RightClick:
            watcher.pressed();
            press(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
            break;
        case CRecEvent::KeyDown:
        case CRecEvent::KeyUp: {
            const BYTE key = BYTE(step.param1 & 0xFF);
            const bool up = step.type == CRecEvent::KeyUp;
            keybd_event(key, BYTE(step.param2 & 0xFF), up ? KEYEVENTF_KEYUP : 0, 0);
            for (std::size_t i = 0; i < std::size(kModifierKeys); ++i)
                if (key == kModifierKeys[i])
                    held[i] = !up;
            break;
        }
        case CRecEvent::InputFocus: stage::InputText(WPARAM(step.text.c_str())); break;
        case CRecEvent::Goto: stage::GotoFrame(WPARAM(step.param2)); break;
        default: break;
        }
        settle();
    }
    for (std::size_t i = 0; i < std::size(kModifierKeys); ++i)
        if (held[i])
            keybd_event(kModifierKeys[i], 1, KEYEVENTF_KEYUP, 0);
    stage::HideClick(marker, 0, 0);
    settle();
    const bool finished = g_pCurTM == question && question->m_nCurFrame == question->m_nFrameCount;
    if (!finished)
        error = "the demonstration does not reach the last frame";
    else if (!complaints().empty())
        error = "the demonstration shows: " + complaints();
    return error.empty();
}

QImage LiveStage::grabFrame() const
{
    const CWnd* shown = g_pCurFrame ? static_cast<const CWnd*>(g_pCurFrame) : &m_parts->stage;
    CPoint origin(0, 0);
    shown->ClientToScreen(&origin);
    return m_parts->host->grabScreen(CRect(origin, CSize(kFrameScreenWidth, kFrameScreenHeight)));
}

CPoint LiveStage::pointerOnFrame() const
{
    CPoint pointer;
    GetCursorPos(&pointer);
    const CWnd* shown = g_pCurFrame ? static_cast<const CWnd*>(g_pCurFrame) : &m_parts->stage;
    shown->ScreenToClient(&pointer);
    return pointer;
}

bool LiveStage::pointerPlaced() const
{
    return m_parts->pointerPlaced;
}

std::optional<PointerTarget> LiveStage::pointerTarget() const
{
    // A control larger than this is a pane or a list, not something a learner aims at.
    constexpr CSize kLargestControl(400, 300);
    CPoint cursor;
    GetCursorPos(&cursor);
    std::optional<CRect> found;
    if (const CRect named = runtime::NameTip::instance().namedRect(); !named.IsRectEmpty() && named.PtInRect(cursor))
        found = named;
    if (!found && g_pCurTM)
        for (const CRect& place : g_pCurTM->JudgedPlaces())
            if (place.PtInRect(cursor) && (!found || place.Width() * place.Height() < found->Width() * found->Height()))
                found = place;
    const CWnd* shown = g_pCurFrame ? static_cast<const CWnd*>(g_pCurFrame) : &m_parts->stage;
    CWnd* under = CWnd::WindowFromPoint(cursor);
    if (!found && under && under != shown && under != &m_parts->stage) {
        CRect control;
        under->GetWindowRect(&control);
        if (control.Width() <= kLargestControl.cx && control.Height() <= kLargestControl.cy)
            found = control;
    }
    if (!found)
        return std::nullopt;
    PointerTarget target {*found, {}, {}, {}};
    shown->ScreenToClient(&target.rect);
    for (CWnd* window = under; window; window = window->GetParent()) {
        const auto* panel = dynamic_cast<const CBkDialog*>(window);
        if (!panel)
            continue;
        CRect band;
        panel->GetWindowRect(&band);
        for (const ribbon::BandGroup& group : ribbon::bandGroupsOf(panel->PictureStem() + ".jpg"))
            if (cursor.x >= band.left + group.left && cursor.x < band.left + group.right) {
                target.group = group.name;
                target.groupRect = CRect(band.left + group.left, band.top, band.left + group.right, band.bottom);
                shown->ScreenToClient(&target.groupRect);
            }
        break;
    }
    const CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
    if (!target.group.empty() && ribbon && ribbon->MarkedTab() >= 1 && ribbon->MarkedTab() <= CMenu_PPT07Main::kTabButtons)
        if (const CWnd* tab = ribbon->m_pTabButtons[ribbon->MarkedTab() - 1]; tab && tab->IsWindowVisible()) {
            tab->GetWindowRect(&target.tabRect);
            shown->ScreenToClient(&target.tabRect);
        }
    return target;
}

int LiveStage::currentFrame() const
{
    return g_pCurTM ? g_pCurTM->m_nCurFrame : 0;
}

StepPlaces LiveStage::stepPlaces() const
{
    StepPlaces places;
    if (!g_pCurTM)
        return places;
    const std::vector<CFrameInfo*>& frames = g_pCurTM->m_arFrames;
    const int frame = g_pCurTM->m_nCurFrame;
    const auto record = [&](int n) -> const CFrameInfo* { return n >= 1 && n <= int(frames.size()) ? frames[std::size_t(n - 1)] : nullptr; };
    const CFrameInfo* now = record(frame);
    if (!now)
        return places;
    places.workedOn = now->m_arWorkedOn;
    places.dialogs = now->m_arDialogWindows;
    places.read = now->m_arRead;
    const CFrameInfo* next = record(frame + 1);
    places.results = next ? next->m_arResult : now->m_arResult;
    return places;
}

void LiveStage::hideFinishPanel()
{
    if (g_pCurFrame && g_pCurFrame->m_pFinishDlg && g_pCurFrame->m_pFinishDlg->IsWindowVisible()) {
        g_pCurFrame->m_pFinishDlg->ShowWindow(SW_HIDE);
        settle();
    }
}

void LiveStage::closeQuestion()
{
    DeleteCurrentQuestion();
    settle();
}

const StaticRibbon& LiveStage::homeRibbon() const
{
    return mainTabRibbon(0, 1);
}

const StaticRibbon& LiveStage::tabRibbon(const std::string& name) const
{
    return mainTabRibbon(0, mainTabNumber(name));
}

const StaticRibbon& LiveStage::mainTabRibbon(int context, int tab) const
{
    static const StaticRibbon none;
    const auto& grabbed = m_parts->mainTabs;
    for (const auto& key : {std::pair {context, tab}, std::pair {0, tab}, std::pair {0, 1}})
        if (const auto found = grabbed.find(key); found != grabbed.end())
            return found->second;
    return none;
}

bool LiveStage::survey(const QuestionSource& source, const CArchiveWriter& archive, std::vector<FrameSurvey>& frames,
                       std::string& error, const CArchiveWriter* twins)
{
    Parts& parts = *m_parts;
    frames.clear();
    complaints().clear();
    const int number = source.number;
    const std::string relative = "dat/tmdb/" + std::to_string(number) + ".dat";
    const std::string twinsPath = runtime::DenseTwinPath(relative);
    std::error_code gone;
    std::filesystem::remove(twinsPath, gone);
    if (twins)
        std::filesystem::create_directories(std::filesystem::path(twinsPath).parent_path(), gone);
    if (!archive.WriteFile(g_strAppPath + "/" + relative) || (twins && !twins->WriteFile(twinsPath))) {
        error = "cannot write the working copy of its archive";
        return false;
    }
    CQuestion* question = parts.open(number);
    if (!question) {
        error = "its class is not written on the kit";
        return false;
    }
    question->SetupAllFrames();
    const int count = std::min<int>(question->m_nFrameCount, int(source.frames.size()));
    frames.resize(source.frames.size());
    for (int k = 1; k <= count && g_pCurTM == question; ++k) {
        FrameSurvey& frame = frames[std::size_t(k - 1)];
        const CFrame* window = question->m_arFrames[std::size_t(k - 1)]->m_pFrame;
        std::vector<CRect> spots;
        for (const SourceSpot& spot : source.frames[std::size_t(k - 1)].spots)
            spots.push_back(spot.rect);
        frame.places = judgedPlaces(question->manifest(), k, spots, window);
        frame.pictures = judgedPictures(question->manifest(), k);
        if (const auto shown = question->manifest().frames.find(k); shown != question->manifest().frames.end())
            frame.dragPictures = shown->second.dragPictures;
        if (!window)
            continue;
        frame.controls = liveControls(*window, frame.liveFaces, frame.liveButtons);
        frame.laidButtons = laidButtons(*window);
        frame.typedBoxes = typedBoxes(question->manifest(), k, *window);
        if (question->m_nCurFrame != k)
            question->ShowFrame(k);
        frame.shownLooks = laidLooks(*window);
        {
            const ChecksLeft left(question->manifest(), k);
            settle();
            frame.stepChanged = changedByStep(frame.shownLooks, laidLooks(*window));
            for (const CRect& set : controlsTheStepSets(question->manifest(), k, *window))
                frame.stepChanged.push_back(set);
            grabLiveLooks(*window, *parts.host, frame);
        }
        settle();
        frame.judgedButtons = judgedButtons(question->manifest(), k, *window);
        frame.spotOutlines = spots;
        frame.placeOutlines = window->JudgedPlaceOutlines();
        const auto ribbon = ribbonOn(*window);
        if (!ribbon) {
            if (!parts.grabStatedRibbon(source.frames[std::size_t(k - 1)], *question->m_arFrames[std::size_t(k - 1)]->m_pFrame,
                                        frame, error))
                break;
            continue;
        }
        frame.liveRibbon = true;
        frame.ribbonBand = ribbon->band;
        frame.ribbonContext = ribbon->context;
        frame.tabAndBodyAgree = ribbon->tabAndBodyAgree;
        frame.tabShown = frame.tabChosen = ribbon->marked;
        frame.tabOpened = tabTheStepOpens(*question, k);
        CRect onScreen = ribbon->band;
        window->ClientToScreen(&onScreen);
        frame.ribbonShown = frame.ribbonChosen = grabUnlit(*parts.host, onScreen);
        frame.itemsShown = frame.itemsChosen = ribbon->items;
        if (const CWnd* tab = tabTheStepLeaves(*question, k)) {
            CRect face;
            tab->GetWindowRect(&face);
            SetCursorPos(face.CenterPoint().x, face.CenterPoint().y);
            mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
            mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
            settle();
            if (g_pCurTM == question && question->m_nCurFrame == k) {
                frame.ribbonChosen = grabUnlit(*parts.host, onScreen);
                if (const auto chosen = ribbonOn(*window)) {
                    frame.tabAndBodyAgree = frame.tabAndBodyAgree && chosen->tabAndBodyAgree;
                    frame.tabChosen = chosen->marked;
                    frame.itemsChosen = chosen->items;
                }
            }
        }
    }
    if (g_pCurTM == question)
        parts.grabMainTabs();
    DeleteCurrentQuestion();
    if (!error.empty())
        return false;
    if (!complaints().empty()) {
        error = "survey: " + complaints();
        return false;
    }
    return true;
}

}  // namespace coursegen
