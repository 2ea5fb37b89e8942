#pragma once
// A test host with a question current and a full-screen stage to lay panels, buttons, controls and
// overlays on. Windows made while the question is current are deleted with it at the end of the test.
// The question's key hook runs from the input dispatcher, once per key press, as in the program.
#include "CWnd.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The plain colours the tests paint backgrounds and images with.
inline constexpr QRgb kGrey = qRgb(200, 200, 200);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kGreen = qRgb(0, 160, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);

// What the slots and handlers of a test report, in order.
inline std::vector<std::string>& recordedEvents()
{
    static std::vector<std::string> log;
    return log;
}

class QuestionWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        recordedEvents().clear();
        ::setQuestionKeyHook([](UINT vk) { CFrameMgr::DispatchKeyHook(vk); });
        g_pCurTM = new CFrameMgr;
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 768), nullptr, 0);
        // Every test starts with the pointer in a corner, so its first move is a move wherever it goes.
        m_ui.moveTo({1020, 764});
    }

    void TearDown() override
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        m_stage.DestroyWindow();
        ::setQuestionKeyHook({});
    }

    static QImage solid(int width, int height, QRgb colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    QRgb pixelAt(CPoint screen)
    {
        return m_host.host().grabScreen(CRect(screen.x, screen.y, screen.x + 1, screen.y + 1)).pixel(0, 0) | 0xFF000000u;
    }

    bool registered(const CWnd* window) const
    {
        for (const CWnd* w : g_pCurTM->m_arWindows)
            if (w == window)
                return true;
        return false;
    }

    testsupport::TestHost m_host { 1024, 768 };
    testsupport::UiDriver m_ui { m_host };
    CWnd m_stage;
};
