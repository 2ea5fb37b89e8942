// The red outlines of the hint against what the screenshot shows: an outline leaves words readable (it holds
// them whole or stands 2 px clear of them) and frames the row, thumbnail or cell it takes whole.
#include "HintOutlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coursegen::DrawnThing;
using coursegen::DrawnWords;

// An outline round 100..199 x 100..129 (its stroke, 3 px wide, on x 99..101 / 198..200 and y 99..101 /
// 128..130).
const QRect kOutline(QPoint(100, 100), QPoint(199, 129));

TEST(HintOutlines, WordsStandWhollyInsideOrTwoPixelsClear)
{
    struct Case {
        const char* what;
        QRect ink;
        bool cut;
    };
    const Case cases[] = {
        {"inside, touching the stroke's inner edge", QRect(QPoint(102, 102), QPoint(197, 127)), false},
        {"inside but on the stroke", QRect(QPoint(101, 110), QPoint(150, 120)), true},
        {"left of it, 2 px clear", QRect(QPoint(60, 110), QPoint(96, 120)), false},
        {"left of it, 1 px clear", QRect(QPoint(60, 110), QPoint(97, 120)), true},
        {"its first character under the left stroke", QRect(QPoint(100, 110), QPoint(160, 120)), true},
        {"below it, 2 px clear", QRect(QPoint(120, 133), QPoint(160, 145)), false},
        {"struck by the bottom edge", QRect(QPoint(120, 122), QPoint(160, 136)), true},
        {"far away", QRect(QPoint(400, 400), QPoint(450, 412)), false},
        {"round the whole outline", QRect(QPoint(90, 90), QPoint(210, 140)), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coursegen::outlineCutsWords(kOutline, c.ink), c.cut) << c.what;
}

TEST(HintOutlines, AnOutlineFramesTheRowThumbnailOrCellItTakesWhole)
{
    const CRect outline(100, 100, 200, 130);  // as the frame script gives it: kOutline
    struct Case {
        const char* what;
        DrawnThing item;
        bool refused;
    };
    const Case cases[] = {
        {"a row it surrounds, wider than the outline", {QRect(QPoint(50, 101), QPoint(400, 128)), "a list entry"}, false},
        {"a row it takes the upper part of", {QRect(QPoint(50, 110), QPoint(400, 139)), "a list entry"}, true},
        {"a file row it meets by its margin only", {QRect(QPoint(50, 126), QPoint(400, 156)), "a file"}, false},
        {"a file row it straddles with the next", {QRect(QPoint(50, 115), QPoint(400, 135)), "a file"}, true},
        {"a thumbnail on its stroke", {QRect(QPoint(99, 99), QPoint(200, 130)), "slide thumbnail 3"}, false},
        {"a thumbnail running out to the right", {QRect(QPoint(102, 102), QPoint(215, 127)), "slide thumbnail 3"}, true},
        {"a thumbnail 10 px below its top", {QRect(QPoint(100, 110), QPoint(199, 129)), "slide thumbnail 2"}, true},
        {"a thumbnail whose top it crosses", {QRect(QPoint(110, 125), QPoint(190, 190)), "slide thumbnail 4"}, false},
        {"a gallery cell wider than it", {QRect(QPoint(95, 102), QPoint(210, 127)), "a gallery choice"}, true},
        {"a slide it stands on", {QRect(QPoint(0, 0), QPoint(800, 500)), "the slide", true}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coursegen::outlinesCuttingItems({outline}, {c.item}).empty(), !c.refused) << c.what;
    // A row a dialog drawn later stands over is hidden: the outline on the dialog takes nothing of it.
    const DrawnThing hiddenRow {QRect(QPoint(50, 110), QPoint(400, 139)), "a list entry"};
    const DrawnThing dialog {QRect(QPoint(0, 0), QPoint(500, 400)), "the window", true};
    EXPECT_TRUE(coursegen::outlinesCuttingItems({outline}, {hiddenRow, dialog}).empty());
    EXPECT_FALSE(coursegen::outlinesCuttingItems({outline}, {dialog, hiddenRow}).empty());
}

TEST(HintOutlines, WordsAnOutlineCutsAreNamedOnce)
{
    const CRect outline(100, 100, 200, 130);
    const DrawnWords cut {QRect(QPoint(195, 110), QPoint(230, 122)), "鼠标移过"};
    const DrawnWords clear {QRect(QPoint(205, 110), QPoint(240, 122)), "播放声音"};
    const std::vector<std::string> problems = coursegen::outlinesCuttingWords({outline, outline}, {cut, clear}, {});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("鼠标移过"), std::string::npos);
}

}  // namespace
