// What single questions' screens show, read off the course build's pictures: a cycle's arrows, a SmartArt
// preview that waits for a choice, a document inserted as its first page, an album's turned picture, the
// album's tool buttons clear of its list, the online templates under their heading, a published web page's
// links to every slide, the insert-object dialog's result words for the choice made, a flipped picture's
// handle to turn it, and what a dialog's or ruler's change shows at once (the chart switched, the picture
// turned, the text still selected, the clips' collection selected).
#include "BuiltSlide.h"

#include <QImage>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

bool arrowBlue(const QColor& c)
{
    return c.blue() > c.red() + 40 && c.value() > 200 && c.saturation() > 50 && c.saturation() < 140;
}
bool sampleBlue(const QColor& c)
{
    return c.blue() > c.red() + 60 && c.saturation() > 90;
}
bool strokeGrey(const QColor& c)
{
    return c.saturation() < 20 && c.value() > 185 && c.value() < 215;
}
bool linkBlue(const QColor& c)
{
    return c.blue() > c.red() + 50 && c.value() < 220;
}
bool edge(const QColor& c)
{
    return c.value() < 190;
}
bool photo(const QColor& c)
{
    return c.saturation() > 60;
}
bool selectedTextTint(const QColor& c)
{
    return c.blue() > c.red() + 30 && c.value() > 230 && c.saturation() > 30 && c.saturation() < 90;
}
bool turningHandle(const QColor& c)
{
    return std::abs(c.red() - 112) < 30 && std::abs(c.green() - 208) < 30 && std::abs(c.blue() - 84) < 30;
}

TEST_F(BuiltSlide, QuestionScreensShowWhatTheProgramShows)
{
    const PixelsIn cases[] {
        // 3179's 基本循环 inserted: an arrow on the ring between the top shape and the one to its right.
        {3179, 4, QRect(640, 280, 90, 30), arrowBlue, 40, 2000, "the cycle's arrow from its first shape to its second"},
        // The SmartArt dialog's preview shows nothing until a layout is chosen, then the one chosen.
        {3179, 2, QRect(682, 142, 184, 150), sampleBlue, 0, 0, "the preview before a layout is chosen"},
        {3179, 3, QRect(682, 142, 184, 150), sampleBlue, 200, 40000, "the preview of 基本循环 chosen"},
        {3193, 4, QRect(682, 142, 184, 150), sampleBlue, 0, 0, "射线维恩图 not previewed before it is chosen"},
        // 3425's linked document stands on the slide as its first page: lines of grey text under its heading.
        {3425, 7, QRect(460, 400, 100, 60), strokeGrey, 300, 9000, "the page's lines of text"},
        // 3153's album turned 荷花 a quarter: on slide 2's thumbnail it stands upright, leaving white beside it.
        {3153, 8, QRect(80, 330, 8, 40), photo, 0, 10, "the gap right of the upright picture"},
        {3153, 8, QRect(46, 330, 28, 40), photo, 600, 1200, "the upright picture"},
        // The album's 文件/磁盘 keeps its right edge: the picture list no longer covers it.
        {3153, 5, QRect(329, 160, 6, 30), edge, 12, 200, "文件/磁盘's right edge clear of the list"},
        // 新建演示文稿: the online templates stand under their heading.
        {3018, 3, QRect(56, 240, 70, 40), dark, 60, 3000, "the heading over the online templates"},
        // The presentation published as a web page lists a link to each of its three slides.
        {3032, 5, QRect(15, 122, 80, 45), linkBlue, 30, 3000, "the links to slides 2 and 3"},
        // 3141's picture flipped upside down: the handle to turn it stands below it, where its top now is.
        {3141, 2, QRect(300, 208, 40, 26), turningHandle, 8, 200, "the handle above the picture before the flip"},
        {3141, 3, QRect(300, 208, 40, 26), turningHandle, 0, 0, "no handle above the flipped picture"},
        {3141, 3, QRect(300, 450, 40, 26), turningHandle, 8, 200, "the handle below the flipped picture"},
        // 插入对象 says what 由文件创建 does once it is chosen: two lines of words in 结果.
        {3425, 3, QRect(158, 345, 80, 28), dark, 20, 3000, "the second line of the result's words"},
        // 剪辑管理器 shows the clips of the collection selected in its list: 工业's, whose row stands selected.
        {3120, 3, QRect(150, 118, 120, 16), sampleBlue, 800, 1920, "工业 selected beside its clips"},
        {3121, 1, QRect(150, 118, 120, 16), sampleBlue, 800, 1920, "工业 selected beside its clips"},
        {3122, 1, QRect(150, 118, 120, 16), sampleBlue, 800, 1920, "工业 selected beside its clips"},
        // 大小和位置 turns the picture as its rotation is typed: behind the dialog it stands at 45° already.
        {3131, 3, QRect(740, 443, 25, 20), photo, 0, 0, "no picture left where its unturned corner was"},
        {3131, 3, QRect(772, 374, 10, 8), photo, 40, 80, "the turned picture's corner right of the dialog"},
        // 选择数据源 switches the chart behind it at once: 东部's third-quarter column rises to 90.
        {3388, 4, QRect(385, 270, 12, 60), photo, 600, 720, "the switched chart's tall column"},
        // Dragging the ruler's marker leaves the paragraph selected.
        {3110, 4, QRect(440, 304, 300, 14), selectedTextTint, 1500, 4200, "the paragraph still selected"},
    };
    for (const PixelsIn& c : cases)
        expectPixels(c);
}

}  // namespace
