// The program on a real X server of one screen size, an Xvfb of the test's own, started once: the scale it
// chooses for that screen, the home screen it fills, an exercise's stage and bar, and one question of each
// way of input (click, double click, drag, band, right click, wheel, Chinese typed through the input method)
// played to its end on a road derived from its class, through the window-system entry at that scale, each
// writing exactly its rows. On a screen the program draws at 150 %, questions of each kind of window a step
// opens (a file dialog, a dialog of tabs, one of typed boxes, a task pane, the help window) are played to their
// end from the pictures drawn for dense screens, the screen at each frame compared with the frame's ordinary
// picture as the course build compares a twin with it.
//
//   tests_screen_sizes --screen WxH [--desktop-factor F] [gtest options]
//
// --desktop-factor is the scale the desktop asks of Qt for the screen (as a desktop sets it for its programs).
#include "ScreenProgram.h"
#include "CQuestion.h"
#include "Derivation.h"
#include "ExerCtrlDlg.h"
#include "ExerPlayDlg.h"
#include "ExerciseRun.h"
#include "Gbk.h"
#include "GlobalsCatalogue.h"
#include "JudgeActions.h"
#include "TwinCheck.h"
#include "QuestionSource.h"
#include "ScreenScale.h"
#include "SlideScript.h"
#include "StageLayout.h"
#include "BarPlacement.h"
#include "BkDialog.h"
#include "CommonArchives.h"
#include "DBImage.h"
#include "DrawnThings.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "HtmlScheme.h"
#include "ItemNames.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "TimerQueue.h"
#include "questions/DemoPlayer.h"
#include "support/ChineseSystem.h"
#include "support/CourseFolder.h"
#include "support/HtmlTestEngine.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"
#include "SessionBusChoice.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Pairs = std::vector<std::pair<int, int>>;  // (frame, method)

using screentest::g_desktopFactor;
using screentest::g_program;
using screentest::g_screen;

// The scale each screen of the test runs is drawn at: the largest step at which the main window and the
// stage fit, or the desktop's own where that is larger and fits.
double expectedScale()
{
    const struct {
        QSize screen;
        double desktop;
        double scale;
    } table[] = {
        {{1024, 768}, 1.0, 1.0},
        {{1920, 1080}, 1.0, 1.5},
        {{2560, 1440}, 1.0, 2.0},
        {{2560, 1440}, 2.0, 2.0},
    };
    for (const auto& row : table)
        if (row.screen == g_screen && row.desktop == g_desktopFactor)
            return row.scale;
    return 0;
}

// One question for each way a learner's input reaches a judge, the smallest of each.
enum class Way { Click, DoubleClick, Drag, Band, RightClick, Wheel, Typed };
struct Played {
    Way way;
    const char* name;
    int number;
};
constexpr Played kPlayed[] = {
    {Way::Click, "click", 3002},          {Way::DoubleClick, "double click", 3015},
    {Way::Drag, "drag", 3135},            {Way::Band, "band", 3091},
    {Way::RightClick, "right click", 3005}, {Way::Wheel, "wheel", 3194},
    {Way::Typed, "typed Chinese", 3211},
};
// A question for each kind of window a step opens over the program, all among the questions the test build
// draws for dense screens (PELORIN_DENSE_TEST_QUESTIONS).
constexpr Played kWindows[] = {
    {Way::Click, "file dialog", 3024},  {Way::Click, "dialog of tabs", 3102}, {Way::Click, "dialog of typed boxes", 3373},
    {Way::Click, "task pane", 3309},    {Way::Click, "help window", 3014}, {Way::Click, "file dialog over a drawn shape", 3163},
};

// The screen where the windows' questions play from their twins: the program draws it at 150 %.
bool comparesWindows()
{
    return g_screen == QSize(1920, 1080) && g_desktopFactor == 1.0;
}

// The questions this screen plays, in the exercise list's order.
std::vector<Played> playedHere()
{
    std::vector<Played> played(std::begin(kPlayed), std::end(kPlayed));
    if (comparesWindows())
        played.insert(played.end(), std::begin(kWindows), std::end(kWindows));
    return played;
}

// The course folder the program starts on: the played questions, and the twins the windows' questions play
// from.
std::vector<std::string> courseFiles()
{
    std::vector<std::string> files {"dat/tmdb/0000.dat", "dat/tmdb/0001.dat", "dat/common", "dat/2x/common",
                                    runtime::ItemNames::kFile, "pf_blue"};
    for (const Played& played : playedHere())
        files.push_back("dat/tmdb/" + std::to_string(played.number) + ".dat");
    for (const Played& played : kWindows)
        files.push_back("dat/2x/tmdb/" + std::to_string(played.number) + ".dat");
    return files;
}

// The whole screen as the X server shows it, in its device pixels.
QImage screenShown()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

double shareOf(const QImage& image, QRgb colour)
{
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (row[x] & 0xffffff) == (colour & 0xffffff);
    }
    return double(count) / (qint64(image.width()) * image.height());
}

CRect placeOf(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

bool largeScreen()
{
    return g_screen.height() > 768;
}

TEST(ScreenSize, TheProgramTakesTheLargestScaleThatFitsAndFillsTheHomeScreen)
{
    ASSERT_TRUE(g_program->ready());
    EXPECT_DOUBLE_EQ(screenscale::Current(), expectedScale());
    EXPECT_EQ(QGuiApplication::primaryScreen()->size() * screenscale::Current(), g_screen);

    const QImage shown = screenShown();
    ASSERT_EQ(shown.size(), g_screen);
    const CRect window = placeOf(g_program->main());
    const double scale = screenscale::Current();
    EXPECT_GE(window.left, 0);
    EXPECT_GE(window.top, 0);
    EXPECT_LE(window.right * scale, g_screen.width() + 0.5);
    EXPECT_LE(window.bottom * scale, g_screen.height() + 0.5);
    const double backdrop = shareOf(shown, qRgb(58, 110, 165));
    EXPECT_LE(backdrop, 0.30) << "the desktop's backdrop around the main window";
    if (testing::Test::HasFailure())
        shown.save(QString::fromStdString((fs::temp_directory_path() / "pelorin-home.png").string()));
}

class Exercise : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::vector<CTM*> list;
        for (const Played& played : playedHere())
            for (CTM* tm : g_arrTM)
                if (tm->m_nTmID == played.number)
                    list.push_back(tm);
        ASSERT_EQ(list.size(), playedHere().size());
        ASSERT_TRUE(exerciserun::TryBeginRun());
        exerciserun::Start(list, 1, exerciserun::kReturnToExerciseList);
        g_program->settle();
    }

    static CExerCtrlDlg* bar() { return g_program->main().m_pExerCtrlDlg; }
    static CExerPlayDlg* stage() { return g_program->main().m_pExerPlayDlg; }

    Pairs recorded() const
    {
        Pairs pairs;
        auto connection = db::Connection::open(g_program->records());
        db::Recordset rows;
        if (!connection || !rows.open(*connection, "select f_fmindex, f_method from tb_op_tm_detail order by rowid"))
            return {{-1, -1}};
        for (; !rows.isEOF(); rows.moveNext())
            pairs.emplace_back(int(rows.getInt("f_fmindex")), int(rows.getInt("f_method")));
        return pairs;
    }

    void play(CQuestion& question, const std::string& lines)
    {
        demo::replay(g_program->host(), question, slidescript::parse(gbk::fromUtf8(lines)),
                     testsupport::InputRoute::QtEvents);
        g_program->settle(50);
    }

    // Derives and plays the judge's actions until it has recorded, as the course build's demonstration does.
    bool settleJudge(CQuestion& question, int frame, std::size_t index, std::size_t recordsBefore, std::string& why)
    {
        return coursegen::followJudge(
            m_source, question, frame, index, m_script, [&](const std::string& lines) { play(question, lines); },
            [&] { return g_pCurTM != &question || question.m_nCurFrame != frame || recorded().size() != recordsBefore; },
            why);
    }

    // The wheel turned a notch down and back over the judged cell's gallery, once the road has opened it.
    void wheelTheGallery(CQuestion& question)
    {
        const CWnd* judged = question.manifest().judges.at(1).at(0).window;
        ASSERT_NE(judged, nullptr);
        std::string why;
        ASSERT_TRUE(coursegen::followJudge(
            m_source, question, 1, 0, m_script, [&](const std::string& lines) { play(question, lines); },
            [&] { return judged->IsWindowVisible() || question.m_nCurFrame != 1; }, why))
            << why;
        auto* gallery = dynamic_cast<CBkDialog*>(judged->GetParent());
        ASSERT_NE(gallery, nullptr);
        ASSERT_TRUE(gallery->Scrolls());
        const CPoint over = placeOf(*gallery).CenterPoint();
        testsupport::qtinput::wheel(over, -120);
        g_program->settle(50);
        EXPECT_EQ(gallery->ScrollTop(), CBkDialog::kWheelStep) << "a notch down over the cells";
        testsupport::qtinput::wheel(over, 120);
        g_program->settle(50);
        EXPECT_EQ(gallery->ScrollTop(), 0) << "and back";
    }

    // The frame as the screen shows it, brought down to its ordinary picture's pixels, shows what that picture
    // shows: the check the course build makes of a twin (TwinCheck.h). The bar, wherever it stands over the
    // stage, and what of the picture lies outside the frame's window and the stage are left out of both.
    void expectTheScreenShowsItsFrame(CQuestion& question, int frame)
    {
        g_program->settle(100);
        ASSERT_LE(std::size_t(frame), question.m_arFrames.size());
        const CFrameInfo* info = question.m_arFrames[std::size_t(frame - 1)];
        ASSERT_NE(info, nullptr);
        const auto record = question.m_mapImages.find(CDBImage::LowerName(info->m_strBkImage));
        ASSERT_NE(record, question.m_mapImages.end()) << info->m_strBkImage;
        QImage ordinary = CDBImage::Decode(record->second->m_hData).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(ordinary.isNull());
        auto* stage = dynamic_cast<CFrame*>(g_pCurFrame);
        ASSERT_NE(stage, nullptr);
        CRect picture;
        stage->GetWindowRect(&picture);
        picture = CRect(CPoint(picture.left + info->m_ptBk.x, picture.top + info->m_ptBk.y), CSize(ordinary.width(), ordinary.height()));
        const double scale = screenscale::Current();
        const auto device = [scale](const CRect& r) {
            return QRect(QPoint(qRound(r.left * scale), qRound(r.top * scale)), QPoint(qRound(r.right * scale) - 1, qRound(r.bottom * scale) - 1));
        };
        QImage shown = screenShown().copy(device(picture));
        shown.setDevicePixelRatio(1.0);   // painted on in its own pixels below
        CRect visible;
        stage->GetWindowRect(&visible);
        visible.IntersectRect(visible, placeOf(*this->stage()));
        visible.IntersectRect(visible, picture);
        CRect barPlace = placeOf(*bar());
        const auto inPicture = [&](CRect r) {
            r.OffsetRect(-picture.left, -picture.top);
            return r;
        };
        QRegion hidden = QRegion(0, 0, picture.Width(), picture.Height()) - dialogs::qrectOf(inPicture(visible));
        hidden += dialogs::qrectOf(inPicture(barPlace));
        QPainter onOrdinary(&ordinary), onShown(&shown);
        for (const QRect& r : hidden) {
            onOrdinary.fillRect(r, Qt::black);
            onShown.fillRect(device(CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1)), Qt::black);
        }
        onOrdinary.end();
        onShown.end();
        shown.setDevicePixelRatio(scale);
        const std::optional<coursegen::TwinDifference> difference = coursegen::twinDifference(ordinary, shown);
        if (difference) {
            const fs::path saved = fs::temp_directory_path() / ("pelorin-" + std::to_string(question.m_nID) + "-" + std::to_string(frame));
            ordinary.save(QString::fromStdString(saved.string() + "-ordinary.png"));
            shown.save(QString::fromStdString(saved.string() + "-shown.png"));
            ADD_FAILURE() << "frame " << frame << " differs from its ordinary picture at x " << difference->place.x() << ", y "
                          << difference->place.y() << ", " << difference->place.width() << 'x' << difference->place.height()
                          << " (" << difference->cells << " cells; both saved as " << saved.string() << "-*.png)";
        }
    }

    void playToTheEnd(int position, const Played& played, bool comparingScreens = false)
    {
        std::ifstream in(std::filesystem::path(PELORIN_SOURCE_DIR) / "content" / "questions" /
                             std::to_string(played.number) / "question.txt",
                         std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource(text.str(), played.number, m_source, error)) << error;

        // The question's steps, read off it whole; then played afresh from its first frame.
        bar()->SelectIndex(position);
        g_program->settle();
        auto* scout = dynamic_cast<CQuestion*>(g_pCurTM);
        ASSERT_NE(scout, nullptr);
        ASSERT_EQ(scout->m_nID, played.number);
        scout->SetupAllFrames();
        const kit::Manifest scouted = scout->manifest();
        const int frameCount = scout->m_nFrameCount;
        stage()->PlayQuestion(position);
        g_program->settle();
        auto* question = dynamic_cast<CQuestion*>(g_pCurTM);
        ASSERT_NE(question, nullptr);
        ASSERT_EQ(question->m_nCurFrame, 1);

        const std::size_t before = recorded().size();
        Pairs expected;
        for (const auto& [frame, index] : kit::pathTo(scouted, frameCount, frameCount)) {
            ASSERT_EQ(question->m_nCurFrame, frame) << m_script;
            if (played.way == Way::Wheel && frame == 1) {
                ASSERT_NO_FATAL_FAILURE(wheelTheGallery(*question));
            }
            if (comparingScreens) {
                ASSERT_NO_FATAL_FAILURE(expectTheScreenShowsItsFrame(*question, frame));
            }
            std::string why;
            ASSERT_TRUE(settleJudge(*question, frame, index, recorded().size(), why)) << why << '\n' << m_script;
            expected.emplace_back(frame, scouted.judges.at(frame).at(index).method);
        }
        EXPECT_EQ(question->m_nCurFrame, frameCount) << "the question at its end\n" << m_script;
        const Pairs all = recorded();
        EXPECT_EQ(Pairs(all.begin() + std::ptrdiff_t(std::min(before, all.size())), all.end()), expected) << m_script;
    }

    coursegen::QuestionSource m_source;
    std::string m_script;
};

TEST_F(Exercise, TheStageAndItsBarFillTheScreensHeightTheBarAtTheStagesEdge)
{
    ASSERT_NE(stage(), nullptr);
    ASSERT_NE(bar(), nullptr);
    const CRect onStage = placeOf(*stage());
    const CRect barPlace = placeOf(*bar());
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(onStage.Width(), WidestStageExtent().cx);
    const int top = std::min(onStage.top, barPlace.top);
    const int bottom = std::max(onStage.bottom, barPlace.bottom);
    if (largeScreen()) {
        EXPECT_GE((bottom - top) * screenscale::Current(), 0.8 * g_screen.height());
    }
    EXPECT_TRUE(CRect(CPoint(0, 0), screen).PtInRect(barPlace.TopLeft()));
    EXPECT_LE(barPlace.right, screen.cx);
    EXPECT_LE(barPlace.bottom, screen.cy);
    CRect edge = onStage;
    edge.InflateRect(1, 1);
    CRect meeting;
    EXPECT_TRUE(meeting.IntersectRect(edge, barPlace)) << "the bar keeps to the stage's edge";
}

TEST_F(Exercise, EachWayOfInputPlaysItsQuestionToTheEndWritingItsRows)
{
    for (std::size_t i = 0; i < std::size(kPlayed); ++i) {
        SCOPED_TRACE(std::string(kPlayed[i].name) + ": " + std::to_string(kPlayed[i].number));
        m_script.clear();
        playToTheEnd(int(i + 1), kPlayed[i]);
    }
}

TEST_F(Exercise, EachKindOfWindowAStepOpensShowsWholeFromThePicturesDrawnForTheScreen)
{
    if (!comparesWindows())
        GTEST_SKIP() << "played where the program draws at 150 %";
    ASSERT_EQ(screenscale::Current(), 1.5);
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        SCOPED_TRACE(std::string(kWindows[i].name) + ": " + std::to_string(kWindows[i].number));
        m_script.clear();
        playToTheEnd(int(std::size(kPlayed) + i + 1), kWindows[i], true);
    }
}

// A display without a session bus, as a bare X server or a kiosk session has it: where the program let the bus
// library start a bus of its own for the display, a dbus-launch and a dbus-daemon stayed running after it had
// closed. A stand-in launcher, first on the path (the library looks there when the system has none), tells
// whether anything tried.
class NoSessionBus {
public:
    NoSessionBus()
    {
        const std::string launcher =
            m_folder.write("dbus-launch", "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\nexit 1\n");
        fs::permissions(launcher, fs::perms::owner_all);
        fs::create_directories(m_folder.path("runtime"));
        qputenv("PATH", QByteArray::fromStdString(m_folder.path()) + ":" + qgetenv("PATH"));
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_folder.path("runtime")));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    bool launcherRan() const { return m_folder.exists("ran"); }

private:
    testsupport::TempFolder m_folder { "pelorin-no-bus" };
};

std::unique_ptr<NoSessionBus> g_noBus;

// Last: by now the program has shown its windows, pages and a stage on the display.
TEST(SessionBus, NothingStartsABusOfItsOwnForTheDisplay)
{
    EXPECT_FALSE(g_noBus->launcherRan());
}

}  // namespace

int main(int argc, char** argv)
{
    return screentest::runOnScreen(
        argc, argv, [] { return std::make_unique<screentest::Program>("sizes", courseFiles()); },
        [] { g_noBus = std::make_unique<NoSessionBus>(); });
}
