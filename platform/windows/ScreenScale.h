#pragma once
// How large the program draws: one factor for every window it makes, chosen once at start from the screen,
// before the first window exists. Qt maps every window's logical pixels to the screen's device pixels by it,
// painting and input alike, so every coordinate inside the program stays what it is at 100 %.
#include <QSize>

#include <optional>
#include <vector>

namespace screenscale {

constexpr int kStepPercent = 25;
constexpr int kLeastPercent = 100;
constexpr int kMostChosenPercent = 200;

struct Screen {
    QSize available;              // the screen's available area, in device pixels
    double desktopFactor { 1.0 }; // what the desktop asks of Qt: its own scale factor
};

// Whether `percent` is a factor the learner may choose: a step of 25 % from 100 % to 200 %.
bool IsChoosable(int percent);

// The largest step of 25 % at which each of `content` (logical pixels) fits the available area; 100 % where
// nothing larger does. A learner's choice above it is refused.
int LargestFittingPercent(const Screen& screen, const std::vector<QSize>& content);

// The factor at which each of `content` (logical pixels) fits the available area: the learner's choice
// (`learnerPercent`, 0 for none) as far as it fits; without a choice the largest step of 25 % that fits,
// or the desktop's own factor where that is larger and still fits. Never below 100 %.
double Choose(const Screen& screen, const std::vector<QSize>& content, int learnerPercent = 0);

// PELORIN_SCREEN=WxH: a screen of that many device pixels, which the desktop host is then a window of.
std::optional<QSize> NamedScreen();

// The primary screen as the application sees it now, or the named screen.
Screen Measure();

// Makes `factor` the program's own, in place of the desktop's. Call it before the first window is made.
void Apply(double factor);

// The factor windows are drawn at now.
double Current();

}  // namespace screenscale
