#pragma once
// Where and how the course build sets each control's label: the face a picture's label is drawn in and the
// way it lays the label out. The drawing steps and the tests that check every label is drawn whole ask here,
// so they measure the faces that are drawn.
#include "GalleryCells.h"
#include "LabelDrawing.h"
#include "RibbonPictures.h"

#include <QColor>
#include <QRect>

#include <string>
#include <vector>

class QPainter;

namespace widgets {
struct Picture;
}

namespace coursegen {

// A ribbon picture's layout: the entries of a drop-down whose items stand one under another are a menu's,
// the cells of a grid of choices a gallery's, every other item a button.
FaceStyle ribbonFaceStyle(const std::string& picture);
bool isRibbonMenuPicture(const std::string& picture);  // an entry or the background of such a menu
// How the program marks the item of that picture stem ("menu_ppt07main\\btn_01_30_01") as the current choice,
// as a frame script's CHOSEN line names it: "cell" a gallery's cell whole, "entry" a menu entry round its
// picture, "tick" one without a picture by a tick in its column, "button" a ribbon button whole.
std::string choiceMarkOf(const std::string& stem, const LabelTable& labels);
// Where a ribbon picture's name may go onto a second line: a button's only at its marked break and at spaces,
// as the program breaks a button's name between words; a menu's entry anywhere.
LineBreaks ribbonLineBreaks(const std::string& picture);

// What a ribbon item shows besides its label: a box the value it holds (its label names it in the texts), a
// check box its tick square and state, a toggle (加粗, 倾斜) whether it is held down; and, where its click opens
// a drop-down, its arrow.
struct RibbonControl {
    enum class Kind { Button, ValueBox, CheckBox, Toggle };
    Kind kind { Kind::Button };
    const char* value { nullptr };  // a value box's
    bool ticked { false };          // a check box's state as the program starts
    const char* caption { nullptr };  // the words a value box shows before its field ("播放声音：")
    const char* oneOf { nullptr };    // a toggle's set, of which one is held down at a time (the paragraph's alignments)
};
RibbonControl ribbonControlOf(const std::string& picture);

// A box is one line high: its caption, field and arrow stand in this line at the picture's top.
inline constexpr int kValueBoxLine = ribbon::kBoxLine;
QRect valueLineOf(const QRect& all);
// A box's picture ends with its line, so the box takes no click on the empty band under its field; false with a
// message for one the ribbon's tables leave taller (a box missing from its row's boxes).
bool boxKeepsToItsLine(const ribbon::PictureSpec& picture, std::string& error);

// Where a ribbon item's arrow stands: under a tall button's words, beside a wide one's; a small button's over
// its lower right corner. Empty for an item that opens no drop-down, here or in the program.
QRect ribbonArrowOf(const ribbon::PictureSpec& picture);
// A box's arrow, at the right end of its line (`all`: the box's picture).
QRect valueBoxArrowOf(const QRect& all);

// The face a ribbon item's label is drawn in: the picture, less its tick square's or its arrow's room.
QRect ribbonFace(const ribbon::PictureSpec& picture);

// The caption box over a tool's tabs on its main bar (`tabs`: from the first tool tab's left to the last one's
// right): the tabs' span, widened evenly about it where the tool's name at the caption's letter size needs
// more, so a tool with one short tab still reads whole ("影片工具" over 选项).
inline constexpr int kToolCaptionLetters = 13;
QRect toolCaptionBox(const QRect& tabs, const QString& name);
// Where the caption's name is set inside its box: the title bar's height.
QRect toolCaptionWords(const QRect& box);

// The face of a context menu's, tool button's or Start menu's entry within its picture, and its layout: a
// tool bar's button as a button, a cell of a grid of choices as a gallery's, any other as a menu's entry.
QRect widgetFace(const widgets::Picture& picture);
// Where a tool bar button's arrow stands: the drop-down it opens is announced by a ▾ at its right edge, past
// a parting line, as on a dialog's split or drop-down button. Empty for any other picture, and for a button
// too small to spare the room.
QRect widgetArrowOf(const widgets::Picture& picture);
// A context menu's or tool button's entry that opens a sub-menu, and where its ▶ stands (empty for any other); an
// entry the program hangs a sub-menu from shows its ▶ though no question opens it.
bool widgetOpensSubmenu(const widgets::Picture& picture);
QRect widgetSubmenuArrowOf(const widgets::Picture& picture);
// Where the ▶ stands at the right end of a menu entry at `entry`.
QRect submenuArrowRoom(const QRect& entry);
// Such a button at `button`: where its ▾ stands, the face its label takes, and its frame with the parting
// line and the ▾ (a tool bar's stored picture and a dialog's "button … drop" of a source are drawn alike).
QRect dropButtonArrow(const QRect& button);
QRect dropButtonFace(const QRect& button);
void drawDropButtonFrame(QPainter& painter, const QRect& button, const QColor& ink);
// A dialog's button the class lays as a picture of the question's own ("btn_you_in.jpg"): framed, lit in
// its "in" look, its label in it. The screenshot draws a place of a hyperlink dialog's 链接到 column with it
// too, so that the class's button and the places beside it are one column of alike faces.
void drawDialogPictureFace(QPainter& painter, const QRect& face, const Label* label, bool lit);
FaceStyle widgetFaceStyle(const widgets::Picture& picture);
// The layout of the face of a picture of either: a ribbon's, a menu's or a tool bar's (a button for any
// other picture, a dialog's).
FaceStyle faceStyleOf(const std::string& picture);

// A menu or gallery as the learner opens it: its background and the entries it shows, each with the face its
// label is drawn in and the layout of that face.
struct MenuEntry {
    std::string picture;  // the entry's "out" picture
    QRect face;
    FaceStyle style { FaceStyle::MenuEntry };
};
struct MenuPanel {
    std::string background;
    std::vector<MenuEntry> entries;
};
// Every drop-down, sub-menu and gallery of the presentation's ribbon (not its bands), of the context menus and
// of the tool buttons.
std::vector<MenuPanel> allMenuPanels();
// What would leave a learner guessing in the panel: two entries reading one label (the learner cannot tell
// which one the task means), and an entry drawn as words alone among entries of its size drawn as pictures of
// their choices (it reads as no choice of the gallery). One message each; empty when nothing is wrong.
std::vector<std::string> menuFaults(const MenuPanel& panel, const LabelTable& labels, const GalleryFamilies& families);
// Every group of every tab's band of either ribbon, as a panel of the items it spans (its background reads
// "<band's background>: <group's name>").
std::vector<MenuPanel> allBandGroups();
// Two entries of the panel (a menu, a gallery or a band's group) that name different commands and show one
// picture, compared by its pixels so that two names of one icon in the set count as one: the learner cannot tell
// them apart by what they see. One message each; menuFaults reports them too.
std::vector<std::string> sharedPictureFaults(const MenuPanel& panel, const LabelTable& labels, const GalleryFamilies& families);
// Whether the program names the item of that picture in a tip when the pointer rests on it: a ribbon's or
// a tool bar's button and a gallery's cell or swatch, whose picture may show its choice alone; not a
// menu's entry, which reads its words, nor a ribbon's tab or a dialog's own button, nor a cell of the grid that
// picks a table's size, which its caption names.
bool namedByTip(const std::string& picture);
// The names table the runtime's tips read (runtime::ItemNames): each of the pictures' stems the program
// names in a tip, with its label.
std::string itemNamesTable(const LabelTable& labels, const std::vector<std::string>& pictures);

}  // namespace coursegen
