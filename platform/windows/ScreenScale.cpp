#include "ScreenScale.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace screenscale {

namespace {

bool fits(const QSize& available, const std::vector<QSize>& content, double factor)
{
    // A hair below a whole pixel is no pixel: 688 x 1.5 is 1032, not 1032.0000001.
    constexpr double kSlack = 1e-6;
    return std::all_of(content.begin(), content.end(), [&](const QSize& size) {
        return size.width() * factor <= available.width() + kSlack && size.height() * factor <= available.height() + kSlack;
    });
}

// The largest step of 25 % at which everything fits; 100 % where nothing larger does (or not even that).
int largestFittingPercent(const QSize& available, const std::vector<QSize>& content)
{
    int percent = kLeastPercent;
    while (fits(available, content, (percent + kStepPercent) / 100.0))
        percent += kStepPercent;
    return percent;
}

}  // namespace

bool IsChoosable(int percent)
{
    return percent >= kLeastPercent && percent <= kMostChosenPercent && percent % kStepPercent == 0;
}

int LargestFittingPercent(const Screen& screen, const std::vector<QSize>& content)
{
    return largestFittingPercent(screen.available, content);
}

double Choose(const Screen& screen, const std::vector<QSize>& content, int learnerPercent)
{
    const int largest = largestFittingPercent(screen.available, content);
    // A window larger than the screen would put its own edges out of the learner's reach.
    if (IsChoosable(learnerPercent))
        return std::min(learnerPercent, largest) / 100.0;
    const double desktop = screen.desktopFactor;
    if (desktop > largest / 100.0 && fits(screen.available, content, desktop))
        return desktop;
    return largest / 100.0;
}

std::optional<QSize> NamedScreen()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    const auto m = pattern.match(qEnvironmentVariable("PELORIN_SCREEN").trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}

Screen Measure()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    Screen screen;
    screen.desktopFactor = primary ? primary->devicePixelRatio() : 1.0;
    if (const std::optional<QSize> named = NamedScreen())
        screen.available = *named;
    else if (primary)
        screen.available = (QSizeF(primary->availableGeometry().size()) * screen.desktopFactor).toSize();
    return screen;
}

void Apply(double factor)
{
    // Qt's factor for a screen is a global one times the screen's own (the platform's, or the desktop's
    // per-screen setting): with the global one at 1 the screen tells its own, which the global one then
    // turns into `factor`.
    QHighDpiScaling::setGlobalFactor(1.0);
    QScreen* primary = QGuiApplication::primaryScreen();
    const double own = primary ? primary->devicePixelRatio() : 1.0;
    QHighDpiScaling::setGlobalFactor(own > 0 ? factor / own : factor);
}

double Current()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->devicePixelRatio() : 1.0;
}

}  // namespace screenscale
