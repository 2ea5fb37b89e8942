// Pictures of questions as a learner sees them: the real main window on the course the build makes runs an
// exercise over the given questions, and every frame of each is shown in turn and the whole screen saved,
// once as the frame first appears and once with its hint box open. For reading the screens by eye.
//
//   look_frames [--size WxH] [--out FOLDER] [--click|--rclick|--hover X,Y ...] [--type WORDS ...] N [N ...]
//                                                                                          (N or FIRST-LAST)
//
// Writes FOLDER/N-fK.png and FOLDER/N-fK-hint.png (FOLDER: "look" in the working folder). Each --click,
// --rclick or --hover (screen coordinates) is then done on the frame in turn, as real input, and the screen
// saved after it as N-fK-sJ.png: a tab, a drop-down, a context menu or a sub-menu opened the way a learner
// opens it; after a --hover the pointer has rested long enough for the name tip of the item under it; a
// --type puts the words into the box with the keyboard, as an input method commits them. With QT_SCALE_FACTOR
// over 1 (--size in logical pixels) the screens show the twins the build drew for dense screens.
#include "CommonArchives.h"
#include "ExerCtrlDlg.h"
#include "ExerPlayDlg.h"
#include "ExerciseRun.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "HelpDlg.h"
#include "HtmlView.h"
#include "HtmlScheme.h"
#include "NameTip.h"
#include "QuestionFactory.h"
#include "SharedImageStore.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "TimerQueue.h"
#include "support/ChineseSystem.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/QtInput.h"
#include "support/TestHost.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Looker {
public:
    Looker(int width, int height) : m_host(width, height)
    {
        m_course.copyFromBuild("dat/tmdb");
        m_course.copyFromBuild("dat/common");
        // The twins, for a look at a dense screen (QT_SCALE_FACTOR over 1).
        if (fs::exists(fs::path(PELORIN_BUILD_DIR) / "dat/2x"))
            m_course.copyFromBuild("dat/2x");
        m_course.copyFromBuild(runtime::ItemNames::kFile);
        m_course.copyFromBuild("pf_blue");
        runtime::InstallArchiveReader();
        html::setApplicationFolderSource([] { return g_strAppPath; });
        Globals::OpenConnection();
        m_ready = createStudioOnChineseSystem(m_dlg, m_host, "look");
    }
    ~Looker() { closeStudio(m_dlg); }

    bool ready() const { return m_ready; }

    std::vector<CTM*> playable(const std::vector<int>& numbers) const
    {
        std::vector<CTM*> found;
        for (int number : numbers)
            for (CTM* tm : g_arrTM)
                if (tm->m_nTmID == number && CQuestionFactory::Find(number))
                    found.push_back(tm);
        return found;
    }

    struct Step {
        enum class Kind { Click, RightClick, Hover, Type } kind;
        CPoint at;
        std::string words;
    };

    void look(const std::vector<CTM*>& list, const fs::path& out, const std::vector<Step>& steps)
    {
        if (!exerciserun::TryBeginRun())
            return;
        exerciserun::Start(list, 1, exerciserun::kReturnToExerciseList);
        settle();
        if (!settleStage())
            std::fprintf(stderr, "the stage's backdrop did not finish painting\n");
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (index > 0 && m_dlg.m_pExerCtrlDlg) {
                m_dlg.m_pExerCtrlDlg->SelectIndex(int(index + 1));
                settle();
            }
            if (!g_pCurTM || g_pCurTM->m_nID != list[index]->m_nTmID) {
                std::fprintf(stderr, "%d did not open\n", list[index]->m_nTmID);
                continue;
            }
            const int number = g_pCurTM->m_nID;
            for (int frame = 1; frame <= g_pCurTM->m_nFrameCount; ++frame) {
                if (frame > 1) {
                    g_pCurTM->ShowFrame(frame);
                    settle();
                }
                const std::string stem = std::to_string(number) + "-f" + std::to_string(frame);
                save(out / (stem + ".png"));
                for (std::size_t k = 0; k < steps.size(); ++k) {
                    play(steps[k]);
                    save(out / (stem + "-s" + std::to_string(k + 1) + ".png"));
                }
                if (frame < g_pCurTM->m_nFrameCount) {
                    m_dlg.m_pExerPlayDlg->ToggleHint();
                    settle();
                    if (!settleHint())
                        std::fprintf(stderr, "%s: the hint box did not finish painting\n", stem.c_str());
                    save(out / (stem + "-hint.png"));
                    m_dlg.m_pExerPlayDlg->ToggleHint();
                    settle();
                }
            }
        }
    }

private:
    void play(const Step& step)
    {
        switch (step.kind) {
        case Step::Kind::Click:
            m_host.click(step.at);
            break;
        case Step::Kind::RightClick:
            m_host.click(step.at, platform::MouseButton::Right);
            break;
        case Step::Kind::Hover:
            // The pointer comes to rest there: the item's name tip shows after its delay. It arrives from a
            // pixel aside, so that a pointer already standing there from the frame before moves too.
            m_host.moveTo(CPoint(step.at.x - 1, step.at.y));
            m_host.moveTo(step.at);
            settle();
            m_host.advance(runtime::NameTip::kDelayMs);
            break;
        case Step::Kind::Type:
            if (!testsupport::qtinput::compose(step.words, step.words))
                std::fprintf(stderr, "nothing took the words \"%s\"\n", step.words.c_str());
            break;
        }
        settle();
    }

    void save(const fs::path& file)
    {
        const CSize size = m_host.host().screenSize();
        m_host.host().grabScreen(CRect(0, 0, size.cx, size.cy)).save(QString::fromStdString(file.string()));
        std::printf("%s\n", file.string().c_str());
    }

    // Runs the UI thread a moment, the clock moved to each due timer, so that what a show starts is drawn.
    void settle()
    {
        QElapsedTimer patience;
        patience.start();
        while (patience.elapsed() < 300) {
            m_host.pump();
            if (const auto due = TimerQueue::instance().nextDue(); due && *due <= m_host.clock().now() + 50)
                m_host.advance(*due > m_host.clock().now() ? *due - m_host.clock().now() : 0);
        }
    }

    // A page of the page engine loads and paints in its own time: on a loaded machine a picture taken after a
    // fixed pause may show it blank or half drawn. It counts as painted once `look` finds it loaded (a picture
    // that is not null) and `painted` holds for what it shows, the same pixels three looks running.
    bool settlePage(const std::function<QImage()>& look, bool (*painted)(const QImage&))
    {
        constexpr int kPatienceMs = 10000, kSameLooks = 3;
        QElapsedTimer patience;
        patience.start();
        QImage last;
        int same = 0;
        while (patience.elapsed() < kPatienceMs) {
            const QImage shown = look();
            same = !shown.isNull() && painted(shown) && shown == last ? same + 1 : 0;
            if (same + 1 >= kSameLooks)
                return true;
            last = shown;
            pumpFor(100);
        }
        return false;
    }

    // The hint box: painted once it shows more than one colour.
    bool settleHint()
    {
        return settlePage([this] { return hintBox(); }, [](const QImage& box) { return !oneColour(box); });
    }

    // The stage: the first picture of a run, taken before its page painted, showed white where the stage's
    // backdrop stands beside the frame. Painted once what the frame leaves of it is mostly not white.
    bool settleStage()
    {
        return settlePage([this] { return stageBackdrop(); }, [](const QImage& backdrop) { return !mostlyWhite(backdrop); });
    }

    // The stage below the frame as the screen shows it (the whole stage where the frame reaches its foot), the
    // exercise bar over it blanked out; null before its page has loaded.
    QImage stageBackdrop()
    {
        const CExerPlayDlg* stage = m_dlg.m_pExerPlayDlg;
        const HtmlView* page = stage ? stage->GetHtmlView() : nullptr;
        if (!stage || !stage->IsWindowVisible() || !page || !page->isLoaded())
            return {};
        CRect rect;
        stage->GetWindowRect(&rect);
        if (g_pCurFrame && g_pCurFrame->IsWindowVisible()) {
            CRect frame;
            g_pCurFrame->GetWindowRect(&frame);
            if (frame.bottom < rect.bottom)
                rect.top = std::max(rect.top, frame.bottom);
        }
        QImage backdrop = m_host.host().grabScreen(rect).convertToFormat(QImage::Format_RGB32);
        if (m_dlg.m_pExerCtrlDlg && m_dlg.m_pExerCtrlDlg->IsWindowVisible()) {
            CRect bar;
            m_dlg.m_pExerCtrlDlg->GetWindowRect(&bar);
            QPainter blank(&backdrop);
            blank.fillRect(QRect(bar.left - rect.left, bar.top - rect.top, bar.Width(), bar.Height()), Qt::black);
        }
        return backdrop;
    }

    static bool mostlyWhite(const QImage& image)
    {
        qint64 white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                white += (image.pixel(x, y) & 0xffffff) == 0xffffff;
        return white * 2 > qint64(image.width()) * image.height();
    }

    // The hint box as the screen shows it, once its page has loaded; null before.
    QImage hintBox()
    {
        const CHelpDlg* hint = g_pCurFrame ? g_pCurFrame->m_pHelpDlg : nullptr;
        if (!hint || !hint->IsWindowVisible() || !hint->m_wndBrowser || !hint->m_wndBrowser->isLoaded())
            return {};
        CRect rect;
        hint->GetWindowRect(&rect);
        return m_host.host().grabScreen(rect);
    }

    static bool oneColour(const QImage& image)
    {
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        const QRgb first = pixels.pixel(0, 0);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (pixels.pixel(x, y) != first)
                    return false;
        return true;
    }

    void pumpFor(int ms)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms)
            m_host.pump();
    }

    testsupport::TestHost m_host;
    testsupport::CourseFolder m_course { "pelorin-look" };
    CStudioDlg m_dlg;
    bool m_ready { false };
};

void addNumbers(const std::string& word, std::vector<int>& numbers)
{
    const auto dash = word.find('-');
    const int first = std::atoi(word.c_str());
    const int last = dash == std::string::npos ? first : std::atoi(word.c_str() + dash + 1);
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)testsupport::kHtmlEnginePrepared;
    int width = 1024, height = 768;
    fs::path out = "look";
    std::vector<int> numbers;
    std::vector<Looker::Step> steps;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const auto kind = word == "--click"    ? std::optional(Looker::Step::Kind::Click)
                        : word == "--rclick" ? std::optional(Looker::Step::Kind::RightClick)
                        : word == "--hover"  ? std::optional(Looker::Step::Kind::Hover)
                                             : std::nullopt;
        if (kind && i + 1 < argc) {
            int x = 0, y = 0;
            std::sscanf(argv[++i], "%d,%d", &x, &y);
            steps.push_back({*kind, CPoint(x, y), {}});
        } else if (word == "--type" && i + 1 < argc) {
            steps.push_back({Looker::Step::Kind::Type, CPoint(), argv[++i]});
        } else if (word == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (word == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            addNumbers(word, numbers);
    }
    if (numbers.empty()) {
        std::fprintf(stderr, "usage: look_frames [--size WxH] [--out FOLDER] [--click|--rclick|--hover X,Y ...] [--type WORDS ...] N [N ...]\n");
        return 2;
    }
    fs::create_directories(out);
    // Made first, so that it goes last: the application and its page engine end after the main window.
    struct ApplicationCloser {
        ~ApplicationCloser() { testsupport::closeApplication(); }
    } closer;
    Looker looker(width, height);
    if (!looker.ready()) {
        std::fprintf(stderr, "the main window was not made\n");
        return 1;
    }
    const std::vector<CTM*> list = looker.playable(numbers);
    if (list.empty()) {
        std::fprintf(stderr, "none of these questions is in the course\n");
        return 1;
    }
    looker.look(list, fs::absolute(out), steps);
    return 0;
}
