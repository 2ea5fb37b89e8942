#include "WindowParts.h"

#include "DialogLook.h"
#include "LabelDrawing.h"
#include "QuestionSource.h"
#include "SceneDrawing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace coursegen {

namespace {

const QColor kPartsInk(20, 20, 20);
const QColor kPaneFace(226, 230, 236);   // the slide pane's face, under its thumbnails
const QColor kTabRow(214, 224, 238);
const QColor kTabLine(160, 176, 200);
const QColor kSplitFace(200, 212, 228);
const QColor kNotesFrame(160, 170, 185);
const QColor kNotesPrompt(120, 120, 120);
const QColor kArrowInk(60, 60, 60);
const QColor kViewGrey(222, 228, 236);   // the view's workspace round the page
const QColor kPageShadowInk(150, 158, 172);
// The zoom slider's reach: 10% at its left end, 100% at its middle, 400% at its right end.
constexpr int kLeastZoom = 10, kMiddleZoom = 100, kMostZoom = 400;

const SceneStatement* findKind(const Scene& scene, const std::string& kind)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

std::string viewName(const Scene& scene)
{
    const SceneStatement* view = findKind(scene, "view");
    return view && !view->words.empty() ? view->words.front() : "normal";
}

// A small solid triangle pointing up (`up`) or down, its tip `lift` pixels above the box's centre.
void stepArrow(QPainter& painter, const QRect& r, bool up, int lift = 0)
{
    const QPoint c = r.center() - QPoint(0, lift);
    const int d = up ? -1 : 1;
    painter.drawPolygon(QPolygon({QPoint(c.x() - 4, c.y() - 2 * d), QPoint(c.x() + 4, c.y() - 2 * d), QPoint(c.x(), c.y() + 2 * d)}));
}

// A small button in the face the scroll bar's own arrow buttons wear.
void buttonFace(QPainter& painter, const QRect& r)
{
    QStyleOptionButton option;
    option.rect = r;
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
}

// The view's button that goes to the previous slide (`up`) or the next: two arrows one above the other.
void slideStepButton(ScreenPainter& screen, const QRect& r, bool up)
{
    QPainter& painter = screen.painter();
    buttonFace(painter, r);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrowInk);
    stepArrow(painter, r, up, 2);
    stepArrow(painter, r, up, -3);
    painter.restore();
    screen.named(r, up ? "the previous-slide button" : "the next-slide button", up ? "上一张幻灯片" : "下一张幻灯片");
}

// The vertical scroll bar's run of one slide: its page and the margins above and below it, or the view where
// the page is shorter.
// The view's scroll bar at its right: the slides one after another, the view showing the current one as far
// down as it is scrolled; the previous- and next-slide buttons under it.
void drawViewScrollBar(ScreenPainter& screen, const Scene& scene, const QRect& view, const QRect& slide, bool horizontal)
{
    const int height = view.height() + (horizontal ? kViewScrollWidth : 0);
    const QRect column(view.right() + 1, view.top(), kViewScrollWidth, height);
    const QRect bar(column.left(), column.top(), column.width(), column.height() - 2 * kViewScrollWidth);
    const auto [count, current] = slidesOf(scene);
    const int run = slideRun(view, slide);
    drawPaneScrollBar(screen, bar, count * run, view.height(), (current - 1) * run + scrolledDown(view, slide), "the slide view's scroll bar");
    slideStepButton(screen, QRect(bar.left(), bar.bottom() + 1, kViewScrollWidth, kViewScrollWidth), true);
    slideStepButton(screen, QRect(bar.left(), bar.bottom() + 1 + kViewScrollWidth, kViewScrollWidth, kViewScrollWidth), false);
}

// The horizontal scroll bar along the view's foot, for a page wider than the view: the page and its margins
// across, the view showing the part from where it is scrolled to.
void drawViewHorizontalBar(ScreenPainter& screen, const QRect& view, const QRect& slide)
{
    const QRect bar(view.left(), view.bottom() + 1, view.width(), kViewScrollWidth);
    const int across = slide.width() + 2 * kPageMargin;
    drawPaneScrollBar(screen, bar, across, view.width(), view.left() - (slide.left() - kPageMargin),
                      "the slide view's horizontal scroll bar");
}

// The page's shadow on the view's grey, right of it and below it.
void drawPageShadow(ScreenPainter& screen, const QRect& page)
{
    const QRect shadow = page.translated(kPageShadow, kPageShadow);
    screen.painter().fillRect(shadow, kPageShadowInk);
    screen.drawn(shadow, "the page's shadow");
}

// The notes pane under the view, its split bar above it: the notes from its top left, line under line, or
// the pane's prompt.
void drawNotes(ScreenPainter& screen, const Scene& scene, const QRect& pane)
{
    QPainter& painter = screen.painter();
    painter.fillRect(QRect(pane.left(), pane.top() - 2, pane.width(), 2), kSplitFace);
    painter.fillRect(pane, Qt::white);
    painter.setPen(kNotesFrame);
    painter.drawRect(pane.adjusted(0, 0, -1, -1));
    const SceneStatement* notes = findKind(scene, "notes");
    const bool prompt = !notes || notes->words.empty() || notes->flag("dim");
    const QString words = notes && !notes->words.empty() ? QString::fromStdString(notes->words.front()) : QString::fromUtf8("单击此处添加备注");
    const QRect room = pane.adjusted(8, 3, -8, -3);
    if (prompt && !screen.promptGivesWay(pane))
        screen.text(QRect(room.topLeft(), QSize(room.width(), std::min(room.height(), notesLeastHeight() / 2))), words, kNotesWords,
                    Qt::AlignLeft | Qt::AlignVCenter, kNotesPrompt);
    else if (!prompt)
        screen.paragraph(room, words, kNotesWords, kPartsInk);
    screen.drawn(pane, "the notes pane", true);
}

// Where the zoom slider's thumb stands on its track for a zoom: the left half runs to 100%, the right half on.
int thumbAt(const QRect& track, int percent)
{
    const int half = track.width() / 2;
    const int zoom = std::clamp(percent, kLeastZoom, kMostZoom);
    const int along = zoom <= kMiddleZoom ? half * (zoom - kLeastZoom) / (kMiddleZoom - kLeastZoom)
                                          : half + (track.width() - half) * (zoom - kMiddleZoom) / (kMostZoom - kMiddleZoom);
    return track.left() + along;
}

// A round button with a sign on it: the zoom slider's minus (`plus` false) or plus.
void zoomStepButton(QPainter& painter, const QRect& r, bool plus)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(110, 130, 160));
    painter.setBrush(QColor(240, 244, 250));
    painter.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(QColor(50, 60, 80), 2));
    const QPointF c = QRectF(r).center();
    painter.drawLine(QPointF(c.x() - 3, c.y()), QPointF(c.x() + 3, c.y()));
    if (plus)
        painter.drawLine(QPointF(c.x(), c.y() - 3), QPointF(c.x(), c.y() + 3));
    painter.restore();
}

}  // namespace

int slideRun(const QRect& view, const QRect& page)
{
    return std::max(page.height() + 2 * kPageMargin, view.height());
}

int scrolledDown(const QRect& view, const QRect& page)
{
    return std::clamp(view.top() - (page.top() - kPageMargin), 0, slideRun(view, page) - view.height());
}

std::pair<int, int> slidesOf(const Scene& scene)
{
    const SceneStatement* slides = findKind(scene, "slides");
    if (!slides)
        return {3, 1};
    const int count = std::max(1, slides->number("count", int(slides->words.size())));
    return {count, std::clamp(slides->number("current", 1), 1, count)};
}

int notesLeastHeight()
{
    return 2 * QFontMetrics(ScreenPainter::fontOf(kNotesWords)).lineSpacing() + 6;
}

int openingZoom()
{
    return int(std::lround(kSlideCanvas.width() * 100.0 / kSlideWidthAtFullZoom));
}

namespace {

// The view's room between the slide pane (or the outline) and the vertical scroll bar, down to the notes pane.
QRect workspaceOf(const Scene& scene, int top)
{
    const int pane = slidePaneWidth(scene);
    const int left = pane > 0 ? pane + kPaneSplit : 0;
    const int right = kFrameScreenWidth - kViewScrollWidth;
    const int bottom = viewName(scene) == "master" ? kStatusBarTop : notesPaneOf(scene).top() - 2;
    return QRect(left, top, right - left, bottom - top);
}

// The view's top where the window draws it: under the ribbon, or under a pane docked across the work area.
int viewTopOf(const Scene& scene)
{
    return std::max(kRibbonBodyBottom, paneDockedAbove(scene));
}

// The largest zoom at which the page and its margins fit the room whole.
int fittingZoom(const QRect& room)
{
    const double across = (room.width() - 2.0 * kPageMargin) / kSlideCanvas.width();
    const double down = (room.height() - 2.0 * kPageMargin) / kSlideCanvas.height();
    return std::max(1, int(std::floor(std::min(across, down) * kSlideCanvas.width() * 100.0 / kSlideWidthAtFullZoom)));
}

// The zoom the scene states ("zoom N", "zoom fit"); 0 where it states none.
int statedZoom(const Scene& scene)
{
    const SceneStatement* zoom = findKind(scene, "zoom");
    if (zoom && zoom->flag("fit"))
        return fittingZoom(workspaceOf(scene, viewTopOf(scene)));
    if (!zoom || zoom->words.empty())
        return 0;
    return std::max(1, std::atoi(zoom->words.front().c_str()));
}

// The page's size at a zoom.
QSize pageAt(int percent)
{
    const int width = kSlideWidthAtFullZoom * percent / 100;
    return QSize(width, width * kSlideCanvas.height() / kSlideCanvas.width());
}

// Where the page stands along one of the view's axes: centred where it fits with its margins; else its point
// `share` of the way along at the view's point `at`, scrolled no further than the margin at either end.
int placedAlong(int viewStart, int viewLength, int pageLength, double at, double share)
{
    if (pageLength + 2 * kPageMargin <= viewLength)
        return viewStart + (viewLength - pageLength) / 2;
    const int start = int(std::lround(at - share * pageLength));
    return std::clamp(start, viewStart + viewLength + kPageMargin - pageLength, viewStart + kPageMargin);
}

}  // namespace

int zoomPercent(const Scene& scene)
{
    if (const int stated = statedZoom(scene); stated > 0)
        return stated;
    return int(std::lround(slideCanvasBeside(scene).width() * 100.0 / kSlideWidthAtFullZoom));
}

bool needsHorizontalScroll(const Scene& scene, int top)
{
    const int stated = statedZoom(scene);
    const int width = stated > 0 ? pageAt(stated).width() : slideCanvasBeside(scene).width();
    return width + 2 * kPageMargin > workspaceOf(scene, top).width();
}

QRect slideViewOf(const Scene& scene, int top)
{
    QRect view = workspaceOf(scene, top);
    if (needsHorizontalScroll(scene, top))
        view.setBottom(view.bottom() - kViewScrollWidth);
    return view;
}

QRect notesPaneOf(const Scene& scene)
{
    if (const SceneStatement* notes = findKind(scene, "notes"); notes && notes->rect)
        return qrectOf(*notes->rect);
    const int pane = slidePaneWidth(scene);
    const int left = pane > 0 ? pane + kPaneSplit : 0;
    return QRect(left, kNotesTop, kFrameScreenWidth - left, kStatusBarTop - kNotesTop);
}

QRect slidePlacedInView(const Scene& scene, const QRect& view)
{
    const int stated = statedZoom(scene);
    if (stated == 0) {
        // A page of another shape than the canvas's stands at the canvas's middle; where it is taller than the
        // view holds, the view shows it from its margin, as it shows a 4:3 page.
        const QRect canvas = slideCanvasBeside(scene);
        const QRect page = slidePageIn(scene, canvas);
        const int room = page.top() - view.top() - kPageMargin;
        return page.height() + 2 * kPageMargin > view.height() && room > 0 ? canvas.translated(0, -room) : canvas;
    }
    const QSize size = pageAt(stated);
    // The point of the slide in the middle of what the opening view shows stays in the view's middle.
    const QPointF middle(kSlideCanvas.center().x(), (kSlideCanvas.top() + kSlideViewBottom) / 2.0);
    const double across = (middle.x() - kSlideCanvas.left()) / kSlideCanvas.width();
    const double down = (middle.y() - kSlideCanvas.top()) / kSlideCanvas.height();
    const QPointF centre = QRectF(view).center();
    return QRect(placedAlong(view.left(), view.width(), size.width(), centre.x(), across),
                 placedAlong(view.top(), view.height(), size.height(), centre.y(), down), size.width(), size.height());
}

void drawSlideView(ScreenPainter& screen, const Scene& scene, int top)
{
    const QRect view = slideViewOf(scene, top);
    const QRect slide = slidePlacedInView(scene, view);
    QPainter& painter = screen.painter();
    screen.drawn(view, "the slide view", true);
    painter.save();
    painter.setClipRect(view, Qt::IntersectClip);
    painter.fillRect(view, kViewGrey);
    const QRect page = slidePageIn(scene, slide);
    drawPageShadow(screen, page);
    drawSlide(screen, scene, slide, view);
    painter.restore();
    screen.drawn(page, "the page");
    const bool horizontal = needsHorizontalScroll(scene, top);
    drawViewScrollBar(screen, scene, view, page, horizontal);
    if (horizontal)
        drawViewHorizontalBar(screen, view, page);
    if (viewName(scene) != "master")
        drawNotes(screen, scene, notesPaneOf(scene));
}

void drawPaneTabs(ScreenPainter& screen, const QRect& pane, bool outline)
{
    QPainter& painter = screen.painter();
    const QRect row(pane.left(), pane.top(), pane.width(), kPaneTabsHeight);
    painter.fillRect(row, kTabRow);
    painter.setPen(kTabLine);
    painter.drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    const QString names[2] { QString::fromUtf8("幻灯片"), QString::fromUtf8("大纲") };
    int left = row.left() + 4;
    for (int k = 0; k < 2; ++k) {
        const bool shown = (k == 1) == outline;
        const QRect tab(left, row.top() + 3, ScreenPainter::widthOf(names[k], 12) + 16, row.height() - 3);
        if (shown) {
            // The tab shown joins the pane below it: its face runs into the pane's, its frame open at the foot.
            painter.fillRect(tab.adjusted(0, 0, 0, 1), outline ? Qt::white : kPaneFace);
            painter.setPen(kTabLine);
            painter.drawLine(tab.topLeft(), tab.bottomLeft());
            painter.drawLine(tab.topLeft(), tab.topRight());
            painter.drawLine(tab.topRight(), tab.bottomRight());
        }
        screen.text(tab, names[k], 12, Qt::AlignCenter, kPartsInk, shown);
        screen.drawn(tab, std::string("the pane's ") + (k == 0 ? "幻灯片" : "大纲") + " tab");
        left = tab.right() + 3;
    }
    // The pane's close button at the row's right end.
    const QRect close(row.right() - 16, row.top() + 4, 13, 13);
    if (close.left() > left) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(70, 80, 100), 1.5));
        painter.drawLine(close.topLeft() + QPoint(3, 3), close.bottomRight() - QPoint(3, 3));
        painter.drawLine(close.topRight() + QPoint(-3, 3), close.bottomLeft() + QPoint(3, -3));
        painter.restore();
        screen.named(close, "the pane's close button", "关闭");
    }
    screen.drawn(row, "the slide pane's tabs", true);
}

void drawPaneScrollBar(ScreenPainter& screen, const QRect& bar, int total, int page, int position, const std::string& what)
{
    platform::look::ScrollSetting setting;
    setting.maximum = std::max(0, total - page);
    setting.page = std::max(1, page);
    setting.position = std::clamp(position, 0, setting.maximum);
    setting.enabled = total > page;
    const QRect thumb = platform::look::scrollBar(screen.painter(), bar, setting);
    if (!thumb.isEmpty())
        screen.drawn(thumb, what + "'s thumb");
    if (bar.height() >= bar.width()) {
        const int arrow = std::min(bar.width(), bar.height() / 2);
        screen.drawn(QRect(bar.left(), bar.top(), bar.width(), arrow), what + "'s up arrow");
        screen.drawn(QRect(bar.left(), bar.bottom() + 1 - arrow, bar.width(), arrow), what + "'s down arrow");
    } else {
        const int arrow = std::min(bar.height(), bar.width() / 2);
        screen.drawn(QRect(bar.left(), bar.top(), arrow, bar.height()), what + "'s left arrow");
        screen.drawn(QRect(bar.right() + 1 - arrow, bar.top(), arrow, bar.height()), what + "'s right arrow");
    }
    screen.drawn(bar, what);
}

QRect notesPagePart(NotesPagePart part)
{
    const QRect& p = kNotesPage;
    const int w = p.width(), h = p.height();
    switch (part) {
    case NotesPagePart::Image: return QRect(p.left() + w / 8, p.top() + h * 3 / 40, w * 3 / 4, w * 9 / 16);
    case NotesPagePart::Body: return QRect(p.left() + w / 10, p.top() + h * 13 / 25, w * 4 / 5, h * 19 / 50);
    case NotesPagePart::Header: return pageCorner(p, 0);
    case NotesPagePart::Date: return pageCorner(p, 1);
    case NotesPagePart::Footer: return pageCorner(p, 2);
    case NotesPagePart::Number: return pageCorner(p, 3);
    }
    return {};
}

QRect turnedPage(const QRect& page)
{
    QRect turned(0, 0, page.height(), page.width());
    turned.moveCenter(page.center());
    return turned;
}

QRect pageCorner(const QRect& page, int corner)
{
    const int w = page.width() * 9 / 20, h = page.height() * 7 / 100;
    const int left = corner % 2 ? page.right() + 1 - page.width() / 25 - w : page.left() + page.width() / 25;
    const int top = corner < 2 ? page.top() + page.height() / 25 : page.top() + page.height() * 181 / 200;
    return QRect(left, top, w, h);
}

void paperOnView(ScreenPainter& screen, const QRect& page, int top)
{
    QPainter& painter = screen.painter();
    const QRect view(0, top, kFrameScreenWidth - kViewScrollWidth, kStatusBarTop - top);
    painter.save();
    painter.setClipRect(view, Qt::IntersectClip);
    painter.fillRect(page.translated(3, 3), QColor(160, 168, 180));
    painter.fillRect(page, Qt::white);
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    painter.restore();
    screen.drawn(page.intersected(view), "the page", true);
    const QRect bar(view.right() + 1, top, kViewScrollWidth, view.height());
    const int reach = std::max(page.height() + 16, view.height());
    drawPaneScrollBar(screen, bar, reach, view.height(), std::max(0, top + 8 - page.top()), "the view's scroll bar");
}

void drawZoomControls(ScreenPainter& screen, const QRect& bar, int percent)
{
    QPainter& painter = screen.painter();
    const int middle = bar.center().y();
    const QRect words(kZoomControlsLeft, bar.top(), 38, bar.height());
    screen.named(screen.text(words, QString::number(percent) + "%", 12, Qt::AlignRight | Qt::AlignVCenter, kPartsInk), "the zoom",
                 "缩放级别");
    const QRect minus(words.right() + 6, middle - 7, 14, 14);
    const QRect track(minus.right() + 4, middle - 1, 100, 3);
    const QRect plus(track.right() + 4, middle - 7, 14, 14);
    zoomStepButton(painter, minus, false);
    zoomStepButton(painter, plus, true);
    painter.fillRect(track, QColor(150, 165, 190));
    painter.fillRect(QRect(track.center().x(), middle - 4, 1, 9), QColor(110, 125, 150));  // the mark of 100%
    const QRect thumb(thumbAt(track, percent) - 3, middle - 7, 7, 14);
    painter.fillRect(thumb, QColor(250, 250, 252));
    painter.setPen(QColor(90, 105, 135));
    painter.drawRect(thumb.adjusted(0, 0, -1, -1));
    screen.named(minus, "the zoom's minus button", "缩小");
    screen.named(plus, "the zoom's plus button", "放大");
    screen.named(QRect(track.left(), middle - 7, track.width(), 14), "the zoom slider", "缩放");
    // The button at the bar's right end that fits the slide to the window.
    const QRect fit(990, bar.top() + 7, 22, 20);
    painter.fillRect(fit, QColor(230, 238, 250));
    painter.setPen(QColor(130, 150, 180));
    painter.drawRect(fit);
    drawGlyph(painter, fit.adjusted(3, 2, -3, -2), "适应窗口大小");
    screen.named(fit, "the fit-to-window button", "使幻灯片适应当前窗口");
}

}  // namespace coursegen
