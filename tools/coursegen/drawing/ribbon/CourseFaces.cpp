#include "CourseFaces.h"

#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "CommandIcons.h"
#include "DBImage.h"
#include "DialogLook.h"
#include "GalleryCells.h"
#include "ItemNames.h"
#include "LabelDrawing.h"
#include "Labels.h"
#include "Layout.h"
#include "Pictures.h"
#include "PopupEngine.h"
#include "RibbonPictures.h"
#include "RibbonStates.h"
#include "ToolEngine.h"
#include "WidgetTables.h"

#include <QPainter>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string_view>

namespace coursegen {

namespace {

// A picture's folder and stem as one key ("folder\\btn_...", lower case), whichever of its looks it names.
std::string stemKey(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    return CDBImage::LowerName(folder + "\\" + stem);
}

// The stems of menus' entries and backgrounds ("folder\\btn_...", "folder\\bk_....jpg"), lower case.
const std::set<std::string>& menuStems()
{
    static const std::set<std::string> stems = [] {
        std::set<std::string> found;
        for (const ribbon::RibbonModel* model : {&CMenu_PPT07Main::Tables().model(), &CMenu_Excel07Main::Tables().model()})
            for (const ribbon::PanelRow& row : model->panels) {
                if (row.templateId == 129 || row.level == 1)
                    continue;
                const std::vector<ribbon::ItemPlace> items = ribbon::expandLayout(row, model->mainFolder);
                const bool column = std::all_of(items.begin(), items.end(), [&](const ribbon::ItemPlace& item) {
                    return item.x == items.front().x;
                });
                if (!column)
                    continue;
                found.insert(CDBImage::LowerName(ribbon::backgroundOf(row, model->mainFolder)));
                for (const ribbon::ItemPlace& item : items)
                    found.insert(CDBImage::LowerName(item.picture));
            }
        return found;
    }();
    return stems;
}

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
    // The format painter stays down from its click until the format is painted on.
    {"menu_ppt07main", "btn_01_04", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_15", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_16", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_17", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_18", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_19", {ControlKind::Toggle}},
    {"menu_ppt07main", "btn_01_31", {ControlKind::Toggle, nullptr, false, nullptr, "alignment"}},
    {"menu_ppt07main", "btn_01_32", {ControlKind::Toggle, nullptr, false, nullptr, "alignment"}},
    {"menu_ppt07main", "btn_01_33", {ControlKind::Toggle, nullptr, false, nullptr, "alignment"}},
    {"menu_ppt07main", "btn_01_34", {ControlKind::Toggle, nullptr, false, nullptr, "alignment"}},
    {"menu_ppt07main", "btn_01_35", {ControlKind::Toggle, nullptr, false, nullptr, "alignment"}},
    {"menu_ppt07main", "btn_03_16", {ControlKind::CheckBox}},
    {"menu_ppt07main", "btn_04_02", {ControlKind::ValueBox, "无动画"}},
    {"menu_ppt07main", "btn_04_10", {ControlKind::ValueBox, "[无声音]"}},
    {"menu_ppt07main", "btn_04_11", {ControlKind::ValueBox, "快速"}},
    {"menu_ppt07main", "btn_04_13", {ControlKind::CheckBox, nullptr, true}},
    {"menu_ppt07main", "btn_04_14", {ControlKind::CheckBox}},
    {"menu_ppt07main", "btn_04_15", {ControlKind::ValueBox, "00:00"}},
    {"menu_ppt07main", "btn_05_08", {ControlKind::CheckBox, nullptr, true}},
    {"menu_ppt07main", "btn_05_09", {ControlKind::ValueBox, "使用当前分辨率"}},
    {"menu_ppt07main", "btn_05_10", {ControlKind::CheckBox}},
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
    {"menu_table", "btn_11_22", {ControlKind::ValueBox, "5.3厘米"}},
    {"menu_table", "btn_11_23", {ControlKind::ValueBox, "12.3厘米"}},
    {"menu_smart", "btn_11_26_01", {ControlKind::ValueBox, "6.35厘米"}},
    {"menu_smart", "btn_11_26_02", {ControlKind::ValueBox, "11.43厘米"}},
    // How a clip starts in the show: the insert dialog's choice, which a source states where it differs.
    {"menu_sound", "btn_10_05", {ControlKind::ValueBox, "自动", false, "播放声音："}},
    {"menu_movie", "btn_10_06", {ControlKind::ValueBox, "在单击时", false, "播放影片："}},
    // The largest sound kept in the file, and the clip's size, as boxes with their words before them.
    {"menu_sound", "btn_10_06", {ControlKind::ValueBox, "100", false, "最大声音文件(KB)："}},
    {"menu_sound", "btn_10_13", {ControlKind::ValueBox, "1.27 厘米", false, "高度："}},
    {"menu_sound", "btn_10_14", {ControlKind::ValueBox, "1.27 厘米", false, "宽度："}},
    {"menu_movie", "btn_10_14", {ControlKind::ValueBox, "7.62 厘米", false, "高度："}},
    {"menu_movie", "btn_10_15", {ControlKind::ValueBox, "10.16 厘米", false, "宽度："}},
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
constexpr int kSubmenuArrowRoom = 14;  // a sub-menu's ▶ at a menu entry's right end
constexpr int kPictureRow = 40;  // a menu's entries this tall show a large picture of their choice beside the words
constexpr int kTallFace = 40;   // a button this high sets its words under its picture
constexpr int kSmallFace = 30;  // a button this narrow keeps its whole face for its picture

}  // namespace

QRect valueLineOf(const QRect& all)
{
    return QRect(all.left(), all.top(), all.width(), std::min(all.height(), kValueBoxLine));
}

bool boxKeepsToItsLine(const ribbon::PictureSpec& picture, std::string& error)
{
    if (ribbonControlOf(picture.name).kind != ControlKind::ValueBox || picture.size.height() <= kValueBoxLine)
        return true;
    error = "the box " + picture.name + " is " + std::to_string(picture.size.height()) + " pixels high, its field " +
            std::to_string(kValueBoxLine) + ": it would take clicks on the band under its field";
    return false;
}

RibbonControl ribbonControlOf(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    for (const ControlFace& face : kControlFaces)
        if (folder == face.folder && stem == face.stem)
            return face.control;
    return {};
}

namespace {

// Items of a clip's tools that drop a list in the program though no question opens it (幻灯片放映音量, 对齐,
// 组合, 旋转): they show its ▾ all the same, as their neighbours on the other tabs do.
bool dropsAnUnopenedList(const std::string& picture)
{
    static const std::set<std::string> stems {"menu_sound\\btn_10_02", "menu_sound\\btn_10_10", "menu_sound\\btn_10_11",
                                              "menu_sound\\btn_10_12", "menu_movie\\btn_10_02", "menu_movie\\btn_10_11",
                                              "menu_movie\\btn_10_12", "menu_movie\\btn_10_13"};
    return stems.contains(stemKey(picture));
}

}  // namespace

QRect valueBoxArrowOf(const QRect& all)
{
    return QRect(all.right() + 1 - kArrowRoom, all.top(), kArrowRoom, valueLineOf(all).height());
}

QRect ribbonArrowOf(const ribbon::PictureSpec& picture)
{
    const QRect all(QPoint(0, 0), picture.size);
    const ControlKind kind = ribbonControlOf(picture.name).kind;
    if (picture.opensSubmenu && !picture.opensDropDown)
        return QRect(all.right() + 1 - kSubmenuArrowRoom, all.top(), kSubmenuArrowRoom, all.height());
    if (!(picture.opensDropDown || dropsAnUnopenedList(picture.name)) || kind == ControlKind::CheckBox)
        return {};
    if (kind == ControlKind::ValueBox)
        return valueBoxArrowOf(all);
    if (all.height() < kTallFace && all.width() >= kSmallFace)
        return QRect(all.right() + 1 - kArrowRoom, all.top(), kArrowRoom, all.height());
    if (all.height() >= kTallFace)
        return QRect(all.left(), all.bottom() + 1 - kArrowRoom, all.width(), kArrowRoom);
    return QRect(all.right() - 6, all.bottom() - 5, 6, 5);
}

QRect ribbonFace(const ribbon::PictureSpec& picture)
{
    const QRect all(QPoint(0, 0), picture.size);
    if (ribbonControlOf(picture.name).kind == ControlKind::CheckBox)
        return all.adjusted(kTickRoom, 0, 0, 0);
    const QRect arrow = ribbonArrowOf(picture);
    if (ribbonControlOf(picture.name).kind == ControlKind::ValueBox)
        return all.adjusted(0, 0, -arrow.width(), 0);
    if (arrow.isEmpty() || (arrow.width() < all.width() && arrow.height() < all.height()))
        return all;  // no arrow, or one over a small button's corner
    return arrow.width() == all.width() ? all.adjusted(0, 0, 0, -kArrowRoom) : all.adjusted(0, 0, -arrow.width(), 0);
}

QRect toolCaptionBox(const QRect& tabs, const QString& name)
{
    constexpr int kMargin = 6;  // each side of the name, as the program keeps it off the caption's edges
    const TextSetting oneLine = setText(QRect(0, 0, 4 * tabs.width() + 200, 26), name, kToolCaptionLetters,
                                        Qt::AlignCenter, 1);
    int needed = 0;
    for (const TextLine& line : oneLine.lines)
        needed = std::max(needed, line.ink.width() + 2 * kMargin);
    const int grow = std::max(0, needed - tabs.width());
    return tabs.adjusted(-grow / 2, 0, grow - grow / 2, 0);
}

QRect toolCaptionWords(const QRect& box)
{
    return QRect(box.left(), 2, box.width(), 26);
}

bool isRibbonMenuPicture(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    return menuStems().contains(folder + "\\" + stem) || menuStems().contains(folder + "\\" + stem + ".jpg");
}

FaceStyle ribbonFaceStyle(const std::string& picture)
{
    if (isGalleryCell(picture))
        return FaceStyle::GalleryCell;
    return isRibbonMenuPicture(picture) ? FaceStyle::MenuEntry : FaceStyle::Button;
}

std::string choiceMarkOf(const std::string& stem, const LabelTable& labels)
{
    const std::string picture = stem + "_out.jpg";
    switch (ribbonFaceStyle(picture)) {
    case FaceStyle::GalleryCell:
        return "cell";
    case FaceStyle::MenuEntry: {
        const Label* label = labels.ofPicture(picture);
        return label && label->glyph ? "entry" : "tick";
    }
    case FaceStyle::Button:
        break;
    }
    return "button";
}

LineBreaks ribbonLineBreaks(const std::string& picture)
{
    return ribbonFaceStyle(picture) == FaceStyle::Button ? LineBreaks::BetweenWords : LineBreaks::Anywhere;
}

namespace {

// A window's menu bar (the clip organizer's 文件 … 帮助) reads as plain words, though each title opens a menu.
bool isMenuBarTitle(const std::string& picture)
{
    static const std::regex title(R"(gjl_ppt07\\btn_jjglq_\d\d(_(out|in))?(\.jpg)?)", std::regex::icase);
    return std::regex_match(picture, title);
}

}  // namespace

namespace {

// The items of a widget's panels that open another panel: each names its opener by the number of the item
// in the panel it hangs from (a context menu's sub-menu, naming no parent, hangs from its main panel; a tool
// button's drop-down from the button itself).
template <typename Panel>
void addOpeners(std::span<const Panel> panels, std::set<std::string>& opening, bool fromMainPanel)
{
    for (const Panel& child : panels) {
        const char* parent = child.parent;
        const bool main = (!parent || !*parent) && fromMainPanel && &child != &panels.front() && child.opener > 0;
        if ((!parent || !*parent) && !main)
            continue;
        for (const Panel& holder : panels) {
            if (main ? &holder != &panels.front() : std::string_view(holder.nn) != parent)
                continue;
            std::vector<widgets::ItemPlace> items;
            for (const widgets::Seg& seg : holder.segs)
                if (seg.kind != widgets::SegKind::None)
                    for (widgets::ItemPlace& item : widgets::Expand(seg))
                        items.push_back(std::move(item));
            if (child.opener >= 1 && std::size_t(child.opener) <= items.size()) {
                opening.insert(CDBImage::LowerName(items[std::size_t(child.opener - 1)].in));
                opening.insert(CDBImage::LowerName(items[std::size_t(child.opener - 1)].out));
            }
        }
    }
}

}  // namespace

bool widgetOpensSubmenu(const widgets::Picture& picture)
{
    static const std::set<std::string> opening = [] {
        std::set<std::string> found;
        for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
            addOpeners(spec->panels, found, true);
        for (const tools::ToolSpec* spec : tools::AllToolSpecs())
            addOpeners(spec->panels, found, false);
        return found;
    }();
    return !picture.button && opening.contains(CDBImage::LowerName(picture.name));
}

namespace {

// Entries the program hangs a sub-menu from that no question opens (the slide pane's 检查更新 and 版式): they
// show its ▶ all the same, as the menu reads in the program.
bool hangsAnUnopenedSubmenu(const widgets::Picture& picture)
{
    static const std::set<std::string> stems {"popup_ppt07\\btn_hdpyj_08", "popup_ppt07\\btn_hdpyj_09"};
    return !picture.button && stems.contains(stemKey(picture.name));
}

}  // namespace

QRect widgetSubmenuArrowOf(const widgets::Picture& picture)
{
    if (!widgetOpensSubmenu(picture) && !hangsAnUnopenedSubmenu(picture))
        return {};
    return submenuArrowRoom(QRect(0, 0, picture.w, picture.h));
}

QRect submenuArrowRoom(const QRect& entry)
{
    return QRect(entry.right() + 1 - kSubmenuArrowRoom, entry.top(), kSubmenuArrowRoom, entry.height());
}

QRect widgetArrowOf(const widgets::Picture& picture)
{
    constexpr int kLowestArrowed = 16, kNarrowestArrowed = 40;
    if (!picture.button || picture.h < kLowestArrowed || picture.w < kNarrowestArrowed || isMenuBarTitle(picture.name))
        return {};
    return dropButtonArrow(QRect(0, 0, picture.w, picture.h));
}

QRect dropButtonArrow(const QRect& button)
{
    constexpr int kArrowRoom = 12;
    return QRect(button.right() + 1 - kArrowRoom, button.top(), kArrowRoom, button.height());
}

QRect dropButtonFace(const QRect& button)
{
    return QRect(button.left() + 1, button.top() + 1, dropButtonArrow(button).left() - button.left() - 2, button.height() - 2);
}

void drawDialogPictureFace(QPainter& painter, const QRect& face, const Label* label, bool lit)
{
    if (label && isLinkPlace(label->text)) {
        painter.fillRect(face, lit ? QColor(255, 231, 162) : QColor(240, 240, 240));
        painter.save();
        painter.setPen(lit ? QColor(214, 160, 60) : QColor(112, 112, 112));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        painter.restore();
        drawPlaceFace(painter, face, *label, QColor(20, 20, 20));
        return;
    }
    // A button of words is the look's push button, as a source's "button" statement draws one; a button
    // with a picture of its command keeps the label's layout on that face.
    platform::look::pushButtonFace(painter, face, {.lit = lit});
    if (!label)
        return;
    const QString words = QString::fromStdString(label->text);
    const QFont font = platform::look::dialogFont();
    const QRect place = platform::look::pushButtonWordsPlace(face);
    if (planFace(face, *label).art == FacePlan::Art::None && QFontMetrics(font).horizontalAdvance(words) <= place.width())
        platform::look::words(painter, place, words, font, Qt::AlignCenter, platform::look::kInk);
    else
        drawLabel(painter, face, label, QColor(20, 20, 20));
}

void drawDropButtonFrame(QPainter& painter, const QRect& button, const QColor& ink)
{
    const QRect arrow = dropButtonArrow(button);
    painter.save();
    painter.setPen(QColor(112, 112, 112));
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(arrow.left(), button.top() + 3, arrow.left(), button.bottom() - 3);
    painter.restore();
    drawDropDownArrow(painter, arrow.adjusted(1, 0, 1, 0), ink);
}

QRect widgetFace(const widgets::Picture& picture)
{
    // The Start button's white letters keep clear of its rounded ends.
    if (picture.name.rfind("menu_smenu\\btn_start_", 0) == 0)
        return QRect(4, 0, picture.w - 8, picture.h);
    if (!widgetArrowOf(picture).isEmpty())
        return dropButtonFace(QRect(0, 0, picture.w, picture.h));
    if (const QRect arrow = widgetSubmenuArrowOf(picture); !arrow.isEmpty())
        return QRect(0, 0, arrow.left(), picture.h);
    return QRect(0, 0, picture.w, picture.h);
}

}  // namespace coursegen

namespace coursegen {

FaceStyle widgetFaceStyle(const widgets::Picture& picture)
{
    if (picture.button)
        return FaceStyle::Button;
    return isGalleryCell(picture.name) ? FaceStyle::GalleryCell : FaceStyle::MenuEntry;
}

namespace {

// The keys of the pictures either ribbon lays that `keep` takes.
template <class Keep>
std::set<std::string> ribbonStemsWhere(Keep keep)
{
    std::set<std::string> found;
    for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
        for (const ribbon::PictureSpec& spec : specs)
            if (keep(spec))
                found.insert(stemKey(spec.name));
    return found;
}

bool isRibbonPicture(const std::string& picture)
{
    static const std::set<std::string> stems = ribbonStemsWhere([](const ribbon::PictureSpec&) { return true; });
    return stems.contains(stemKey(picture));
}

}  // namespace

FaceStyle faceStyleOf(const std::string& picture)
{
    static const std::map<std::string, FaceStyle> widgetStyles = [] {
        std::map<std::string, FaceStyle> styles;
        for (const widgets::Picture& widget : widgets::AllPictures())
            styles.emplace(CDBImage::LowerName(widget.name), widgetFaceStyle(widget));
        return styles;
    }();
    // Where the ribbon and a menu share a picture, the ribbon draws it (its pictures are added after the
    // menus'), so its layout is the one the learner sees in both: the entry under the font colours' gallery
    // that a context menu's copy of the gallery lists too is the ribbon's button, named on hover in both.
    if (isGalleryCell(picture) || isRibbonPicture(picture))
        return ribbonFaceStyle(picture);
    const auto widget = widgetStyles.find(CDBImage::LowerName(picture));
    return widget != widgetStyles.end() ? widget->second : FaceStyle::Button;
}

namespace {

// A tab of a ribbon's tab row ("menu_ppt07main\\btn_03"): the tab reads its name and the program gives it no tip.
bool isRibbonTab(const std::string& folder, const std::string& stem)
{
    static const std::regex tab(R"(btn_(0[1-7]|1\d))");
    return folder.rfind("menu_", 0) == 0 && std::regex_match(stem, tab);
}

}  // namespace

namespace {

// The cells of the grids that pick a table's size: the grid's caption ("3x4 表格") is all the program says
// over them.
bool isSizePickerCell(const std::string& picture)
{
    static const std::set<std::string> cells =
        ribbonStemsWhere([](const ribbon::PictureSpec& spec) { return spec.sizePickerCell; });
    return cells.contains(stemKey(picture));
}

// The entries a context menu lists under a gallery of its own cells (the text menu's 其他 SmartArt 图形 under
// its SmartArt layouts): the menu copies the ribbon's gallery, and the program names such an entry on hover as
// the ribbon names the entries under its galleries, though the menu draws it as one of its lines. A tool
// button's drop-down under a row of colours (the animation dialog's 动画播放后) stays the plain list it is.
bool isEntryUnderContextMenuGallery(const std::string& picture)
{
    static const std::set<std::string> entries = [] {
        std::set<std::string> found;
        for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
            for (const popups::PopupPanel& panel : spec->panels) {
                const bool gallery = std::any_of(panel.segs.begin(), panel.segs.end(), [](const widgets::Seg& seg) {
                    const std::vector<widgets::ItemPlace> cells =
                        seg.kind == widgets::SegKind::Grid ? widgets::Expand(seg) : std::vector<widgets::ItemPlace>();
                    return !cells.empty() && isGalleryCell(cells.front().out);
                });
                for (const widgets::Seg& seg : panel.segs)
                    if (gallery && seg.kind != widgets::SegKind::Grid && seg.kind != widgets::SegKind::None)
                        for (const widgets::ItemPlace& item : widgets::Expand(seg))
                            found.insert(stemKey(item.out));
            }
        return found;
    }();
    return entries.contains(stemKey(picture));
}

}  // namespace

bool namedByTip(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    return !folder.empty() && folder != "question" && !isRibbonTab(folder, stem) &&
           (faceStyleOf(picture) != FaceStyle::MenuEntry || isEntryUnderContextMenuGallery(picture)) &&
           !isSizePickerCell(picture);
}

std::string itemNamesTable(const LabelTable& labels, const std::vector<std::string>& pictures)
{
    std::set<std::string> lines;
    for (const std::string& picture : pictures) {
        const auto [folder, stem] = pictureStem(picture);
        const Label* label = labels.find(folder, stem);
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

namespace coursegen {

namespace {

void addRibbonMenus(const ribbon::RibbonModel& model, const std::vector<ribbon::PictureSpec>& pictures,
                    std::vector<MenuPanel>& panels)
{
    std::map<std::string, const ribbon::PictureSpec*> byName;
    for (const ribbon::PictureSpec& picture : pictures)
        byName.emplace(CDBImage::LowerName(picture.name), &picture);
    for (const ribbon::PanelRow& row : model.panels) {
        if (ribbon::isBand(row) || row.templateId == 129)
            continue;
        MenuPanel panel { ribbon::backgroundOf(row, model.mainFolder), {} };
        for (const ribbon::ItemPlace& item : ribbon::expandLayout(row, model.mainFolder)) {
            const auto picture = byName.find(CDBImage::LowerName(item.picture + "_out.jpg"));
            if (item.shown && picture != byName.end())
                panel.entries.push_back({picture->second->name, ribbonFace(*picture->second),
                                         ribbonFaceStyle(picture->second->name)});
        }
        panels.push_back(std::move(panel));
    }
}

void addWidgetMenu(const char* background, std::span<const widgets::Seg> segs, std::vector<MenuPanel>& panels)
{
    MenuPanel panel { background ? background : "", {} };
    for (const widgets::Seg& seg : segs) {
        if (seg.kind == widgets::SegKind::None)
            continue;
        for (const widgets::ItemPlace& item : widgets::Expand(seg)) {
            const widgets::Picture picture { .name = item.out, .w = item.w, .h = item.h, .label = {},
                                             .kind = widgets::Picture::Kind::ItemOut, .button = false };
            panel.entries.push_back({item.out, widgetFace(picture), widgetFaceStyle(picture)});
        }
    }
    panels.push_back(std::move(panel));
}

}  // namespace

std::vector<MenuPanel> allBandGroups()
{
    std::vector<MenuPanel> groups;
    for (const auto& [model, pictures] : {std::pair(&CMenu_PPT07Main::Tables().model(), CMenu_PPT07Main::Pictures()),
                                          std::pair(&CMenu_Excel07Main::Tables().model(), CMenu_Excel07Main::Pictures())}) {
        std::map<std::string, const ribbon::PictureSpec*> byName;
        for (const ribbon::PictureSpec& picture : pictures)
            byName.emplace(CDBImage::LowerName(picture.name), &picture);
        for (const ribbon::PanelRow& row : model->panels) {
            if (!ribbon::isBand(row))
                continue;
            const std::string background = ribbon::backgroundOf(row, model->mainFolder);
            const auto bandGroups = ribbon::bandGroupsOf(background);
            const std::size_t first = groups.size();
            for (const ribbon::BandGroup& group : bandGroups)
                groups.push_back({background + ": " + group.name, {}});
            for (const ribbon::ItemPlace& item : ribbon::expandLayout(row, model->mainFolder)) {
                const auto picture = byName.find(CDBImage::LowerName(item.picture + "_out.jpg"));
                const auto group = std::find_if(bandGroups.begin(), bandGroups.end(), [&](const ribbon::BandGroup& g) {
                    return item.x >= g.left && item.x < g.right;
                });
                if (item.shown && picture != byName.end() && group != bandGroups.end())
                    groups[first + std::size_t(group - bandGroups.begin())].entries.push_back(
                        {picture->second->name, ribbonFace(*picture->second), ribbonFaceStyle(picture->second->name)});
            }
        }
    }
    return groups;
}

std::vector<MenuPanel> allMenuPanels()
{
    std::vector<MenuPanel> panels;
    addRibbonMenus(CMenu_PPT07Main::Tables().model(), CMenu_PPT07Main::Pictures(), panels);
    for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
        for (const popups::PopupPanel& panel : spec->panels)
            addWidgetMenu(panel.bg, panel.segs, panels);
    for (const tools::ToolSpec* spec : tools::AllToolSpecs())
        for (const tools::ToolPanel& panel : spec->panels)
            addWidgetMenu(panel.bg, panel.segs, panels);
    return panels;
}

std::vector<std::string> sharedPictureFaults(const MenuPanel& panel, const LabelTable& labels, const GalleryFamilies& families)
{
    struct Shown {
        const MenuEntry* entry;
        std::string words;
        std::string art;
        QImage picture;
    };
    std::vector<Shown> shown;
    std::vector<std::string> faults;
    for (const MenuEntry& entry : panel.entries) {
        const Label* label = labels.ofPicture(entry.picture);
        // A command's icon, not a gallery's choice: two choices may look alike in the program too (the flow
        // chart's data and the parallelogram, the thin line weights).
        if (!label || !label->glyph)
            continue;
        const FacePlan plan = planFace(entry.face, *label, entry.style, families.of(entry.picture));
        if (plan.art != FacePlan::Art::Icon)
            continue;
        // Compared at one size wherever it stands, so a small and a large button of one picture count as one.
        const QImage picture = iconPicture(plan.icon, QSize(32, 32));
        const std::string words = iconWords(label->text);
        const auto same = std::find_if(shown.begin(), shown.end(), [&](const Shown& other) {
            return other.words != words && other.picture == picture;
        });
        if (same != shown.end())
            faults.push_back("the menu " + panel.background + " shows one picture for \"" + same->words + "\" (" +
                             same->entry->picture + ", " + same->art + ") and \"" + words + "\" (" + entry.picture + ", " +
                             artText(plan) + ") (give each command its own picture)");
        shown.push_back({&entry, words, artText(plan), picture});
    }
    return faults;
}

std::vector<std::string> menuFaults(const MenuPanel& panel, const LabelTable& labels, const GalleryFamilies& families)
{
    std::vector<std::string> faults = sharedPictureFaults(panel, labels, families);
    std::map<std::string, std::string> byWords;
    std::vector<std::pair<const MenuEntry*, FacePlan>> plans;
    for (const MenuEntry& entry : panel.entries) {
        const Label* label = labels.ofPicture(entry.picture);
        if (!label)
            continue;  // the drawing refuses it with its own message
        plans.emplace_back(&entry, planFace(entry.face, *label, entry.style, families.of(entry.picture)));
        // A gallery may show a choice twice (the shapes used lately, the presentation's own theme); a menu's
        // line never.
        if (entry.style == FaceStyle::GalleryCell)
            continue;
        const auto [first, fresh] = byWords.emplace(label->text, entry.picture);
        if (!fresh && CDBImage::LowerName(first->second) != CDBImage::LowerName(entry.picture))
            faults.push_back("the menu " + panel.background + " holds two entries reading \"" + label->text + "\": " +
                             first->second + " and " + entry.picture + " (give one the words of its own choice)");
    }
    for (const auto& planned : plans) {
        // Named, not bound: the lambdas below take it (clang before 16 captures no structured binding).
        const auto& entry = planned.first;
        const FacePlan& plan = planned.second;
        if (plan.art != FacePlan::Art::None && plan.art != FacePlan::Art::Glyph)
            continue;
        // Menu lines of words and lines with a command's icon mix in any menu; a cell that is its choice's picture
        // alone, or an entry as tall as the icon set's large pictures, is one of a set of pictures.
        const auto alike = [&](const auto& other) { return other.first->face.size() == entry->face.size(); };
        const auto pictured = std::find_if(plans.begin(), plans.end(), [&](const auto& other) {
            return alike(other) && showsAChoice(other.second) &&
                   (other.second.text.lines.empty() || entry->face.height() >= kPictureRow);
        });
        // A list of names with one command under them (the theme fonts and 新建主题字体) is no set of pictures.
        const auto pictures = std::count_if(plans.begin(), plans.end(), [&](const auto& other) {
            return alike(other) && showsAChoice(other.second);
        });
        if (pictured != plans.end() && 2 * pictures > std::count_if(plans.begin(), plans.end(), alike))
            faults.push_back("the menu " + panel.background + " shows " + entry->picture + " (\"" +
                             labels.ofPicture(entry->picture)->text + "\") as " + artText(plan) + " among pictures of choices such as " +
                             pictured->first->picture + " (draw it as the picture of its choice)");
    }
    return faults;
}

}  // namespace coursegen
