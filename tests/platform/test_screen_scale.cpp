// The one scale of the program, from the screen it starts on: the largest step of 25 % at which everything
// that must fit does, the desktop's own factor where larger and still fitting, the learner's choice as far as
// it fits, and never below 100 %.
#include "ScreenScale.h"

#include <gtest/gtest.h>

namespace {

// The main window and an exercise's stage, as the program asks them to fit.
const std::vector<QSize> kContent { {1017, 688}, {1024, 610} };

TEST(ScreenScale, TheLargestFittingStepTheDesktopsOwnOrTheLearnersChoice)
{
    const struct Case {
        const char* name;
        QSize available;
        double desktop;
        int learner;
        double expected;
    } cases[] = {
        {"the screen the window was made for: 100 %", {1024, 768}, 1.0, 0, 1.0},
        {"a full-HD screen: 150 %, the window 1032 rows of 1080", {1920, 1080}, 1.0, 0, 1.5},
        {"its rows less a panel: 125 %", {1920, 1030}, 1.0, 0, 1.25},
        {"a 1440-row screen: 200 %", {2560, 1440}, 1.0, 0, 2.0},
        {"a 4K screen: 300 %", {3840, 2160}, 1.0, 0, 3.0},
        {"a screen smaller than the window: still 100 %", {800, 600}, 1.0, 0, 1.0},
        {"the desktop asks 200 % where it fits", {2560, 1440}, 2.0, 0, 2.0},
        {"the desktop asks 200 % where it does not fit: the largest step that does", {1920, 1080}, 2.0, 0, 1.5},
        {"the desktop asks a factor between steps that fits: the desktop's", {1920, 1200}, 1.6, 0, 1.6},
        {"the desktop asks less than fits: the larger step", {1920, 1080}, 1.25, 0, 1.5},
        {"the learner's 100 % on a large screen", {2560, 1440}, 2.0, 100, 1.0},
        {"the learner's 175 % where it fits", {2560, 1440}, 1.0, 175, 1.75},
        {"the learner's 200 % where only 150 % fits", {1920, 1080}, 1.0, 200, 1.5},
        {"a size the list never offers: as if none were chosen", {1920, 1080}, 1.0, 130, 1.5},
        {"a size past the list: as if none were chosen", {2560, 1440}, 1.0, 250, 2.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(screenscale::Choose({.available = c.available, .desktopFactor = c.desktop}, kContent, c.learner),
                         c.expected)
            << c.name;
}

TEST(ScreenScale, TheLearnerChoosesStepsOf25From100To200)
{
    for (const int percent : {100, 125, 150, 175, 200})
        EXPECT_TRUE(screenscale::IsChoosable(percent)) << percent;
    for (const int percent : {0, 75, 110, 225, -100})
        EXPECT_FALSE(screenscale::IsChoosable(percent)) << percent;
}

}  // namespace
