// Real playback through Qt Multimedia on lessons the course build made: the position advances with the
// picture and sound running, the duration replaces the catalogue's length, and the end of the file reaches
// the player as its end-of-lesson event.
#include "Video.h"
#include "VideoPlayDlg.h"
#include "MessageBox.h"
#include "support/Patience.h"
#include "support/StageFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

class VideoPlaybackTest : public testsupport::StageFixture {
protected:
    void SetUp() override
    {
        setUpFolder("pelorin-playback", nullptr);
        const std::filesystem::path made = std::filesystem::path(PELORIN_BUILD_DIR) / "dat/video";
        if (!std::filesystem::exists(made / "ppt07.1.3.mp4"))
            GTEST_SKIP() << "the course build made no lessons: ffmpeg is missing (scripts/setup installs it)";
        std::filesystem::copy(made, m_folder + "/dat/video");
        for (const char* name : { "ppt07.1.2.mp4", "ppt07.1.3.mp4" }) {
            auto lesson = std::make_unique<CVideo>();
            lesson->m_strFileName = name;
            lesson->m_nLength = 300;
            m_lessons.push_back(std::move(lesson));
        }
        // While a box is open the player's timer goes on, as it does behind a real modal box.
        m_previousResponder = setMessageBoxResponder([this](const MessageBoxRequest& box) {
            m_boxes.push_back(box.text);
            for (int tick = 0; tick < 3; ++tick)
                m_host.advance(CVideoPlayDlg::kTimerPeriodMs);
            m_endPosWhileBoxOpen = m_player.m_pVideo ? m_player.m_pVideo->m_nEndPos : -1;
            return IDOK;
        });
        createStage();
        ASSERT_TRUE(m_player.Create(CVideoPlayDlg::IDD, &m_stage));
        m_player.ShowWindow(SW_SHOW);
        for (auto& lesson : m_lessons)
            m_player.m_arPlayList.push_back(lesson.get());
    }

    void TearDown() override
    {
        setMessageBoxResponder(m_previousResponder);
        m_player.DestroyWindow();
        m_player.CloseInterfaces();
        closeQuestion();
        restoreGlobals();
    }

    // Real time passes for the engine; the player's 100 ms timer runs on the test clock alongside.
    bool playUntil(const std::function<bool()>& done, int timeoutMs = testsupport::kPatienceMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(50);
            m_host.advance(CVideoPlayDlg::kTimerPeriodMs);
        }
        return true;
    }

    std::vector<std::unique_ptr<CVideo>> m_lessons;
    CVideoPlayDlg m_player;
    MessageBoxResponder m_previousResponder;
    std::vector<std::string> m_boxes;
    int m_endPosWhileBoxOpen { -1 };
};

TEST_F(VideoPlaybackTest, LessonsPlayToTheirEnd)
{
    struct Case {
        int section;
        int seconds;  // as the course build made them
        const char* name;
    } cases[] = { { 1, 6, "with sound" }, { 2, 5, "without sound" } };
    for (const Case& c : cases) {
        const std::size_t boxes = m_boxes.size();
        m_player.PlaySection(c.section);
        CVideo& lesson = *m_lessons[std::size_t(c.section - 1)];
        ASSERT_EQ(m_boxes.size(), boxes) << c.name << ": " << m_boxes.back();
        EXPECT_EQ(lesson.m_nLength, c.seconds) << c.name;
        EXPECT_EQ(m_player.m_nState, 2) << c.name;
        EXPECT_TRUE(playUntil([&] { return lesson.m_nEndPos >= 1; })) << c.name << ": the position advances";
        EXPECT_EQ(lesson.m_nStatus, -1) << c.name;

        // Close to the end, then the end of the file arrives as the player's event.
        m_player.m_sliderPos.SetPos(90);
        m_player.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 90), LPARAM(m_player.m_sliderPos.GetSafeHwnd()));
        EXPECT_TRUE(playUntil([&] { return m_boxes.size() > boxes; })) << c.name << ": the end is reported";
        ASSERT_GT(m_boxes.size(), boxes);
        EXPECT_EQ(m_boxes.back(), "文件" + lesson.m_strFileName + "播放完毕！");
        EXPECT_EQ(lesson.m_nEndPos, c.seconds);
        EXPECT_EQ(m_endPosWhileBoxOpen, c.seconds) << c.name << ": the end position stays while the box is open";
        EXPECT_EQ(lesson.m_nStatus, 1) << c.name;
    }
}

}  // namespace
