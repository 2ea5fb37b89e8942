#pragma once
// A question played on a test host: a temporary application folder with the record database, a stage
// window that hosts the frames and counts the finish messages, and a test question class registered under
// a number of its own. The archive is built in the test from a frame script and frame images.
#include "ArchiveFixture.h"
#include "ArchiveWriter.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameMgr.h"
#include "Gbk.h"
#include "QuestionFactory.h"
#include "support/StageFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A question class whose frame set-up the test decides.
class CTestQuestion : public CFrameMgr {
public:
    static inline std::function<void(CTestQuestion&, int)> s_setup;
    std::vector<int> m_setups;
    std::vector<CRect> m_judged;  // frame client coordinates of the current frame

    std::vector<CRect> ForwardPlaces() const override
    {
        std::vector<CRect> places = m_judged;
        if (m_nCurFrame < 1 || m_nCurFrame > int(m_arFrames.size()))
            return {};
        for (CRect& place : places)
            m_arFrames[std::size_t(m_nCurFrame - 1)]->m_pFrame->ClientToScreen(&place);
        return places;
    }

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

class EngineTest : public testsupport::StageFixture {
protected:
    static constexpr int kNumber = 3001;

    void SetUp() override
    {
        setUpFolder("pelorin-engine", [](const std::string& text) { recordedMessages().push_back(text); });
        CQuestionFactory::Unregister(kNumber);
        CQuestionFactory::Register(kNumber, [] { return static_cast<CFrameMgr*>(new CTestQuestion); });
        CTestQuestion::s_setup = nullptr;
        createStage();
    }

    void TearDown() override
    {
        closeQuestion();
        CQuestionFactory::Unregister(kNumber);
        CTestQuestion::s_setup = nullptr;
        restoreGlobals();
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

    QSize m_imageSize { 1024, 600 };  // of every frame image the archive gets
};
