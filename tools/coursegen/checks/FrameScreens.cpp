#include "FrameScreens.h"

#include "CMenu_PPT07Main.h"
#include "ChartData.h"
#include "CurrentChoices.h"
#include "DrawingScale.h"
#include "GuiForDrawing.h"
#include "LabelDrawing.h"
#include "PictureScale.h"
#include "RibbonArchives.h"
#include "RibbonChrome.h"
#include "RibbonContinuity.h"
#include "SceneDrawing.h"
#include "HintOutlines.h"
#include "SelectionCheck.h"
#include "WidgetPictures.h"
#include "CourseDialogArt.h"
#include "WindowDrawing.h"
#include "WindowParts.h"
#include "WindowPartsCheck.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <optional>

namespace coursegen {

using dialogs::captionPlace;
using dialogs::drawWindowFrame;
using dialogs::drawWindowItems;
using dialogs::helpButtonPlace;
using dialogs::kWindowTitleHeight;

namespace {

constexpr int kWidth = kFrameScreenWidth;
constexpr int kHeight = kFrameScreenHeight;
constexpr int kHomeRibbonBottom = 150;  // where the slide area begins below a ribbon drawn without a picture
constexpr int kContentGap = 2;          // between a dialog's title bar and the first thing it holds
constexpr int kTabRowBottom = 56;       // the foot of the ribbon's tab row, where its band begins
// A pixel of the ribbon's band this light and this pale is its face, not a command's ink or colour.
constexpr int kGreyedFaceLightness = 200, kGreyedFaceSaturation = 90;
constexpr int kFirstTabLeft = 49;       // the left edge of the first tab, right of the Office button
const QColor kInk(30, 50, 90);
constexpr int kFirstViewButton = 730;   // the status bar's view buttons, before its zoom

// The ribbon band: the picture of a ribbon as the class showed it, else a plain head with the title over an
// empty body.
int drawRibbon(ScreenPainter& screen, const StaticRibbon& ribbon)
{
    QPainter& painter = screen.painter();
    if (!ribbon.picture.isNull()) {
        painter.drawImage(QPoint(ribbon.band.left, ribbon.band.top), ribbon.picture);
        return ribbon.band.top + platform::logicalSize(ribbon.picture).height();
    }
    ribbon::drawMainBarSurface(painter, QSize(kWidth, kHomeRibbonBottom));
    screen.text(QRect(0, 0, kWidth, ribbon::kTitleBarHeight), QString::fromUtf8(kPresentationTitle), 13, Qt::AlignCenter, kInk);
    return kHomeRibbonBottom;
}

const SceneStatement* findKind(const Scene& scene, const std::string& kind)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

// The program's status bar: the slide number, the theme, the view buttons and the zoom.
void drawStatusBar(ScreenPainter& screen, const Scene& scene)
{
    QPainter& painter = screen.painter();
    painter.fillRect(0, kStatusBarTop, kWidth, kHeight - kStatusBarTop, QColor(204, 220, 242));
    painter.setPen(QColor(150, 170, 200));
    painter.drawLine(0, kStatusBarTop, kWidth, kStatusBarTop);
    const SceneStatement* view = findKind(scene, "view");
    if (view && view->words.front() == "closed") {
        screen.drawn(QRect(0, kStatusBarTop, kWidth, kHeight - kStatusBarTop), "the status bar", true);
        return;  // no presentation: nothing to count or zoom
    }
    int count = 3, current = 1;
    QString theme = QString::fromUtf8("Office 主题");
    for (const SceneStatement& s : scene.slide) {
        if (s.kind == "slides") {
            count = std::max(1, s.number("count", int(s.words.size())));
            current = s.number("current", 1);
        } else if (s.kind == "theme") {
            theme = QString::fromStdString(s.words.front());
        }
    }
    const int high = kHeight - kStatusBarTop;
    // What the program tells of the document there: "已签名", "最终状态" (status WORDS).
    if (const SceneStatement* note = findKind(scene, "status"))
        screen.drawn(screen.text(QRect(360, kStatusBarTop, 200, high), QString::fromUtf8("◆ ") + QString::fromStdString(note->words.front()),
                                 12, Qt::AlignLeft | Qt::AlignVCenter, QColor(170, 40, 40)),
                     "the status bar's note");
    // The master views name themselves there; the slide master's pane holds layouts, not slides to count.
    const bool master = view && view->words.front() == "master";
    const SceneStatement* tab = findKind(scene, "ribbon");
    const std::string tabName = tab && !tab->words.empty() ? tab->words.front() : std::string();
    const bool handout = (view && view->words.front() == "handout") || tabName == "handoutmaster";
    const QString where = master                   ? QString::fromUtf8("幻灯片母版")
                        : tabName == "notesmaster" ? QString::fromUtf8("备注母版")
                        : handout                  ? QString::fromUtf8("讲义母版")
                                                   : QString::fromUtf8("幻灯片 %1/%2").arg(current).arg(count);
    screen.drawn(screen.text(QRect(12, kStatusBarTop, 160, high), where, 12, Qt::AlignLeft | Qt::AlignVCenter, kInk),
                 "the slide number");
    screen.drawn(screen.text(QRect(180, kStatusBarTop, 160, high), QString::fromUtf8("\"%1\"").arg(theme), 12,
                             Qt::AlignLeft | Qt::AlignVCenter, kInk),
                 "the theme's name");
    screen.drawn(QRect(0, kStatusBarTop, kWidth, high), "the status bar", true);
    // The view buttons: normal, sorter, show; the one of the view shown is lit.
    int lit = 0;
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "view")
            lit = s.words.front() == "sorter" ? 1 : 0;
    static const char* const kViewNames[3] { "普通视图", "幻灯片浏览", "幻灯片放映" };
    for (int k = 0; k < 3; ++k) {
        const QRect button(kFirstViewButton + 26 * k, kStatusBarTop + 8, 22, 18);
        painter.fillRect(button, k == lit ? QColor(255, 226, 150) : QColor(230, 238, 250));
        painter.setPen(QColor(130, 150, 180));
        painter.drawRect(button);
        painter.fillRect(button.adjusted(5, 4, -5, -4), QColor(90, 110, 150));
        screen.named(button, "a view button", kViewNames[k]);
    }
    drawZoomControls(screen, QRect(0, kStatusBarTop, kWidth, high), zoomPercent(scene));
}

// The desktop with its task bar and the Start button at its left end, where the Start menu lays its own.
void drawDesktop(ScreenPainter& screen, const LabelTable& labels)
{
    constexpr int kTaskBarHeight = 30;
    QPainter& painter = screen.painter();
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(58, 110, 165));
    sky.setColorAt(1, QColor(120, 170, 220));
    painter.fillRect(0, 0, kWidth, kHeight, sky);
    const QRect taskBar(0, kHeight - kTaskBarHeight, kWidth, kTaskBarHeight);
    painter.fillRect(taskBar, QColor(36, 94, 220));
    const QImage start = startButtonPicture(labels);
    painter.drawImage(taskBar.topLeft(), start);
    screen.drawn(QRect(taskBar.topLeft(), platform::logicalSize(start)), "the Start button");
    screen.drawn(QRect(0, 0, kWidth, kHeight - kTaskBarHeight), "the desktop", true);
}

// The spreadsheet window the chart's data opens in: its title bar and tab row (Insert selected), an empty
// panel, and a worksheet with column letters, row numbers and the chart's data in its first cells (the
// slide's chart's, else the regions' sales a chart starts from).
void drawSheet(ScreenPainter& screen, const LabelTable& labels, const Scene& scene)
{
    QPainter& painter = screen.painter();
    // The window's head as its own ribbon draws it: the title bar, the program button, the tab row with Insert
    // selected, an empty body.
    ribbon::drawMainBarSurface(painter, QSize(kWidth, 150));
    screen.text(QRect(0, 0, kWidth, ribbon::kTitleBarHeight), QString::fromUtf8(kWorkbookTitle), 13, Qt::AlignCenter, kInk);
    ribbon::drawProgramButton(painter, QRect(ribbon::kProgramButtonAt, ribbon::kProgramButtonSize), ribbon::FaceState::Rest);
    for (int tab = 1, x = kFirstTabLeft; tab <= 7; ++tab) {
        const std::string stem = "menu_Excel07main\\btn_0" + std::to_string(tab);
        const QString name = QString::fromStdString(labels.caption(stem + "_out.jpg"));
        const QRect face(x, ribbon::kTabTop, ScreenPainter::widthOf(name, 12) + 16, ribbon::kTabHeight);
        ribbon::drawTabShape(painter, face, tab == 2 ? ribbon::TabState::Selected : ribbon::TabState::Plain);
        screen.text(face, name, 12, Qt::AlignCenter, kInk);
        x = face.right() + 5;
    }
    // Row 1 under the column letters, whose row stands wholly below the foot of the window's live ribbon
    // (y 161 on the frame's picture): a letter row at 150 lay half under it.
    constexpr int kTop = 182, kRowHeight = 20, kColumnWidth = 72, kHeaderWidth = 32;
    painter.fillRect(0, kTop - kRowHeight, kWidth, kStatusBarTop - kTop + kRowHeight, Qt::white);
    painter.fillRect(0, kTop - kRowHeight, kWidth, kRowHeight, QColor(228, 234, 242));
    painter.fillRect(0, kTop, kHeaderWidth, kStatusBarTop - kTop, QColor(228, 234, 242));
    painter.setPen(QColor(200, 206, 214));
    for (int y = kTop; y < kStatusBarTop; y += kRowHeight)
        painter.drawLine(0, y, kWidth, y);
    for (int x = kHeaderWidth; x < kWidth; x += kColumnWidth)
        painter.drawLine(x, kTop - kRowHeight, x, kStatusBarTop);
    for (int column = 0; kHeaderWidth + (column + 1) * kColumnWidth <= kWidth; ++column)
        screen.text(QRect(kHeaderWidth + column * kColumnWidth, kTop - kRowHeight, kColumnWidth, kRowHeight),
                    QString(QChar('A' + column)), 12, Qt::AlignCenter, kInk);
    for (int row = 0; kTop + (row + 1) * kRowHeight <= kStatusBarTop; ++row)
        screen.text(QRect(0, kTop + row * kRowHeight, kHeaderWidth, kRowHeight), QString::number(row + 1), 12,
                    Qt::AlignCenter, kInk);
    SceneStatement sales;
    sales.kind = sales.name = "chart";
    const SceneStatement* chart = chartOf(scene);
    const ChartData data = sheetDataOf(chart ? *chart : sales);
    const std::vector<std::string> cells = data.cells();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int row = int(k) / data.columns(), column = int(k) % data.columns();
        const QRect cell(kHeaderWidth + column * kColumnWidth + 2, kTop + row * kRowHeight, kColumnWidth - 4, kRowHeight);
        screen.text(cell, QString::fromStdString(cells[k]), 12, Qt::AlignLeft | Qt::AlignVCenter, kInk);
        screen.drawn(cell, "a cell");
    }
    screen.drawn(QRect(0, kTop, kWidth, kStatusBarTop - kTop), "the worksheet", true);
}

// The contexts of the presentation ribbon: the document's (with or without a tool's tabs) below the views'.
constexpr int kSlideMasterRibbon = 8, kHandoutMasterRibbon = 9, kPrintPreviewRibbon = 11;

// What is wrong with showing the ribbon of `context` in the scene's view: a master view or print preview shows
// its own ribbon, every other view the document's. Empty when nothing is.
std::string viewRibbonFault(const Scene& scene, int context)
{
    if (context < 0)
        return {};  // the spreadsheet's window
    std::string view = "normal";
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "view" && !s.words.empty())
            view = s.words.front();
    const bool viewsOwn = (context >= kSlideMasterRibbon && context <= kPrintPreviewRibbon) || context == kSlideMasterWithTools ||
                          context == kNotesMasterWithTools;
    const bool fits = view == "master"    ? context == kSlideMasterRibbon || context == kSlideMasterWithTools
                      : view == "handout" ? context == kHandoutMasterRibbon
                      : view == "page"    ? viewsOwn
                                          : !viewsOwn;
    if (fits)
        return {};
    return "the " + view + " view under the ribbon of context " + std::to_string(context) +
           " (a master view and print preview show their own ribbon, the other views the document's; \"ribbon\" "
           "states it for a frame whose class lays none)";
}

// The title bar's words centred on the bar, with the bar's own colours put back under the words they
// replace (each row's colour taken beside them).
void retitle(ScreenPainter& screen, const QRect& bar, const QString& was, const QString& title, const QColor& ink)
{
    auto* image = dynamic_cast<QImage*>(screen.painter().device());
    const int half = std::max(ScreenPainter::widthOf(was, 13), ScreenPainter::widthOf(title, 13)) / 2 + 6;
    const QRect cover(bar.center().x() - half, bar.top(), 2 * half, bar.height());
    for (int y = cover.top(); image && y <= cover.bottom(); ++y)
        screen.painter().fillRect(QRect(cover.left(), y, cover.width(), 1),
                                  QColor::fromRgb(platform::logicalPixel(*image, std::max(0, cover.left() - 3), y)));
    screen.text(bar, title, 13, Qt::AlignCenter, ink);
}

// The title bar names the document a step opened or saved ("document NAME"), or the program alone when no
// presentation is open ("view closed").
void nameDocument(ScreenPainter& screen, const Scene& scene)
{
    const QString bar = QString::fromUtf8(kPresentationTitle);
    const SceneStatement* view = findKind(scene, "view");
    if (view && view->words.front() == "closed")
        retitle(screen, QRect(0, 0, kWidth, 28), bar, bar.mid(bar.indexOf(QStringLiteral(" - ")) + 3), kInk);
    else if (const SceneStatement* document = findKind(scene, "document"))
        retitle(screen, QRect(0, 0, kWidth, 28), bar, titleFor(document->words.front()), kInk);
}

// The quick access bar's strip when it stands below the ribbon, which moves the work area down by as much.
constexpr int kQuickAccessStrip = 26;

int quickAccessStripBelow(const Scene& scene)
{
    const SceneStatement* bar = findKind(scene, "quickaccess");
    return bar && bar->flag("below") ? kQuickAccessStrip : 0;
}

// The quick access tool bar as a step left it ("quickaccess LABEL|LABEL…", its commands by their labels, in
// their order): on the title bar, drawn as the ribbon draws the bar it starts with; "below": the bar under
// the ribbon instead, the title bar keeping only the customising arrow.
void drawQuickAccess(ScreenPainter& screen, const Scene& scene, int ribbonBottom, const LabelTable& labels)
{
    const SceneStatement* bar = findKind(scene, "quickaccess");
    if (!bar)
        return;
    constexpr int kFirst = 48, kPitch = 24, kIcon = 20;
    QPainter& painter = screen.painter();
    const bool below = bar->flag("below");
    // Left of kFirst the round program button stands over the title bar.
    const QuickAccessBar onTitle = quickAccessBar(bar->words, labels);
    const QSize onTitleSize = platform::logicalSize(onTitle.image);
    const QRect old(kFirst, 0, std::max(160, onTitleSize.width()) - kFirst, ribbon::kTitleBarHeight);
    painter.save();
    painter.setClipRect(old);
    ribbon::drawMainBarSurface(painter, QSize(kWidth, ribbon::kTitleBarHeight));
    painter.restore();
    if (!below) {
        painter.drawImage(QPoint(kFirst, 0), onTitle.image,
                          platform::pixelRect(onTitle.image, QRect(kFirst, 0, onTitleSize.width() - kFirst, onTitleSize.height())));
        for (std::size_t j = 0; j < bar->words.size(); ++j)
            screen.drawn(onTitle.buttons[j], "the quick access button " + bar->words[j]);
        return;
    }
    const QRect strip(0, ribbonBottom, kWidth, kQuickAccessStrip);
    painter.fillRect(strip, QColor(214, 226, 242));
    painter.setPen(QColor(160, 180, 210));
    painter.drawLine(strip.bottomLeft(), strip.bottomRight());
    screen.drawn(strip, "the quick access tool bar", true);
    int x = 8;
    const int y = strip.top() + 3;
    for (const std::string& label : bar->words) {
        const QRect icon(x, y, kIcon, kIcon);
        drawGlyph(painter, icon, label);
        screen.drawn(icon, "the quick access button " + label);
        x += kPitch;
    }
    // The drop-down arrow that customizes the bar.
    const QPoint tip(x + 8, y + 12);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 50, 70));
    painter.drawPolygon(QPolygon({tip + QPoint(-4, -3), tip + QPoint(4, -3), tip + QPoint(0, 2)}));
    painter.fillRect(QRect(tip.x() - 4, tip.y() - 7, 9, 2), QColor(40, 50, 70));
    painter.restore();
}

// A tab a step added to the tab row ("ribbontab NAME", after the last main tab), and the colour scheme the
// program's options chose ("scheme silver|black": the window's blue chrome turned grey).
void restyleChrome(ScreenPainter& screen, const Scene& scene, int ribbonBottom)
{
    QPainter& painter = screen.painter();
    if (const SceneStatement* tab = findKind(scene, "ribbontab")) {
        const QString name = QString::fromStdString(tab->words.front());
        const QRect face(386, 30, ScreenPainter::widthOf(name, 12) + 12, 22);
        screen.text(face, name, 12, Qt::AlignCenter, kInk);
        screen.drawn(face, "the tab " + tab->words.front());
    }
    const SceneStatement* scheme = findKind(scene, "scheme");
    auto* image = dynamic_cast<QImage*>(painter.device());
    if (!scheme || !image)
        return;
    const int shade = scheme->words.front() == "black" ? 60 : 0;
    for (const QRect logical : {QRect(0, 0, kWidth, ribbonBottom), QRect(0, kStatusBarTop, kWidth, kHeight - kStatusBarTop)}) {
        const QRect chrome = platform::pixelRect(*image, logical);
        for (int y = chrome.top(); y <= chrome.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
            for (int x = chrome.left(); x <= chrome.right(); ++x) {
                const QColor c = QColor::fromRgb(row[x]);
                // Only the chrome's own blue, not the icons' colours.
                if (c.hsvSaturation() < 90 && c.blue() >= c.red())
                    row[x] = qRgb(std::max(0, qGray(row[x]) - shade), std::max(0, qGray(row[x]) - shade),
                                  std::max(0, qGray(row[x]) - shade + 4));
            }
        }
    }
}

// A minimized ribbon ("minimized"): the title bar and the tab row, the band under them gone.
void minimizeRibbon(ScreenPainter& screen, const Scene& scene, int ribbonBottom)
{
    if (!findKind(scene, "minimized"))
        return;
    // The band's height goes to the work area: what lies under the band moves up to the tab row, and the
    // work area's foot grows by as much, in the colours of its last row.
    QPainter& painter = screen.painter();
    auto* image = dynamic_cast<QImage*>(painter.device());
    const int workTop = kTabRowBottom + 1;
    if (image && ribbonBottom > workTop && ribbonBottom < kStatusBarTop) {
        const QImage work = platform::logicalCopy(*image, QRect(0, ribbonBottom, kWidth, kStatusBarTop - ribbonBottom));
        painter.drawImage(QPoint(0, workTop), work);
        const int workHeight = platform::logicalSize(work).height();
        // One row of pixels, the first of the last logical row, which shows the face as the ordinary drawing's
        // does: on a denser canvas that logical row holds an edge's finer line under the face, which repeated
        // would stripe the foot or colour it the line's.
        const QRect lastRow(0, work.height() - std::max(1, qRound(work.devicePixelRatio())), work.width(), 1);
        painter.drawImage(QRectF(0, workTop + workHeight, kWidth, kStatusBarTop - workTop - workHeight), work, QRectF(lastRow));
    } else {
        painter.fillRect(QRect(0, kTabRowBottom, kWidth, ribbonBottom - kTabRowBottom), QColor(222, 228, 236));
    }
    screen.painter().setPen(QColor(150, 170, 200));
    screen.painter().drawLine(0, kTabRowBottom, kWidth, kTabRowBottom);
}

void drawProgramWindow(ScreenPainter& screen, const Scene& scene, const StaticRibbon& ribbon, const LabelTable& labels);

// A new presentation's first slide, which the other windows of an arrangement show.
Scene newPresentation()
{
    Scene empty;
    SceneStatement layout;
    layout.kind = layout.name = "layout";
    layout.words = {"title"};
    empty.slide.push_back(layout);
    return empty;
}

// A window of an arrangement: its title bar, lit when it is the active one.
void drawWindowBar(ScreenPainter& screen, const QRect& window, const std::string& name, bool active)
{
    constexpr int kBar = 28;
    QPainter& painter = screen.painter();
    const QRect bar(window.left(), window.top(), window.width(), kBar);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, active ? QColor(214, 228, 246) : QColor(232, 236, 242));
    fill.setColorAt(1, active ? QColor(190, 210, 238) : QColor(214, 218, 226));
    painter.fillRect(bar, fill);
    const QString title = ScreenPainter::widthOf(titleFor(name), 13) < bar.width() - 60 ? titleFor(name) : QString::fromStdString(name);
    screen.text(bar.adjusted(6, 0, -6, 0), title, 13, Qt::AlignCenter, active ? kInk : QColor(110, 120, 135));
    screen.drawn(bar, "the title bar of window " + name);
}

// The program's windows arranged over the screen ("windows NAME|NAME… active=K layout=tile|cascade"), each
// with its own title bar (the active one lit): side by side, each a narrow program window (its ribbon cut at
// its right edge, its slide fitted to it), or cascaded down and to the right, each the whole window drawn
// smaller, the active one on top and furthest down. The first window shows the scene, the others a new presentation's slide.
void drawWindows(ScreenPainter& screen, const Scene& scene, const StaticRibbon& ribbon, int ribbonBottom,
                 const LabelTable& labels)
{
    const SceneStatement* windows = findKind(scene, "windows");
    if (!windows)
        return;
    constexpr int kBar = 28;
    QImage& shown = *dynamic_cast<QImage*>(screen.painter().device());
    const QImage first = shown.copy();
    QImage blank = canvas(QSize(kWidth, kHeight));
    {
        ScreenPainter other(blank);
        drawProgramWindow(other, newPresentation(), ribbon, labels);
    }
    QPainter& painter = screen.painter();
    painter.fillRect(QRect(0, 0, kWidth, kHeight), QColor(171, 171, 171));
    const int count = int(windows->words.size());
    const int active = std::clamp(windows->number("active", 1), 1, count);
    const bool cascade = windows->option("layout") == "cascade";
    std::vector<int> order;
    for (int k = 1; k <= count; ++k)
        if (!cascade || k != active)
            order.push_back(k);
    if (cascade)
        order.push_back(active);
    for (std::size_t place = 0; place < order.size(); ++place) {
        const int k = order[place];
        const std::string name = windows->words[std::size_t(k - 1)];
        const QImage& program = k == 1 ? first : blank;
        if (cascade) {
            // Each window a title bar further down and right than the one behind it, the front one last,
            // over the others' bodies with their title bars showing above it.
            const int offset = int(place) * kBar;
            const QRect window(offset, offset, kWidth * 3 / 4, kHeight * 3 / 4);
            const QRect body(window.left() + 1, window.top() + kBar, window.width() - 2, window.height() - kBar);
            painter.fillRect(body, QColor(222, 228, 236));
            painter.drawImage(body.topLeft(),
                              scaledTo(platform::logicalCopy(program, QRect(0, kBar, kWidth, kHeight - kBar)), body.size(), Qt::KeepAspectRatio));
            drawWindowBar(screen, window, name, k == active);
            painter.setPen(QColor(120, 140, 170));
            painter.drawRect(window.adjusted(0, 0, -1, -1));
            screen.drawn(body, "window " + name, true);
            continue;
        }
        const QRect window(kWidth * (k - 1) / count, 0, kWidth * k / count - kWidth * (k - 1) / count, kHeight);
        painter.drawImage(QPoint(window.left(), kBar), platform::logicalCopy(program, QRect(0, kBar, window.width(), ribbonBottom - kBar)));
        // A narrow window has no Office button beside its tab row: its tabs start at its left edge, so all
        // of them stand in it.
        constexpr int kTabInset = 4;
        painter.drawImage(QPoint(window.left() + kTabInset, kBar),
                          platform::logicalCopy(program, QRect(kFirstTabLeft - kTabInset, kBar, window.width() - kTabInset, kTabRowBottom - kBar)));
        const QRect body(window.left(), ribbonBottom, window.width(), kStatusBarTop - ribbonBottom);
        painter.fillRect(body, QColor(222, 228, 236));
        drawSlideEditedSmall(painter, k == 1 ? scene : newPresentation(), body.adjusted(10, 10, -10, -10));
        painter.drawImage(QPoint(window.left(), kStatusBarTop),
                          platform::logicalCopy(program, QRect(0, kStatusBarTop, window.width(), kHeight - kStatusBarTop)));
        drawWindowBar(screen, window, name, k == active);
        painter.setPen(QColor(120, 140, 170));
        painter.drawRect(window.adjusted(0, 0, -1, -1));
        screen.drawn(body, "window " + name, true);
    }
}

// A slide show: the slide as large as the screen holds it at its own shape, centred, black round it.
void drawSlideShow(ScreenPainter& screen, const Scene& scene)
{
    const QRect whole(0, 0, kWidth, kHeight);
    screen.painter().fillRect(whole, Qt::black);
    QRect slide(QPoint(0, 0), kSlideCanvas.size().scaled(whole.size(), Qt::KeepAspectRatio));
    slide.moveCenter(whole.center());
    drawSlide(screen, scene, slide);
}

// With no presentation open the program can carry out none of its commands: the band under the tab row shows
// each greyed, its icons and words faded to light greys on the band's own face, as a command it cannot use.
void greyCommandsOfClosedView(ScreenPainter& screen, const Scene& scene, int ribbonBottom)
{
    const SceneStatement* view = findKind(scene, "view");
    auto* shown = dynamic_cast<QImage*>(screen.painter().device());
    if (!view || view->words.front() != "closed" || !shown || ribbonBottom <= kTabRowBottom)
        return;
    const QRect band(0, kTabRowBottom, kWidth, ribbonBottom - kTabRowBottom);
    const qreal ratio = shown->devicePixelRatio();
    QImage part = shown->copy(QRect((QPointF(band.topLeft()) * ratio).toPoint(), (QSizeF(band.size()) * ratio).toSize()));
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const QColor colour = part.pixelColor(x, y);
            // The band's light, pale face stays; ink and colour fade.
            if (colour.lightness() >= kGreyedFaceLightness && colour.hslSaturation() < kGreyedFaceSaturation)
                continue;
            const int grey = 255 - (255 - qGray(colour.rgb())) * 2 / 5;
            part.setPixelColor(x, y, QColor(grey, grey, grey));
        }
    part.setDevicePixelRatio(ratio);
    screen.painter().drawImage(band.topLeft(), part);
}

void drawProgramWindow(ScreenPainter& screen, const Scene& scene, const StaticRibbon& ribbon, const LabelTable& labels)
{
    const int top = drawRibbon(screen, ribbon);
    QPainter& painter = screen.painter();
    painter.fillRect(QRect(0, top, kWidth, kStatusBarTop - top), QColor(222, 228, 236));
    const int strip = quickAccessStripBelow(scene);
    painter.save();
    // Only a strip below the ribbon clips the work area: parts a scene lays on the ribbon's foot (a pane's
    // tabs) stand where it lays them.
    if (strip > 0) {
        painter.setClipRect(QRect(0, top + strip, kWidth, kStatusBarTop - top - strip));
        painter.translate(0, strip);
    }
    if (!drawOtherView(screen, scene, top)) {
        drawSlidePane(screen, scene, std::max(top, paneDockedAbove(scene)), kStatusBarTop - strip);
        drawSlideView(screen, scene, std::max(top, paneDockedAbove(scene)));
    }
    drawProgramParts(screen, scene);
    painter.restore();
    greyCommandsOfClosedView(screen, scene, top);
    drawStatusBar(screen, scene);
    drawTaskBar(screen, scene, labels);
    minimizeRibbon(screen, scene, top);
    restyleChrome(screen, scene, top);
    drawQuickAccess(screen, scene, top, labels);
    nameDocument(screen, scene);
}

// A dialog's window grown upwards until its title bar lies above everything the dialog holds: where the
// class lays a control, the dialog's frame gives way, never the control.
QRect clearOfTitleBar(const QRect& dialog, const std::vector<SceneStatement>& items, const std::vector<LiveControl>& controls)
{
    int top = dialog.top() + kWindowTitleHeight + kContentGap;
    for (const SceneStatement& s : items)
        top = std::min(top, int(s.place().top));
    for (const LiveControl& control : controls)
        top = std::min(top, int(control.rect.top));
    QRect grown = dialog;
    grown.setTop(std::max(0, std::min(dialog.top(), top - kWindowTitleHeight - kContentGap)));
    return grown;
}

// Whether a dialog's title bar shows the help button beside its close button: not a message box (its sign
// beside its words), nor a program's own window (a document named after its title's dash, a window as wide
// as the screen, or one with a menu bar under its title: a folder's, the clip organizer), nor where the
// class lays or judges anything on the button's place.
bool showsHelpButton(const QRect& window, const std::string& title, const std::vector<SceneStatement>& items,
                     const FrameSurvey& survey)
{
    if (title.find(" - ") != std::string::npos || window.width() >= kWidth)
        return false;
    const auto ownWindowPart = [&](const SceneStatement& s) {
        const bool menuBar = s.kind == "text" && !s.words.empty() && s.words.front() == "文件(F)" &&
                             s.place().top < window.top() + kWindowTitleHeight + 16;
        return s.kind == "sign" || menuBar;
    };
    if (std::ranges::any_of(items, ownWindowPart))
        return false;
    const QRect help = helpButtonPlace(window);
    // A place that takes the whole window (a click anywhere) stands on no button of its own.
    const auto onHelp = [&](const CRect& r) { return qrectOf(r).intersects(help) && !qrectOf(r).contains(window); };
    return std::ranges::none_of(survey.places, [&](const JudgedPlace& p) { return onHelp(p.rect); }) &&
           std::ranges::none_of(survey.controls, [&](const LiveControl& c) { return onHelp(c.rect); }) &&
           std::ranges::none_of(survey.liveFaces, onHelp) && std::ranges::none_of(survey.judgedButtons, onHelp);
}

bool onDialog(const QRect& dialog, const CRect& r)
{
    return dialog.contains(r.left, r.top);
}

// The dialog of frame `k` grown clear of what it holds there.
QRect grownOnFrame(const QuestionSource& source, std::size_t k, const Scene& scene, const FrameSurvey& survey)
{
    const QRect dialog = qrectOf(*source.frames[k].window);
    std::vector<SceneStatement> items;
    for (const SceneStatement& s : scene.window)
        if (onDialog(dialog, s.place()))
            items.push_back(s);
    std::vector<LiveControl> controls;
    for (const LiveControl& control : survey.controls)
        if (onDialog(dialog, control.rect))
            controls.push_back(control);
    return clearOfTitleBar(dialog, items, controls);
}

// The edit boxes the class lays on the program's window, not on the frame's dialog.
std::vector<QRect> liveEditsBeside(const SourceFrame& step, const FrameSurvey& survey)
{
    std::vector<QRect> edits;
    for (const LiveControl& control : survey.controls)
        if (control.kind == LiveControl::Kind::Edit && !(step.window && qrectOf(*step.window).contains(qrectOf(control.rect).center())))
            edits.push_back(qrectOf(control.rect));
    return edits;
}

// The room each of the class's boxes over the drawn ribbon takes (not a dialog's, which stands over it): the
// box, and the caption the frame sets before it.
std::vector<QRect> liveRoomsOnRibbon(const SourceFrame& step, const Scene& scene, const FrameSurvey& survey,
                                     const CRect& band)
{
    std::vector<QRect> rooms;
    for (const QRect& r : liveEditsBeside(step, survey)) {
        if (!qrectOf(band).contains(r.center()))
            continue;
        rooms.push_back(r);
        for (const SceneStatement& s : scene.window)
            if (s.kind == "caption" && s.point && std::abs(s.point->x - r.left()) <= 3 && std::abs(s.point->y - r.top()) <= 3)
                rooms.push_back(captionPlace(r, QString::fromStdString(s.words.front()), false));
    }
    return rooms;
}

}  // namespace

FrameScreen frameScreen(const QuestionSource& source, int frame, const Scene& scene, const FrameSurvey& survey,
                        const StaticRibbon& ribbon, const LabelTable& labels, const RibbonStates& states,
                        const std::optional<QRect>& drawnDialog, const QImage* beneath)
{
    const SourceFrame& step = source.frames.at(std::size_t(frame - 1));
    FrameScreen result;
    if (beneath) {
        result.image = beneath->convertToFormat(QImage::Format_RGB32);
    } else {
        result.image = canvas(QSize(kWidth, kHeight));
        result.image.fill(QColor(236, 240, 246));
    }
    ScreenPainter screen(result.image);
    screen.setLiveEdits(liveEditsBeside(step, survey));
    int ribbonBottom = 0;
    if (beneath) {
        // A child dialog: the screen it opened from stays as the learner left it.
    } else if (step.screen == "desktop" || step.desktop) {
        drawDesktop(screen, labels);
    } else if (step.screen == "show") {
        drawSlideShow(screen, scene);
    } else if (step.sheet) {
        drawSheet(screen, labels, scene);
        ribbonBottom = 150;
        // The sheet's ribbon as the window's last frame laid it stays under a dialog of the sheet.
        if (!survey.ownRibbon() && !ribbon.picture.isNull()) {
            screen.painter().drawImage(QPoint(ribbon.band.left, ribbon.band.top), ribbon.picture);
            screen.drawn(qrectOf(ribbon.band), "the spreadsheet's ribbon");
        }
    } else {
        const StaticRibbon shown = survey.ownRibbon()
            ? StaticRibbon {survey.ribbonShown, survey.ribbonBand, survey.ribbonContext, 1, survey.itemsShown}
            : ribbon;
        drawProgramWindow(screen, scene, shown, labels);
        // A live ribbon shows its own pictures over the screenshot; a minimized one no band.
        if (!survey.liveRibbon && !findKind(scene, "minimized")) {
            drawRibbonStates(screen.painter(), shown.items, ribbonFacesHeld(states, scene, labels));
            drawChosenMarks(screen.painter(), shown.items, currentChoices(scene), labels);
            giveWayToClassChecks(screen.painter(), shown.items, survey.classLaid.checkBoxes, states);
            giveWayToLiveBoxes(screen.painter(), shown.items, liveRoomsOnRibbon(step, scene, survey, shown.band), labels);
        }
        ribbonBottom = survey.ownRibbon() ? survey.ribbonBand.bottom : ribbon.picture.isNull() ? kHomeRibbonBottom
                                                                                              : ribbon.band.bottom;
        drawWindows(screen, scene, shown, ribbonBottom, labels);
        for (std::string& problem : checkWindowParts(scene, screen.things()))
            result.problems.push_back(std::move(problem));
        for (std::string& problem : checkSlideView(scene, screen.things()))
            result.problems.push_back(std::move(problem));
        if (!survey.tabAndBodyAgree)
            result.problems.push_back("the ribbon marks one tab and shows another's body");
        if (const std::string fault = viewRibbonFault(scene, shown.context); !fault.empty())
            result.problems.push_back(fault);
    }
    std::size_t dialogFirst = 0;  // the first thing the frame's dialog draws: those before it lie under it
    if (step.window) {
        // What a task pane beside the dialog shows lies under the dialog where the two meet.
        const QRect dialog = qrectOf(*step.window);
        std::vector<SceneStatement> paneItems, dialogItems;
        for (const SceneStatement& s : scene.window)
            (onDialog(dialog, s.place()) ? dialogItems : paneItems).push_back(s);
        std::vector<LiveControl> paneControls, dialogControls;
        for (const LiveControl& control : survey.controls)
            (onDialog(dialog, control.rect) ? dialogControls : paneControls).push_back(control);
        drawWindowItems(screen, courseArt(), paneItems, paneControls, survey.classLaid);
        dialogFirst = screen.things().size();
        const QRect window = drawnDialog.value_or(clearOfTitleBar(dialog, dialogItems, dialogControls));
        drawWindowFrame(screen, window, QString::fromStdString(step.windowTitle),
                        showsHelpButton(window, step.windowTitle, dialogItems, survey));
        drawWindowItems(screen, courseArt(), dialogItems, dialogControls, survey.classLaid);
    } else {
        // A box the class lays on the slide types into a slide object, which shows no box of its own then.
        const QRect slide = slideCanvasBeside(scene);
        std::vector<LiveControl> controls;
        std::ranges::copy_if(survey.controls, std::back_inserter(controls), [&](const LiveControl& control) {
            const QRect r = qrectOf(control.rect);
            return control.kind != LiveControl::Kind::Edit || !slide.contains(r.center()) || besideTheSlide(scene, r);
        });
        drawWindowItems(screen, courseArt(), scene.window, controls, survey.classLaid);
    }
    screen.painter().end();
    for (std::size_t k = 0; k < screen.things().size(); ++k)
        if (const DrawnThing& thing = screen.things()[k];
            !thing.name.empty() && !(step.window && k < dialogFirst && qrectOf(*step.window).intersects(thing.rect)))
            result.named.push_back({CRect(thing.rect.left(), thing.rect.top(), thing.rect.right() + 1, thing.rect.bottom() + 1),
                                    thing.name});
    result.problems.insert(result.problems.begin(), screen.problems().begin(), screen.problems().end());
    const std::vector<std::string> places = checkJudgedPlaces(survey, screen.things(), ribbonBottom);
    result.problems.insert(result.problems.end(), places.begin(), places.end());
    if (!beneath) {
        const std::vector<std::string> onSlide = checkPlacesOnTheSlide(survey, screen.things());
        result.problems.insert(result.problems.end(), onSlide.begin(), onSlide.end());
    }
    const std::vector<std::string> crowded = checkWordsClearOfBoxes(screen.things(), screen.words(), survey.controls, ribbonBottom);
    result.problems.insert(result.problems.end(), crowded.begin(), crowded.end());
    const std::vector<std::string> boxes = checkBoxHeights(screen.things(), survey.controls);
    result.problems.insert(result.problems.end(), boxes.begin(), boxes.end());
    const std::vector<std::string> selected = checkSelectedText(screen.things(), screen.words());
    result.problems.insert(result.problems.end(), selected.begin(), selected.end());
    const std::vector<std::string> printed = checkNamesLeftToTips(screen.things(), screen.words());
    result.problems.insert(result.problems.end(), printed.begin(), printed.end());
    // A hot spot is the source's to place round its item; the class's places are noted.
    const std::vector<std::string> spots = outlinesCuttingItems(survey.spotOutlines, screen.things());
    result.problems.insert(result.problems.end(), spots.begin(), spots.end());
    for (const std::string& cut : outlinesCuttingItems(survey.placeOutlines, screen.things()))
        result.problems.push_back(kNotePrefix + cut);
    std::vector<CRect> outlines = survey.spotOutlines;
    outlines.insert(outlines.end(), survey.placeOutlines.begin(), survey.placeOutlines.end());
    for (const std::string& cut : outlinesCuttingWords(outlines, screen.words(), screen.things()))
        result.problems.push_back(kNotePrefix + cut);
    return result;
}

std::string namedAreasLine(int frame, const std::vector<NamedArea>& areas)
{
    if (areas.empty())
        return {};
    std::string line = "NAMED_" + std::to_string(frame) + '=';
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const CRect& r = areas[i].rect;
        line += (i ? ";" : "") + std::to_string(r.left) + ',' + std::to_string(r.top) + ',' + std::to_string(r.right) + ',' +
                std::to_string(r.bottom) + ',' + areas[i].name;
    }
    return line + '\n';
}

std::vector<std::optional<QRect>> drawnDialogs(const QuestionSource& source, const std::vector<Scene>& scenes,
                                               const std::vector<FrameSurvey>& surveys)
{
    const std::size_t count = std::min({source.frames.size(), scenes.size(), surveys.size()});
    std::vector<std::optional<QRect>> drawn(source.frames.size());
    for (std::size_t k = 0; k < count; ++k)
        if (source.frames[k].window)
            drawn[k] = grownOnFrame(source, k, scenes[k], surveys[k]);
    // One dialog (one title at one place) stands alike on every frame that shows it: its title bar as high
    // as the frame that needs it highest puts it.
    for (std::size_t k = 0; k < count; ++k)
        for (std::size_t j = 0; j < count; ++j)
            if (drawn[k] && drawn[j] && *source.frames[k].window == *source.frames[j].window &&
                source.frames[k].windowTitle == source.frames[j].windowTitle && drawn[j]->top() < drawn[k]->top())
                drawn[k]->setTop(drawn[j]->top());
    return drawn;
}

QString titleFor(const std::string& document)
{
    const QString bar = QString::fromUtf8(kPresentationTitle);
    return QString::fromStdString(document) + bar.mid(bar.indexOf(QStringLiteral(" - ")));
}

}  // namespace coursegen
