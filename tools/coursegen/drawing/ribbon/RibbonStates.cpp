#include "RibbonStates.h"

#include "BandDrawing.h"
#include "CMenu_PPT07Main.h"
#include "CourseFaces.h"
#include "DBImage.h"
#include "DialogLook.h"
#include "DrawingScale.h"
#include "GalleryCells.h"
#include "HeldFaces.h"
#include "HintOutlines.h"
#include "LabelDrawing.h"
#include "Labels.h"
#include "MenuBackdrops.h"
#include "PictureScale.h"
#include "RibbonContinuity.h"
#include "RibbonPictures.h"

#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <optional>
#include <string_view>

namespace coursegen {

namespace {

constexpr const char* kMainFolder = "menu_PPT07main";
const QColor kItemInk(30, 50, 90);

std::string keyOf(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    return folder + "\\" + stem;
}

// The presentation ribbon's item pictures by their key, as the shared store holds them: each in its plain look
// where it has several.
const ribbon::PictureSpec* specOf(const std::string& key)
{
    static const std::map<std::string, ribbon::PictureSpec> specs = [] {
        std::map<std::string, ribbon::PictureSpec> byKey;
        for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
            if (const auto [at, added] = byKey.emplace(keyOf(picture.name), picture); !added && picture.name.ends_with("_out.jpg"))
                at->second = picture;
        return byKey;
    }();
    const auto found = specs.find(key);
    return found == specs.end() ? nullptr : &found->second;
}

// The box whose drop-down holds the entry: the entry's stem less its own number ("btn_01_10_13"), and less
// the mark of the entry a class draws ticked ("btn_11_01_01_ck").
std::string boxOfEntry(std::string key)
{
    if (key.ends_with("_ck"))
        key.resize(key.size() - 3);
    const std::size_t last = key.rfind('_');
    const std::size_t slash = key.find('\\');
    return last == std::string::npos || last < slash ? std::string() : key.substr(0, last);
}

// What a box shows of the entry picked: its label, a size without its unit.
std::string boxValueOf(std::string label)
{
    for (const std::string unit : {" 磅", "磅"})
        if (label.size() > unit.size() && label.compare(label.size() - unit.size(), unit.size(), unit) == 0) {
            label.resize(label.size() - unit.size());
            break;
        }
    return label;
}

TextSetting captionSetting(const QRect& all, const char* caption)
{
    return setText(valueLineOf(all).adjusted(3, 2, -1, -2), QString::fromUtf8(caption), kSmallestLetters,
                   Qt::AlignLeft | Qt::AlignVCenter, 1);
}

// The tools whose object a band's size group measures, by the band's picture folder.
struct SizedTools {
    const char* folder;
    int tools;
};
constexpr SizedTools kSizedTools[] {{"menu_image", kPictureTools}, {"menu_art", kDrawingTools}};

// The course's slides are laid at this many pixels to the centimetre: the size dialogs read their objects so.
constexpr double kPixelsPerCentimetre = 38.4;

QString centimetres(int pixels)
{
    QString number = QString::number(pixels / kPixelsPerCentimetre, 'f', 1);
    if (number.endsWith(QStringLiteral(".0")))
        number.chop(2);
    return number + QString::fromUtf8(" 厘米");
}

// The height and width the boxes read of an object: the ones the steps typed ("size=H,W", in centimetres),
// where the object states them, since a slide draws a large object smaller than the course's scale would;
// else the ones it is drawn at.
std::pair<QString, QString> sizeRead(const SceneStatement& object)
{
    const QStringList typed = QString::fromStdString(object.option("size")).split(QLatin1Char(','));
    if (typed.size() == 2 && !typed[0].trimmed().isEmpty() && !typed[1].trimmed().isEmpty())
        return {typed[0].trimmed() + QString::fromUtf8(" 厘米"), typed[1].trimmed() + QString::fromUtf8(" 厘米")};
    return {centimetres(object.rect->Height()), centimetres(object.rect->Width())};
}

// The size group's boxes on the band of `background` holding the height and width of the object the scene
// selects, where that object is the band's tool's; null for any other band or selection.
HeldFace sizeFaceOf(const std::string& background, const Scene& scene)
{
    const QRect area = sizeBoxesOn(background);
    const std::string folder = pictureStem(background).first;
    const auto tools = std::find_if(std::begin(kSizedTools), std::end(kSizedTools),
                                    [&](const SizedTools& t) { return folder == t.folder; });
    if (area.isEmpty() || tools == std::end(kSizedTools) || toolsContextOf(scene) != tools->tools)
        return {};
    const std::vector<Selection> selection = selectionOf(scene);
    const SceneStatement* selected = selection.empty() ? nullptr : selection.front().object;
    if (!selected || !selected->rect)
        return {};
    QImage face = canvas(area.size());
    face.fill(kBandFace);
    QPainter painter(&face);
    painter.translate(-area.topLeft());
    const auto [height, width] = sizeRead(*selected);
    drawSizeBoxes(painter, area, height, width);
    painter.end();
    return {face, area.topLeft()};
}

// A check box: its square, ticked or empty, and its words after it.
void drawCheckBoxFace(QPainter& painter, const QRect& face, bool ticked, const Label* label, const QColor& ink)
{
    drawTickSquare(painter, face, ticked);
    if (!label)
        return;
    // The words start right after the square, where the program sets them. They are the box's own caption,
    // never a sample of a gallery choice that happens to share them ("标题" names a cell style too).
    const TextSetting words = setText(face.adjusted(2, 1, -2, -1), QString::fromStdString(label->text), kSmallestLetters,
                                      Qt::AlignLeft | Qt::AlignVCenter, 2);
    painter.setPen(ink);
    drawText(painter, words);
}

}  // namespace

void drawValueField(QPainter& painter, const QRect& field, const QString& value, const QColor& ink, bool arrowed)
{
    painter.fillRect(field, Qt::white);
    painter.setPen(QColor(170, 190, 215));
    painter.drawRect(field.adjusted(0, 0, -1, -1));
    painter.setPen(ink);
    drawFittedText(painter, field.adjusted(4, 0, arrowed ? -kSmallestLetters : -2, 0), value, kSmallestLetters,
                   Qt::AlignLeft | Qt::AlignVCenter);
}

// The white field of a box: the picture less its caption's room.
QRect valueFieldOf(const QRect& all, const char* caption)
{
    QRect field = valueLineOf(all).adjusted(1, 2, -1, -2);
    if (caption)
        for (const TextLine& line : captionSetting(all, caption).lines)
            field.setLeft(std::max(field.left(), line.ink.right() + 4));
    return field;
}

QRect tickSquareOf(const QRect& face)
{
    return QRect(2, face.center().y() - 6, 12, 12);
}

bool RibbonStates::state(const std::vector<SceneStatement>& frameStatements, std::string& error)
{
    for (const SceneStatement& statement : frameStatements) {
        if (statement.kind != "ribbonitem")
            continue;
        const std::size_t hash = statement.name.find('#');
        std::string stem = hash == std::string::npos ? std::string() : statement.name.substr(hash + 1);
        if (stem.find('\\') == std::string::npos)
            stem = std::string(kMainFolder) + "\\" + stem;
        const RibbonControl control = ribbonControlOf(stem);
        RibbonItemState held;
        if (control.kind == RibbonControl::Kind::CheckBox || control.kind == RibbonControl::Kind::Toggle) {
            held.ticked = statement.flag("on");
        } else if (control.kind == RibbonControl::Kind::ValueBox && !statement.words.empty()) {
            held.value = statement.words.front();
        } else {
            error = "\"" + statement.name + "\" names no box with its value nor check box of the ribbon";
            return false;
        }
        m_held[keyOf(stem)] = held;
    }
    return true;
}

void RibbonStates::pick(const std::vector<JudgedPicture>& judged, const LabelTable& labels)
{
    for (const JudgedPicture& picture : judged) {
        const std::string key = keyOf(picture.picture);
        if (const RibbonControl::Kind kind = ribbonControlOf(key).kind;
            kind == RibbonControl::Kind::CheckBox || kind == RibbonControl::Kind::Toggle) {
            const RibbonControl control = ribbonControlOf(key);
            if (control.oneOf) {
                // One of a set stays held down after its click and lets the one held before it go.
                for (auto& [other, state] : m_held)
                    if (const char* set = ribbonControlOf(other).oneOf; set && std::string_view(set) == control.oneOf)
                        state.ticked = false;
                m_held[key].ticked = true;
                return;
            }
            RibbonItemState& held = m_held[key];
            held.ticked = !held.ticked.value_or(control.ticked);
            return;
        }
        const std::string box = boxOfEntry(key);
        if (const Label* label = labels.ofPicture(picture.picture);
            label && !box.empty() && ribbonControlOf(box).kind == RibbonControl::Kind::ValueBox) {
            m_held[box] = {boxValueOf(label->text), std::nullopt};
            return;
        }
    }
}

HeldFace heldFaceOf(const std::string& picture, const RibbonItemState& state, const LabelTable& labels)
{
    const ribbon::PictureSpec* spec = specOf(keyOf(picture));
    if (!spec)
        return {};
    const QRect all(QPoint(0, 0), spec->size);
    if (ribbonControlOf(keyOf(picture)).kind == RibbonControl::Kind::Toggle) {
        // Released, the shared picture shows it as it is.
        if (!state.ticked.value_or(false))
            return {};
        QImage pressed = canvas(all.size());
        QPainter painter(&pressed);
        ribbon::drawButtonFace(painter, all, ribbon::FaceState::Pressed);
        drawLabel(painter, ribbonFace(*spec), labels.ofPicture(picture), kItemInk, ribbonFaceStyle(picture), Sample::Kind::None,
                  ribbonLineBreaks(picture));
        painter.end();
        return {pressed, QPoint(0, 0)};
    }
    // Drawn on the item's whole room, then cut to what the drawing covers: the field and the square are opaque.
    QImage room = canvas(all.size());
    room.fill(Qt::white);
    QPainter painter(&room);
    QRect covered;
    if (state.ticked) {
        drawTickSquare(painter, ribbonFace(*spec), *state.ticked);
        covered = tickSquareOf(ribbonFace(*spec));
    } else {
        // The caption stays as the shared picture draws it; only the field takes the value held.
        covered = valueFieldOf(all, ribbonControlOf(keyOf(picture)).caption);
        const QRect arrow = ribbonArrowOf(*spec);
        drawValueField(painter, covered, QString::fromStdString(state.value), kItemInk, !arrow.isEmpty());
        if (!arrow.isEmpty())
            drawDropDownArrow(painter, arrow, kItemInk);
    }
    painter.end();
    return {platform::logicalCopy(room, covered), covered.topLeft()};
}

namespace {

// The layouts of each kind of SmartArt graphic but the lists, as the program's 布局 gallery orders them.
struct KindLayouts {
    std::vector<std::string_view> types;  // the scene's "type=" of a graphic of the kind
    std::vector<std::string_view> layouts;
};
const KindLayouts kKindLayouts[] {
    {{"process", "arrowprocess"},
     {"基本流程", "交替流", "连续块状流程", "递增箭头流程", "流程箭头", "基本 V 形流程", "重复弯曲", "重复蛇形流程", "分段流程",
      "向上箭头"}},
    {{"cycle"},
     {"基本循环", "文本循环", "块循环", "不定向循环", "连续循环", "多向循环", "分段循环", "基本饼图", "射线循环", "齿轮",
      "基本射线图", "分离射线", "聚合射线", "循环矩阵"}},
    {{"hierarchy", "org"},
     {"组织结构图", "层次结构", "标记的层次结构", "表层次结构", "水平层次结构", "水平多层层次结构", "层次结构列表"}},
    {{"venn", "radialvenn"},
     {"平衡", "平衡箭头", "分离射线", "聚合射线", "基本射线图", "射线维恩图", "基本维恩图", "线性维恩图", "堆积维恩图", "目标图"}},
};

// The gallery's cells in the order they read: the band's three, then the drop-down's rows of six (two in the
// last), its stems numbered by row and column.
std::vector<std::string> layoutCells()
{
    std::vector<std::string> cells {"menu_smart\\btn_10_08", "menu_smart\\btn_10_09", "menu_smart\\btn_10_10"};
    constexpr int kRowLengths[] {6, 6, 6, 6, 6, 2};
    for (int row = 0; row < int(std::size(kRowLengths)); ++row)
        for (int column = 0; column < kRowLengths[row]; ++column)
            cells.push_back("menu_smart\\btn_10_13_0" + std::to_string(row + 1) + "0" + std::to_string(column + 1));
    return cells;
}

// The cell's face showing the layout (none: empty), inside the edge the pointer lights.
HeldFace layoutFace(const ribbon::PictureSpec& cell, const std::string& layout)
{
    constexpr int kLitEdge = 2;
    const QRect all(QPoint(0, 0), cell.size);
    QImage face = canvas(cell.size);
    QPainter painter(&face);
    painter.fillRect(all, isRibbonMenuPicture(cell.name) ? ribbon::kMenuFace : kBandFace);
    if (!layout.empty()) {
        const Label label {layout};
        drawItemFace(painter, cell, &label, kItemInk, FaceStyle::GalleryCell, Sample::Kind::SmartArt);
    }
    painter.end();
    const QRect kept = all.adjusted(kLitEdge, kLitEdge, -kLitEdge, -kLitEdge);
    return {platform::logicalCopy(face, kept), kept.topLeft(), layout};
}

}  // namespace

std::vector<std::pair<std::string, HeldFace>> smartArtLayoutFaces(const Scene& scene)
{
    std::vector<std::pair<std::string, HeldFace>> faces;
    const std::vector<Selection> selected = selectionOf(scene);
    const auto graphic = std::find_if(selected.begin(), selected.end(),
                                      [](const Selection& s) { return s.object && s.object->kind == "smartart"; });
    if (graphic == selected.end())
        return faces;
    const std::string type = graphic->object->option("type");
    const auto kind = std::find_if(std::begin(kKindLayouts), std::end(kKindLayouts), [&](const KindLayouts& k) {
        return std::find(k.types.begin(), k.types.end(), type) != k.types.end();
    });
    if (kind == std::end(kKindLayouts))
        return faces;
    const std::vector<std::string> cells = layoutCells();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const ribbon::PictureSpec* cell = specOf(cells[k]);
        if (!cell)
            continue;
        // The band shows the kind's first three; the drop-down all of them from its first cell.
        const std::size_t index = k < 3 ? k : k - 3;
        const std::string layout = index < kind->layouts.size() ? std::string(kind->layouts[index]) : std::string();
        faces.emplace_back(cells[k], layoutFace(*cell, layout));
    }
    return faces;
}

std::vector<std::pair<std::string, HeldFace>> ribbonFacesHeld(const RibbonStates& states, const Scene& scene,
                                                              const LabelTable& labels)
{
    std::vector<std::pair<std::string, HeldFace>> faces;
    for (const auto& [stem, state] : states.held())
        if (HeldFace face = heldFaceOf(stem, state, labels); !face.image.isNull())
            faces.emplace_back(stem, std::move(face));
    for (const SizedTools& tools : kSizedTools) {
        const std::string band = std::string(tools.folder) + "\\bk_10";
        if (HeldFace face = sizeFaceOf(band, scene); !face.image.isNull())
            faces.emplace_back(band, std::move(face));
    }
    for (auto& layout : smartArtLayoutFaces(scene))
        faces.push_back(std::move(layout));
    return faces;
}

void drawRibbonStates(QPainter& painter, const std::vector<RibbonItemShown>& shown,
                      const std::vector<std::pair<std::string, HeldFace>>& faces)
{
    for (const RibbonItemShown& item : shown)
        for (const auto& [stem, face] : faces) {
            if (stem != keyOf(item.picture))
                continue;
            painter.save();
            painter.setClipRect(qrectOf(item.rect));
            painter.drawImage(QPoint(item.rect.left, item.rect.top) + face.at, face.image);
            painter.restore();
        }
}

void drawChosenMarks(QPainter& painter, const std::vector<RibbonItemShown>& shown, const std::vector<std::string>& chosen,
                     const LabelTable& labels)
{
    using Mark = framescript::ChosenItem::Mark;
    for (const RibbonItemShown& item : shown) {
        const std::string key = CDBImage::LowerName(keyOf(item.picture));
        if (std::find(chosen.begin(), chosen.end(), key) == chosen.end())
            continue;
        const std::string mark = choiceMarkOf(key, labels);
        painter.save();
        painter.setClipRect(qrectOf(item.rect));
        heldfaces::paintChoiceMark(painter, qrectOf(item.rect),
                                   mark == "entry" ? Mark::Entry : mark == "tick" ? Mark::Tick : Mark::Whole);
        painter.restore();
    }
}

void giveWayToLiveBoxes(QPainter& painter, const std::vector<RibbonItemShown>& shown, const std::vector<QRect>& rooms,
                        const LabelTable& labels)
{
    constexpr int kSmallestKept = 30;  // narrower than this an item could show neither words nor picture
    std::optional<GalleryFamilies> families;  // read from every gallery, so only once an item is narrowed
    for (const RibbonItemShown& item : shown) {
        const QRect all = qrectOf(item.rect);
        const std::string key = keyOf(item.picture);
        const ribbon::PictureSpec* spec = specOf(key);
        if (!spec)
            continue;
        const RibbonControl control = ribbonControlOf(key);
        // The band the live boxes stand on keeps its face: only the size boxes it draws, whose place the live
        // ones take, give way to them.
        if (pictureStem(key).second.starts_with("bk_")) {
            const QRect boxes = sizeBoxesOn(key);
            const QRect placed = boxes.translated(all.topLeft());
            if (!boxes.isEmpty() && std::any_of(rooms.begin(), rooms.end(), [&](const QRect& r) { return r.intersects(placed); }))
                painter.fillRect(placed, kBandFace);
            continue;
        }
        const QRect field = valueFieldOf(QRect(QPoint(0, 0), all.size()), control.caption).translated(all.topLeft());
        int keptRight = all.right();
        bool typedInto = control.kind == RibbonControl::Kind::ValueBox;
        for (const QRect& room : rooms)
            if (room.intersects(all)) {
                keptRight = std::min(keptRight, room.left() > all.left() ? room.left() - 3 : all.left() - 1);
                typedInto = typedInto && field.contains(room.adjusted(1, 1, -1, -1));
            }
        if (keptRight == all.right() || typedInto)
            continue;
        painter.fillRect(all, kBandFace);
        if (keptRight - all.left() + 1 < kSmallestKept || control.kind == RibbonControl::Kind::ValueBox)
            continue;
        // What is left of it, drawn as the ribbon's own picture of the item draws it, at that width.
        ribbon::PictureSpec narrowed = *spec;
        narrowed.size = QSize(keptRight - all.left() + 1, all.height());
        const QRect face(QPoint(0, 0), narrowed.size);
        painter.save();
        painter.translate(all.topLeft());
        painter.fillRect(face, kBandFace);
        if (!families)
            families.emplace(labels);
        drawItemFace(painter, narrowed, labels.ofPicture(item.picture), kItemInk, ribbonFaceStyle(item.picture),
                     families->of(item.picture));
        painter.restore();
    }
}

void giveWayToClassChecks(QPainter& painter, const std::vector<RibbonItemShown>& shown, const std::vector<CRect>& checks,
                          const RibbonStates& states)
{
    for (const RibbonItemShown& item : shown) {
        const std::string key = keyOf(item.picture);
        const RibbonControl control = ribbonControlOf(key);
        const ribbon::PictureSpec* spec = specOf(key);
        if (control.kind != RibbonControl::Kind::CheckBox || !spec)
            continue;
        const QRect all = qrectOf(item.rect);
        const auto check = std::find_if(checks.begin(), checks.end(), [&](const CRect& r) { return all.contains(qrectOf(r)); });
        if (check == checks.end())
            continue;
        const QRect own = tickSquareOf(ribbonFace(*spec)).translated(all.topLeft());
        painter.fillRect(own.intersected(all.adjusted(1, 1, -1, -1)), kBandFace);
        const auto held = states.held().find(key);
        const bool ticked = held != states.held().end() ? held->second.ticked.value_or(control.ticked) : control.ticked;
        drawTickIn(painter, platform::look::ribbonSquareRound(qrectOf(*check)), ticked);
    }
}

void drawValueBox(QPainter& painter, const QRect& all, const QString& value, const QColor& ink, const char* caption,
                  bool arrowed)
{
    if (caption) {
        painter.setPen(ink);
        drawText(painter, captionSetting(all, caption));
    }
    drawValueField(painter, valueFieldOf(all, caption), value, ink, arrowed);
}

QRect arrowAfterWords(const ribbon::PictureSpec& picture, const Label* label, FaceStyle style, Sample::Kind family,
                      const QRect& arrow)
{
    constexpr int kGap = 3;
    const QRect all(QPoint(0, 0), picture.size);
    if (!label || style != FaceStyle::Button || arrow.height() != all.height() || arrow.right() != all.right() ||
        ribbonControlOf(picture.name).kind != RibbonControl::Kind::Button)
        return arrow;  // a box's arrow stays at the end of its field
    const FacePlan plan = planFace(ribbonFace(picture), *label, style, family, ribbonLineBreaks(picture.name));
    if (plan.text.lines.size() != 1)
        return arrow;
    const int after = plan.text.lines.front().ink.right() + kGap;
    return after < arrow.left() ? arrow.translated(after - arrow.left(), 0) : arrow;
}

void drawItemFace(QPainter& painter, const ribbon::PictureSpec& picture, const Label* label, const QColor& ink,
                  FaceStyle style, Sample::Kind family)
{
    const QRect all(QPoint(0, 0), picture.size);
    if (label && isSectionHeading(*label)) {
        // A heading is no button: it neither lights up nor stands out from the menu's background.
        painter.fillRect(all, style == FaceStyle::MenuEntry ? QColor(250, 250, 250) : kBandFace);
        drawHeadingPicture(painter, picture.size, *label);
        return;
    }
    const RibbonControl control = ribbonControlOf(picture.name);
    if (control.kind == RibbonControl::Kind::ValueBox)
        drawValueBox(painter, all, QString::fromUtf8(control.value), ink, control.caption,
                                !ribbonArrowOf(picture).isEmpty());
    else if (control.kind == RibbonControl::Kind::CheckBox)
        drawCheckBoxFace(painter, ribbonFace(picture), control.ticked, label, ink);
    else if (!(label && style != FaceStyle::GalleryCell && drawTallMenuEntry(painter, all, *label, ink, menuEntryNote(picture.name))))
        drawLabel(painter, ribbonFace(picture), label, ink, style, family, ribbonLineBreaks(picture.name));
    if (style == FaceStyle::MenuEntry && startsOnQuickAccessBar(picture.name))
        drawMenuTick(painter, all);
    if (const QRect arrow = ribbonArrowOf(picture); !arrow.isEmpty() && picture.opensSubmenu && !picture.opensDropDown)
        drawSubmenuArrow(painter, arrow, ink);
    else if (!arrow.isEmpty())
        drawDropDownArrow(painter, arrowAfterWords(picture, label, style, family, arrow), ink);
}

void drawTickSquare(QPainter& painter, const QRect& face, bool ticked)
{
    drawTickIn(painter, tickSquareOf(face), ticked);
}

void drawTickIn(QPainter& painter, const QRect& square, bool ticked)
{
    platform::look::ribbonTickSquare(painter, square, ticked);
}

void drawSubmenuArrow(QPainter& painter, const QRect& room, const QColor& ink)
{
    const QPoint tip(room.center().x() + 2, room.center().y());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygon({tip + QPoint(-4, -4), tip + QPoint(-4, 4), tip}));
    painter.restore();
}

void drawDropDownArrow(QPainter& painter, const QRect& room, const QColor& ink)
{
    const QPoint tip(room.center().x(), room.center().y() + 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygon({tip + QPoint(-3, -3), tip + QPoint(3, -3), tip}));
    painter.restore();
}

}  // namespace coursegen
