// The pictures of the presentation and spreadsheet ribbons, drawn from their tables for the shared image
// archives: the main bars, tab and title-bar buttons, every panel background and every item in its "in" and
// "out" look, each at the size the tables give it so that the items tile their panels, each reading its
// label from the label table with its picture from the office icon set (a group's launcher shows its sign),
// each band with its groups' names. An item with neither label nor icon fails the build: the learner would
// find a blank box.
#include "BandDrawing.h"
#include "BandGroups.h"
#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "CourseFaces.h"
#include "DBImage.h"
#include "DrawingScale.h"
#include "GalleryCells.h"
#include "GuiForDrawing.h"
#include "LabelDrawing.h"
#include "MenuBackdrops.h"
#include "PictureScale.h"
#include "RibbonArchives.h"
#include "RibbonBackdrops.h"
#include "RibbonChrome.h"
#include "RibbonStates.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>
#include <vector>

namespace {

enum class Look { Background, Hover, Normal, Selected, MainBar };

constexpr int kTitleLeft = 160;  // right of the quick-access buttons and their arrow
// The undo button's list arrow, between it and the redo button on the presentation's quick access bar.
const QRect kUndoListArrow(93, 3, 10, 20);
// The quick access bar's spacing: its buttons 2 px apart, the customising arrow 14 px after the last; the
// second of the three commands it starts with is the undo button.
constexpr int kQuickAccessGap = 2;
constexpr int kCustomiseGap = 14;
constexpr int kOwnQuickAccessCommands = 3;
constexpr int kUndoButton = 1;
constexpr int kWidthOfBar = 400;

// The tint of each tool's caption and tabs, by the picture folder of its tabs: each tool in its own colour, as
// the program tells the tools apart.
struct ToolTint {
    const char* folder;
    QColor tint;
};
const ToolTint kToolTints[] {
    {"menu_image", QColor(190, 160, 220)},  {"menu_tubiao", QColor(150, 205, 140)}, {"menu_ymyj", QColor(150, 200, 215)},
    {"menu_table", QColor(240, 200, 110)},  {"menu_art", QColor(245, 170, 110)},    {"menu_smart", QColor(140, 200, 170)},
    {"menu_sjtsb", QColor(215, 170, 190)},  {"menu_sound", QColor(200, 190, 130)},  {"menu_movie", QColor(170, 180, 230)},
};

QColor toolTintOf(const std::string& picture)
{
    const std::string folder = CDBImage::LowerName(coursegen::pictureStem(picture).first);
    for (const ToolTint& tool : kToolTints)
        if (folder == tool.folder)
            return tool.tint;
    return QColor(200, 200, 210);
}

// The caption over a context's tool tabs: a band of the tool's tint behind the tabs, its name in the title
// bar above them; the document's title moves left of it, as the program keeps both readable. Gives the
// caption's box.
QRect drawToolCaption(QPainter& painter, const QRect& tabs, const QColor& tint, const coursegen::Label* name)
{
    const QString words = name ? QString::fromStdString(name->text) : QString();
    const QRect caption = coursegen::toolCaptionBox(tabs, words);
    QLinearGradient fill(0, caption.top(), 0, caption.bottom());
    fill.setColorAt(0, tint.lighter(125));
    fill.setColorAt(1, tint);
    painter.fillRect(caption, fill);
    painter.setPen(tint.darker(160));
    painter.drawRect(caption.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(40, 40, 60));
    if (name)
        coursegen::drawFittedText(painter, coursegen::toolCaptionWords(caption), words, coursegen::kToolCaptionLetters);
    return caption;
}

// Tab buttons are named by their tab alone (btn_03_in.jpg); items carry their panel's position as well.
bool isTabButton(const std::string& name)
{
    const std::size_t start = name.find("\\btn_");
    return start != std::string::npos && name.find('_', start + 5) == name.rfind('_');
}

Look lookOf(const std::string& name)
{
    if (name.find("bk_main") != std::string::npos)
        return Look::MainBar;
    if (name.find("\\bk_") != std::string::npos)
        return Look::Background;
    if (name.ends_with("_in.jpg"))
        return isTabButton(name) ? Look::Selected : Look::Hover;
    if (name.ends_with("_ro.jpg"))
        return Look::Hover;
    return Look::Normal;
}

// The window the bar heads reads its document: the spreadsheet's own workbook, or the presentation.
QString titleOf(const std::string& mainBar)
{
    return QString::fromUtf8(coursegen::pictureStem(mainBar).first == "menu_excel07main" ? coursegen::kWorkbookTitle
                                                                                         : coursegen::kPresentationTitle);
}

// The left edges of the launchers on each band's foot, by the band's background picture.
std::map<std::string, std::vector<int>> bandLaunchers()
{
    std::map<std::string, std::vector<int>> launchers;
    for (const ribbon::RibbonModel* model : {&CMenu_PPT07Main::Tables().model(), &CMenu_Excel07Main::Tables().model()})
        for (const ribbon::PanelRow& row : model->panels)
            for (const ribbon::ItemPlace& item : ribbon::expandLayout(row, model->mainFolder))
                if (ribbon::isLauncher(row, item))
                    launchers[CDBImage::LowerName(ribbon::backgroundOf(row, model->mainFolder))].push_back(item.x);
    return launchers;
}

// The main bar's surface with its tool's caption and the document's title: the ground its buttons stand on.
void drawMainBar(QPainter& painter, const ribbon::PictureSpec& picture, const coursegen::LabelTable& labels, const QString& title)
{
    const QSize size = picture.size;
    ribbon::drawMainBarSurface(painter, size);
    QRect bar(0, 0, size.width(), ribbon::kTitleBarHeight);
    if (!picture.toolCaption.isEmpty()) {
        const QRect caption = drawToolCaption(painter, picture.toolCaption, toolTintOf(picture.name),
                                              labels.ofPicture(picture.name));
        bar.setLeft(kTitleLeft);
        bar.setRight(caption.left() - 8);
    }
    painter.setPen(QColor(30, 50, 90));
    coursegen::drawFittedText(painter, bar, title.isEmpty() ? titleOf(picture.name) : title, 13);
    if (coursegen::pictureStem(picture.name).first != "menu_excel07main")
        coursegen::drawDropDownArrow(painter, kUndoListArrow, QColor(40, 50, 70));
}

const ribbon::PictureSpec* mainBarSpec(const std::string& name)
{
    static const std::map<std::string, ribbon::PictureSpec> bars = [] {
        std::map<std::string, ribbon::PictureSpec> byName;
        for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
            for (const ribbon::PictureSpec& spec : specs)
                if (lookOf(spec.name) == Look::MainBar)
                    byName.emplace(CDBImage::LowerName(spec.name), spec);
        return byName;
    }();
    const auto found = bars.find(CDBImage::LowerName(name));
    return found == bars.end() ? nullptr : &found->second;
}

// The program's menu opens over the round program button's lower half, and the program draws the button whole
// over it: the menu's background shows that half as the button looks while its menu is open (pressed). Where
// the button stands on the menu's background, for the program menu's background.
std::optional<QPoint> programButtonOnMenu(const std::string& background)
{
    for (const ribbon::RibbonModel* model : {&CMenu_PPT07Main::Tables().model(), &CMenu_Excel07Main::Tables().model()})
        for (const ribbon::PanelRow& row : model->panels)
            if (row.key && std::string_view(row.key) == "08" &&
                CDBImage::LowerName(ribbon::backgroundOf(row, model->mainFolder)) == CDBImage::LowerName(background))
                return ribbon::kProgramButtonAt - QPoint(row.dx, row.dy);
    return std::nullopt;
}

ribbon::FaceState faceStateOf(Look look)
{
    return look == Look::Hover ? ribbon::FaceState::Lit : look == Look::Selected ? ribbon::FaceState::Pressed
                                                                                 : ribbon::FaceState::Rest;
}

// A button of a main bar: the bar beneath it, and on it the button as it looks. A tab is plain words at rest, a
// faint tab under the pointer and, selected, a tab joined to the body; the program button is round; a title
// bar's button shows its face alone at rest.
QImage drawBarButton(const ribbon::PictureSpec& picture, const coursegen::LabelTable& labels,
                     const coursegen::GalleryFamilies& families)
{
    const ribbon::PictureSpec* barSpec = mainBarSpec(picture.bar);
    QImage image = coursegen::canvas(picture.size);
    image.fill(ribbon::kBandFace);
    QPainter painter(&image);
    if (barSpec) {
        painter.save();
        painter.translate(-picture.onBar);
        drawMainBar(painter, *barSpec, labels, QString());
        painter.restore();
    }
    const QRect all(QPoint(0, 0), picture.size);
    const Look look = lookOf(picture.name);
    const std::string stem = coursegen::pictureStem(picture.name).second;
    if (stem == "btn_08") {
        ribbon::drawProgramButton(painter, all, faceStateOf(look));
        return image;
    }
    if (isTabButton(picture.name) && stem != "btn_09") {
        ribbon::drawTabShape(painter, all, look == Look::Hover      ? ribbon::TabState::Lit
                                           : look == Look::Selected ? ribbon::TabState::Selected
                                                                    : ribbon::TabState::Plain);
        // A tab reads its name alone, even one that names a choice the icon set pictures (the grayscale
        // view's 灰度 tab).
        const coursegen::Label* label = labels.ofPicture(picture.name);
        if (label && coursegen::planFace(coursegen::ribbonFace(picture), *label).art != coursegen::FacePlan::Art::None) {
            painter.setPen(QColor(30, 50, 90));
            coursegen::drawFittedText(painter, coursegen::ribbonFace(picture), QString::fromStdString(label->text), 12);
            return image;
        }
    } else {
        ribbon::drawButtonFace(painter, all, faceStateOf(look));
    }
    coursegen::drawItemFace(painter, picture, labels.ofPicture(picture.name), QColor(30, 50, 90),
                            coursegen::ribbonFaceStyle(picture.name), families.of(picture.name));
    return image;
}

// `title`: the main bar's title bar naming a document; empty, the new presentation's.
// A cell of the grid that picks a table's size: a plain white square, lit while it is in the range picked.
QImage sizePickerCell(QSize size, bool lit)
{
    QImage image = coursegen::canvas(size);
    image.fill(ribbon::kMenuFace);
    QPainter painter(&image);
    const QRect square(0, 0, size.width() - 1, size.height() - 1);
    painter.fillRect(square, lit ? ribbon::kLitFill : QColor(Qt::white));
    painter.setPen(lit ? ribbon::kLitEdge : QColor(160, 160, 160));
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    return image;
}

// A theme's fonts as its menu offers them: the theme's name on a tinted strip, under it "Aa" in a frame (the
// capital in the heading font, the small letter in the body font) beside the two fonts' names, each in its font.
// The names are the theme's own, as the program's font box lists them; this machine draws each in a face of
// its own that looks alike.
struct ThemeFonts {
    std::string_view theme;
    const char* headingName;
    const char* bodyName;
    const char* heading;  // the faces drawn
    const char* body;
};
constexpr ThemeFonts kThemeFonts[] {
    {"Office", "Calibri", "宋体", "Nimbus Sans", "Nimbus Sans"},
    {"顶峰", "Arial Black", "黑体", "URW Gothic", "URW Bookman"},
    {"凸显", "Arial", "宋体", "DejaVu Sans", "DejaVu Sans"},
    {"华丽", "Times New Roman", "华文楷体", "C059", "C059"},
    {"流畅", "华文新魏", "Arial", "P052", "Nimbus Sans"},
    {"市镇", "Arial", "仿宋_GB2312", "Nimbus Sans Narrow", "P052"},
    {"沉稳", "Times New Roman", "黑体", "Nimbus Roman", "Nimbus Sans"},
};

const ThemeFonts* themeFontsOf(const coursegen::Label* label)
{
    if (!label || !label->text.ends_with("字体"))
        return nullptr;
    std::string theme = label->text.substr(0, label->text.size() - std::string_view("字体").size());
    while (!theme.empty() && theme.back() == ' ')
        theme.pop_back();
    const auto found = std::find_if(std::begin(kThemeFonts), std::end(kThemeFonts), [&](const ThemeFonts& f) { return f.theme == theme; });
    return found == std::end(kThemeFonts) ? nullptr : found;
}

void drawThemeFontsEntry(QPainter& painter, const QRect& all, const ThemeFonts& fonts)
{
    constexpr int kStrip = 17;
    const QRect strip(all.left() + 1, all.top() + 1, all.width() - 2, kStrip);
    painter.fillRect(strip, ribbon::kHeadingTint);
    QFont font(coursegen::kFontFamily);
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ribbon::kHeadingInk);
    painter.drawText(strip.adjusted(6, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(fonts.theme.data(), qsizetype(fonts.theme.size())));
    const int top = strip.bottom() + 3, height = all.bottom() - 2 - top;
    const QRect sample(all.left() + 6, top, 36, height);
    painter.fillRect(sample, Qt::white);
    painter.setPen(QColor(170, 170, 170));
    painter.drawRect(sample.adjusted(0, 0, -1, -1));
    QFont heading(QString::fromUtf8(fonts.heading)), body(QString::fromUtf8(fonts.body));
    heading.setPixelSize(std::max(8, height * 2 / 3));
    body.setPixelSize(std::max(8, height * 2 / 3));
    const int capital = QFontMetrics(heading).horizontalAdvance('A'), small = QFontMetrics(body).horizontalAdvance('a');
    const int left = sample.left() + (sample.width() - capital - small) / 2;
    const int baseline = sample.top() + (sample.height() + QFontMetrics(heading).ascent() - QFontMetrics(heading).descent()) / 2;
    painter.setPen(QColor(30, 30, 30));
    painter.setFont(heading);
    painter.drawText(QPoint(left, baseline), "A");
    painter.setFont(body);
    painter.drawText(QPoint(left + capital, baseline), "a");
    const QRect names(sample.right() + 8, top, all.right() - sample.right() - 10, height);
    heading.setPixelSize(14);
    body.setPixelSize(12);
    painter.setFont(heading);
    painter.drawText(QRect(names.left(), names.top(), names.width(), names.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(fonts.headingName));
    painter.setFont(body);
    painter.drawText(QRect(names.left(), names.top() + names.height() / 2, names.width(), names.height() - names.height() / 2),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(fonts.bodyName));
}

QImage draw(const ribbon::PictureSpec& picture, const coursegen::LabelTable& labels,
            const coursegen::GalleryFamilies& families, std::span<const int> launchers, std::string& error,
            const QString& title = QString())
{
    if (!picture.bar.empty())
        return drawBarButton(picture, labels, families);
    if (picture.sizePickerCell)
        return sizePickerCell(picture.size, picture.name.ends_with("_in.jpg"));
    const bool menuEntry = coursegen::isRibbonMenuPicture(picture.name);
    const coursegen::FaceStyle style = coursegen::ribbonFaceStyle(picture.name);
    const QSize size = picture.size;
    QImage image = coursegen::canvas(size);
    QPainter painter(&image);
    const QRect all(0, 0, size.width(), size.height());
    const Look look = lookOf(picture.name);
    const bool valueBox = coursegen::ribbonControlOf(picture.name).kind == coursegen::RibbonControl::Kind::ValueBox;
    const QColor surface = menuEntry ? ribbon::kMenuFace : ribbon::kBandFace;
    if (const auto button = coursegen::galleryButtonOf(picture.name); button && look != Look::Background && look != Look::MainBar) {
        painter.fillRect(all, surface);
        ribbon::drawGalleryButton(painter, all, *button, faceStateOf(look));
        painter.end();
        return image;
    }
    switch (look) {
    case Look::MainBar:
        drawMainBar(painter, picture, labels, title);
        break;
    case Look::Background:
        painter.fillRect(all, surface);
        painter.setPen(ribbon::kBodyEdge);
        if (!menuEntry && !ribbon::bandGroupsOf(picture.name).empty()) {
            // A tab's band: the body under the tab row, whose top edge the main bar draws along the tabs' foot
            // (the selected tab stands open on it).
            painter.drawLine(all.bottomLeft(), all.topLeft());
            painter.drawLine(all.bottomLeft(), all.bottomRight());
            painter.drawLine(all.bottomRight(), all.topRight());
        } else {
            painter.drawRect(all.adjusted(0, 0, -1, -1));
        }
        if (!coursegen::drawRibbonBackdrop(painter, picture.name, size, error))
            return {};
        if (!menuEntry)
            coursegen::drawBandGroups(painter, picture.name, size, picture.nameStripTop, launchers);
        if (const auto button = programButtonOnMenu(picture.name))
            ribbon::drawProgramButton(painter, QRect(*button, ribbon::kProgramButtonSize), ribbon::FaceState::Pressed);
        for (const coursegen::DrawnGalleryButton& button : coursegen::galleryButtonsOnBackground(picture.name))
            ribbon::drawGalleryButton(painter, button.place, button.which, ribbon::FaceState::Rest);
        break;
    case Look::Hover:
        if (valueBox) {
            // A box lights its line's edge, not the band's room below it.
            painter.fillRect(all, ribbon::kBandFace);
            painter.setPen(ribbon::kLitEdge);
            painter.drawRect(coursegen::valueLineOf(all).adjusted(0, 0, -1, -1));
            break;
        }
        painter.fillRect(all, picture.launcher ? coursegen::kNameStrip : surface);
        ribbon::drawButtonFace(painter, all, ribbon::FaceState::Lit);
        break;
    case Look::Selected:
    case Look::Normal:
        // At rest a button is its face alone on the surface it stands on.
        painter.fillRect(all, picture.launcher ? coursegen::kNameStrip : valueBox ? ribbon::kBandFace : surface);
        break;
    }
    const coursegen::Label* label = labels.ofPicture(picture.name);
    const QColor ink(30, 50, 90);
    const ThemeFonts* themeFonts = menuEntry && all.height() >= 40 ? themeFontsOf(label) : nullptr;
    if (themeFonts && look != Look::Background && look != Look::MainBar)
        drawThemeFontsEntry(painter, all, *themeFonts);
    else if (picture.launcher)
        coursegen::drawLauncherSign(painter, all, QColor(70, 90, 130));
    else if (look != Look::Background && look != Look::MainBar)
        coursegen::drawItemFace(painter, picture, label, ink, style, families.of(picture.name));
    painter.end();
    return image;
}

// A button of a tab's band (one its place gives room, "btn_01_47": an item of tab 1), not a box or check box: it
// shows its icon and name.
bool isBandButton(const ribbon::PictureSpec& picture)
{
    static const std::regex bandItem(R"(.*\\btn_[0-9]{2}_[0-9]{2}_(in|out)\.jpg)", std::regex::icase);
    return picture.room > 0 && !picture.launcher &&
           coursegen::ribbonControlOf(picture.name).kind == coursegen::RibbonControl::Kind::Button &&
           coursegen::ribbonFaceStyle(picture.name) == coursegen::FaceStyle::Button && std::regex_match(picture.name, bandItem);
}

// A band's button sized to its words, as the program sizes it: a small one (icon and name on one line) no wider
// than its icon, name and arrow need, where alone at its group's end it would stretch into a bar; a large one
// wider, as far as its place lets it, where its name would otherwise break inside a word.
QSize fittedToWords(const ribbon::PictureSpec& picture, const coursegen::LabelTable& labels)
{
    constexpr int kNarrowest = 20, kPadding = 4, kSmallHeight = 30;
    const coursegen::Label* label = labels.ofPicture(picture.name);
    if (!label || !isBandButton(picture))
        return picture.size;
    const auto planAt = [&](int width) {
        ribbon::PictureSpec resized = picture;
        resized.size.setWidth(width);
        return coursegen::planFace(coursegen::ribbonFace(resized), *label, coursegen::FaceStyle::Button,
                                   coursegen::Sample::Kind::None, coursegen::LineBreaks::BetweenWords);
    };
    const coursegen::FacePlan full = planAt(picture.size.width());
    if (picture.size.height() >= kSmallHeight) {
        // Its name whole or broken where the table marks it, under its picture.
        const coursegen::FacePlan anywhere = coursegen::planFace(coursegen::ribbonFace(picture), *label);
        const auto named = [&](const coursegen::FacePlan& plan) {
            return !plan.text.lines.empty() && plan.text.whole && plan.art == anywhere.art &&
                   coursegen::lineBreakFault(plan.text, *label).empty();
        };
        for (int width = picture.size.width() + 1; !named(full) && width <= picture.room; ++width)
            if (named(planAt(width)))
                return QSize(width, picture.size.height());
        return picture.size;
    }
    // A small button too narrow for its icon beside its name (自定义动画 read by its words alone) grows
    // within its place until both stand on its line, as the program shows them.
    if (full.art == coursegen::FacePlan::Art::None)
        for (int width = picture.size.width() + 1; width <= picture.room; ++width)
            if (const coursegen::FacePlan plan = planAt(width);
                plan.art != coursegen::FacePlan::Art::None && plan.text.whole && plan.text.lines.size() == 1)
                return QSize(width, picture.size.height());
    // A small button of its icon alone whose click drops a list (字符间距) grows within its place until its ▾
    // stands beside the icon, as the program shows it: over the icon's corner the arrow went unseen.
    if (picture.opensDropDown && full.art != coursegen::FacePlan::Art::None && full.text.lines.empty())
        for (int width = picture.size.width() + 1; width <= picture.room; ++width) {
            ribbon::PictureSpec resized = picture;
            resized.size.setWidth(width);
            if (coursegen::ribbonArrowOf(resized).height() == picture.size.height())
                return resized.size;
        }
    if (full.text.lines.size() != 1 || !full.text.whole)
        return picture.size;
    for (int width = kNarrowest; width + kPadding < picture.size.width(); ++width) {
        const coursegen::FacePlan plan = planAt(width);
        if (plan.art == full.art && plan.text.whole && plan.text.lines.size() == 1 &&
            plan.text.lines.front().text == full.text.lines.front().text && plan.text.font == full.text.font)
            return QSize(width + kPadding, picture.size.height());
    }
    return picture.size;
}

}  // namespace

namespace coursegen {

bool drawRibbonPictures(const LabelTable& labels, std::vector<std::pair<std::string, QImage>>& pictures,
                        std::string& error)
{
    const std::map<std::string, std::vector<int>> launchers = bandLaunchers();
    const GalleryFamilies families(labels);
    // Both ribbons size the pictures they share alike; a tool's tab both lay is drawn on the presentation's bar,
    // where its tool's caption stands over it.
    std::set<std::string> drawn;
    std::map<std::string, QSize> fitted;  // by stem: an item's looks share its size
    for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
        for (ribbon::PictureSpec picture : specs) {
            if (picture.name.find('\\') == std::string::npos || picture.size.isEmpty() ||
                !drawn.insert(CDBImage::LowerName(picture.name)).second)
                continue;
            const auto [folder, stem] = pictureStem(picture.name);
            const auto [size, fresh] = fitted.try_emplace(folder + "\\" + stem, QSize());
            if (fresh)
                size->second = fittedToWords(picture, labels);
            picture.size = size->second;
            if (!boxKeepsToItsLine(picture, error))
                return false;
            const Look look = lookOf(picture.name);
            // A launcher's sign is its face, and a gallery's arrows are theirs; their labels name them.
            if (look != Look::Background && look != Look::MainBar && !picture.launcher && !galleryButtonOf(picture.name) &&
                !hasFace(labels, picture.name, ribbonFace(picture), ribbonFaceStyle(picture.name), error,
                         families.of(picture.name), ribbonLineBreaks(picture.name)))
                return false;
            const auto band = launchers.find(CDBImage::LowerName(picture.name));
            QImage image = draw(picture, labels, families,
                                band != launchers.end() ? std::span<const int>(band->second) : std::span<const int>(), error);
            if (image.isNull())
                return false;
            pictures.emplace_back(picture.name, std::move(image));
        }
    return true;
}

const ribbon::PictureSpec* ribbonPictureSpec(const std::string& picture)
{
    static const std::map<std::string, ribbon::PictureSpec> specs = [] {
        std::map<std::string, ribbon::PictureSpec> byStem;
        for (const auto& pictures : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
            for (const ribbon::PictureSpec& spec : pictures) {
                const auto [folder, stem] = pictureStem(spec.name);
                const auto [at, added] = byStem.emplace(folder + "\\" + stem, spec);
                if (!added && spec.name.ends_with("_out.jpg") && !at->second.name.ends_with("_out.jpg"))
                    at->second = spec;
            }
        return byStem;
    }();
    const auto [folder, stem] = pictureStem(picture);
    const auto found = specs.find(folder + "\\" + stem);
    return found == specs.end() ? nullptr : &found->second;
}

QSize ribbonPictureSize(const ribbon::PictureSpec& picture, const LabelTable& labels)
{
    return fittedToWords(picture, labels);
}

QImage ribbonItemPicture(const ribbon::PictureSpec& picture, const LabelTable& labels, std::string& error)
{
    return draw(picture, labels, GalleryFamilies(labels), {}, error);
}

QImage ribbonItemPicture(const ribbon::PictureSpec& picture, const LabelTable& labels, const GalleryFamilies& families,
                         std::string& error)
{
    return draw(picture, labels, families, {}, error);
}

QImage quickAccessPiece(const QRect& piece, bool lit, const LabelTable& labels)
{
    const std::string mainBar = CDBImage::LowerName(CMenu_PPT07Main::MainBarPicture(0));
    QImage bar;
    std::string error;
    const GalleryFamilies families(labels);
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
        if (CDBImage::LowerName(picture.name) == mainBar)
            bar = draw(picture, labels, families, {}, error);
    if (bar.isNull())
        return {};
    QPainter painter(&bar);
    for (int j = 0; j < CMenu_PPT07Main::kBarButtons; ++j) {
        const std::string stem = CDBImage::LowerName(ribbon::numbered("menu_PPT07main\\btn_bar", j + 1) + "_out.jpg");
        for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
            if (CDBImage::LowerName(picture.name) == stem) {
                const CPoint at = CMenu_PPT07Main::TitleBarPlace(j);
                painter.drawImage(QPoint(at.x, at.y), draw(picture, labels, families, {}, error));
            }
    }
    if (lit) {
        // The undo button and its arrow light together, as one split button.
        const QRect undo(piece.left(), piece.top(), kUndoListArrow.right() + 1 - piece.left(), piece.height());
        painter.setPen(ribbon::kLitEdge);
        painter.drawRect(undo.adjusted(0, 0, -1, -1));
    }
    painter.end();
    return platform::logicalCopy(bar, piece);
}

namespace {

// The bar's own command whose label is `command`: its button's number from 0, or none.
std::optional<int> ownQuickAccessButton(const std::string& command, const LabelTable& labels)
{
    for (int j = 0; j < kOwnQuickAccessCommands; ++j)
        if (labels.caption(ribbon::numbered("menu_PPT07main\\btn_bar", j + 1) + "_out.jpg") == command)
            return j;
    return std::nullopt;
}

// A button of the quick access bar at rest: the bar's own by its own picture, any other command by its icon
// on the face of the bar's first button.
QImage quickAccessButton(const std::string& command, const LabelTable& labels, const GalleryFamilies& families)
{
    const std::optional<int> own = ownQuickAccessButton(command, labels);
    const ribbon::PictureSpec* spec =
        ribbonPictureSpec(ribbon::numbered("menu_PPT07main\\btn_bar", own.value_or(0) + 1) + "_out.jpg");
    if (!spec)
        return {};
    std::string error;
    if (own)
        return draw(*spec, labels, families, {}, error);
    QImage image = canvas(spec->size);
    QPainter painter(&image);
    painter.translate(0, -spec->onBar.y());
    ribbon::drawMainBarSurface(painter, QSize(spec->size.width(), ribbon::kTitleBarHeight));
    painter.resetTransform();
    drawGlyph(painter, QRect(QPoint(0, 0), spec->size), command);
    return image;
}

}  // namespace

QuickAccessBar quickAccessBar(const std::vector<std::string>& commands, const LabelTable& labels)
{
    const GalleryFamilies families(labels);
    std::string error;
    const QSize barSize(kWidthOfBar, ribbon::kTitleBarHeight);
    QImage bar = canvas(barSize);
    QPainter painter(&bar);
    ribbon::drawMainBarSurface(painter, barSize);
    QuickAccessBar drawn;
    int x = CMenu_PPT07Main::TitleBarPlace(0).x;
    const int y = CMenu_PPT07Main::TitleBarPlace(0).y;
    for (const std::string& command : commands) {
        const QImage button = quickAccessButton(command, labels, families);
        painter.drawImage(QPoint(x, y), button);
        drawn.buttons.push_back(QRect(QPoint(x, y), platform::logicalSize(button)));
        x += platform::logicalSize(button).width();
        if (ownQuickAccessButton(command, labels) == kUndoButton) {
            // The undo button's list arrow, the other half of its split button.
            drawDropDownArrow(painter, QRect(QPoint(x, kUndoListArrow.top()), kUndoListArrow.size()), QColor(40, 50, 70));
            x += kUndoListArrow.width();
        }
        x += kQuickAccessGap;
    }
    // The arrow that customises the bar, as the ribbon's own button draws it at rest.
    if (const ribbon::PictureSpec* arrow = ribbonPictureSpec("menu_PPT07main\\btn_09_out.jpg")) {
        drawn.customise = QRect(QPoint(x - kQuickAccessGap + kCustomiseGap, arrow->onBar.y()), arrow->size);
        painter.drawImage(drawn.customise.topLeft(), draw(*arrow, labels, families, {}, error));
    }
    painter.end();
    drawn.image = platform::logicalCopy(bar, QRect(0, 0, drawn.customise.right() + 1 + kQuickAccessGap, barSize.height()));
    return drawn;
}

HeldFace retitledMainBar(int context, const LabelTable& labels, const QString& title)
{
    const std::string name = CDBImage::LowerName(CMenu_PPT07Main::MainBarPicture(context));
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures()) {
        if (CDBImage::LowerName(picture.name) != name)
            continue;
        std::string error;
        const GalleryFamilies families(labels);
        // Where the title changes the bar at a scale, compared logical pixel by logical pixel (every pixel of
        // each), so that the face covers whole ones.
        const auto changedAt = [&](int scale) {
            const AtDrawingScale drawing(scale);
            const QImage shared = draw(picture, labels, families, {}, error);
            const QImage named = draw(picture, labels, families, {}, error, title);
            QRect changed;
            for (int y = 0; y < shared.height() && y < named.height(); ++y)
                for (int x = 0; x < shared.width() && x < named.width(); ++x)
                    if (shared.pixel(x, y) != named.pixel(x, y))
                        changed |= QRect(x / scale, y / scale, 1, 1);
            return changed;
        };
        // The place of both scales' changes: the letters spread their ink apart at each, and a face and its
        // twin must cover the same place, which the frame script gives once for both.
        const QRect changed = changedAt(1) | changedAt(platform::kDenseScale);
        if (changed.isEmpty())
            return {};
        return {platform::logicalCopy(draw(picture, labels, families, {}, error, title), changed), changed.topLeft()};
    }
    return {};
}

std::vector<ThemeFontNames> themeFontNames()
{
    std::vector<ThemeFontNames> names;
    for (const ThemeFonts& fonts : kThemeFonts)
        names.push_back({std::string(fonts.theme), fonts.headingName, fonts.bodyName});
    return names;
}

}  // namespace coursegen
