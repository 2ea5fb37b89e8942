// The pictures of the simulated context menus, tool buttons and Start menu, drawn from the widgets' own
// tables in a light menu style: every panel background as large as its items need, every item's normal and
// hover faces at the size of its spot, each reading its label from the label table with its picture from the
// office icon set (a palette's cell shows the colour it names). An entry with neither fails the build.
#include "CourseFaces.h"
#include "DrawingScale.h"
#include "GalleryCells.h"
#include "LabelDrawing.h"
#include "Pictures.h"
#include "RibbonArchives.h"
#include "RibbonStates.h"
#include "WidgetPictures.h"

#include <QPainter>

#include <set>

namespace {

const QColor kMenuFace(245, 246, 247);
const QColor kMenuBorder(151, 151, 151);
const QColor kEntryFace(250, 250, 250);
const QColor kEntryInk(60, 60, 60);
const QColor kLitEntryInk(20, 20, 20);

bool isStartMenu(const std::string& name)
{
    return name.rfind("menu_smenu\\", 0) == 0;
}

// A row of a menu, whose icon stands in the menu's icon column: not a gallery's cell, a palette's swatch or a
// tool bar's button.
bool isMenuRow(const widgets::Picture& picture)
{
    return picture.kind != widgets::Picture::Kind::Panel && !picture.button && !isStartMenu(picture.name) &&
           coursegen::widgetFaceStyle(picture) == coursegen::FaceStyle::MenuEntry && coursegen::widgetArrowOf(picture).isEmpty() &&
           picture.w >= 3 * picture.h;
}

// `rows`: the panel holds rows of a menu, which its icon column runs down beside.
QImage drawPanel(const widgets::Picture& picture, bool rows)
{
    QImage image = coursegen::canvas(QSize(picture.w, picture.h));
    QPainter painter(&image);
    const QRect panel(0, 0, picture.w, picture.h);
    if (rows) {
        coursegen::drawMenuPanel(painter, panel);
    } else {
        painter.fillRect(panel, kMenuFace);
        painter.setPen(kMenuBorder);
        painter.drawRect(panel.adjusted(0, 0, -1, -1));
    }
    if (picture.name == "menu_smenu\\bk_smenu.jpg") {
        // The Start menu's user band, its two columns and its foot.
        painter.fillRect(0, 0, picture.w, 64, QColor(36, 94, 220));
        painter.fillRect(picture.w * 45 / 100, 64, picture.w, picture.h - 104, QColor(211, 229, 250));
        painter.fillRect(0, picture.h - 40, picture.w, 40, QColor(36, 94, 220));
        painter.setPen(Qt::white);
        coursegen::drawFittedText(painter, QRect(56, 0, picture.w - 60, 64), QString::fromUtf8("用户"), 16,
                                  Qt::AlignLeft | Qt::AlignVCenter);
        painter.setPen(kMenuBorder);
        painter.drawRect(0, 0, picture.w - 1, picture.h - 1);
    }
    return image;
}

// The Start button: white letters on the task bar's green button.
QImage drawStartButton(const widgets::Picture& picture, bool hover, const coursegen::LabelTable& labels)
{
    QImage image = coursegen::canvas(QSize(picture.w, picture.h));
    image.fill(hover ? QColor(74, 160, 74) : QColor(56, 140, 56));
    QPainter painter(&image);
    coursegen::drawLabel(painter, coursegen::widgetFace(picture), labels.ofPicture(picture.name), Qt::white);
    return image;
}

// A menu entry: its label on a light face, on the hover face with the highlight of a selected entry.
QImage drawEntry(const widgets::Picture& picture, bool hover, const coursegen::LabelTable& labels,
                 const coursegen::GalleryFamilies& families)
{
    if (picture.name.rfind("menu_smenu\\btn_start_", 0) == 0)
        return drawStartButton(picture, hover, labels);
    QImage image = coursegen::canvas(QSize(picture.w, picture.h));
    QPainter painter(&image);
    const QRect whole(0, 0, picture.w, picture.h);
    if (isStartMenu(picture.name)) {
        // The Start menu lights its entry blue, white words on it.
        image.fill(hover ? QColor(49, 106, 197) : kEntryFace);
        coursegen::drawLabel(painter, coursegen::widgetFace(picture), labels.ofPicture(picture.name),
                             hover ? QColor(Qt::white) : kEntryInk, coursegen::widgetFaceStyle(picture), families.of(picture.name));
        return image;
    }
    coursegen::drawMenuEntryFace(painter, whole, hover, isMenuRow(picture));
    if (!coursegen::widgetArrowOf(picture).isEmpty())
        coursegen::drawDropButtonFrame(painter, whole, hover ? kLitEntryInk : kEntryInk);
    coursegen::drawLabel(painter, coursegen::widgetFace(picture), labels.ofPicture(picture.name), hover ? kLitEntryInk : kEntryInk,
                         coursegen::widgetFaceStyle(picture), families.of(picture.name));
    if (const QRect arrow = coursegen::widgetSubmenuArrowOf(picture); !arrow.isEmpty())
        coursegen::drawSubmenuArrow(painter, arrow, hover ? kLitEntryInk : kEntryInk);
    return image;
}

// The undo tool button stands over the quick access bar's undo and redo buttons: it shows them as the bar does.
bool isQuickAccessUndo(const widgets::Picture& picture)
{
    return picture.name == "gjl_ppt07\\btn_chexiao_out.jpg" || picture.name == "gjl_ppt07\\btn_chexiao_in.jpg";
}

QImage draw(const widgets::Picture& picture, const coursegen::LabelTable& labels, const coursegen::GalleryFamilies& families,
            bool panelOfRows)
{
    if (picture.kind == widgets::Picture::Kind::Panel)
        return drawPanel(picture, panelOfRows);
    if (isQuickAccessUndo(picture))
        return coursegen::quickAccessPiece(QRect(coursegen::kQuickAccessUndo, QSize(picture.w, picture.h)),
                                           picture.kind == widgets::Picture::Kind::ItemIn, labels);
    return drawEntry(picture, picture.kind == widgets::Picture::Kind::ItemIn, labels, families);
}

}  // namespace

namespace coursegen {

bool drawWidgetPictures(const LabelTable& labels, std::vector<std::pair<std::string, QImage>>& pictures,
                        std::string& error)
{
    const GalleryFamilies families(labels);
    const std::vector<widgets::Picture> all = widgets::AllPictures();
    // Each panel is listed before its items.
    std::set<std::string> panelsOfRows;
    std::string panel;
    for (const widgets::Picture& picture : all)
        if (picture.kind == widgets::Picture::Kind::Panel)
            panel = picture.name;
        else if (isMenuRow(picture))
            panelsOfRows.insert(panel);
    for (const widgets::Picture& picture : all) {
        if (picture.kind != widgets::Picture::Kind::Panel &&
            !hasFace(labels, picture.name, widgetFace(picture), widgetFaceStyle(picture), error, families.of(picture.name)))
            return false;
        pictures.emplace_back(picture.name, draw(picture, labels, families, panelsOfRows.contains(picture.name)));
    }
    return true;
}

void drawMenuIconColumn(QPainter& painter, int left, int top, int height)
{
    painter.fillRect(QRect(left, top, kMenuIconColumnLine, height), kMenuIconColumn);
    painter.fillRect(QRect(left + kMenuIconColumnLine, top, 1, height), kMenuIconColumnEdge);
    painter.fillRect(QRect(left + kMenuIconColumnLine + 1, top, 1, height), Qt::white);
}

void drawMenuPanel(QPainter& painter, const QRect& panel)
{
    painter.fillRect(panel, kMenuFace);
    // The column runs down the gaps between entries too, where the entries' own columns leave off.
    drawMenuIconColumn(painter, panel.left() + kMenuEntryInset, panel.top() + 1, panel.height() - 2);
    painter.setPen(kMenuBorder);
    painter.drawRect(panel.adjusted(0, 0, -1, -1));
}

void drawMenuEntryFace(QPainter& painter, const QRect& row, bool lit, bool iconColumn)
{
    if (!lit) {
        painter.fillRect(row, kEntryFace);
        if (iconColumn)
            drawMenuIconColumn(painter, row.left(), row.top(), row.height());
        return;
    }
    painter.fillRect(row, QColor(255, 231, 162));
    painter.setPen(QColor(255, 189, 105));
    painter.drawRect(row.adjusted(0, 0, -1, -1));
}

void drawMenuEntry(QPainter& painter, const QRect& row, const std::string& words, bool lit, bool opensSubmenu)
{
    drawMenuEntryFace(painter, row, lit);
    const QColor ink = lit ? kLitEntryInk : kEntryInk;
    const Label label {words, true};
    const QRect arrow = submenuArrowRoom(row);
    drawLabel(painter, opensSubmenu ? row.adjusted(0, 0, -arrow.width(), 0) : row, &label, ink, FaceStyle::MenuEntry);
    if (opensSubmenu)
        drawSubmenuArrow(painter, arrow, ink);
}

QImage startButtonPicture(const LabelTable& labels)
{
    for (const widgets::Picture& picture : widgets::AllPictures())
        if (picture.name == "menu_smenu\\btn_start_out.jpg")
            return drawStartButton(picture, false, labels);
    return {};
}

}  // namespace coursegen
