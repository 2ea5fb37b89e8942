#pragma once
// What the question fixtures share: a temporary application folder (skin and archive folders) that the
// globals point at, a stage window that hosts the frames and counts the finish messages, the record
// database on request, and the clean-up of every global a played question leaves behind.
// Header only: the library it sits in links the platform layer alone, the binaries that use it the rest.
#include "CWnd.h"
#include "Database.h"
#include "ExtractFiles.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "Paths.h"
#include "TM.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The player's stand-in: hosts the frame windows and counts WM_EXERPLAY.
class FinishCountingStage : public CWnd {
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

class StageFixture : public ::testing::Test {
protected:
    // A fresh application folder named after `prefix` for the globals, with the archive message box
    // handed to `onArchiveMessage` (restored at tear-down).
    void setUpFolder(const std::string& prefix, CExtractFiles::PFN_MESSAGEBOX onArchiveMessage)
    {
        m_temp.emplace(prefix);
        m_folder = m_temp->path();
        std::filesystem::create_directories(m_folder + "/" + g_strSkin);
        std::filesystem::create_directories(m_folder + "/dat/tmdb");
        m_savedAppPath = g_strAppPath;
        g_strAppPath = m_folder;
        m_savedSession = g_strSessionID;
        g_strSessionID = "vyq20240102-030405";
        m_savedUser = g_strUserID;
        m_savedExtractBox = CExtractFiles::s_pfnMessageBox;
        CExtractFiles::s_pfnMessageBox = onArchiveMessage;
    }

    void createStage()
    {
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 602), nullptr, 0);
    }

    // First half of the tear-down: the question being played and its stage.
    void closeQuestion()
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        m_stage.DestroyWindow();
    }

    // Second half: the database, the records and the globals, then the folder.
    void restoreGlobals()
    {
        if (g_pConnection)
            g_pConnection->close();
        g_pConnection.reset();
        for (CTM* record : g_arrTM)
            delete record;
        g_arrTM.clear();
        CExtractFiles::s_pfnMessageBox = m_savedExtractBox;
        g_strUserID = m_savedUser;
        g_strSessionID = m_savedSession;
        g_strAppPath = m_savedAppPath;
        m_temp.reset();
    }

    void openDatabase()
    {
        std::string schema;
        ASSERT_TRUE(paths::readWholeFile(std::string(PELORIN_SOURCE_DIR) + "/resources/schema.sql", schema));
        std::string error;
        ASSERT_TRUE(db::createDatabase(m_folder + "/dat/tmdb/0001.dat", schema, &error)) << error;
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);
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

    TestHost m_host { 1280, 800 };
    FinishCountingStage m_stage;
    std::string m_folder;

private:
    std::optional<TempFolder> m_temp;
    std::string m_savedAppPath;
    std::string m_savedSession;
    std::string m_savedUser;
    CExtractFiles::PFN_MESSAGEBOX m_savedExtractBox { nullptr };
};

}  // namespace testsupport
