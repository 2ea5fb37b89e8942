#pragma once
// A question played on a test host the way the exercise player plays it: a temporary application folder
// with the record database and the catalogue record, the question's archive from the course build, and a
// stage window that hosts the frames and counts the finish messages.
#include "CWnd.h"
#include "Database.h"
#include "ExtractFiles.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HelpLine.h"
#include "Input.h"
#include "Paths.h"
#include "QuestionFactory.h"
#include "StudioApp.h"
#include "TM.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// The player's stand-in: hosts the frame windows and counts WM_EXERPLAY.
class QuestionStage : public CWnd {
public:
    int m_nFinished { 0 };

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_EXERPLAY)
            ++m_nFinished;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class QuestionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelorin-question-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(m_folder + "/" + g_strSkin);
        std::filesystem::create_directories(m_folder + "/dat/tmdb");
        m_savedAppPath = g_strAppPath;
        g_strAppPath = m_folder;
        m_savedSession = theApp.m_strSessionID;
        theApp.m_strSessionID = "vyq20240102-030405";
        m_savedUser = theApp.m_strUserID;
        theApp.m_strUserID = "learner";
        m_savedExtractBox = CExtractFiles::s_pfnMessageBox;
        CExtractFiles::s_pfnMessageBox = [](const std::string& text) { ADD_FAILURE() << "archive: " << text; };
        // The players' wiring: the dispatcher runs the current question's key hook once per key press.
        setQuestionKeyHook([](UINT vk) { CFrameMgr::DispatchKeyHook(vk); });
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 602), nullptr, 0);
        openDatabase();
    }

    void TearDown() override
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        m_stage.DestroyWindow();
        setQuestionKeyHook({});
        if (g_pConnection)
            g_pConnection->close();
        g_pConnection.reset();
        for (CTM* record : g_arrTM)
            delete record;
        g_arrTM.clear();
        CExtractFiles::s_pfnMessageBox = m_savedExtractBox;
        theApp.m_strUserID = m_savedUser;
        theApp.m_strSessionID = m_savedSession;
        g_strAppPath = m_savedAppPath;
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    // The archive the course build made for `number`; false when it made none.
    bool installBuiltArchive(int number)
    {
        const std::string name = "dat/tmdb/" + std::to_string(number) + ".dat";
        std::error_code ec;
        std::filesystem::copy_file(std::string(PELORIN_BUILD_DIR) + "/" + name, m_folder + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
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

    // A point of the current frame's client area on the screen.
    static CPoint onScreen(CPoint client)
    {
        if (g_pCurFrame)
            g_pCurFrame->ClientToScreen(&client);
        return client;
    }

    std::int64_t countRows(const std::string& sql) const
    {
        auto connection = db::Connection::open(m_folder + "/oprecord.mdb");
        db::Recordset rows;
        if (!connection || !rows.open(*connection, sql))
            return -1;
        return rows.getInt("n");
    }

    std::string read(const std::string& relative) const
    {
        std::string bytes;
        paths::readWholeFile(m_folder + "/" + relative, bytes);
        return bytes;
    }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : m_host.messageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    testsupport::TestHost m_host { 1280, 800 };
    testsupport::UiDriver m_ui { m_host };
    QuestionStage m_stage;
    std::string m_folder;

private:
    void openDatabase()
    {
        std::string schema;
        ASSERT_TRUE(paths::readWholeFile(std::string(PELORIN_SOURCE_DIR) + "/resources/schema.sql", schema));
        std::string error;
        ASSERT_TRUE(db::createDatabase(m_folder + "/dat/tmdb/0001.dat", schema, &error)) << error;
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);
    }

    std::string m_savedAppPath;
    std::string m_savedSession;
    std::string m_savedUser;
    CExtractFiles::PFN_MESSAGEBOX m_savedExtractBox { nullptr };
};
