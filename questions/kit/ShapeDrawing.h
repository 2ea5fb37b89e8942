#pragma once
// Questions that pick a shape from the shapes gallery and draw it on the slide. The gallery (bk_01_39)
// opens from the Home tab's "shapes" button and, as a copy, from the Insert tab's: picking item k in the
// first is method 1, in the second method 2. The drawing frame shows the cross cursor near one point and
// starts the rubber band near another (they differ by a few pixels in some questions), with Shift held at
// the press where the question asks for it; releasing near the target draws the shape.
//
//     inline constexpr kit::ShapeRecipe kShape { 24, {.cursorPoint = {453, 288}, .start = {453, 288},
//                                                     .target = {595, 398}, .figure = kit::Shape::Ellipse} };
//     class CTM3160 : public kit::ShapeQuestion<q3160::kShape> {};
#include "RibbonFrame.h"

#include "EditEx.h"
#include "PopupsPizhuToZiti.h"
#include "WinTypes.h"

namespace kit {

struct ShapeDrawing {
    CPoint cursorPoint;  // the cross cursor shows within `reach` of it
    CPoint start;        // a press within `reach` of it starts the band, drawn from this point
    CPoint target;       // a release within `reach` of it draws the shape
    Shape figure { Shape::Rectangle };
    bool shiftAtPress { false };
    int reach { 200 };
    // The frames after show the shape where the learner drew it (DrawSpec::landsWhereDrawn).
    bool landsWhereDrawn { false };
};

struct ShapeRecipe {
    int galleryItem;  // item k (1-based) of bk_01_39
    ShapeDrawing drawing;
};

// The gallery's item k as the Home tab's drop-down holds it, and as the Insert tab's copy does.
constexpr int homeShapeSlot(int k) { return 255 + k; }
constexpr int insertShapeSlot(int k) { return 1010 + k; }

}  // namespace kit

class CShapeQuestion : public CRibbonQuestion {
protected:
    // The Insert tab shown; gallery item k judged from either tab; a click on the frame closes the ribbon.
    CMenu_PPT07Main* shapeGalleryFrame(CMenu_PPT07Main*& member, int galleryItem,
                                       kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        const int home = homeShapeSlot(galleryItem), insert = insertShapeSlot(galleryItem);
        return ribbonFrame(member,
                           {.builders = {&M::BuildPanel_01_39_For02_05, &M::BuildPanel_01_39, &M::BuildPanel_01,
                                         &M::BuildPanel_02},
                            .getter = getter},
                           {{item(home), next(1)}, {item(insert), next(2)}},
                           {item(905), item(38), item(insert), item(home), tabButton(1), tabButton(0)});
    }

    // The rubber band of the shape; the done hook restores the arrow, records method 1 and moves on.
    void drawingFrame(const kit::ShapeDrawing& drawing)
    {
        using namespace kit;
        onMouseMove(crossOver({square(drawing.cursorPoint, drawing.reach)}));
        drawShape({.start = drawing.start,
                   .startReach = drawing.reach,
                   .overlayTarget = drawing.target,
                   .end = square(drawing.target, drawing.reach),
                   .shape = drawing.figure,
                   .outcome = next(1),
                   .pressIf = drawing.shiftAtPress ? keyHeld(VK_SHIFT) : Condition {},
                   .landsWhereDrawn = drawing.landsWhereDrawn});
    }

    // The drawn shape's context menu, opened by a right press on the shape; its item 4 (edit the text)
    // moves on. A left press leaves the menu open.
    void shapeMenuFrame(CPopPPTTuxing*& member, kit::Area shape)
    {
        using namespace kit;
        member = component<CPopPPTTuxing>(g_pfnGetPopPPTTuxing, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(member, {shape}));
        judgeItem(member, member->m_pItems[3], next(1));
        blink({member->m_pItems[3]});
    }

    // A box for the shape's words; a press on the slide while it holds exactly `text` moves on.
    void shapeTextFrame(CEditEx*& member, const CRect& box, const char* text)
    {
        using namespace kit;
        member = shapeWordsBox(box);
        onLeftDown(areaClick(range(170, 1020, 164, 501), next(1), textIs(member, {text})));
    }
};

namespace kit {

// A question that ends once the shape is drawn.
template <const ShapeRecipe& R>
class ShapeQuestion : public CShapeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            shapeGalleryFrame(m_pMenu, R.galleryItem);
        else if (n == 2)
            drawingFrame(R.drawing);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

}  // namespace kit
