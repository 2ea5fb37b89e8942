/*
 * Decides how the picture of a button, box or menu entry is turned into a drawn face: which
 * control it shows, where its words and its drop-down arrow go, which style it takes and whether a
 * tip names it. Most questions start from pictureStem, which splits a picture's name into folder
 * and stem, and are answered from the control table, the ribbon models or the widget tables. The
 * arrow rectangles come first and the word rectangles are cut from them, so the two have to change
 * together. The sets and maps built from the tables are made once, on first use.
 */
#include "CourseFaces.h"

#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "GalleryCells.h"
#include "ItemNames.h"
#include "LabelDrawing.h"
#include "Labels.h"
#include "Pictures.h"
#include "RibbonPictures.h"
#include "RibbonStates.h"

#include <QPainter>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace coursegen {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes of non-ASCII text can be.
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The stems of menus' entries and backgrounds ("folder\\btn_...", "folder\\bk_....jpg"), lower case.
const std::set<std::string>& menuStems()
{
    // A panel counts as a menu when all its items share one x, that is, when they stand in a
    // single column. Level 1 panels and template 129 are left out before that test. The items of
    // both ribbons go into one set.
    static const std::set<std::string> stems = [] {
        std::set<std::string> found;
        for (const ribbon::RibbonModel* model : {&CMenu_PPT07Main::Tables().model(), &CMenu_Excel07Main::Tables().model()})
            for (const ribbon::PanelRow& row : model->panels) {
                if (row.templateId == 129 || row.level == 1)
                    continue;
                const std::vector<ribbon::ItemPlace> items = ribbon::expandLayout(row, model->mainFolder);
                // For a panel without items all_of is true and never calls front(), so such a
                // panel adds only its background.
                const bool column = std::all_of(items.begin(), items.end(), [&](const ribbon::ItemPlace& item) {
                    return item.x == items.front().x;
                });
                if (!column)
                    continue;
                // Backgrounds are stored with their extension and items without it;
                // isRibbonMenuPicture looks for both forms.
                found.insert(lowered(ribbon::backgroundOf(row, model->mainFolder)));
                for (const ribbon::ItemPlace& item : items)
                    found.insert(lowered(item.picture));
            }
        return found;
    }();
    return stems;
}

// One row of the table that ribbonControlOf searches. The comparison is exact, so a folder written
// with a capital letter would never match.
struct ControlFace {
    const char* folder;  // lower case, as pictureStem gives it
    const char* stem;
    RibbonControl control;
};

using ControlKind = RibbonControl::Kind;

// The boxes show the theme's body font and size (a slide's animation, transition sound and speed, and its
// advance time); the check boxes the state a new presentation, workbook or table starts in.
const ControlFace kControlFaces[] {
    {"menu_ppt07main", "btn_01_10", {ControlKind::ValueBox, "宋体 (正文)"}},
    {"menu_ppt07main", "btn_01_11", {ControlKind::ValueBox, "18"}},
    {"menu_excel07main", "btn_01_05", {ControlKind::ValueBox, "宋体"}},
    {"menu_excel07main", "btn_01_06", {ControlKind::ValueBox, "11"}},
    {"menu_ppt07main", "btn_01_15", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_16", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_17", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_18", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_19", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_03_16", {ControlKind::CheckBox}},
    {"menu_ppt07main", "btn_04_02", {ControlKind::ValueBox, "无动画"}},
    {"menu_ppt07main", "btn_04_10", {ControlKind::ValueBox, "[无声音]"}},
    {"menu_ppt07main", "btn_04_11", {ControlKind::ValueBox, "快速"}},
    {"menu_ppt07main", "btn_04_13", {ControlKind::CheckBox, nullptr, true}},
    {"menu_ppt07main", "btn_04_14", {ControlKind::CheckBox}},
    {"menu_ppt07main", "btn_04_15", {ControlKind::ValueBox, "00:00"}},
    {"menu_ppt07main", "btn_07_08", {ControlKind::CheckBox}},
    {"menu_ppt07main", "btn_07_09", {ControlKind::CheckBox}},
    {"menu_ppt07main", "btn_07_10", {ControlKind::CheckBox}},
    {"menu_muban", "btn_10_08", {ControlKind::CheckBox, nullptr, true}},
    {"menu_muban", "btn_10_09", {ControlKind::CheckBox, nullptr, true}},
    {"menu_muban", "btn_10_15", {ControlKind::CheckBox}},
    {"menu_mubanjy", "btn_10_05", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanjy", "btn_10_06", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanjy", "btn_10_07", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanjy", "btn_10_08", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanjy", "btn_10_14", {ControlKind::CheckBox}},
    {"menu_mubanbz", "btn_10_04", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanbz", "btn_10_05", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanbz", "btn_10_06", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanbz", "btn_10_07", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanbz", "btn_10_08", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanbz", "btn_10_09", {ControlKind::CheckBox, nullptr, true}},
    {"menu_mubanbz", "btn_10_15", {ControlKind::CheckBox}},
    {"menu_table", "btn_10_01", {ControlKind::CheckBox, nullptr, true}},
    {"menu_table", "btn_10_02", {ControlKind::CheckBox}},
    {"menu_table", "btn_10_03", {ControlKind::CheckBox, nullptr, true}},
    {"menu_table", "btn_10_04", {ControlKind::CheckBox}},
    {"menu_table", "btn_10_05", {ControlKind::CheckBox}},
    {"menu_table", "btn_10_06", {ControlKind::CheckBox}},
    // The chart element selected: a chart selected whole is its chart area.
    {"menu_tubiao", "btn_11_01", {ControlKind::ValueBox, "图表区"}},
    // The selected table's size and its cells' (a source states what a step typed there).
    {"menu_table", "btn_11_10", {ControlKind::ValueBox, "1.3厘米"}},
    {"menu_table", "btn_11_12", {ControlKind::ValueBox, "3厘米"}},
    // Their captions stand on the band before them (BandDrawing.cpp).
    {"menu_table", "btn_11_22", {ControlKind::ValueBox, "15厘米"}},
    {"menu_table", "btn_11_23", {ControlKind::ValueBox, "18厘米"}},
    // How a clip starts in the show: the insert dialog's choice, which a source states where it differs.
    {"menu_sound", "btn_10_05", {ControlKind::ValueBox, "自动", false, "播放声音："}},
    {"menu_movie", "btn_10_06", {ControlKind::ValueBox, "在单击时", false, "播放影片："}},
    {"menu_sound", "btn_10_03", {ControlKind::CheckBox}},
    {"menu_sound", "btn_10_04", {ControlKind::CheckBox}},
    {"menu_movie", "btn_10_03", {ControlKind::CheckBox}},
    {"menu_movie", "btn_10_04", {ControlKind::CheckBox}},
    {"menu_movie", "btn_10_05", {ControlKind::CheckBox}},
    {"menu_movie", "btn_10_07", {ControlKind::CheckBox}},
    {"menu_sjtsb", "btn_11_05", {ControlKind::CheckBox, nullptr, true}},
    {"menu_sjtsb", "btn_11_06", {ControlKind::CheckBox, nullptr, true}},
    {"menu_sjtsb", "btn_11_07", {ControlKind::CheckBox}},
    {"menu_sjtsb", "btn_11_08", {ControlKind::CheckBox}},
    {"menu_excel07main", "btn_07_06", {ControlKind::CheckBox}},
    {"menu_excel07main", "btn_07_07", {ControlKind::CheckBox, nullptr, true}},
    {"menu_excel07main", "btn_07_08", {ControlKind::CheckBox, nullptr, true}},
    {"menu_excel07main", "btn_07_09", {ControlKind::CheckBox, nullptr, true}},
    {"menu_excel07main", "btn_07_10", {ControlKind::CheckBox}},
};

constexpr int kTickRoom = 16;   // a check box's square and the gap after it
constexpr int kArrowRoom = 8;   // a drop-down's arrow beside or under the words
constexpr int kTallFace = 40;   // a button this high sets its words under its picture
constexpr int kSmallFace = 30;  // a button this narrow keeps its whole face for its picture

}  // namespace

// The field of a value box is the top kValueBoxLine pixels of its picture; a lower picture is used
// at its full height.
QRect valueLineOf(const QRect& all)
{
    return QRect(all.left(), all.top(), all.width(), std::min(all.height(), kValueBoxLine));
}

// Passes whatever isn't a value box, and a box exactly as high as its field. The error is written
// only when the result is false.
bool boxKeepsToItsLine(const ribbon::PictureSpec& picture, std::string& error)
{
    if (ribbonControlOf(picture.name).kind != ControlKind::ValueBox || picture.size.height() <= kValueBoxLine)
        return true;
    error = "the box " + picture.name + " is " + std::to_string(picture.size.height()) + " pixels high, its field " +
            std::to_string(kValueBoxLine) + ": it would take clicks on the band under its field";
    return false;
}

// The first matching row wins. A picture without a row gets a default RibbonControl, and the
// functions below lay out whatever is neither a check box nor a value box by its size alone.
RibbonControl ribbonControlOf(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    for (const ControlFace& face : kControlFaces)
        if (folder == face.folder && stem == face.stem)
            return face.control;
    return {};
}

// Gives the part of the picture kept for the arrow, empty when there is none. The cases are tried
// in order: value box, wide low button, tall button, small button. ribbonFace reads the case back
// from the rectangle's shape, so a new shape here needs a matching branch there.
QRect ribbonArrowOf(const ribbon::PictureSpec& picture)
{
    const QRect all(QPoint(0, 0), picture.size);
    const ControlKind kind = ribbonControlOf(picture.name).kind;
    if (!picture.opensDropDown || kind == ControlKind::CheckBox)
        return {};
    // QRect's right() is the last pixel inside, hence the + 1: in a box 60 wide the arrow takes x
    // 52 to 59. It is only as high as the field, not the whole picture.
    if (kind == ControlKind::ValueBox)
        return QRect(all.right() + 1 - kArrowRoom, all.top(), kArrowRoom, valueLineOf(all).height());
    // A button of 60 by 22 has its arrow in a strip at the right, over its full height.
    if (all.height() < kTallFace && all.width() >= kSmallFace)
        return QRect(all.right() + 1 - kArrowRoom, all.top(), kArrowRoom, all.height());
    // A tall button has the strip along its bottom, however narrow it is: at 66 high the arrow
    // takes y 58 to 65.
    if (all.height() >= kTallFace)
        return QRect(all.left(), all.bottom() + 1 - kArrowRoom, all.width(), kArrowRoom);
    // What is left is low and narrow. On a button of 22 by 22 the arrow covers x 15 to 20 and y 16
    // to 20, one pixel in from the right and bottom edges.
    return QRect(all.right() - 6, all.bottom() - 5, 6, 5);
}

// Gives the part of the picture left for words or picture once the tick square or the arrow has
// its room.
QRect ribbonFace(const ribbon::PictureSpec& picture)
{
    const QRect all(QPoint(0, 0), picture.size);
    // The square stands at the left, so a check box 80 wide leaves 64 pixels for its words.
    if (ribbonControlOf(picture.name).kind == ControlKind::CheckBox)
        return all.adjusted(kTickRoom, 0, 0, 0);
    const QRect arrow = ribbonArrowOf(picture);
    // A box that opens no drop-down has an empty arrow of width 0 and so keeps its whole width.
    if (ribbonControlOf(picture.name).kind == ControlKind::ValueBox)
        return all.adjusted(0, 0, -arrow.width(), 0);
    if (arrow.isEmpty() || (arrow.width() < all.width() && arrow.height() < all.height()))
        return all;  // no arrow, or one over a small button's corner
    // An arrow as wide as the button lies along the bottom, and the face loses its lowest 8 rows;
    // otherwise it stands at the right and the face loses 8 columns. A button of 60 by 22 keeps a
    // face of 52 by 22.
    return arrow.width() == all.width() ? all.adjusted(0, 0, 0, -kArrowRoom) : all.adjusted(0, 0, -kArrowRoom, 0);
}

// Widens the caption over a group of tabs until the name fits, and never narrows it. The name is
// first set in a box far wider than the tabs, so that its ink can be measured at full length.
QRect toolCaptionBox(const QRect& tabs, const QString& name)
{
    constexpr int kMargin = 6;  // each side of the name, as the program keeps it off the caption's edges
    const TextSetting oneLine = setText(QRect(0, 0, 4 * tabs.width() + 200, 26), name, kToolCaptionLetters,
                                        Qt::AlignCenter, 1);
    int needed = 0;
    for (const TextLine& line : oneLine.lines)
        needed = std::max(needed, line.ink.width() + 2 * kMargin);
    // An odd pixel goes to the right: tabs 100 wide and ink 121 wide need 133, so the left edge
    // moves out by 16 and the right by 17.
    const int grow = std::max(0, needed - tabs.width());
    return tabs.adjusted(-grow / 2, 0, grow - grow / 2, 0);
}

// Only the left edge and width follow the box; the words stand at y 2 whatever its top. The height
// of 26 is the one toolCaptionBox measures with.
QRect toolCaptionWords(const QRect& box)
{
    return QRect(box.left(), 2, box.width(), 26);
}

// The set holds items without an extension and backgrounds with ".jpg", so both spellings have to
// be tried.
bool isRibbonMenuPicture(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    return menuStems().contains(folder + "\\" + stem) || menuStems().contains(folder + "\\" + stem + ".jpg");
}

// The gallery test comes first, so a cell that also stands in a single-column panel is still drawn
// as a cell.
FaceStyle ribbonFaceStyle(const std::string& picture)
{
    if (isGalleryCell(picture))
        return FaceStyle::GalleryCell;
    return isRibbonMenuPicture(picture) ? FaceStyle::MenuEntry : FaceStyle::Button;
}

namespace {

// A window's menu bar (the clip organizer's 文件 … 帮助) reads as plain words, though each title opens a menu.
bool isMenuBarTitle(const std::string& picture)
{
    // The whole name must match, in either case of letters: "btn_jjglq_03" and
    // "btn_jjglq_03_out.jpg" do, a number of one digit doesn't.
    static const std::regex title(R"(gjl_ppt07\\btn_jjglq_\d\d(_(out|in))?(\.jpg)?)", std::regex::icase);
    return std::regex_match(picture, title);
}

}  // namespace

// Only buttons at least 16 high and 40 wide have room for an arrow; the rest get an empty
// rectangle, which widgetFace takes to mean that the words may use the whole picture.
QRect widgetArrowOf(const widgets::Picture& picture)
{
    constexpr int kLowestArrowed = 16, kNarrowestArrowed = 40;
    if (!picture.button || picture.h < kLowestArrowed || picture.w < kNarrowestArrowed || isMenuBarTitle(picture.name))
        return {};
    return dropButtonArrow(QRect(0, 0, picture.w, picture.h));
}

// The local width of 12 hides the ribbon's kArrowRoom of 8. On a button 80 wide the arrow takes x
// 68 to 79.
QRect dropButtonArrow(const QRect& button)
{
    constexpr int kArrowRoom = 12;
    return QRect(button.right() + 1 - kArrowRoom, button.top(), kArrowRoom, button.height());
}

// Keeps the words inside the frame and one pixel short of the arrow: a button of 80 by 22 at the
// origin gives x 1 to 66 and y 1 to 20.
QRect dropButtonFace(const QRect& button)
{
    return QRect(button.left() + 1, button.top() + 1, dropButtonArrow(button).left() - button.left() - 2, button.height() - 2);
}

// The fill goes first, since it would cover the frame and the words. The label may be null, so it
// is tested before its text is read.
void drawDialogPictureFace(QPainter& painter, const QRect& face, const Label* label, bool lit)
{
    painter.fillRect(face, lit ? QColor(255, 231, 162) : QColor(240, 240, 240));
    painter.save();
    painter.setPen(lit ? QColor(214, 160, 60) : QColor(112, 112, 112));
    // drawRect with a thin pen reaches one pixel past the rectangle's width and height, so both
    // are cut by one to keep the frame on the face.
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    painter.restore();
    if (label && isLinkPlace(label->text))
        drawPlaceFace(painter, face, *label, QColor(20, 20, 20));
    else
        drawLabel(painter, face, label, QColor(20, 20, 20));
}

// Draws only lines and the arrow, with no fill, so the background must already be painted.
void drawDropButtonFrame(QPainter& painter, const QRect& button, const QColor& ink)
{
    const QRect arrow = dropButtonArrow(button);
    painter.save();
    painter.setPen(QColor(112, 112, 112));
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(arrow.left(), button.top() + 3, arrow.left(), button.bottom() - 3);
    painter.restore();
    // Both edges move by one, which shifts the arrow a pixel to the right, off the dividing line,
    // without narrowing it.
    drawDropDownArrow(painter, arrow.adjusted(1, 0, 1, 0), ink);
}

// The Start button is tested first, by the beginning of its name and with case. It loses 4 pixels
// at each end: 100 wide leaves 92.
QRect widgetFace(const widgets::Picture& picture)
{
    // The Start button's white letters keep clear of its rounded ends.
    if (picture.name.rfind("menu_smenu\\btn_start_", 0) == 0)
        return QRect(4, 0, picture.w - 8, picture.h);
    if (!widgetArrowOf(picture).isEmpty())
        return dropButtonFace(QRect(0, 0, picture.w, picture.h));
    return QRect(0, 0, picture.w, picture.h);
}

}  // namespace coursegen

namespace coursegen {

// The button flag outranks the gallery test, and a widget picture that is neither is taken for a
// menu entry.
FaceStyle widgetFaceStyle(const widgets::Picture& picture)
{
    if (picture.button)
        return FaceStyle::Button;
    return isGalleryCell(picture.name) ? FaceStyle::GalleryCell : FaceStyle::MenuEntry;
}

// Answers for a picture of either kind. Widget names are lowered both in the map and in the
// lookup, so case doesn't matter there; a picture known to neither side counts as a button.
FaceStyle faceStyleOf(const std::string& picture)
{
    static const std::map<std::string, FaceStyle> widgetStyles = [] {
        std::map<std::string, FaceStyle> styles;
        for (const widgets::Picture& widget : widgets::AllPictures())
            styles.emplace(lowered(widget.name), widgetFaceStyle(widget));
        return styles;
    }();
    // Where the ribbon and a menu share a picture, the ribbon draws it.
    if (isGalleryCell(picture) || isRibbonMenuPicture(picture))
        return ribbonFaceStyle(picture);
    const auto widget = widgetStyles.find(lowered(picture));
    return widget != widgetStyles.end() ? widget->second : FaceStyle::Button;
}

namespace {

// A tab of a ribbon's tab row ("menu_ppt07main\\btn_03"): the tab reads its name and the program gives it no tip.
bool isRibbonTab(const std::string& folder, const std::string& stem)
{
    // Matches the whole stem, so "btn_03" and "btn_12" are tabs, while "btn_08" and an item such
    // as "btn_01_10" aren't.
    static const std::regex tab(R"(btn_(0[1-7]|1\d))");
    return folder.rfind("menu_", 0) == 0 && std::regex_match(stem, tab);
}

}  // namespace

// Menu entries and tabs are left out, as are pictures of the "question" folder and names without a
// folder. Buttons and gallery cells remain.
bool namedByTip(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    return !folder.empty() && folder != "question" && !isRibbonTab(folder, stem) &&
           faceStyleOf(picture) != FaceStyle::MenuEntry;
}

// Builds the text of the names table: the header, then one "folder\\stem, tab, name" line for each
// picture that has a label and is named by a tip. The set sorts the lines and drops repeats, so
// the result doesn't depend on the order of the pictures and several pictures with one stem and
// label give one line.
std::string itemNamesTable(const LabelTable& labels, const std::vector<std::string>& pictures)
{
    std::set<std::string> lines;
    for (const std::string& picture : pictures) {
        const auto [folder, stem] = pictureStem(picture);
        const Label* label = labels.find(folder, stem);
        // A tab or a line break within a label would split the row, so such labels are left out.
        if (label && !label->text.empty() && label->text.find_first_of("\t\n\r") == std::string::npos &&
            namedByTip(picture))
            lines.insert(folder + "\\" + stem + "\t" + label->text);
    }
    std::string table = std::string(runtime::ItemNames::kHeader) + "\n";
    for (const std::string& line : lines)
        table += line + "\n";
    return table;
}

}  // namespace coursegen
