#pragma once
// A question frame with the presentation ribbon's pictures in the current subject's store: every picture
// the tables name, at its size, "in" pictures in one colour and the "ro" / "out" looks in others, so that
// a test can tell a button's look from its pixels. The ribbon made by ribbon() is the one the getter
// yields; windows and the ribbon object are deleted with the question at the end of the test.
#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "KM.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace ribbontest {

inline constexpr QRgb kInColour = qRgb(30, 60, 200);
inline constexpr QRgb kRoColour = qRgb(40, 170, 60);
inline constexpr QRgb kOutColour = qRgb(200, 200, 90);
inline constexpr QRgb kPanelColour = qRgb(235, 240, 250);

inline QRgb colourFor(const std::string& name)
{
    if (name.ends_with("_in.jpg"))
        return kInColour;
    if (name.ends_with("_ro.jpg"))
        return kRoColour;
    if (name.ends_with("_out.jpg"))
        return kOutColour;
    return kPanelColour;
}

// Where the window stands on the screen.
inline CRect screenRect(const CWnd* window)
{
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
}

// A judge for an item slot that counts its calls in judgements().
inline int& judgements()
{
    static int count = 0;
    return count;
}
inline int countingJudge(CButtonST*)
{
    ++judgements();
    return 0;
}

inline QByteArray encoded(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// One store for the whole binary: the pictures are many and never change.
inline CKM& pictureStore()
{
    static CKM* store = [] {
        auto* made = new CKM;
        for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
            made->AddRawImage(picture.name, encoded(picture.size, colourFor(picture.name)));
        return made;
    }();
    return *store;
}

class RibbonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKM = g_pCurKM;
        g_pCurKM = &pictureStore();
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 768), nullptr, 0);
        newQuestion();
    }

    // A new question with its own frame: every window and ribbon of the one before is gone.
    void newQuestion()
    {
        g_pfnGetMenu_PPT07Main = nullptr;
        s_current = nullptr;
        delete g_pCurTM;
        g_pCurTM = new CFrameMgr;
        pictureStore().FreeDecodedImages();
        m_frame = new CBkDialog(&m_stage);
        m_frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        QImage face(1024, 700, QImage::Format_RGB32);
        face.fill(qRgb(255, 255, 255));
        m_frame->SetBackground(face, TRUE, TRUE);
        m_frame->FitToBackground();
        m_frame->ShowWindow(SW_SHOW);
        m_ui.moveTo({1020, 764});
    }

    void TearDown() override
    {
        g_pfnGetMenu_PPT07Main = nullptr;
        s_current = nullptr;
        delete g_pCurTM;
        g_pCurTM = nullptr;
        pictureStore().FreeDecodedImages();
        g_pCurKM = m_savedKM;
        m_stage.DestroyWindow();
    }

    // A ribbon on the frame, made current the way a question does it.
    CMenu_PPT07Main& ribbon(int context = 0)
    {
        s_current = new CMenu_PPT07Main(m_frame, 0, 0, context);
        g_pfnGetMenu_PPT07Main = [] { return s_current; };
        m_frame->MoveAttached();
        return *s_current;
    }

    void click(CWnd* window) { m_ui.click(m_ui.centreOf(*window)); }

    // Comes to rest on the window: a move onto it and a short wait, as the hover tracking needs.
    void hover(CWnd* window)
    {
        const CPoint centre = m_ui.centreOf(*window);
        m_ui.moveTo(centre);
        m_ui.advance(10);
        m_ui.moveTo({centre.x + 1, centre.y});
        m_ui.advance(10);
    }

    // Away from the ribbon, so that the next hover is a new entry.
    void moveAway() { m_ui.moveTo({1020, 764}); m_ui.advance(10); }

    static bool shown(const CWnd* window) { return window && window->IsWindowVisible(); }

    // The colour a button shows when the pointer is not on it.
    static QRgb restingColour(const CButtonST* button)
    {
        return button->m_hBmpOut.isNull() ? 0 : button->m_hBmpOut.pixel(button->m_hBmpOut.width() / 2, 1) | 0xFF000000u;
    }

    static inline CMenu_PPT07Main* s_current { nullptr };
    testsupport::TestHost m_host { 1024, 768 };
    testsupport::UiDriver m_ui { m_host };
    CWnd m_stage;
    CBkDialog* m_frame { nullptr };
    CKM* m_savedKM { nullptr };
};

}  // namespace ribbontest
