// Question 3444: the shape's size dialog twice (drawing tab-10 btn_10_38 or shape-menu btn_tuxing_11): width
// "8厘米", then height "4厘米" (with or without the blank); each opening frame with its own ribbon and menu.
#include "QuestionFactory.h"
#include "ShapeSizeSteps.h"

using namespace kit;

class CTM3444 : public CShapeSizeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            sizeDialogOpeners(m_pMenu, m_pShapeMenu, openLeftTop(695, 317, 898, 424), GetterStyle::FrameSelecting);
            break;
        case 2:
            m_pWidth = sizeBox(CRect(634, 157, 694, 170), "5.3 厘米", {"8厘米", "8 厘米"});
            break;
        case 3:
            sizeDialogOpeners(m_pMenu2, m_pShapeMenu2, openLeftTop(699, 320, 917, 421), GetterStyle::FrameSelecting);
            break;
        case 4:
            m_pHeight = sizeBox(CRect(495, 157, 555, 170), "2.8 厘米", {"4 厘米", "4厘米"});
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTTuxing* m_pShapeMenu { nullptr };
    CEditEx* m_pWidth { nullptr };
    CMenu_PPT07Main* m_pMenu2 { nullptr };
    CPopPPTTuxing* m_pShapeMenu2 { nullptr };
    CEditEx* m_pHeight { nullptr };
};

REGISTER_QUESTION(CTM3444, 3444)
