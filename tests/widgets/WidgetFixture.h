#pragma once
// A question current, a subject whose shared image store holds a plain picture of the right size for every
// widget picture, and a 1024 x 600 frame on a stage that does not stand at the screen origin, so that
// every placement is checked against the frame, not against the screen.
#include "BkDialog.h"
#include "ButtonST.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "KM.h"
#include "Pictures.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The live object a test's getter yields.
template <class T>
struct Live {
    static inline T* object = nullptr;
    static T* get() { return object; }
};

// Every picture is one colour made from its name, so a test reads which picture a button shows.
inline QRgb pictureColour(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= std::uint8_t(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        hash *= 16777619u;
    }
    std::uint32_t rgb = hash & 0xFFFFFFu;
    if (rgb == 0xFFEEFFu)  // never the transparent colour
        rgb ^= 1;
    return 0xFF000000u | rgb;
}

// Encoded once per test binary: every widget picture in its own colour.
inline const std::vector<std::pair<std::string, QByteArray>>& encodedWidgetPictures()
{
    static const std::vector<std::pair<std::string, QByteArray>> all = [] {
        std::vector<std::pair<std::string, QByteArray>> out;
        for (const widgets::Picture& picture : widgets::AllPictures()) {
            QImage image(picture.w, picture.h, QImage::Format_RGB32);
            image.fill(pictureColour(picture.name));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "BMP");
            out.emplace_back(picture.name, bytes);
        }
        return out;
    }();
    return all;
}

class WidgetTest : public ::testing::Test {
protected:
    static constexpr CPoint kStage { 130, 70 };

    void SetUp() override
    {
        m_savedSubject = g_pCurKM;
        for (const auto& [name, bytes] : encodedWidgetPictures())
            m_subject.AddRawImage(name, bytes);
        g_pCurKM = &m_subject;
        g_pCurTM = new CFrameMgr;
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE,
                         CRect(kStage.x, kStage.y, kStage.x + 1024, kStage.y + 600), nullptr, 0);
        m_frame = new CBkDialog(&m_stage);  // the question's window from here on
        m_frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        QImage face(1024, 600, QImage::Format_RGB32);
        face.fill(qRgb(40, 90, 160));
        m_frame->SetBackground(face, TRUE, TRUE);
        m_frame->FitToBackground();
        m_frame->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_frame->ShowWindow(SW_SHOW);
        m_ui.moveTo({1275, 795});
    }

    void TearDown() override
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        m_stage.DestroyWindow();
        g_pCurKM = m_savedSubject;
    }

    // A point of the frame's client area on the screen.
    static CPoint onScreen(CPoint client) { return CPoint(kStage.x + client.x, kStage.y + client.y); }

    static CPoint topLeft(const CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect.TopLeft();
    }

    static bool shown(const CWnd* window) { return window && window->IsWindowVisible(); }

    void hover(const CWnd* item)
    {
        m_ui.moveTo(m_ui.centreOf(*item));
        m_ui.advance(10);
    }

    void click(const CWnd* item)
    {
        m_ui.click(m_ui.centreOf(*item));
        m_ui.advance(10);
    }

    testsupport::TestHost m_host { 1280, 800 };
    testsupport::UiDriver m_ui { m_host };
    CWnd m_stage;
    CBkDialog* m_frame { nullptr };
    CKM m_subject;

private:
    CKM* m_savedSubject { nullptr };
};

// What the judges a test puts into item slots have seen.
inline std::vector<std::string>& judged()
{
    static std::vector<std::string> log;
    return log;
}

// A judge for an item slot that records each call as "judge".
inline int recordingJudge(CButtonST*)
{
    judged().push_back("judge");
    return 0;
}
