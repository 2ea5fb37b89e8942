#pragma once
// The pictures a ribbon's tables name, with the size each must have so that the items tile their panels
// without overlapping and every panel holds its items. The course build draws them; tests fill a store
// with them. Sizes are the implementer's: the names are the contract.
#include "RibbonEngine.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <map>
#include <span>
#include <string>
#include <vector>

namespace ribbon {

struct PictureSpec {
    std::string name;     // the store's key, e.g. "menu_PPT07main\\btn_01_06_0102_in.jpg"
    QSize size;
    std::string caption;  // a short label for the drawing: the item's number or the panel's position
    bool launcher { false };  // a group's dialog launcher on a band's foot: a small square with its sign
    QRect toolCaption {};     // a main bar's: where the caption of its tool tabs stands (empty: none)
    bool opensDropDown { false };  // an item of a tab's band whose click opens a drop-down: it shows an arrow
    bool opensSubmenu { false };   // an entry of a menu the pointer opens a sub-menu from: it shows a ▶
    // An item of a tab's band: how wide its place lets it grow in every band naming it (up to the next item
    // beside it or its group's edge), for a name that needs more than its size; the course draws a band's
    // button as wide as its words within it. 0: any other picture, drawn at its size.
    int room { 0 };
    // A button of a main bar (a tab, the program button, a title-bar button): the bar's picture and where the
    // button stands on it, so that its picture shows the bar beneath its face. Empty: a panel's picture.
    std::string bar {};
    QPoint onBar {};
    bool sizePickerCell { false };  // a cell of a grid that picks a table's size: a plain square
    // A tab's band: where its groups' name strip begins. A band hung lower than the first tab's begins it as
    // many rows higher, so that every band's names stand on one line of the screen.
    int nameStripTop { 0 };
};

// The line of a tab's band that holds its groups' names, with each group's dialog launcher, a small square,
// at its right end.
inline constexpr int kBandFoot = 85;
inline constexpr int kLauncherSize = 15;
inline constexpr int kGroupNameLine = 22;  // the band reaches this far below its foot
// A box's line: its caption, field and arrow, at the top of its item (PanelRow::boxes).
inline constexpr int kBoxLine = 24;

// A heading band across a menu, above a section of its entries or cells: a tinted row with its words at the
// left in bold, a rule along its foot. The band over a section whose first row stands at `sectionTop`.
inline const QColor kHeadingTint(221, 231, 240);
inline const QColor kHeadingInk(21, 66, 139);
inline const QColor kHeadingRule(197, 210, 228);
inline constexpr int kMenuHeadingHeight = 20;
QRect menuHeadingBand(int sectionTop, int menuWidth);
// The band alone, as a picture laid over a menu whose heading changes while it is open, drawn at `scale`
// (platform::screenPictureScale where it is shown).
QImage menuHeadingPicture(QSize size, const QString& words, int scale);

// Every background and item picture of the model's panels, each name once. The shared store holds one
// picture per name, so ribbons that name the same pictures size them together: `sharing` lists them all,
// the same list for each (the model itself among them); an item picture takes the smallest size any panel
// naming it gives it and a background holds the items of every panel built on it.
std::vector<PictureSpec> panelPictures(const RibbonModel& model, std::span<const RibbonModel* const> sharing = {});

// The sizes of a panel's items, in creation order, and of its background. `room`: how wide the panel may
// be before it leaves the screen.
inline constexpr int kScreenWidth = 1024;
struct PanelGeometry {
    std::vector<QSize> items;
    QSize background;
};
// `band`: the panel is a tab's band (its large buttons reach down to its foot); `entryRoom`: how wide a menu's
// entries may grow before they reach the sub-menus opened beside them.
// `heightCaps`: the most an item (by index) may be high, whatever its place leaves it. `headings`: the tops of
// the sections a heading band stands above (menuHeadingBand); no item reaches into a band.
PanelGeometry panelGeometry(const std::vector<ItemPlace>& items, int room = kScreenWidth, bool band = false,
                            int entryRoom = kScreenWidth, const std::map<std::size_t, int>& heightCaps = {},
                            std::span<const int> headings = {});
// A tab's panel: the band under the tab row, with its large buttons and its stacks of small ones (a child
// panel, or a pop-up some tool tabs make of it, which its row puts in the tab panels' hide list).
bool isBand(const PanelRow& row);
// A group's dialog launcher: an item standing on a band's foot.
bool isLauncher(const PanelRow& row, const ItemPlace& item);
// How far a tab panel hangs below the first tab's (its band ends on the same line); 0 for any other panel.
int loweredBy(const RibbonModel& model, const PanelRow& row);
// The geometry the pictures of a panel row are drawn at.
PanelGeometry rowGeometry(const RibbonModel& model, const PanelRow& row);
// The same with items (by index) no higher than `heightCaps` gives them, as the panel's shortened items are.
PanelGeometry rowGeometry(const RibbonModel& model, const PanelRow& row, std::map<std::size_t, int> heightCaps);
// Where a panel `size` large stands on the frame of a ribbon at the frame's origin: a drop-down, sub-menu or
// gallery at its row's point, shifted left to end on the screen and raised to end on the stage, as the
// program keeps a menu on the screen (CBkDialog::MoveAttached); a band at its point.
// The player stands a question's 600-px frame 2 px down its 600-px stage: the frame's last two rows never
// show, so a menu ends on the stage by ending at the frame's row 598 (CBkDialog::VisibleClientBottom).
inline constexpr int kStageHeight = 598;
QPoint panelCorner(const PanelRow& row, QSize size);
// A gallery taller than the stage is never raised: it opens at its row's point down to the stage's foot and
// scrolls there, its ▲/▼ strip beside it (CBkDialog::ScrollWithin).
inline bool scrollsOnStage(const PanelRow& row, QSize size) { return !isBand(row) && size.height() > kStageHeight; }

}  // namespace ribbon
