#pragma once
// A question frame with the spreadsheet ribbon's pictures in the current subject's store, for the tests of
// its contextual tool tabs: every picture the tables name, at its size, "in" pictures in one colour and the
// "ro" / "out" looks in others. The ribbon made by ribbon() is the one the getter yields; windows and the
// ribbon are deleted with the question at the end of the test.
#include "OpenerChains.h"
#include "RibbonFixture.h"

#include "CMenu_Excel07Main.h"

namespace ribbontest {

inline CKM& contextPictureStore()
{
    static CKM* store = [] {
        auto* made = new CKM;
        for (const ribbon::PictureSpec& picture : CMenu_Excel07Main::Pictures())
            made->AddRawImage(picture.name, encoded(picture.size, colourFor(picture.name)));
        return made;
    }();
    return *store;
}

class ContextTabsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKM = g_pCurKM;
        g_pCurKM = &contextPictureStore();
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 768), nullptr, 0);
        newQuestion();
    }

    void TearDown() override
    {
        endQuestion();
        g_pCurKM = m_savedKM;
        m_stage.DestroyWindow();
    }

    // A new question with its own frame: every window and ribbon of the one before is gone.
    void newQuestion()
    {
        endQuestion();
        g_pCurTM = new CFrameMgr;
        m_frame = new CBkDialog(&m_stage);
        m_frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        QImage face(1024, 700, QImage::Format_RGB32);
        face.fill(qRgb(255, 255, 255));
        m_frame->SetBackground(face, TRUE, TRUE);
        m_frame->FitToBackground();
        m_frame->ShowWindow(SW_SHOW);
        m_ui.moveTo({1020, 764});
    }

    // A ribbon of the context on the frame, made current the way a question does it.
    CMenu_Excel07Main& ribbon(int context)
    {
        s_current = new CMenu_Excel07Main(m_frame, 0, 0, context);
        g_pfnGetMenu_Excel07Main = [] { return s_current; };
        m_frame->MoveAttached();
        return *s_current;
    }

    // The context tab button whose click is the tab callback, or null.
    static CButtonST* tabButton(CMenu_Excel07Main& menu, ribbon::Callback callback)
    {
        for (CButtonST* button : menu.m_pTabButtons)
            if (button && button->m_pfnOnClick == callback)
                return button;
        return nullptr;
    }

    // Item k (from 1) of the panel in the slot: the button on the panel, whoever holds its item slot.
    static CButtonST* item(CMenu_Excel07Main& menu, int panelSlot, int k)
    {
        CBkDialog* panel = menu.m_pPanels[panelSlot];
        if (!panel || k < 1 || k > int(panel->m_arChildren.size()))
            return nullptr;
        return static_cast<CButtonST*>(panel->m_arChildren[std::size_t(k - 1)]);
    }

    void click(CWnd* window)
    {
        ASSERT_NE(window, nullptr);
        m_ui.click(m_ui.centreOf(*window));
    }

    // Comes to rest on the window: a move onto it and a short wait, as the hover tracking needs.
    void hover(CWnd* window)
    {
        ASSERT_NE(window, nullptr);
        const CPoint centre = m_ui.centreOf(*window);
        m_ui.moveTo(centre);
        m_ui.advance(10);
        m_ui.moveTo({centre.x + 1, centre.y});
        m_ui.advance(10);
    }

    // Away from the ribbon, so that the next hover is a new entry.
    void moveAway()
    {
        m_ui.moveTo({1020, 764});
        m_ui.advance(10);
    }

    static bool shown(const CWnd* window) { return window && window->IsWindowVisible(); }

    static inline CMenu_Excel07Main* s_current { nullptr };
    testsupport::TestHost m_host { 1024, 768 };
    testsupport::UiDriver m_ui { m_host };
    CWnd m_stage;
    CBkDialog* m_frame { nullptr };
    CKM* m_savedKM { nullptr };

private:
    void endQuestion()
    {
        g_pfnGetMenu_Excel07Main = nullptr;
        s_current = nullptr;
        delete g_pCurTM;
        g_pCurTM = nullptr;
        contextPictureStore().FreeDecodedImages();
    }
};

}  // namespace ribbontest
