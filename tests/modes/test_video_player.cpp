// The video player on a replaceable media engine: the status boundary, the position text and slider, the
// volume table, seeking and the drag's return to the state it found, the tb_op_video rows each action
// writes, section navigation and its messages, and the handling of missing and unreadable files.
#include "CButton.h"
#include "Globals.h"
#include "MediaBackend.h"
#include "PlaybackStallWatch.h"
#include "StaticTrans.h"
#include "TimeText.h"
#include "Video.h"
#include "VideoPlayDlg.h"
#include "support/StageFixture.h"
#include "support/UiDriver.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kSecond = CVideoPlayDlg::kUnitsPerSecond;

std::int64_t g_now = 1'700'000'000;
std::int64_t fixedNow()
{
    return g_now;
}

// The engine the player drives; the test reads and moves it through `current`.
class FakeMedia : public MediaBackend {
public:
    static inline FakeMedia* current = nullptr;
    static inline bool refuseFiles = false;
    static inline std::int64_t nextDuration = 100 * kSecond;
    static inline int opened = 0;
    // Runs while a file opens, as the engine's wait for it lets timers and posted messages go on.
    static inline std::function<void()> whileOpening;

    ~FakeMedia() override
    {
        if (current == this)
            current = nullptr;
    }

    bool Open(const std::string& path, CWnd*) override
    {
        // A file still loading: the engine exists and answers position 0.
        m_open = true;
        if (whileOpening)
            whileOpening();
        if (refuseFiles) {
            m_open = false;
            return false;
        }
        m_path = path;
        m_duration = nextDuration;
        m_open = true;
        current = this;
        ++opened;
        return true;
    }
    void Close() override { m_open = false; }
    bool IsOpen() const override { return m_open; }
    bool Run() override { return set(kRunning); }
    bool Pause() override { return set(kPaused); }
    bool Stop() override { return set(kStopped); }
    bool StopAtStart() override
    {
        m_position = 0;
        return set(kStopped);
    }
    State GetState() const override { return m_state; }
    bool GetPosition(std::int64_t& position) const override
    {
        position = m_position;
        return m_open;
    }
    std::int64_t GetDuration() const override { return m_duration; }
    bool SetPosition(std::int64_t position) override
    {
        m_position = position;
        return true;
    }
    bool HasAudio() const override { return true; }
    bool GetVolume(long& attenuation) const override
    {
        attenuation = m_volume;
        return true;
    }
    bool SetVolume(long attenuation) override
    {
        m_volume = attenuation;
        return true;
    }
    bool PlaceVideo(const CRect&) override { return true; }
    bool TakeCompleteEvent() override
    {
        if (m_pending == 0)
            return false;
        --m_pending;
        return true;
    }

    // The engine reaches the end of the file.
    void finish()
    {
        m_position = m_duration;
        m_state = kStopped;
        ++m_pending;
        onEventPending();
    }

    std::string m_path;
    std::int64_t m_position { 0 };
    std::int64_t m_duration { 0 };
    State m_state { kStopped };
    long m_volume { 0 };
    int m_pending { 0 };
    bool m_open { false };

private:
    bool set(State state)
    {
        m_state = state;
        return m_open;
    }
};

std::unique_ptr<MediaBackend> makeFake()
{
    return std::make_unique<FakeMedia>();
}

class VideoPlayerTest : public testsupport::StageFixture {
protected:
    void SetUp() override
    {
        setUpFolder("pelorin-video", nullptr);
        std::filesystem::create_directories(m_folder + "/dat/video");
        for (const char* name : { "1.1.mp4", "1.2.mp4", "1.3.mp4" }) {
            std::ofstream(m_folder + "/dat/video/" + name) << "x";
            auto lesson = std::make_unique<CVideo>();
            lesson->m_nKmID = 1;
            lesson->m_nZjID = 1;
            lesson->m_strFileName = name;
            lesson->m_strDesc = std::string("第") + name + "讲";
            m_lessons.push_back(std::move(lesson));
        }
        SetMediaBackendFactory(&makeFake);
        FakeMedia::refuseFiles = false;
        FakeMedia::nextDuration = 100 * kSecond;
        FakeMedia::opened = 0;
        FakeMedia::whileOpening = nullptr;
        timetext::setClockFunction(&fixedNow);
        g_now = 1'700'000'000;
        g_bVideoSeekIdle = 1;
        createStage();
        ASSERT_TRUE(m_player.Create(CVideoPlayDlg::IDD, &m_stage));
        for (auto& lesson : m_lessons)
            m_player.m_arPlayList.push_back(lesson.get());
    }

    void TearDown() override
    {
        m_player.DestroyWindow();
        m_player.CloseInterfaces();
        SetMediaBackendFactory(nullptr);
        timetext::setClockFunction(nullptr);
        closeQuestion();
        restoreGlobals();
    }

    FakeMedia& media()
    {
        EXPECT_NE(FakeMedia::current, nullptr);
        return *FakeMedia::current;
    }

    // Moves the engine to `seconds` and lets one timer tick pass.
    void tickAt(std::int64_t seconds)
    {
        media().m_position = seconds * kSecond;
        m_host.advance(CVideoPlayDlg::kTimerPeriodMs);
    }

    void slide(CSliderCtrl& slider, int position, UINT code)
    {
        slider.SetPos(position);
        m_player.SendMessage(WM_HSCROLL, MAKEWPARAM(int(code), position), LPARAM(slider.GetSafeHwnd()));
    }

    std::string timeText() const { return m_player.m_txtTime->GetWindowText(); }

    struct Row {
        std::string opid, file, start, end;
        std::int64_t endpos, result;
    };
    std::vector<Row> rows()
    {
        std::vector<Row> all;
        db::Recordset set;
        if (!set.open(*g_pConnection, "select * from tb_op_video order by rowid"))
            return all;
        for (; !set.isEOF(); set.moveNext())
            all.push_back({ set.getText("f_opid"), set.getText("f_filename"), set.getText("f_start"),
                            set.getText("f_end"), set.getInt("f_endpos"), set.getInt("f_result") });
        return all;
    }

    std::vector<std::unique_ptr<CVideo>> m_lessons;
    CVideoPlayDlg m_player;
};

struct Progress {
    int endPos, status, changed;
    bool operator==(const Progress&) const = default;
};

Progress progressOf(const CVideo& lesson)
{
    return { lesson.m_nEndPos, lesson.m_nStatus, lesson.m_bChanged };
}

TEST_F(VideoPlayerTest, StatusTurnsCompleteThreeSecondsBeforeTheEndAndBackOnReplay)
{
    m_player.PlaySection(1);
    CVideo& lesson = *m_lessons[0];
    EXPECT_EQ(lesson.m_nLength, 100) << "the real duration replaces the catalogue's";
    struct Case {
        std::int64_t seconds;
        int status;
        int slider;
        const char* text;
    } cases[] = {
        { 0, -1, 0, "正在播放 00:00/01:40" },   { 96, -1, 96, "正在播放 01:36/01:40" },
        { 97, 1, 97, "正在播放 01:37/01:40" },  { 100, 1, 100, "正在播放 01:40/01:40" },
        { 5, -1, 5, "正在播放 00:05/01:40" },
    };
    for (const Case& c : cases) {
        tickAt(c.seconds);
        EXPECT_EQ(lesson.m_nStatus, c.status) << c.seconds;
        EXPECT_EQ(lesson.m_nEndPos, c.seconds) << c.seconds;
        EXPECT_EQ(m_player.m_sliderPos.GetPos(), c.slider) << c.seconds;
        EXPECT_EQ(timeText(), c.text) << c.seconds;
        EXPECT_EQ(lesson.m_bChanged, 1);
    }
    // Paused, the ticks leave the lesson alone.
    m_player.Pause();
    tickAt(50);
    EXPECT_EQ(lesson.m_nEndPos, 5);
}

// The position text says what the lesson is doing, not always that it plays.
TEST_F(VideoPlayerTest, ThePositionTextNamesThePlayersState)
{
    m_player.PlaySection(1);
    tickAt(30);
    struct Case {
        void (CVideoPlayDlg::*action)();
        const char* text;
    } cases[] = {
        { &CVideoPlayDlg::Pause, "已暂停 00:30/01:40" },
        { &CVideoPlayDlg::Play, "正在播放 00:30/01:40" },
        { &CVideoPlayDlg::StopAndRecord, "已停止 00:00/01:40" },
        { &CVideoPlayDlg::Play, "正在播放 00:00/01:40" },
    };
    for (const Case& c : cases) {
        (m_player.*c.action)();
        EXPECT_EQ(timeText(), c.text);
    }
    // A drag that starts while paused shows its target as paused.
    m_player.Pause();
    slide(m_player.m_sliderPos, 50, TB_THUMBTRACK);
    slide(m_player.m_sliderPos, 50, TB_ENDTRACK);
    EXPECT_EQ(timeText(), "已暂停 00:50/01:40");
}

// A press on the progress groove goes to the time pressed and plays on from there, whichever way the input
// comes; the player's ticks leave the thumb where the learner holds it.
TEST_F(VideoPlayerTest, APressOnTheProgressGrooveGoesToTheTimePressed)
{
    FakeMedia::nextDuration = 300 * kSecond;
    m_player.ShowWindow(SW_SHOW);
    for (const auto route : { testsupport::InputRoute::QtEvents, testsupport::InputRoute::Synthetic }) {
        SCOPED_TRACE(route == testsupport::InputRoute::QtEvents ? "Qt events" : "synthetic");
        m_player.PlaySection(1);
        tickAt(0);
        testsupport::UiDriver ui(m_host, route);
        CRect groove;
        m_player.m_sliderPos.GetWindowRect(&groove);
        const CPoint at(groove.left + groove.Width() * 6 / 10, groove.CenterPoint().y);
        ui.press(at);
        tickAt(0);
        EXPECT_GE(m_player.m_sliderPos.GetPos(), 55) << "the thumb stays where it was pressed";
        EXPECT_EQ(media().GetState(), MediaBackend::kPaused);
        ui.release(at);
        EXPECT_GE(media().m_position, 165 * kSecond);
        EXPECT_LE(media().m_position, 195 * kSecond);
        EXPECT_EQ(media().GetState(), MediaBackend::kRunning);
    }
}

TEST_F(VideoPlayerTest, LongLessonsShowThreeDigitMinutes)
{
    FakeMedia::nextDuration = (123 * 60 + 4) * kSecond;
    m_player.PlaySection(1);
    tickAt(61 * 60);
    EXPECT_EQ(timeText(), "正在播放 61:00/123:04");
}

TEST_F(VideoPlayerTest, VolumeTableAndSlider)
{
    const std::pair<int, long> telling[] = { { 0, -10000 }, { 1, -6418 }, { 2, -6147 }, { 10, -3876 },
                                             { 25, -2520 }, { 50, -1420 }, { 75, -570 },  { 90, -207 },
                                             { 97, -19 },   { 98, -10 },   { 99, 0 },     { 100, 0 } };
    for (auto [position, value] : telling)
        EXPECT_EQ(CVideoPlayDlg::VolumeAt(position), value) << position;
    for (int i = 1; i <= 100; ++i)
        EXPECT_LE(CVideoPlayDlg::VolumeAt(i - 1), CVideoPlayDlg::VolumeAt(i)) << i;

    m_player.PlaySection(1);
    EXPECT_EQ(m_player.m_sliderVolume.GetPos(), 99) << "full volume stands at 99 after opening";
    for (auto [position, volume] : { std::pair { 0, -10000L }, { 50, -1420L }, { 100, 0L }, { 99, 0L } }) {
        slide(m_player.m_sliderVolume, position, TB_THUMBPOSITION);
        EXPECT_EQ(media().m_volume, volume) << position;
    }
}

TEST_F(VideoPlayerTest, SeekingShowsTheTargetAndTheDragEndsInTheStateItFound)
{
    FakeMedia::nextDuration = 600 * kSecond;
    m_player.PlaySection(1);
    slide(m_player.m_sliderPos, 50, TB_THUMBTRACK);
    EXPECT_EQ(media().m_position, 300 * kSecond);
    EXPECT_EQ(media().GetState(), MediaBackend::kPaused) << "the engine pauses for the drag";
    slide(m_player.m_sliderPos, 50, TB_ENDTRACK);
    EXPECT_EQ(timeText(), "正在播放 05:00/10:00");

    struct Case {
        const char* name;
        void (CVideoPlayDlg::*before)();
        MediaBackend::State expected;
    } cases[] = {
        { "running", &CVideoPlayDlg::Play, MediaBackend::kRunning },
        { "paused", &CVideoPlayDlg::Pause, MediaBackend::kPaused },
        { "stopped", &CVideoPlayDlg::StopAndRecord, MediaBackend::kStopped },
    };
    for (const Case& c : cases) {
        m_player.Play();
        (m_player.*c.before)();
        const int state = m_player.m_nState;
        slide(m_player.m_sliderPos, 20, TB_THUMBTRACK);
        slide(m_player.m_sliderPos, 30, TB_THUMBTRACK);
        slide(m_player.m_sliderPos, 30, TB_ENDTRACK);
        EXPECT_EQ(media().GetState(), c.expected) << c.name;
        EXPECT_EQ(media().m_position, 180 * kSecond) << c.name;
        EXPECT_EQ(m_player.m_nState, state) << c.name << ": the drag leaves the player's own state";
        EXPECT_EQ(g_bVideoSeekIdle, 1);
    }
}

TEST_F(VideoPlayerTest, RowsPerPlayInterval)
{
    openDatabase();
    g_strUserID = "default";
    m_player.PlaySection(1);  // opens at t0
    const std::int64_t t0 = g_now;
    g_now += 5;
    tickAt(5);
    g_now += 5;
    m_player.Pause();
    g_now += 10;
    m_player.Play();  // a new interval: the 10 s before are not recorded
    const std::int64_t resumed = g_now;
    g_now += 7;
    tickAt(12);
    g_now += 3;
    m_player.StopAndRecord();
    const std::int64_t stopped = g_now;
    ASSERT_EQ(rows().size(), 1u);
    Row row = rows()[0];
    EXPECT_EQ(row.start, timetext::formatLocalTime(resumed));
    EXPECT_EQ(row.end, timetext::formatLocalTime(stopped));
    EXPECT_EQ(row.opid, "video" + row.start);
    EXPECT_EQ(row.file, "1.1.mp4");
    EXPECT_EQ(row.result, -1);
    EXPECT_EQ(m_lessons[0]->m_nTimeUsed, 10) << "stop adds the interval since play";

    // Return after a stop: no second row and no more time.
    g_now += 20;
    m_player.OnReturn();
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(m_lessons[0]->m_nTimeUsed, 10);

    // A section change records the lesson it leaves, without adding time.
    m_player.Play();
    g_now += 4;
    tickAt(30);
    g_now += 4;
    m_player.NextSection();
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1].endpos, 30);
    EXPECT_EQ(m_lessons[0]->m_nTimeUsed, 10);
    EXPECT_EQ(m_player.m_pVideo, m_lessons[1].get());
    EXPECT_EQ(m_lessons[1]->m_tStart, g_now);
    (void)t0;
}

TEST_F(VideoPlayerTest, SectionButtonsAndTheirMessages)
{
    m_player.PlaySection(1);
    m_player.PrevSection();
    EXPECT_EQ(boxTexts(), std::vector<std::string>({ "已到第一节!" }));
    m_player.PlaySection(3);
    m_player.NextSection();
    EXPECT_EQ(boxTexts().back(), "已到最后一节!");
    EXPECT_EQ(m_player.m_nCurSection, 3);
    EXPECT_EQ(m_player.GetDlgItem(CVideoPlayDlg::IDC_SECTION_COUNT)->GetWindowText(), "3");

    CWnd* go = m_player.GetDlgItem(CVideoPlayDlg::IDC_GOTO_SECTION);
    // The go-to box follows the lesson playing, however it was reached.
    for (void (CVideoPlayDlg::*move)() : { &CVideoPlayDlg::PrevSection, &CVideoPlayDlg::PrevSection }) {
        (m_player.*move)();
        EXPECT_EQ(go->GetWindowText(), std::to_string(m_player.m_nCurSection));
    }
    EXPECT_EQ(m_player.m_nCurSection, 1);
    const int before = FakeMedia::opened;
    for (const char* typed : { "0", "-1", "4" }) {
        go->SetWindowText(typed);
        m_player.GotoSection();
        EXPECT_EQ(FakeMedia::opened, before) << typed;
    }
    go->SetWindowText("2");
    m_player.GotoSection();
    EXPECT_EQ(m_player.m_nCurSection, 2);
    const std::size_t boxes = boxTexts().size();
    go->SetWindowText("ab");
    m_player.GotoSection();
    ASSERT_GT(boxTexts().size(), boxes);
    EXPECT_EQ(boxTexts()[boxes], "请输入一个整数。");
    EXPECT_EQ(m_player.m_nCurSection, 2) << "the previous go-to number is played again";
}

// A lesson ends on its summary card, which lists the questions to practise: the finished message leaves the
// video area in view, and the picture stays on the summary after it until the learner plays again.
TEST_F(VideoPlayerTest, EndOfLessonWithAndWithoutContinuousPlay)
{
    m_player.ShowWindow(SW_SHOW);
    m_player.PlaySection(2);
    media().finish();
    m_host.pump();
    EXPECT_EQ(boxTexts(), std::vector<std::string>({ "文件1.2.mp4播放完毕！" }));
    CRect video;
    m_player.m_pPlayer->GetWindowRect(&video);
    EXPECT_EQ(m_host.messageBoxes().back().keepClear, video);
    EXPECT_EQ(m_lessons[1]->m_nEndPos, 100);
    EXPECT_EQ(media().m_position, 100 * kSecond) << "stopped on the last picture";
    EXPECT_EQ(media().GetState(), MediaBackend::kStopped);
    EXPECT_EQ(m_player.m_bPlaying, 0);
    EXPECT_EQ(timeText(), "已停止 01:40/01:40");
    m_player.Play();
    EXPECT_EQ(media().m_position, 0) << "played again from its start";
    EXPECT_EQ(media().GetState(), MediaBackend::kRunning);

    auto* autoNext = dynamic_cast<CButton*>(m_player.GetDlgItem(CVideoPlayDlg::IDC_AUTONEXT));
    ASSERT_NE(autoNext, nullptr);
    autoNext->SetCheck(1);
    m_player.Play();
    media().finish();
    m_host.pump();
    EXPECT_EQ(m_player.m_nCurSection, 3);
    media().finish();
    m_host.pump();
    EXPECT_EQ(boxTexts().back(), "已到最后一节!") << "no finished message with continuous play";
    EXPECT_EQ(boxTexts().size(), 2u);
}

// On a busy machine the end of a file may be handled before any tick saw its last seconds: the lesson was
// still heard to its end, and its row says so, whether the finished message or the next lesson follows.
TEST_F(VideoPlayerTest, TheEndCompletesALessonWhateverTheLastTickSaw)
{
    openDatabase();
    auto* autoNext = dynamic_cast<CButton*>(m_player.GetDlgItem(CVideoPlayDlg::IDC_AUTONEXT));
    ASSERT_NE(autoNext, nullptr);
    for (const int section : { 1, 2 }) {
        const bool continuous = section == 2;
        autoNext->SetCheck(continuous ? 1 : 0);
        m_player.PlaySection(section);
        tickAt(40);
        CVideo& heard = *m_lessons[std::size_t(section - 1)];
        ASSERT_EQ(heard.m_nStatus, -1);
        media().finish();
        m_host.pump();
        EXPECT_EQ(m_player.m_nCurSection, continuous ? 3 : 1);
        EXPECT_EQ(heard.m_nEndPos, 100) << "continuous: " << continuous;
        EXPECT_EQ(heard.m_nStatus, 1) << "continuous: " << continuous;
        const std::vector<Row> written = rows();
        ASSERT_FALSE(written.empty());
        const auto row = std::find_if(written.rbegin(), written.rend(), [&](const Row& r) { return r.file == heard.m_strFileName; });
        ASSERT_NE(row, written.rend());
        EXPECT_EQ(row->endpos, 100);
        EXPECT_EQ(row->result, 1) << "continuous: " << continuous;
    }
}

// An end the engine tells twice (a drag across the end of the file) is one end: one message, one row.
TEST_F(VideoPlayerTest, AnEndToldTwiceIsOneEnd)
{
    openDatabase();
    m_player.PlaySection(2);
    media().finish();
    media().finish();
    m_host.pump();
    EXPECT_EQ(boxTexts(), std::vector<std::string>({ "文件1.2.mp4播放完毕！" }));
    EXPECT_EQ(rows().size(), 1u);
}

// A lesson heard in part opens where it was left (its start position, recorded with its rows); one heard to its
// end, never heard, or left past the end of its file (a file made shorter since), opens at the start.
TEST_F(VideoPlayerTest, ALessonHeardInPartOpensWhereItWasLeft)
{
    struct Case {
        int status, endPos, opensAt;
    } cases[] = { { -1, 40, 40 }, { -1, 96, 96 }, { -1, 120, 0 }, { 1, 100, 0 }, { 0, 0, 0 } };
    for (const Case& c : cases) {
        CVideo& lesson = *m_lessons[1];
        lesson.m_nStatus = c.status;
        lesson.m_nEndPos = c.endPos;
        m_player.PlaySection(2);
        EXPECT_EQ(media().m_position, c.opensAt * kSecond) << c.status << " " << c.endPos;
        EXPECT_EQ(lesson.m_nStartPos, c.opensAt) << c.status << " " << c.endPos;
    }
}

TEST_F(VideoPlayerTest, MissingUnreadableAndUnsafeFilesAreReported)
{
    openDatabase();
    std::filesystem::remove(m_folder + "/dat/video/1.2.mp4");
    m_player.PlaySection(2);
    ASSERT_EQ(boxTexts().size(), 2u);
    EXPECT_TRUE(boxTexts()[0].ends_with("/dat/video/1.2.mp4 不存在，无法播放！")) << boxTexts()[0];
    EXPECT_EQ(boxTexts()[1], "播放失败，请与技术支持人员联系");

    FakeMedia::refuseFiles = true;
    m_player.PlaySection(3);
    EXPECT_EQ(boxTexts().size(), 3u);
    EXPECT_EQ(boxTexts()[2], "播放失败，请与技术支持人员联系");

    FakeMedia::refuseFiles = false;
    m_lessons[0]->m_strFileName = "../0001.dat";
    m_player.PlaySection(1);
    EXPECT_EQ(boxTexts().size(), 4u);
    EXPECT_EQ(FakeMedia::opened, 0);
    EXPECT_TRUE(rows().empty()) << "no interval was played";
    for (const auto& lesson : m_lessons)
        EXPECT_EQ(lesson->m_nTimeUsed, 0);
}

// The player's timer goes on while the next lesson's file opens: no tick may take the position of a file
// that is not yet (or never) the lesson's for its progress.
TEST_F(VideoPlayerTest, ALessonsProgressIsUntouchedWhileItsFileOpens)
{
    CVideo& completed = *m_lessons[1];
    const Progress saved { 100, 1, 0 };
    for (const bool refused : { true, false }) {
        SCOPED_TRACE(refused ? "refused file" : "loaded file");
        completed.m_nLength = 100;
        completed.m_nEndPos = saved.endPos;
        completed.m_nStatus = saved.status;
        completed.m_bChanged = saved.changed;
        m_player.PlaySection(1);
        tickAt(40);
        std::optional<Progress> whileOpening;
        FakeMedia::whileOpening = [&] {
            for (int tick = 0; tick < 3; ++tick)
                m_host.advance(CVideoPlayDlg::kTimerPeriodMs);
            whileOpening = progressOf(completed);
        };
        FakeMedia::refuseFiles = refused;
        m_player.NextSection();
        FakeMedia::whileOpening = nullptr;
        FakeMedia::refuseFiles = false;
        ASSERT_TRUE(whileOpening.has_value());
        EXPECT_EQ(*whileOpening, saved);
        if (refused) {
            EXPECT_EQ(boxTexts().back(), "播放失败，请与技术支持人员联系");
            EXPECT_EQ(progressOf(completed), saved) << "a refused file leaves the progress as it was";
        }
    }
}

// After "播放失败" the engine holds no file, or still the lesson before's: playing and stopping then is no
// time of the lesson and writes no row for it.
TEST_F(VideoPlayerTest, NoTimeOrRowForALessonWhoseFileNeverLoaded)
{
    openDatabase();
    const std::string failing = m_folder + "/dat/video/1.2.mp4";
    for (const bool missing : { true, false }) {
        SCOPED_TRACE(missing ? "missing file" : "refused file");
        m_player.PlaySection(1);
        g_now += 5;
        tickAt(5);
        if (missing)
            std::filesystem::remove(failing);
        FakeMedia::refuseFiles = !missing;
        m_player.NextSection();
        FakeMedia::refuseFiles = false;
        std::ofstream(failing) << "x";
        ASSERT_EQ(boxTexts().back(), "播放失败，请与技术支持人员联系");

        m_player.Play();
        g_now += 30;
        if (FakeMedia::current)
            tickAt(20);
        m_player.StopAndRecord();
        for (const Row& row : rows())
            EXPECT_NE(row.file, "1.2.mp4");
        EXPECT_EQ(m_lessons[1]->m_nTimeUsed, 0);
        EXPECT_EQ(m_lessons[1]->m_nEndPos, 0) << "the position of another file is not this lesson's";
    }
}

TEST_F(VideoPlayerTest, EnterAndEscLeaveThePageOpen)
{
    m_player.ShowWindow(SW_SHOW);
    m_player.PlaySection(1);
    for (UINT key : { UINT(VK_RETURN), UINT(VK_ESCAPE) }) {
        MSG msg;
        msg.hwnd = m_player.GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        m_player.PreTranslateMessage(&msg);
    }
    EXPECT_TRUE(m_player.IsWindowVisible());
    EXPECT_TRUE(IsWindow(m_player.GetSafeHwnd()));
}


// The watch that tells the Qt engine's player a running file has shown nothing new for a while.
TEST(PlaybackStallWatch, ReportsProgressThatStandsStillOnceEachPatience)
{
    constexpr std::int64_t patience = PlaybackStallWatch::kPatienceMs;
    struct Tick {
        std::int64_t nowMs;
        std::uint64_t progress;
        bool stalled;
    } ticks[] = {
        { 500, 1, false },                     // pictures come
        { 500 + patience - 1, 1, false },      // not yet long enough
        { 500 + patience, 1, true },           // stood still: nudge
        { 500 + patience + 500, 1, false },    // the wait starts again after a nudge
        { 500 + 2 * patience, 1, true },       // a nudge that did not help is reported again
        { 500 + 2 * patience + 100, 2, false },// a picture came
        { 500 + 3 * patience, 2, false },      // measured from that picture, not from the nudge
    };
    PlaybackStallWatch watch;
    watch.restart(0, 0);
    for (const Tick& tick : ticks)
        EXPECT_EQ(watch.stalled(tick.nowMs, tick.progress), tick.stalled) << "at " << tick.nowMs << " ms";
}

TEST(PlaybackStallWatch, ARestartBeginsTheWaitAgain)
{
    PlaybackStallWatch watch;
    watch.restart(0, 7);
    watch.restart(10'000, 7);  // paused for ten seconds, then played again
    EXPECT_FALSE(watch.stalled(10'000 + PlaybackStallWatch::kPatienceMs - 1, 7));
    EXPECT_TRUE(watch.stalled(10'000 + PlaybackStallWatch::kPatienceMs, 7));
}

}  // namespace
