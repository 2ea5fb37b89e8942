// Real playback through Qt Multimedia of the lessons the course build films, on the sample course's catalogue:
// a lesson opens at the length of its file, a seek to its middle shows a demonstration, played to its end it
// is recorded completed and the lesson list and the progress page say so; left in the middle it goes on from
// there next time; with continuous play the next lesson follows.
#include "GlobalsCatalogue.h"
#include "KM.h"
#include "MessageBox.h"
#include "StatisticsPages.h"
#include "Video.h"
#include "VideoDlg.h"
#include "VideoPlayDlg.h"
#include "CButton.h"
#include "Zhangjie.h"
#include "support/Patience.h"
#include "support/StageFixture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the player dialog on two lesson files copied into the test's own folder and checks the
// lesson objects, message boxes and HTML pages that result. SetUp loads the catalogue, puts
// pointers to its lessons into the player's playlist and installs a responder that answers each
// box and logs its text. Two clocks matter: the engine plays in real time, while the player's
// timer moves only when the test advances m_host, so waiting goes through playUntil, which drives
// both. The player writes position and status into the same CVideo objects that the list and
// progress pages read later.
class VideoPlaybackTest : public testsupport::StageFixture {
protected:
    void SetUp() override
    {
        setUpFolder("pelorin-playback", nullptr);
        const std::filesystem::path built(PELORIN_BUILD_DIR);
        if (!std::filesystem::exists(built / "dat/video" / kSilent))
            GTEST_SKIP() << "the course build made no lessons: ffmpeg is missing (scripts/setup installs it)";
        // The catalogue file must be in place before LoadKMFromXML below, which fills g_arrKM; the
        // playlist is then picked from the lessons it loaded.
        std::filesystem::copy_file(built / "dat/tmdb/0000.dat", m_folder + "/dat/tmdb/0000.dat");
        std::filesystem::create_directories(m_folder + "/dat/video");
        for (const char* name : { kWithSound, kSilent })
            std::filesystem::copy_file(built / "dat/video" / name, m_folder + "/dat/video/" + name);
        Globals::LoadKMFromXML();
        ASSERT_EQ(g_arrKM.size(), 1u);
        m_subject = g_arrKM[0];
        // The outer loop runs over the names, so the playlist order is fixed whatever the
        // catalogue's order: section 1 has sound, section 2 is silent.
        for (const char* name : { kWithSound, kSilent })
            for (CVideo* lesson : m_subject->m_arVideos)
                if (lesson->m_strFileName == name)
                    m_player.m_arPlayList.push_back(lesson);
        ASSERT_EQ(m_player.m_arPlayList.size(), 2u);
        // While a box is open the player's timer goes on, as it does behind a real modal box.
        m_previousResponder = setMessageBoxResponder([this](const MessageBoxRequest& box) {
            m_boxes.push_back(box.text);
            for (int tick = 0; tick < 3; ++tick)
                m_host.advance(CVideoPlayDlg::kTimerPeriodMs);
            // Read after the three ticks, so a tick that overwrote the end position during the box
            // would show up here; -1 means the player had no lesson.
            m_endPosWhileBoxOpen = m_player.m_pVideo ? m_player.m_pVideo->m_nEndPos : -1;
            return IDOK;
        });
        createStage();
        ASSERT_TRUE(m_player.Create(CVideoPlayDlg::IDD, &m_stage));
        m_player.ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        // The responder captures this fixture, so it is replaced before the fixture goes away. The
        // player is closed before FreeCatalogue because its playlist holds bare pointers to the
        // catalogue's lessons.
        setMessageBoxResponder(m_previousResponder);
        m_player.DestroyWindow();
        m_player.CloseInterfaces();
        closeQuestion();
        FreeCatalogue();
        restoreGlobals();
    }

    // Sections count from 1, as in PlaySection; 0 would wrap to a huge index.
    CVideo& lesson(int section) { return *m_player.m_arPlayList[std::size_t(section - 1)]; }

    // Real time passes for the engine; the player's 100 ms timer runs on the test clock alongside.
    bool playUntil(const std::function<bool()>& done)
    {
        // The condition is tested before the time limit, so one that already holds returns true
        // without waiting. It runs again on every round, and a caller may rely on its side
        // effects.
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > testsupport::kPatienceMs)
                return false;
            QTest::qWait(50);
            m_host.advance(CVideoPlayDlg::kTimerPeriodMs);
        }
        return true;
    }

    void seekTo(int percent)
    {
        // SetPos moves only the thumb; the WM_HSCROLL message is what makes the player seek.
        // Positions are percentages of the length: 50 in a 600 s lesson means 300 s.
        m_player.m_sliderPos.SetPos(percent);
        m_player.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, percent), LPARAM(m_player.m_sliderPos.GetSafeHwnd()));
    }

    // The picture in the player's video area, small and grey.
    QImage picture() const
    {
        QWidget* area = m_player.m_pPlayer->clientWidget();
        return area->grab().toImage().scaled(200, 150).convertToFormat(QImage::Format_Grayscale8);
    }

    // Counts pixels whose grey differs by more than 32: 100 against 132 does not count, 100
    // against 133 does. Both images must have the same size; picture() gives 200 by 150, so the
    // tests' limit of 1000 is about 3% of 30,000 pixels.
    static int pixelsChanged(const QImage& a, const QImage& b)
    {
        int changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                changed += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 32 ? 1 : 0;
        return changed;
    }

    static constexpr const char* kWithSound = "ppt07.1.2.mp4";
    static constexpr const char* kSilent = "ppt07.1.3.mp4";

    CKM* m_subject { nullptr };
    CVideoPlayDlg m_player;
    MessageBoxResponder m_previousResponder;
    std::vector<std::string> m_boxes;
    int m_endPosWhileBoxOpen { -1 };
};

TEST_F(VideoPlaybackTest, LessonsPlayToTheirEndAndTheListAndTheProgressPageSaySo)
{
    struct Case {
        int section;
        const char* name;
    } cases[] = { { 1, "with sound" }, { 2, "without sound" } };
    for (const Case& c : cases) {
        CVideo& played = lesson(c.section);
        // Copied before playing, because opening a file replaces m_nLength with the real duration.
        const int catalogued = played.m_nLength;
        const std::size_t boxes = m_boxes.size();
        m_player.PlaySection(c.section);
        ASSERT_EQ(m_boxes.size(), boxes) << c.name << ": " << m_boxes.back();
        EXPECT_EQ(played.m_nLength, catalogued) << c.name << ": the catalogue gives the file's length";
        EXPECT_EQ(m_player.m_nState, 2) << c.name;

        // The title card shows first; the middle shows a demonstration on the program's screens.
        const QImage black = picture();
        QImage title;
        // The lambda stores each grab in title, so the first picture that differs enough from the
        // opening one is kept for the comparisons below.
        EXPECT_TRUE(playUntil([&] { return pixelsChanged(title = picture(), black) > 1000; })) << c.name << ": a picture shows";
        seekTo(50);
        // Both must hold in the same round: a changed picture and a recorded position near the
        // middle. The second of slack allows for rounding: a 61 s lesson needs 29.
        EXPECT_TRUE(playUntil([&] { return pixelsChanged(picture(), title) > 1000 && played.m_nEndPos >= catalogued / 2 - 1; }))
            << c.name << ": the middle is no title card";
        EXPECT_EQ(played.m_nStatus, -1) << c.name;

        // Close to the end, then the end of the file arrives as the player's event.
        seekTo(99);
        EXPECT_TRUE(playUntil([&] { return m_boxes.size() > boxes; })) << c.name << ": the end is reported";
        // Stops here if no box came, since back() below would read an empty list or the previous
        // case's message.
        ASSERT_GT(m_boxes.size(), boxes);
        EXPECT_EQ(m_boxes.back(), "文件" + played.m_strFileName + "播放完毕！");
        EXPECT_EQ(played.m_nEndPos, catalogued) << c.name;
        EXPECT_EQ(m_endPosWhileBoxOpen, catalogued) << c.name << ": the end position stays while the box is open";
        EXPECT_EQ(played.m_nStatus, 1) << c.name;
        // After the message the summary card stays: the film does not go back to its title card.
        const QImage last = picture();
        // Real time and then a timer tick pass, so a late rewind from either the engine or the
        // player would show in the next grab.
        QTest::qWait(500);
        m_host.advance(CVideoPlayDlg::kTimerPeriodMs);
        EXPECT_GT(pixelsChanged(picture(), title), 1000) << c.name << ": the summary card stays";
        EXPECT_LT(pixelsChanged(picture(), last), 1000) << c.name;
    }

    const std::string list = CVideoDlg::ListPage(m_subject, 1, false);
    for (int section : { 1, 2 }) {
        const CVideo& done = lesson(section);
        const std::string length = CVideoDlg::LengthText(done.m_nLength);
        const std::vector<CVideo*> rows = CVideoDlg::ListedLessons(m_subject, 1);
        // The one-based row is found by the lesson's address, as the page may list lessons in
        // another order than the playlist.
        const auto row = std::find(rows.begin(), rows.end(), &done) - rows.begin() + 1;
        // Icon, row number and label are matched as one run of text, so another row's icon cannot
        // satisfy the check.
        EXPECT_NE(list.find("img_r.png\" alt=\"内容全部学习完成\" /></td><td align=\"center\" width=\"40\">" + std::to_string(row)
                            + "</td><td align=\"center\" width=\"64\">" + CVideoDlg::LessonLabel(done.m_strFileName)),
                  std::string::npos)
            << done.m_strFileName;
        EXPECT_NE(list.find(length + "</td><td align=\"center\" width=\"64\">" + length + "</td></tr>"), std::string::npos)
            << done.m_strFileName << ": heard to its end";
    }
    const std::string progress = statistics::ProgressPage(m_subject, true);
    // Seconds are added before formatting, so rounding happens once, on the total.
    const std::string heard = statistics::HoursMinutesText(lesson(1).m_nLength + lesson(2).m_nLength);
    EXPECT_NE(progress.find("<td width=\"150\">2/" + heard + "</td>"), std::string::npos)
        << "chapter 1: two lessons heard, " << heard;
}

TEST_F(VideoPlaybackTest, ALessonLeftInTheMiddleGoesOnFromThereNextTime)
{
    CVideo& played = lesson(1);
    m_player.PlaySection(1);
    seekTo(50);
    ASSERT_TRUE(playUntil([&] { return played.m_nEndPos >= played.m_nLength / 2; }));
    m_player.StopAndRecord();
    m_player.OnReturn();
    const int left = played.m_nEndPos;
    EXPECT_EQ(played.m_nStatus, -1);
    // A lesson counts as complete from three seconds before its end (97 of 100 s) and would then
    // reopen at the start, so the stop must fall earlier.
    EXPECT_LT(left, played.m_nLength - 3);

    m_player.PlaySection(1);
    EXPECT_EQ(played.m_nStartPos, left);
    std::int64_t position = 0;
    ASSERT_TRUE(m_player.m_pMedia && m_player.m_pMedia->GetPosition(position));
    // The engine's position is in finer units; dividing gives whole seconds, comparable with left.
    EXPECT_GE(position / CVideoPlayDlg::kUnitsPerSecond, left);
    EXPECT_TRUE(playUntil([&] { return played.m_nEndPos > left; })) << "it plays on from there";
    EXPECT_EQ(played.m_nStatus, -1);
}

TEST_F(VideoPlaybackTest, ContinuousPlayMovesOnToTheNextLesson)
{
    auto* autoNext = dynamic_cast<CButton*>(m_player.GetDlgItem(CVideoPlayDlg::IDC_AUTONEXT));
    ASSERT_NE(autoNext, nullptr);
    autoNext->SetCheck(1);
    m_player.PlaySection(1);
    seekTo(99);
    EXPECT_TRUE(playUntil([&] { return m_player.m_nCurSection == 2; }));
    // An empty list also rules out a failure message from opening the second file.
    EXPECT_TRUE(m_boxes.empty()) << "no finished message with continuous play";
    // Checked after the move to section 2, so it also shows that the next lesson's ticks did not
    // overwrite the first one's end.
    EXPECT_EQ(lesson(1).m_nEndPos, lesson(1).m_nLength);
    EXPECT_EQ(lesson(1).m_nStatus, 1);
    EXPECT_EQ(m_player.m_pVideo, &lesson(2));
    EXPECT_TRUE(playUntil([&] { return lesson(2).m_nEndPos >= 1; })) << "the next lesson plays";
}

}  // namespace
