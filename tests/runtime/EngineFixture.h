#pragma once
// A question played on a test host: a temporary application folder with the record database, a stage
// window that hosts the frames and counts the finish messages, and a test question class registered under
// a number of its own. The archive is built in the test from a frame script and frame images.
#include "ArchiveFixture.h"
#include "ArchiveWriter.h"
#include "CWnd.h"
#include "Database.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameMgr.h"
#include "Gbk.h"
#include "Globals.h"
#include "Paths.h"
#include "QuestionFactory.h"
#include "StudioApp.h"
#include "TM.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The player's stand-in: hosts the frame windows and counts WM_EXERPLAY.
class StageWnd : public CWnd {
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

// A question class whose frame set-up the test decides.
class CTestQuestion : public CFrameMgr {
public:
    static inline std::function<void(CTestQuestion&, int)> s_setup;
    std::vector<int> m_setups;

    void SetupFrame(int nFrame) override
    {
        m_setups.push_back(nFrame);
        if (s_setup)
            s_setup(*this, nFrame);
    }
};

inline CFrameInfo& frameInfo(CFrameMgr& question, int n)
{
    return *question.m_arFrames.at(std::size_t(n - 1));
}

inline CFrame& frameWindow(CFrameMgr& question, int n)
{
    return *frameInfo(question, n).m_pFrame;
}

class EngineTest : public ::testing::Test {
protected:
    static constexpr int kNumber = 3001;

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelorin-engine-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(m_folder + "/" + g_strSkin);
        std::filesystem::create_directories(m_folder + "/dat/tmdb");
        m_savedAppPath = g_strAppPath;
        g_strAppPath = m_folder;
        m_savedSession = theApp.m_strSessionID;
        theApp.m_strSessionID = "vyq20240102-030405";
        m_savedExtractBox = CExtractFiles::s_pfnMessageBox;
        CExtractFiles::s_pfnMessageBox = [](const std::string& text) { recordedMessages().push_back(text); };
        CQuestionFactory::Unregister(kNumber);
        CQuestionFactory::Register(kNumber, [] { return static_cast<CFrameMgr*>(new CTestQuestion); });
        CTestQuestion::s_setup = nullptr;
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 602), nullptr, 0);
    }

    void TearDown() override
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        m_stage.DestroyWindow();
        CQuestionFactory::Unregister(kNumber);
        CTestQuestion::s_setup = nullptr;
        if (g_pConnection)
            g_pConnection->close();
        g_pConnection.reset();
        for (CTM* record : g_arrTM)
            delete record;
        g_arrTM.clear();
        CExtractFiles::s_pfnMessageBox = m_savedExtractBox;
        theApp.m_strSessionID = m_savedSession;
        g_strAppPath = m_savedAppPath;
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    // The frame script: INI lines under [Course], written GBK with CR LF as the archive holds them.
    static std::string courseIni(const std::vector<std::string>& lines)
    {
        std::string text = "[Course]\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        return gbk::fromUtf8(text);
    }

    // An archive for kNumber with the script and one image of m_imageSize per name.
    void writeArchive(const std::vector<std::string>& script, const std::vector<std::string>& images,
                      const std::string& slide = {})
    {
        CArchiveWriter archive;
        archive.AddFile("course.ini", courseIni(script));
        for (const std::string& name : images)
            archive.AddFile(name, imageBytes(qRgb(200, 200, 200), m_imageSize.width(), m_imageSize.height()));
        if (!slide.empty())
            archive.AddFile("slide.scr", slide);
        ASSERT_TRUE(archive.WriteFile(m_folder + "/dat/tmdb/" + std::to_string(kNumber) + ".dat"));
    }

    // A script of n frames f1.jpg ... with the given extra lines, and its archive.
    void writeFrames(int n, std::vector<std::string> extra = {})
    {
        std::vector<std::string> images;
        for (int j = 1; j <= n; ++j) {
            extra.push_back("backG_" + std::to_string(j) + "=f" + std::to_string(j) + ".jpg");
            images.push_back("f" + std::to_string(j) + ".jpg");
        }
        writeArchive(extra, images);
    }

    CTM& addRecord()
    {
        auto* record = new CTM;
        record->m_nTmID = kNumber;
        record->m_nKmID = 32;
        g_arrTM.push_back(record);
        return *record;
    }

    CTestQuestion& create()
    {
        CFrameMgr* question = CreateQuestion(&m_stage, 0, 2, 1, kNumber);
        EXPECT_NE(question, nullptr);
        return static_cast<CTestQuestion&>(*question);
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

    std::int64_t countRows(const std::string& sql)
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
    QSize m_imageSize { 1024, 600 };  // of every frame image the archive gets
    StageWnd m_stage;
    std::string m_folder;

private:
    std::string m_savedAppPath;
    std::string m_savedSession;
    CExtractFiles::PFN_MESSAGEBOX m_savedExtractBox { nullptr };
};
