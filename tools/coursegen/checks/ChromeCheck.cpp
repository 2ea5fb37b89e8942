#include "ChromeCheck.h"

#include "CourseFaces.h"
#include "DBImage.h"
#include "GalleryCells.h"
#include "HintOutlines.h"
#include "LabelDrawing.h"
#include "RibbonArchives.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace coursegen {

namespace {

constexpr int kSmallestRead = 6;     // an item narrower or lower shows no face to judge
constexpr int kEdgeContrast = 40;    // an edge pixel this far from the one inside it draws a line
constexpr int kFramedShare = 75;     // per cent of a side's pixels that draw a line where a frame runs

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Whether a line runs along most of the side from `from` in steps of `along`, standing out from the pixels one
// step `inward`.
bool sideDrawn(const QImage& frame, QPoint from, QPoint along, QPoint inward, int length)
{
    int drawn = 0;
    for (int k = 0; k < length; ++k) {
        const QPoint edge = from + along * k;
        drawn += distance(frame.pixel(edge), frame.pixel(edge + inward)) > kEdgeContrast ? 1 : 0;
    }
    return drawn * 100 >= length * kFramedShare;
}

// A frame round the whole face: a line along each of its four sides.
bool framed(const QImage& frame, const QRect& face)
{
    const int width = face.width() - 2, height = face.height() - 2;  // the corners belong to two sides
    return sideDrawn(frame, face.topLeft() + QPoint(1, 0), {1, 0}, {0, 1}, width) &&
           sideDrawn(frame, face.bottomLeft() + QPoint(1, 0), {1, 0}, {0, -1}, width) &&
           sideDrawn(frame, face.topLeft() + QPoint(0, 1), {0, 1}, {1, 0}, height) &&
           sideDrawn(frame, face.topRight() + QPoint(0, 1), {0, 1}, {-1, 0}, height);
}

// Where the name of the button of that picture, drawn at that size, breaks at no marked place ("页眉/和页脚"),
// or empty. The same picture stands on many frames: each is planned once.
std::string brokenName(const ribbon::PictureSpec& spec, QSize size, const Label& label)
{
    static std::map<std::pair<std::string, std::pair<int, int>>, std::string> planned;
    std::string marks;
    for (const std::size_t mark : label.lineBreaks)
        marks += std::to_string(mark) + ',';
    const auto key = std::make_pair(label.text + '\x1f' + spec.name + '\x1f' + marks, std::make_pair(size.width(), size.height()));
    if (const auto known = planned.find(key); known != planned.end())
        return known->second;
    ribbon::PictureSpec shown = spec;
    shown.size = size;
    const FacePlan plan = planFace(ribbonFace(shown), label, FaceStyle::Button, Sample::Kind::None, LineBreaks::BetweenWords);
    return planned[key] = lineBreakFault(plan.text, label);
}

std::string placeOf(const QRect& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) + ".." +
           std::to_string(r.bottom());
}

}  // namespace

std::vector<std::string> checkRibbonChrome(const QImage& frame, const std::vector<RibbonItemShown>& items,
                                           const LabelTable& labels, const RibbonStates& states,
                                           const std::vector<QRect>& covered, const std::vector<std::string>& chosen)
{
    std::vector<std::string> problems;
    for (const RibbonItemShown& item : items) {
        const QRect face = qrectOf(item.rect).intersected(frame.rect());
        const std::string name = item.picture + "_out.jpg";
        const ribbon::PictureSpec* spec = ribbonPictureSpec(item.picture);
        if (!spec || !spec->bar.empty() || face.width() < kSmallestRead || face.height() < kSmallestRead ||
            ribbonFaceStyle(name) != FaceStyle::Button || spec->name.find("\\bk_") != std::string::npos ||
            std::any_of(covered.begin(), covered.end(), [&](const QRect& over) { return over.intersects(face); }))
            continue;
        const RibbonControl control = ribbonControlOf(name);
        const auto held = states.held().find(pictureStem(name).first + "\\" + pictureStem(name).second);
        const bool heldDown = (control.kind == RibbonControl::Kind::Toggle && held != states.held().end() &&
                               held->second.ticked.value_or(false)) ||
                              std::find(chosen.begin(), chosen.end(), CDBImage::LowerName(item.picture)) != chosen.end();
        const Label* label = labels.ofPicture(name);
        const std::string called = (label ? label->text + " " : std::string()) + "(" + item.picture + ")";
        // A gallery's ▲ ▼ ▾ are framed at rest in the program too.
        if (control.kind != RibbonControl::Kind::ValueBox && !heldDown && !galleryButtonOf(name) && framed(frame, face))
            problems.push_back("the ribbon's button " + called + " is framed at rest at " + placeOf(face) +
                               ": the program draws a button's face alone until the pointer comes to it or it is held down");
        if (!label || control.kind == RibbonControl::Kind::ValueBox || spec->launcher)
            continue;
        if (const std::string broken = brokenName(*spec, qrectOf(item.rect).size(), *label); !broken.empty())
            problems.push_back("the ribbon's button " + called + " breaks its name as " + broken +
                               ", where the label table marks no break: the program keeps a name whole or breaks it "
                               "between words (mark the break with \"|\" in content/labels)");
    }
    return problems;
}

std::vector<std::string> checkSpotsOnRibbonBody(const std::vector<CRect>& spots, const std::vector<RibbonItemShown>& items,
                                                int tabRowBottom, int bodyBottom)
{
    std::vector<std::string> problems;
    for (const CRect& spot : spots) {
        const QRect place = qrectOf(spot);
        if (place.top() < tabRowBottom || place.bottom() >= bodyBottom || items.empty())
            continue;
        const bool onItem = std::any_of(items.begin(), items.end(),
                                        [&](const RibbonItemShown& item) { return qrectOf(item.rect).contains(place.center()); });
        if (!onItem)
            problems.push_back("the hot spot at " + placeOf(place) + " lies on the ribbon's body where the tab shown has no "
                               "item: the step's item stands on another tab");
    }
    return problems;
}

}  // namespace coursegen
