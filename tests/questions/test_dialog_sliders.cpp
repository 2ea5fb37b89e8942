// A dialog's slider in a frame's picture is the live trackbar's own drawing: its thumb where a live one of the
// same range and position holds it, a position past either end held at that end, nothing drawn past its box.
#include "DialogLook.h"
#include "CourseDialogArt.h"
#include "WindowDrawing.h"
#include "support/TestHost.h"

#include <QImage>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QRect kSliderBox(100, 50, 200, 24);

QImage drawnSlider(const std::string& options)
{
    QImage image(400, 120, QImage::Format_RGB32);
    image.fill(platform::look::kFace);
    std::vector<coursegen::SceneStatement> items(1);
    std::string error;
    EXPECT_TRUE(coursegen::parseSceneStatement("slider 100,50,300,74 " + options, items.front(), error)) << error;
    dialogs::ScreenPainter screen(image);
    dialogs::drawWindowItems(screen, coursegen::courseArt(), items, {});
    return image;
}

// Where a live trackbar of the box's size lays its thumb.
QRect liveThumb(int minimum, int maximum, int position)
{
    QSlider look;
    platform::look::SliderSetting setting;
    setting.minimum = minimum, setting.maximum = maximum, setting.position = position;
    platform::look::setUpSlider(look, setting);
    look.resize(kSliderBox.size());
    QStyleOptionSlider option;
    option.initFrom(&look);
    option.orientation = look.orientation();
    option.minimum = look.minimum(), option.maximum = look.maximum();
    option.sliderPosition = option.sliderValue = look.value();
    option.tickPosition = look.tickPosition();
    option.upsideDown = look.invertedAppearance();
    return look.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &look).translated(kSliderBox.topLeft());
}

bool sameInArea(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

TEST(DialogSliders, AFramesSliderShowsItsThumbWhereTheLiveTrackbarHoldsIt)
{
    testsupport::ensureApplication();
    const QImage atStart = drawnSlider("min=0 max=500 at=0"), atEnd = drawnSlider("min=0 max=500 at=500");
    const struct {
        const char* options;
        int position;  // where the live trackbar holds the thumb
    } cases[] = {
        {"min=0 max=500 at=150", 150},
        {"min=0 max=500 at=500", 500},
        {"min=0 max=500 at=900", 500},
        {"min=0 max=500 at=-20", 0},
        {"at=40", 40},  // 0..100 unless the range is given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const QImage image = drawnSlider(c.options);
        const QRect thumb = liveThumb(0, std::string(c.options).find("max=500") != std::string::npos ? 500 : 100, c.position);
        ASSERT_TRUE(kSliderBox.contains(thumb));
        // Where the thumb stands the picture is neither of those whose thumb stands at an end, unless it is
        // at that end.
        for (const QImage* end : {&atStart, &atEnd}) {
            if ((end == &atStart && c.position != 0) || (end == &atEnd && c.position != 500)) {
                EXPECT_FALSE(sameInArea(image, *end, thumb.adjusted(2, 2, -2, -2))) << "no thumb at " << thumb.x();
            }
        }
        if (c.position == 500) {
            EXPECT_TRUE(sameInArea(image, atEnd, kSliderBox)) << "held at the end";
        }
        if (c.position == 0) {
            EXPECT_TRUE(sameInArea(image, atStart, kSliderBox)) << "held at the start";
        }
        QImage outside = image;
        outside.fill(platform::look::kFace);
        EXPECT_TRUE(sameInArea(image, outside, QRect(0, 0, 400, kSliderBox.top()))) << "drawn above its box";
        EXPECT_TRUE(sameInArea(image, outside, QRect(kSliderBox.right() + 1, 0, 400 - kSliderBox.right() - 1, 120))) << "drawn past its box";
    }
}

}  // namespace
