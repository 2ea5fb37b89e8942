#pragma once
// The program window's parts round the slide, drawn one way for every frame that shows them: the tab row
// over the slide pane (幻灯片, 大纲 and the pane's close button), the slide view with the slide cut to it, the
// view's scroll bar with its previous- and next-slide buttons, the notes pane under the view, and the status
// bar's zoom (the percentage, the slider between its minus and plus buttons, the fit button).
#include "Scene.h"
#include "HintOutlines.h"

#include <QRect>

#include <utility>

namespace coursegen {

// The tab row over the slide pane, and the outline shown in its place.
inline constexpr int kPaneTabsHeight = 21;
// The split bar between the slide pane and the view, and the view's scroll bar.
inline constexpr int kPaneSplit = 4;
inline constexpr int kViewScrollWidth = 17;
// Where the slide view ends above the notes pane's split bar, and the notes pane under it: two lines of
// notes high.
inline constexpr int kSlideViewBottom = 518;
inline constexpr int kNotesTop = 520;
// The notes' words, and the height the notes pane keeps at least: two lines of them.
inline constexpr int kNotesWords = 14;
int notesLeastHeight();

// The slide at 100% zoom is this wide (its page at the screen's resolution); the window opens at the zoom that
// makes it as wide as kSlideCanvas.
inline constexpr int kSlideWidthAtFullZoom = 960;
int openingZoom();
// The grey the view keeps round a page that fits in it, and how far the page's shadow falls right and down.
inline constexpr int kPageMargin = 12;
inline constexpr int kPageShadow = 3;
// The zoom the status bar reads: the scene's "zoom N", or with "zoom fit" the largest at which the view holds
// the page whole with its margin; else the zoom the slide stands at beside the panes (kSlideCanvas: the
// opening zoom).
int zoomPercent(const Scene& scene);

// The view the normal (or master) view shows the slide in, below the ribbon's foot at `top`: from the split
// bar right of the slide pane to the scroll bar, down to the notes pane (to the status bar in the master view,
// which has none), less the horizontal scroll bar along its foot when the page is wider than it.
QRect slideViewOf(const Scene& scene, int top);
// Whether the view shows its horizontal scroll bar: the page and its margins are wider than the view.
bool needsHorizontalScroll(const Scene& scene, int top);
// The slide count and the slide the learner is on, as the slide pane, the scroll bar and the status bar tell
// them.
std::pair<int, int> slidesOf(const Scene& scene);
// The vertical scroll bar's run of one slide: its page with the margins above and below it, or the view
// where the page is shorter; and how far the view is scrolled into it, from the margin above the page.
int slideRun(const QRect& view, const QRect& page);
int scrolledDown(const QRect& view, const QRect& page);
// The notes pane under the view: the scene's "notes" where it places the pane, else the strip the window
// opens with.
QRect notesPaneOf(const Scene& scene);
// Where the whole page stands in the view (much of it may lie outside): at the opening zoom kSlideCanvas, or
// beside a pane (slideCanvasBeside), its top scrolled just under the view's; at a zoom the scene states as
// large as the zoom makes it, centred across and down the view where it fits there with its margins, else
// about the point of the slide the opening view shows in its middle, scrolled no further than its margin.
QRect slidePlacedInView(const Scene& scene, const QRect& view);

// The page in the view on its grey, cut to the view, with its shadow, the view's scroll bars (the vertical one
// with its previous- and next-slide buttons, a horizontal one when the page is wider than the view), their
// thumbs as long as the part in view and where it is, and, in the normal view, the split bar and the notes
// pane under it.
void drawSlideView(ScreenPainter& screen, const Scene& scene, int top);

// The tab row over a pane of width `pane` from `top`: 幻灯片 and 大纲, the one shown lit (the outline when
// `outline`), and the pane's close button at its right end.
void drawPaneTabs(ScreenPainter& screen, const QRect& pane, bool outline);

// A pane's scroll bar in the look of the live one (platform::look::scrollBar), vertical when taller than wide,
// recorded as `what`: its arrows, and its thumb `page` long of `total` at `position`.
void drawPaneScrollBar(ScreenPainter& screen, const QRect& bar, int total, int page, int position, const std::string& what);

// The pages the program shows upright (7.5 by 10 inches) on the view, scrolled as far as the places the
// learner works on show: the notes page (its slide's picture, the notes box under it, and on the notes
// master the header, date, footer and number), its top under the ribbon; the handout master's page.
inline const QRect kNotesPage(355, 136, 300, 400);
inline const QRect kHandoutPage(344, 149, 300, 400);
// The parts of the notes page, and how far in from the notes box's left edge its words begin.
enum class NotesPagePart { Image, Body, Header, Date, Footer, Number };
QRect notesPagePart(NotesPagePart part);
inline constexpr int kNotesWordsInset = 13;
// A page turned a quarter round about its middle (handouts laid landscape).
QRect turnedPage(const QRect& page);
// A page's corner placeholder: 0 the header, 1 the date, 2 the footer, 3 the number.
QRect pageCorner(const QRect& page, int corner);
// The paper of a page on the view below `top`: white, framed, its shadow; the view's scroll bar at the right,
// its thumb where the page is scrolled to.
void paperOnView(ScreenPainter& screen, const QRect& page, int top);

// The status bar's zoom at its right end, within `bar`: the percentage, the slider from 10% to 400% (100% at
// its middle) between its minus and plus buttons, and the button that fits the slide to the window.
void drawZoomControls(ScreenPainter& screen, const QRect& bar, int percent);
// The left edge of the zoom's percentage: the view buttons end before it.
inline constexpr int kZoomControlsLeft = 808;

}  // namespace coursegen
