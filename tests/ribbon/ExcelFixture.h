#pragma once
// The ribbon test frame with the spreadsheet head's pictures in the store instead of the presentation
// ribbon's: head(context) makes a head on the frame the way a question does, and a new head replaces the
// question (and every window) of the one before.
#include "CMenu_Excel07Main.h"
#include "RibbonFixture.h"

namespace ribbontest {

// The spreadsheet head's panels as a walk over them meets them: the contextual tool tabs' runs may reuse their
// own slots; the main tabs' runs start at their first.
inline constexpr PanelWalk kSpreadsheetPanels { .officeSlot = 99, .quickAccessSlot = 105, .lastContext = 7,
                                                .openersOnTheirPanel = true, .lastSlotWithItsOwnRun = 105 };

inline CKM& excelPictureStore()
{
    return pictureStoreOf<CMenu_Excel07Main>();
}

class ExcelTest : public RibbonTest {
protected:
    void SetUp() override
    {
        RibbonTest::SetUp();
        g_pCurKM = &excelPictureStore();
    }

    void TearDown() override
    {
        g_pfnGetMenu_Excel07Main = nullptr;
        s_head = nullptr;
        excelPictureStore().FreeDecodedImages();
        RibbonTest::TearDown();
    }

    CMenu_Excel07Main& head(int context = 0)
    {
        if (s_head) {
            g_pfnGetMenu_Excel07Main = nullptr;
            s_head = nullptr;
            newQuestion();
        }
        s_head = new CMenu_Excel07Main(m_frame, 0, 0, context);
        g_pfnGetMenu_Excel07Main = [] { return s_head; };
        m_frame->MoveAttached();
        return *s_head;
    }

    static inline CMenu_Excel07Main* s_head { nullptr };
};

}  // namespace ribbontest
