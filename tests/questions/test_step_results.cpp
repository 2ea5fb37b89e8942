// Each frame shows what the step before it left and the finish what the task asked for, read off the built
// screenshots: a table in the style chosen (and in another before it), the texture gallery's cells as the
// textures they name, a trendline drawn as soon as it is chosen, an object's text being edited in its dashed
// frame until a click on the border selects it whole, a SmartArt graphic in the colours chosen and kept
// selected, one of its shapes selected inside its frame, a connector and a dropped logo marked as the program
// marks them, review marks, the view's ribbon kept. A picture dragged floats where the pointer took hold of
// it and shows the thing alone; a style a gallery shows twice is taken from either cell.
#include "BuiltSlide.h"
#include "ButtonST.h"
#include "CImageList.h"
#include "CMenu_PPT07Main.h"
#include "support/QtInput.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// A namespace of its own: the unity build joins this file with others whose helpers share these names.
namespace stepresults {

using Counts = std::function<bool(const QColor&)>;

Counts within(const QColor& face, int tolerance)
{
    return [face, tolerance](const QColor& c) {
        return std::abs(c.red() - face.red()) + std::abs(c.green() - face.green()) + std::abs(c.blue() - face.blue()) <= tolerance;
    };
}

const QColor kAccentBlue(79, 129, 189);
const QColor kFrameLine(110, 132, 166);    // the selection marks' frame line
const QColor kGraphicBand(214, 224, 240);  // a graphic's frame round its box

bool coloured(const QColor& c)
{
    return c.saturation() > 25 && c.value() > 60;
}

bool rotationGreen(const QColor& c)
{
    return c.green() > 150 && c.green() - c.red() > 50 && c.green() - c.blue() > 50;
}

// The mean colour of an area.
QColor meanOf(const QImage& image, const QRect& area)
{
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n) {
            const QColor c = image.pixelColor(x, y);
            r += c.red(), g += c.green(), b += c.blue();
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// The largest share of a row near `top` drawn in the frame line, between `left` and `right`: a dashed frame
// covers part of its edge, a solid one all of it.
double frameLineShare(const QImage& image, int left, int right, int top)
{
    double best = 0;
    for (int y = top - 3; y <= top + 3; ++y)
        best = std::max(best, double(countPixels(image, QRect(left, y, right - left, 1), within(kFrameLine, 60))) /
                                  (right - left));
    return best;
}

class StepResults : public BuiltSlide {
protected:
    // How many pixels of `area` differ between two frames' screenshots.
    int differing(int number, int first, int second, const QRect& area)
    {
        const QImage a = screenshot(number, first), b = screenshot(number, second);
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += a.pixelColor(x, y) != b.pixelColor(x, y);
        return n;
    }
};

// 3213's table: the finish in 中度样式 2 - 强调 1 (an accent header over light bands), not blue in every cell,
// and the first frame in a style of its own, so that the change shows.
TEST_F(StepResults, ATableTakesTheStyleChosenAndShowsAnotherBefore)
{
    const QImage finish = screenshot(3213, 3);
    ASSERT_FALSE(finish.isNull());
    const QRect headerMargin(414, 271, 14, 34), firstBand(414, 312, 14, 34), secondBand(414, 352, 14, 34);
    EXPECT_GT(count(finish, headerMargin, within(kAccentBlue, 40)), 14 * 34 * 8 / 10) << "the header in the accent";
    EXPECT_EQ(count(finish, firstBand, within(kAccentBlue, 60)), 0) << "the body's rows are light bands";
    EXPECT_NE(meanOf(finish, firstBand), meanOf(finish, secondBand)) << "two bands of the body alike";

    const QImage first = screenshot(3213, 1);
    EXPECT_EQ(count(first, headerMargin, within(kAccentBlue, 40)), 0) << "the table starts in another style";
}

// 3213's gallery shows 中度样式 2 - 强调 1 twice, among the best matches and under its own heading: a click on
// either cell applies the style asked for (the second was refused), its neighbour another style is refused.
TEST_F(StepResults, AStyleTheGalleryShowsTwiceIsTakenFromEitherCell)
{
    const auto clickItem = [&](int slot) {
        CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
        ASSERT_TRUE(ribbon && ribbon->m_pItems[slot]) << "no ribbon item " << slot;
        CRect place;
        ribbon->m_pItems[slot]->GetWindowRect(&place);
        testsupport::qtinput::moveTo(place.CenterPoint());
        testsupport::qtinput::press(place.CenterPoint(), MouseButton::Left);
        testsupport::qtinput::release(place.CenterPoint(), MouseButton::Left);
        m_host.pump();
    };
    const struct Case {
        int cell;
        int frameAfter;
    } cases[] = {{10043, 3}, {10042, 2}};
    for (const Case& c : cases) {
        startBuilt(3213, 2);
        clickItem(8665);  // 其他: the whole gallery
        clickItem(c.cell);
        EXPECT_EQ(g_pCurTM->m_nCurFrame, c.frameAfter) << "ribbon item " << c.cell;
    }
}

// 3282's texture gallery: each cell the texture it names, in its colours (a black-and-white pattern before).
TEST_F(StepResults, TextureCellsShowTheirTextures)
{
    const QImage gallery = screenshot(3282, 3);
    ASSERT_FALSE(gallery.isNull());
    const QRect parchment(421, 227, 38, 38);
    EXPECT_GT(count(gallery, parchment, coloured), 38 * 38 / 2) << "羊皮纸's cell";
}

// 3261: choosing the moving average draws its trendline at once; the format dialog opens over the chart
// with the line already on it.
TEST_F(StepResults, ATrendlineShowsAsSoonAsItIsChosen)
{
    const QRect chartBesideDialog(625, 214, 150, 300);
    EXPECT_GT(differing(3261, 2, 3, chartBesideDialog), 20);
}

// Text being edited stands in a dashed frame (3056's title clicked into, 3145's word art just inserted); a
// click on the border then selects the object whole, in a solid frame.
TEST_F(StepResults, TextBeingEditedStandsInADashedFrameUntilTheBorderIsClicked)
{
    const struct Case {
        int number, edited, selected;
        int left, right, top;
    } cases[] = {
        {3056, 2, 3, 270, 570, 248},
        {3145, 2, 3, 416, 580, 334},
    };
    for (const Case& c : cases) {
        EXPECT_LT(frameLineShare(screenshot(c.number, c.edited), c.left, c.right, c.top), 0.8)
            << c.number << " frame " << c.edited << ": a dashed frame";
        EXPECT_GT(frameLineShare(screenshot(c.number, c.selected), c.left, c.right, c.top), 0.9)
            << c.number << " frame " << c.selected << ": a solid frame";
    }
    // The word art's class lays no box over it: its words are the screenshot's while they are edited.
    const auto warmOutline = [](const QColor& c) { return c.red() > c.blue() + 60 && c.green() > c.blue() + 20; };
    EXPECT_GT(count(screenshot(3145, 2), QRect(410, 345, 360, 50), warmOutline), 200) << "3145's words in their frame";
}

// 3195: after 彩色范围 - 强调文字颜色 5 至 6 the graphic's shapes run from one accent to the next, the graphic
// stays selected under its tools; a click on its first shape then selects that shape inside the graphic's
// frame.
TEST_F(StepResults, ASmartArtGraphicTakesTheColoursChosenAndKeepsItsSelection)
{
    const QImage coloured = screenshot(3195, 3);
    ASSERT_FALSE(coloured.isNull());
    const QColor first = meanOf(coloured, QRect(326, 260, 14, 20)), last = meanOf(coloured, QRect(622, 260, 14, 20));
    EXPECT_GT(std::abs(first.hsvHue() - last.hsvHue()), 15) << "the first and last shapes in one colour";
    const QRect bandRight(762, 234, 3, 120);
    EXPECT_GT(count(coloured, bandRight, within(kGraphicBand, 30)), 200) << "the graphic selected";
    const QRect toolCaption(445, 4, 85, 22);
    EXPECT_GT(count(coloured, toolCaption, [](const QColor& c) { return c.green() > c.red() + 20 && c.green() > c.blue(); }), 100)
        << "the SmartArt tools shown";

    EXPECT_LT(differing(3195, 1, 3, QRect(398, 178, 120, 24)), 20) << "the title clear of the graphic's frame";

    const QImage shapeChosen = screenshot(3195, 4);
    EXPECT_GT(count(shapeChosen, QRect(380, 226, 18, 18), rotationGreen), 10) << "the first shape's rotation handle";
    EXPECT_GT(count(shapeChosen, bandRight, within(kGraphicBand, 30)), 200) << "the graphic's own frame round it";
}

// A drag shows the thing taken hold of under the pointer, standing where it stood when the press took it
// (3110's first-line marker, 3445's logo), and it moves with the pointer from there; words dragged show the
// insertion point at the pointer (3072: the words were a block cut from the screen).
TEST_F(StepResults, ADraggedPictureFloatsWhereThePointerTookHoldOfIt)
{
    const struct Case {
        int number, frame;
        CPoint press;    // frame coordinates
        CPoint corner;   // where the picture taken hold of stands on the frame
        int width;       // the picture's
    } cases[] = {
        {3110, 3, {433, 166}, {425, 159}, 16},
        {3445, 5, {380, 515}, {304, 493}, 163},
        {3072, 4, {467, 282}, {467, 282}, 14},
    };
    for (const Case& c : cases) {
        startBuilt(c.number, c.frame);
        const CPoint press = onScreen(c.press), corner = onScreen(c.corner);
        testsupport::qtinput::moveTo(press);
        testsupport::qtinput::press(press, MouseButton::Left);
        const CPoint moved(press.x + 30, press.y - 6);
        testsupport::qtinput::moveTo(CPoint(press.x + 10, press.y - 2));
        testsupport::qtinput::moveTo(moved);
        m_host.pump();
        const QWidget* ghost = CImageList::dragImageWidget();
        ASSERT_NE(ghost, nullptr) << c.number << ": no drag under way";
        const QPoint at = ghost->pos();  // the host's coordinates are the screen's
        EXPECT_EQ(at.x(), corner.x + 30) << c.number;
        EXPECT_EQ(at.y(), corner.y - 6) << c.number;
        EXPECT_EQ(ghost->width(), c.width) << c.number;
        testsupport::qtinput::release(moved, MouseButton::Left);
        m_host.pump();
    }
}

// The picture a drag shows of a slide object is the object alone: 3309's motion path without the balloon
// picture it lies on (which the drag's see-through white does not take away).
TEST_F(StepResults, ADraggedObjectLeavesWhatLiesUnderIt)
{
    startBuilt(3309, 4);
    const QImage path = g_pCurTM->GetImage("bk_drag.jpg");
    ASSERT_FALSE(path.isNull());
    const int white = countPixels(path, path.rect(), [](const QColor& c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; });
    EXPECT_GT(white, path.width() * path.height() * 8 / 10);
}

// 3156's elbow arrow connector stands selected as a connector: a handle at each end, none at its box's sides,
// no rotation handle. 3445's logo dropped into the footer stays selected over the footer's placeholder.
TEST_F(StepResults, ADrawnConnectorAndADroppedLogoStandSelectedAsTheProgramMarksThem)
{
    const QImage connector = screenshot(3156, 3);
    ASSERT_FALSE(connector.isNull());
    const Counts handle = [](const QColor& c) { return c.red() > 170 && c.red() < 245 && c.blue() > 225; };  // a handle's light face
    EXPECT_GT(count(connector, QRect(462, 239, 11, 11), handle), 3) << "the start's handle";
    EXPECT_GT(count(connector, QRect(709, 360, 11, 11), handle), 3) << "the end's handle";
    EXPECT_EQ(count(connector, QRect(462, 299, 11, 11), handle), 0) << "no handle at the box's left side";
    EXPECT_EQ(count(connector, QRect(580, 214, 20, 20), rotationGreen), 0) << "no rotation handle";

    const QImage logo = screenshot(3445, 6);
    EXPECT_GT(count(logo, QRect(600, 465, 20, 20), rotationGreen), 10) << "the logo selected";
    EXPECT_GT(count(logo, QRect(700, 490, 34, 6), [](const QColor& c) { return qGray(c.rgb()) < 120; }), 5)
        << "the footer's dashed box beside it";
}

// Review marks: 3341's comment markers carry the author's initials; 3335's misspelled word wears the spelling
// check's red wave until the check changes it.
TEST_F(StepResults, ReviewMarksShowAsTheProgramDrawsThem)
{
    const QImage markers = screenshot(3341, 1);
    ASSERT_FALSE(markers.isNull());
    EXPECT_GT(count(markers, QRect(264, 172, 40, 20), [](const QColor& c) { return qGray(c.rgb()) < 110; }), 30)
        << "审1 on the first marker";
    // The pictures' compression darkens a line this thin: red is what stands well off grey.
    const auto red = [](const QColor& c) { return c.red() > c.green() + 50 && c.red() > c.blue() + 50; };
    EXPECT_GT(count(screenshot(3335, 1), QRect(280, 330, 70, 20), red), 10) << "Audti marked";
    EXPECT_EQ(count(screenshot(3335, 3), QRect(280, 330, 70, 20), red), 0) << "Audit, changed, unmarked";
}

// 3402: selecting the notes master's slide image leaves the ribbon on the notes master's tab.
TEST_F(StepResults, SelectingAnObjectLeavesTheViewsRibbon)
{
    EXPECT_LT(differing(3402, 2, 3, QRect(0, 62, 600, 95)), 600);
}

}  // namespace stepresults
