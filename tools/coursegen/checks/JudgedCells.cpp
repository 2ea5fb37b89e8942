/*
 * Finds what a judged image button shows and what is wrong with its picture, then formats the
 * finding as one tab-separated line. judgedCell looks up the label first, since without one
 * nothing can be planned, then plans the face to learn what draws it. Only a gallery cell goes on
 * to the fault checks on its picture, where it and its gallery's other cells are drawn through the
 * same cellPicture and compared pixel by pixel.
 */
#include "JudgedCells.h"

#include "CourseFaces.h"
#include "LabelDrawing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace coursegen {

namespace {

// Button leaves the switch and shares the last return, which also answers for a value outside the
// enum.
const char* faceName(FaceStyle style)
{
    switch (style) {
    case FaceStyle::GalleryCell: return "gallery cell";
    case FaceStyle::MenuEntry: return "menu entry";
    case FaceStyle::Button: break;
    }
    return "button";
}

// A cell's plain look as the gallery shows it, on a white face.
QImage cellPicture(const QRect& face, const Label& label, Sample::Kind family)
{
    QImage image(face.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawLabel(painter, face, &label, Qt::black, FaceStyle::GalleryCell, family);
    return image;
}

// The other cells of the judged cell's gallery that show the very same picture.
std::vector<std::string> lookalikes(const std::string& stem, const QRect& face, const Label& label, const LabelTable& labels,
                                    const GalleryFamilies& families)
{
    std::vector<std::string> found;
    const Gallery* gallery = galleryOf(stem);
    if (!gallery)
        return found;
    const QImage judged = cellPicture(face, label, families.of(stem));
    for (const GalleryCell& cell : gallery->cells) {
        const Label* other = labels.ofPicture(cell.picture);
        // Skips cells that cannot be mistaken for the judged one: those without a label, those of
        // another size, and the judged cell itself, which would match its own picture.
        if (!other || cell.face.size() != face.size() || pictureStem(cell.picture) == pictureStem(stem + "_out.jpg"))
            continue;
        if (cellPicture(cell.face, *other, families.of(cell.picture)) == judged)
            found.push_back(pictureStem(cell.picture).second + " (\"" + other->text + "\")");
    }
    return found;
}

}  // namespace

JudgedCell judgedCell(const std::string& stem, QSize size, int question, const LabelTable& labels,
                      const GalleryFamilies& families)
{
    const std::string picture = stem + "_out.jpg";
    const FaceStyle style = faceStyleOf(picture);
    JudgedCell cell { stem, faceName(style), "nothing", {}, {} };
    const Label* label = labels.ofPicture(picture, question);
    // The cell goes back with its art still "nothing" and an empty label, so its line can be
    // written all the same.
    if (!label) {
        cell.faults.push_back("the judged picture " + stem + " has no label");
        return cell;
    }
    cell.label = label->text;
    // A ribbon's check box or value box shows its square or its value and its own words, whatever else they name.
    if (const RibbonControl control = ribbonControlOf(picture); control.kind != RibbonControl::Kind::Button) {
        cell.art = control.kind == RibbonControl::Kind::CheckBox ? "check box" : "value box";
        return cell;
    }
    const QRect face(QPoint(0, 0), size);
    const FacePlan plan = planFace(face, *label, style, families.of(picture));
    cell.art = artText(plan);
    // Buttons and menu entries may show words alone, so they leave here without faults.
    if (style != FaceStyle::GalleryCell)
        return cell;
    if (!showsAChoice(plan))
        cell.faults.push_back("the judged cell " + stem + " (\"" + label->text + "\") shows " + cell.art +
                              ", not a picture of its choice");
    for (const std::string& other : lookalikes(stem, face, *label, labels, families))
        cell.faults.push_back("the judged cell " + stem + " (\"" + label->text + "\") looks just like " + other +
                              " of its gallery");
    return cell;
}

std::string judgedCellsHeader()
{
    return "question\tframe\trow\tpicture\tface\tart\tlabel";
}

std::string judgedCellLine(int question, int frame, int row, const JudgedCell& cell)
{
    // The fields must keep the order of judgedCellsHeader: question 12, frame 3, row 2 begins
    // "12", tab, "3", tab, "2".
    return std::to_string(question) + '\t' + std::to_string(frame) + '\t' + std::to_string(row) + '\t' + cell.picture + '\t' +
           cell.face + '\t' + cell.art + '\t' + cell.label;
}

}  // namespace coursegen
