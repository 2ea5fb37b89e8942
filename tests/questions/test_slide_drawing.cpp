// What the course build draws on the slide and its pane, read off the built questions' screenshots: a SmartArt
// graphic's shapes changed to a gallery shape hold their words inside them in white, an album's new slides
// show their pictures, and a title placeholder a source places holds the title there.
#include "FrameMgr.h"
#include "QuestionFixture.h"
#include "QuestionSource.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

class BuiltSlide : public QuestionTest {
protected:
    // The screenshot of the built question's frame, as the course build drew it.
    QImage screenshot(int number, int frame)
    {
        startBuilt(number, frame);
        return g_pCurTM->GetImage(coursegen::backgroundName(frame));
    }
    static int count(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& counts)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += counts(image.pixelColor(x, y));
        return n;
    }
    static bool dark(const QColor& c) { return qGray(c.rgb()) < 70; }
};

// 3199's finish changes the process's shapes to 斜纹, whose band crosses its box's middle: the words stood
// across the band's edge, dark, half on the slide's white.
TEST_F(BuiltSlide, AChangedSmartArtShapeHoldsItsWordsInsideItInWhite)
{
    const QImage finish = screenshot(3199, 3);
    ASSERT_FALSE(finish.isNull());
    const QRect nodes(300, 285, 460, 130);
    EXPECT_LT(count(finish, nodes, dark), 10) << "no dark words by the bands";
    // Each band shows its word: white strokes amid the band's blue.
    for (const int left : {300, 453, 606}) {
        const QRect band(left, nodes.top(), 153, nodes.height());
        EXPECT_GT(count(finish, band, [](const QColor& c) { return c.saturation() < 40 && c.value() > 220; }), 40)
            << "the node at x " << left;
    }
}

// 3151's album puts two pictures on its second slide and one on its third, in rounded frames below a title.
TEST_F(BuiltSlide, AnAlbumsNewSlidesShowTheirPictures)
{
    const QImage finish = screenshot(3151, 10);
    ASSERT_FALSE(finish.isNull());
    const auto photo = [](const QColor& c) { return c.saturation() > 60; };
    EXPECT_GT(count(finish, QRect(24, 299, 136, 66), photo), 800) << "slide 2's two pictures";
    EXPECT_GT(count(finish, QRect(24, 409, 136, 66), photo), 600) << "slide 3's picture";
    EXPECT_LT(count(finish, QRect(30, 196, 124, 54), photo), 20) << "slide 1, the album's title slide, has none";
}

// 3066's class lays its box for typing the title above the layout's placeholder; the source places the
// placeholder there, so the finish's title stands where it was typed.
TEST_F(BuiltSlide, ATitlePlaceholderASourcePlacesHoldsTheTitleThere)
{
    const QImage finish = screenshot(3066, 3);
    ASSERT_FALSE(finish.isNull());
    const QRect placed(401, 187, 371, 56);  // the box the class lays
    const int inside = count(finish, placed, dark);
    EXPECT_GT(inside, 100);
    EXPECT_LT(count(finish, QRect(201, 161, 778, 140), dark), inside + 10) << "no title words outside it";
}

}  // namespace
