#include "RibbonBackdrops.h"

#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "DBImage.h"
#include "MenuBackdrops.h"
#include "MenuHeadings.h"
#include "RibbonEngine.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace coursegen {

namespace {

using ribbon::PanelRow;
using ribbon::Segment;

// The shapes gallery's sections, top to bottom, as its rows of cells group them; a gallery that keeps the
// shapes used lately shows them first, in two rows.
constexpr std::array<const char*, 9> kShapeSections {"线条", "矩形", "基本形状", "箭头总汇", "公式形状",
                                                     "流程图", "星与旗帜", "标注", "动作按钮"};
constexpr const char* kRecentShapes = "最近使用的形状";
constexpr int kShapeCell = 20;
constexpr std::size_t kShapeRowsLeast = 17;

const PanelRow* rowOf(std::string_view key)
{
    for (const PanelRow& row : CMenu_PPT07Main::Tables().model().panels)
        if (key == row.key)
            return &row;
    return nullptr;
}

bool isBackgroundOf(const std::string& picture, std::string_view key)
{
    const PanelRow* row = rowOf(key);
    return row && picture == ribbon::backgroundOf(*row, CMenu_PPT07Main::Tables().model().mainFolder);
}

bool isSheetBackgroundOf(const std::string& picture, std::string_view key)
{
    const ribbon::RibbonModel& model = CMenu_Excel07Main::Tables().model();
    return std::any_of(model.panels.begin(), model.panels.end(), [&](const PanelRow& row) {
        return key == row.key && picture == ribbon::backgroundOf(row, model.mainFolder);
    });
}

// The recent documents fill the menu's second column, where its sub-menus open in their place (in either
// window: the spreadsheet's Office menu heads the column as the presentation's does).
void drawOfficeMenu(QPainter& painter, QSize size, const ribbon::RibbonModel& model)
{
    const auto keyed = [&](std::string_view key) -> const PanelRow* {
        const auto found = std::find_if(model.panels.begin(), model.panels.end(),
                                        [&](const PanelRow& row) { return key == row.key; });
        return found == model.panels.end() ? nullptr : &*found;
    };
    const PanelRow* menu = keyed("08");
    const PanelRow* subMenu = keyed("08_04");
    if (!menu || !subMenu) {
        drawRecentDocuments(painter, QRect(size.width() / 3, 2, size.width() * 2 / 3 - 2, size.height() - 4));
        return;
    }
    drawRecentDocuments(painter, QRect(subMenu->dx - menu->dx, subMenu->dy - menu->dy, subMenu->width, subMenu->height));
}

// A rule between the quick-access drop-down's groups of entries, from past their column of ticks.
const QColor kQuickAccessRule(197, 197, 197);
constexpr int kQuickAccessRuleLeft = 26;

void drawQuickAccessMenu(QPainter& painter, QSize size)
{
    const PanelRow& menu = *rowOf("09");
    const int firstEntry = menu.layout.size() ? menu.layout.begin()->y : 28;
    drawMenuHeading(painter, QRect(1, 1, size.width() - 2, firstEntry - 3), QString::fromUtf8("自定义快速访问工具栏"));
    // The commands to put on the bar, then the settings of the bar and the ribbon, each group after a rule in
    // the gap the entries leave where the entry after stands further down than the entries stand apart.
    const std::vector<ribbon::ItemPlace> entries = ribbon::expandLayout(menu, CMenu_PPT07Main::Tables().model().mainFolder);
    if (entries.size() < 2)
        return;
    const int step = entries[1].y - entries[0].y;
    painter.save();
    painter.setPen(kQuickAccessRule);
    for (std::size_t k = 1; k < entries.size(); ++k)
        if (const int gap = entries[k].y - entries[k - 1].y; gap > step) {
            const int y = entries[k - 1].y + step + (gap - step) / 2;
            painter.drawLine(kQuickAccessRuleLeft, y, size.width() - 3, y);
        }
    painter.restore();
}

// A gallery of the shapes, wherever a ribbon opens one (the Home and Insert tabs', the drawing and picture
// tools'): one grid of shape-sized cells in many rows.
const Segment* shapeGalleryOf(const std::string& picture)
{
    for (const ribbon::RibbonTables* tables : {&CMenu_PPT07Main::Tables(), &CMenu_Excel07Main::Tables()})
        for (const PanelRow& row : tables->model().panels)
            if (picture == ribbon::backgroundOf(row, tables->model().mainFolder) && row.layout.size() == 1) {
                const Segment& grid = *row.layout.begin();
                if (grid.kind == Segment::Grid && grid.xStep == kShapeCell && grid.ys.size() >= kShapeRowsLeast)
                    return &grid;
            }
    return nullptr;
}

// A section begins where a row stands further below the one before than a cell is high.
bool drawShapeGallery(QPainter& painter, QSize size, const Segment& grid, std::string& error)
{
    const std::initializer_list<short>& tops = grid.ys;
    std::vector<int> starts;
    std::vector<int> rows;  // each section's rows
    for (auto top = tops.begin(); top != tops.end(); ++top) {
        if (top == tops.begin() || *top - top[-1] > kShapeCell + 1) {
            starts.push_back(*top);
            rows.push_back(0);
        }
        ++rows.back();
    }
    // The lines take one row: a first section of more is the shapes used lately.
    const bool recent = !rows.empty() && rows.front() > 1;
    std::vector<GallerySection> sections;
    if (recent)
        sections.push_back({starts.front(), kRecentShapes});
    for (std::size_t i = sections.size(); i < starts.size(); ++i) {
        const std::size_t heading = i - (recent ? 1 : 0);
        if (heading >= kShapeSections.size()) {
            error = "the shapes gallery has more sections than headings";
            return false;
        }
        sections.push_back({starts[i], kShapeSections[heading]});
    }
    drawSectionHeadings(painter, size.width(), sections);
    return true;
}

// Menus whose entries stand in sections, each under a heading in the gap above its first entry or row (the
// ribbons' tables hold them: the cells are sized to leave the bands free).
std::span<const ribbon::MenuHeading> sectionsOf(const std::string& picture)
{
    for (const ribbon::RibbonTables* tables : {&CMenu_PPT07Main::Tables(), &CMenu_Excel07Main::Tables()})
        for (const PanelRow& row : tables->model().panels)
            if (picture == ribbon::backgroundOf(row, tables->model().mainFolder))
                if (const auto headings = ribbon::menuHeadingsOf(tables->model(), row); !headings.empty())
                    return headings;
    return {};
}

// Galleries of cells parted into sections, each under its heading: a section begins where a row stands further
// below the one before than the gallery's rows stand apart, by a heading's height at least (a closing entry
// a few pixels lower begins none). Named by the position of their cells' pictures,
// wherever a ribbon lays them (the shape and text effects of the drawing, chart, SmartArt and table tools
// share the chart tools' pictures).
struct SectionedGallery {
    std::string_view cells;
    std::initializer_list<const char*> headings;
};
constexpr int kHeadingGapLeast = 14;
const SectionedGallery kSectionedGalleries[] {
    {"12_12_01", {"无预设", "预设"}},
    {"01_44_01", {"无预设", "预设"}},
    {"12_12_02", {"无阴影", "外部", "内部", "透视"}},
    {"01_44_02", {"无阴影", "外部", "内部", "透视"}},
    {"12_21_01", {"无阴影", "外部", "内部", "透视"}},
    // The reflections' variants run on in a second block of rows past a gap of their own.
    {"12_12_03", {"无映像", "映像变体", "映像变体"}},
    {"01_44_03", {"无映像", "映像变体", "映像变体"}},
    {"12_21_02", {"无映像", "映像变体"}},
    {"12_12_04", {"无发光", "发光变体"}},
    {"01_44_04", {"无发光", "发光变体"}},
    {"12_21_03", {"无发光", "发光变体"}},
    {"12_12_06", {"无棱台", "棱台"}},
    {"01_44_06", {"无棱台", "棱台"}},
    {"12_12_07", {"无旋转", "平行", "透视", "倾斜"}},
    {"01_44_07", {"无旋转", "平行", "透视", "倾斜"}},
    {"12_21_06", {"无转换", "跟随路径", "弯曲"}},
    // The gradients of a shape's fill, light and dark; of a text's fill, one set of variants.
    {"12_10_12", {"无渐变", "浅色变体", "深色变体"}},
    {"01_42_11", {"无渐变", "浅色变体", "深色变体"}},
    {"12_19_12", {"无渐变", "变体"}},
};

// The row laying the picture as its background, in either ribbon, with the folder its pictures default to.
struct RowOf {
    const PanelRow* row { nullptr };
    const char* mainFolder { nullptr };
};
RowOf rowWithBackground(const std::string& picture)
{
    const std::string wanted = CDBImage::LowerName(picture);
    for (const ribbon::RibbonTables* tables : {&CMenu_PPT07Main::Tables(), &CMenu_Excel07Main::Tables()})
        for (const PanelRow& row : tables->model().panels)
            if (wanted == CDBImage::LowerName(ribbon::backgroundOf(row, tables->model().mainFolder)))
                return {&row, tables->model().mainFolder};
    return {};
}

// The grid of a sectioned gallery the picture is the background of, and its headings.
const SectionedGallery* sectionedGalleryOf(const std::string& picture, const Segment*& grid)
{
    const auto [row, mainFolder] = rowWithBackground(picture);
    if (!row)
        return nullptr;
    for (const Segment& segment : row->layout) {
        if (segment.kind != Segment::Grid || segment.ys.size() < 2)
            continue;
        const std::vector<ribbon::ItemPlace> cells = ribbon::expandLayout(*row, mainFolder);
        const std::string stem = CDBImage::LowerName(cells.empty() ? std::string() : cells.front().picture);
        for (const SectionedGallery& gallery : kSectionedGalleries)
            if (stem.find("btn_" + std::string(gallery.cells) + "_") != std::string::npos) {
                grid = &segment;
                return &gallery;
            }
        return nullptr;
    }
    return nullptr;
}

bool drawSectionedGallery(QPainter& painter, QSize size, const Segment& grid, const SectionedGallery& gallery,
                          std::string& error)
{
    const std::vector<short> tops(grid.ys.begin(), grid.ys.end());
    int step = tops.back() - tops.front();
    for (std::size_t k = 1; k < tops.size(); ++k)
        step = std::min(step, tops[k] - tops[k - 1]);
    std::vector<GallerySection> sections;
    for (std::size_t k = 0; k < tops.size(); ++k) {
        if (k > 0 && tops[k] - tops[k - 1] - step < kHeadingGapLeast)
            continue;
        if (sections.size() == gallery.headings.size()) {
            error = "the gallery of " + std::string(gallery.cells) + " has more sections than headings";
            return false;
        }
        sections.push_back({tops[k], gallery.headings.begin()[sections.size()]});
    }
    drawSectionHeadings(painter, size.width(), sections);
    return true;
}

// A colour palette: ten columns of swatches in seven rows, the theme colours' first row, five of their tints
// and, a gap below, the standard colours.
bool isPalette(const Segment& segment)
{
    return segment.kind == Segment::Grid && segment.count == 10 && segment.ys.size() == 7;
}

// The palette a ribbon's drop-down lays out, if the picture is its background.
const Segment* paletteOf(const std::string& picture)
{
    for (const ribbon::RibbonTables* tables : {&CMenu_PPT07Main::Tables(), &CMenu_Excel07Main::Tables()})
        for (const PanelRow& row : tables->model().panels) {
            if (picture != ribbon::backgroundOf(row, tables->model().mainFolder))
                continue;
            const auto palette = std::find_if(row.layout.begin(), row.layout.end(), isPalette);
            return palette != row.layout.end() ? palette : nullptr;
        }
    return nullptr;
}

// The palette's headings in the gaps above its theme colours and its standard colours.
void drawPaletteHeadings(QPainter& painter, QSize size, const Segment& palette)
{
    const short* ys = palette.ys.begin();
    const std::array<GallerySection, 2> sections {{{ys[0], kThemeColoursHeading}, {ys[6], kStandardColoursHeading}}};
    drawSectionHeadings(painter, size.width(), sections);
}

}  // namespace

bool drawRibbonBackdrop(QPainter& painter, const std::string& picture, QSize size, std::string& error)
{
    if (isBackgroundOf(picture, "08"))
        drawOfficeMenu(painter, size, CMenu_PPT07Main::Tables().model());
    else if (isSheetBackgroundOf(picture, "08"))
        drawOfficeMenu(painter, size, CMenu_Excel07Main::Tables().model());
    else if (isBackgroundOf(picture, "09"))
        drawQuickAccessMenu(painter, size);
    else if (const Segment* shapes = shapeGalleryOf(picture))
        return drawShapeGallery(painter, size, *shapes, error);
    else if (const auto headings = sectionsOf(picture); !headings.empty()) {
        std::vector<GallerySection> sections;
        for (const ribbon::MenuHeading& heading : headings)
            sections.push_back({heading.top, heading.words});
        drawSectionHeadings(painter, size.width(), sections);
    } else if (const Segment* grid = nullptr; const SectionedGallery* gallery = sectionedGalleryOf(picture, grid))
        return drawSectionedGallery(painter, size, *grid, *gallery, error);
    else if (const Segment* palette = paletteOf(picture))
        drawPaletteHeadings(painter, size, *palette);
    return true;
}

}  // namespace coursegen
