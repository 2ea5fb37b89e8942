// A dialog's boxes show what they hold: the class's colour button wears the colour its box holds on the frame
// that lays it (the theme's light text colour is white until the learner picks one), not black whatever it
// holds.
#include "QuestionFixture.h"

#include "FrameMgr.h"

#include <QImage>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

class DialogValuesTest : public QuestionTest {};

TEST_F(DialogValuesTest, AColourButtonHoldsTheColourOfItsBox)
{
    CFrameMgr& question = startBuilt(3275);
    const struct {
        const char* picture;
        QColor held;
    } cases[] = {
        {"btn_color_out.jpg", Qt::black},   // 文字/背景 - 深色 1 before its pick
        {"btn_color1_out.jpg", Qt::white},  // 文字/背景 - 浅色 1, white on the frame that lays it
        {"btn_color1_in.jpg", Qt::white},
    };
    for (const auto& c : cases) {
        const QImage face = question.GetImage(c.picture);
        ASSERT_FALSE(face.isNull()) << c.picture;
        // The swatch stands left of the ▾, inset from the box's frame.
        const QColor swatch = face.pixelColor(face.width() / 3, face.height() / 2);
        EXPECT_LE(std::abs(swatch.lightness() - c.held.lightness()), 40)
            << c.picture << " shows lightness " << swatch.lightness();
    }
}

}  // namespace
