#pragma once
// A question played on a test host the way the exercise player plays it: a temporary application folder
// with the record database and the catalogue record, the question's archive from the course build, and a
// stage window that hosts the frames and counts the finish messages.
#include "CommonArchives.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "Globals.h"
#include "HelpLine.h"
#include "Input.h"
#include "KM.h"
#include "QuestionFactory.h"
#include "support/CourseSharedStore.h"
#include "support/QtInput.h"
#include "support/StageFixture.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// The number of every question class that is registered.
inline std::vector<int> registeredQuestions()
{
    std::vector<int> numbers;
    for (int n = 3001; n <= 3461; ++n)
        if (CQuestionFactory::IsQuestionNumber(n) && CQuestionFactory::Find(n))
            numbers.push_back(n);
    return numbers;
}

class QuestionTest : public testsupport::StageFixture {
protected:
    void SetUp() override
    {
        setUpFolder("pelorin-question",
                    [](const std::string& text) { ADD_FAILURE() << "archive: " << text; });
        g_strUserID = "learner";
        // The players' wiring: the dispatcher runs the current question's key hook once per key press.
        setQuestionKeyHook([](UINT vk) { CFrameMgr::DispatchKeyHook(vk); });
        createStage();
        openDatabase();
        m_savedSubject = g_pCurKM;
        g_pCurKM = &courseStore();
    }

    void TearDown() override
    {
        closeQuestion();
        courseStore().FreeDecodedImages();
        g_pCurKM = m_savedSubject;
        setQuestionKeyHook({});
        restoreGlobals();
    }

    // The archive the course build made for `number`, with the twin of its pictures for dense screens where it
    // drew one; false when it made none.
    bool installBuiltArchive(int number)
    {
        const std::string name = "dat/tmdb/" + std::to_string(number) + ".dat";
        std::error_code ec;
        std::filesystem::copy_file(std::string(PELORIN_BUILD_DIR) + "/" + name, m_folder + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        const std::string twin = "dat/2x/tmdb/" + std::to_string(number) + ".dat";
        std::error_code noTwin;
        std::filesystem::remove(m_folder + "/" + twin, noTwin);
        if (std::filesystem::exists(std::string(PELORIN_BUILD_DIR) + "/" + twin, noTwin)) {
            std::filesystem::create_directories(m_folder + "/dat/2x/tmdb", noTwin);
            std::filesystem::copy_file(std::string(PELORIN_BUILD_DIR) + "/" + twin, m_folder + "/" + twin, noTwin);
        }
        return !ec;
    }

    CTM& addRecord(int number)
    {
        auto* record = new CTM;
        record->m_nTmID = number;
        record->m_nKmID = 1;
        g_arrTM.push_back(record);
        return *record;
    }

    // The question as the player starts it: created, then frame 1.
    CFrameMgr& start(int number, bool demo = false)
    {
        CFrameMgr* question = CreateQuestion(&m_stage, 0, 2, 1, number);
        EXPECT_NE(question, nullptr) << number;
        if (!question)
            throw std::runtime_error("no question " + std::to_string(number));
        question->m_tStart = 1700000000;
        question->m_bDemo = demo ? 1 : 0;
        question->FirstFrame();
        return *question;
    }

    // The built question `number` on frame `frame`, any question before it closed, set up as its first display
    // does.
    CFrameMgr& startBuilt(int number, int frame = 1)
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        EXPECT_TRUE(installBuiltArchive(number)) << number;
        addRecord(number);
        CFrameMgr& question = start(number);
        if (frame != 1)
            question.ShowFrame(frame);
        return question;
    }

    // A point of the current frame's client area on the screen.
    static CPoint onScreen(CPoint client)
    {
        if (g_pCurFrame)
            g_pCurFrame->ClientToScreen(&client);
        return client;
    }

    // The current frame as the learner sees it: its picture and the windows the question lays over it.
    static QImage frameAsSeen()
    {
        return g_pCurFrame ? g_pCurFrame->clientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }

    // A left click at a point of the frame, through the window system's entry.
    void clickOnFrame(CPoint client)
    {
        const CPoint at = onScreen(client);
        testsupport::qtinput::press(at, MouseButton::Left);
        testsupport::qtinput::release(at, MouseButton::Left);
        m_host.pump();
    }

    static CKM& courseStore() { return testsupport::courseSharedStore(); }

    testsupport::UiDriver m_ui { m_host };
    CKM* m_savedSubject { nullptr };
};
