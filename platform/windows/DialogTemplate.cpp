/*
 * Holds two registries, dialog templates by id and control factories by class name, and converts
 * dialog units into pixels. Registration fills the maps; the find functions read them and return
 * null for an unknown key. For sizes, dialogBaseUnits takes a font's cell from a fixed table or
 * computes it from the point size, and mapDialogRect scales a rectangle by that cell.
 */
#include "DialogTemplate.h"

#include "CWnd.h"

#include <QString>

#include <map>
#include <string>

namespace {

struct FontBaseRow {
    const char* face;
    int pointSize;
    DialogBaseUnits base;
    int pixelHeight;
};

// Base units of the template fonts the program uses, at 96 dpi: the dialog templates are laid out in them.
constexpr FontBaseRow kFontBases[] = {
    {.face = "宋体", .pointSize = 9, .base = {6, 12}, .pixelHeight = 12},
    {.face = "宋体", .pointSize = 10, .base = {7, 14}, .pixelHeight = 13},
    {.face = "宋体", .pointSize = 12, .base = {8, 16}, .pixelHeight = 16},
    {.face = "新宋体", .pointSize = 9, .base = {6, 12}, .pixelHeight = 12},
    {.face = "MS Shell Dlg", .pointSize = 8, .base = {6, 13}, .pixelHeight = 11},
    {.face = "MS Sans Serif", .pointSize = 8, .base = {6, 13}, .pixelHeight = 11},
    {.face = "Microsoft Sans Serif", .pointSize = 8, .base = {6, 13}, .pixelHeight = 11},
    {.face = "System", .pointSize = 10, .base = {8, 16}, .pixelHeight = 16},
};

bool sameFace(const char* a, const char* b)
{
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Face and size must both match: 宋体 at 11 points has no row, and the callers then compute the
// metrics.
const FontBaseRow* findRow(const char* font, int pointSize)
{
    for (const FontBaseRow& row : kFontBases)
        if (row.pointSize == pointSize && sameFace(row.face, font ? font : ""))
            return &row;
    return nullptr;
}

// Rounds to nearest, halves away from zero, on a 64-bit product so that the multiplication cannot
// overflow. The denominator must be positive. 5 * 6 / 4 gives (30 + 2) / 4 = 8, and -5 gives -8.
int mulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

// A function-local static is built on first use, so static initialisers in other files can
// register whatever the order they run in.
std::map<int, DialogTemplate>& templates()
{
    static std::map<int, DialogTemplate> map;
    return map;
}

std::map<std::string, ControlFactory>& factories()
{
    static std::map<std::string, ControlFactory> map;
    return map;
}

std::string factoryKey(const char* className)
{
    return QString::fromUtf8(className ? className : "").toUpper().toStdString();
}

}  // namespace

// A second template with the same id overwrites the first in place, so pointers from
// findDialogTemplate stay valid but see the new data.
void registerDialogTemplate(const DialogTemplate& tpl)
{
    templates()[tpl.id] = tpl;
}

const DialogTemplate* findDialogTemplate(int id)
{
    auto it = templates().find(id);
    return it == templates().end() ? nullptr : &it->second;
}

DialogBaseUnits dialogBaseUnits(const char* font, int pointSize)
{
    if (const FontBaseRow* row = findRow(font, pointSize))
        return row->base;
    // Any other font: the character cell at 96 dpi, average width half the height.
    const int height = std::max(1, mulDiv(pointSize, 4, 3));
    // 11 points give a height of 15 and a width of 8.
    return {std::max(1, (height + 1) / 2), height};
}

int dialogFontPixelHeight(const char* font, int pointSize)
{
    if (const FontBaseRow* row = findRow(font, pointSize))
        return row->pixelHeight;
    return std::max(1, mulDiv(pointSize, 4, 3));
}

// Scales edges, not widths, so controls that touch in dialog units touch in pixels. With base.x 6,
// edges 1 and 2 become 2 and 3.
CRect mapDialogRect(const CRect& r, DialogBaseUnits base)
{
    return {mulDiv(r.left, base.x, 4), mulDiv(r.top, base.y, 8), mulDiv(r.right, base.x, 4),
            mulDiv(r.bottom, base.y, 8)};
}

void registerControlFactory(const char* className, ControlFactory factory)
{
    factories()[factoryKey(className)] = factory;
}

ControlFactory findControlFactory(const char* className)
{
    auto it = factories().find(factoryKey(className));
    return it == factories().end() ? nullptr : it->second;
}
