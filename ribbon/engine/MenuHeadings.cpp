#include "MenuHeadings.h"

#include "RibbonEngine.h"

#include <string_view>

namespace ribbon {

namespace {

// Menus whose entries stand in sections, each under a heading in the gap above its first entry or row.
struct MenuSections {
    std::string_view key;
    std::initializer_list<MenuHeading> headings;
};

// The presentation's ribbon.
const MenuSections kPresentationSections[] {
    {"01_40", {{30, "排列对象"}, {158, "组合对象"}, {262, "放置对象"}}},
    {"Image_10_03", {{27, "无重新着色"}, {95, "颜色模式"}, {163, "深色变体"}, {231, "浅色变体"}}},
    // The slide transitions: none, the fades and dissolves, then the wipes and all below them.
    {"04_16", {{26, "无切换效果"}, {106, "淡出和溶解"}, {186, "擦除"}}},
    // SmartArt's colours: the theme's main colours, the colourful ones, then each accent's.
    {"Smart_10_14", {{26, "主题颜色(主色)"}, {106, "彩色"}, {189, "强调文字颜色 1"}, {272, "强调文字颜色 2"}, {355, "强调文字颜色 3"},
                     {438, "强调文字颜色 4"}, {521, "强调文字颜色 5"}, {604, "强调文字颜色 6"}}},
    // The WordArt styles: those for the selected words, then (past the wider gap) those for all of a shape's.
    {"Smart_11_20", {{26, "应用于所选文字"}, {276, "应用于形状中的所有文字"}}},
    {"Art_10_27", {{26, "应用于所选文字"}, {276, "应用于形状中的所有文字"}}},
    {"Tubiao_12_18", {{26, "应用于所选文字"}, {274, "应用于形状中的所有文字"}}},
    // The slide layouts of the new-slide and layout drop-downs, under the theme they come from.
    {"01_06", {{26, "Office 主题"}}},
    {"01_07", {{27, "Office 主题"}}},
    // The table grid's caption, while the pointer picks no size (it then reads the size picked).
    {"02_01", {{28, "插入表格"}}},
    // The theme's colours, fonts and effects, each list under the built-in heading.
    {"03_12", {{27, "内置"}}},
    {"03_13", {{27, "内置"}}},
    {"03_14", {{27, "内置"}}},
    // The same three lists as the slide master's tab opens them.
    {"Muban_10_11", {{27, "内置"}}},
    {"Muban_10_12", {{27, "内置"}}},
    {"Muban_10_13", {{27, "内置"}}},
    // The themes, colours, fonts and effects of the slide, handout and notes masters' tabs; the themes, as the
    // design tab's, the presentation's own over the built-in ones.
    {"Muban_10_10", {{45, "此演示文稿"}, {125, "内置"}}},
    {"MubanJy_10_09", {{45, "此演示文稿"}, {125, "内置"}}},
    {"MubanJy_10_10", {{27, "内置"}}},
    {"MubanJy_10_11", {{27, "内置"}}},
    {"MubanJy_10_12", {{27, "内置"}}},
    {"MubanBz_10_10", {{45, "此演示文稿"}, {125, "内置"}}},
    {"MubanBz_10_11", {{27, "内置"}}},
    {"MubanBz_10_12", {{27, "内置"}}},
    {"MubanBz_10_13", {{27, "内置"}}},
    // The font list: the theme's fonts, then (past the wider gap) every font.
    {"01_10", {{27, "主题字体"}, {146, "所有字体"}}},
    // The file menu's sub-menus, each under the heading that says what its entries do.
    {"08_04", {{30, "保存文档副本"}}},
    {"08_05", {{30, "预览并打印文档"}}},
    {"08_06", {{30, "准备要分发的文档"}}},
    {"08_07", {{30, "将文档副本发送给其他人"}}},
    {"08_08", {{30, "将文档分发给其他人"}}},
    // The SmartArt styles: those that best match the document, then the three-dimensional ones.
    {"Smart_10_22", {{26, "文档的最佳匹配对象"}, {106, "三维"}}},
    // The themes: the presentation's own, then the built-in ones.
    {"03_18", {{27, "此演示文稿"}, {105, "内置"}}},
    // The table styles: the best matches for the document, then the light, medium and dark ones.
    {"Table_10_26", {{26, "文档的最佳匹配对象"}, {102, "淡"}, {290, "中"}, {478, "深"}}},
    {"Table_10_16", {{26, "应用于所选文字"}, {274, "应用于形状中的所有文字"}}},
    // The pivot table styles: the light ones, then (past the row of one) the medium ones.
    {"Sjtsb_11_18", {{26, "浅色"}, {335, "中等"}}},
    // The review tab's protection: the ways of restricting who may read the presentation.
    {"06_15", {{31, "限制权限"}}},
};

// The spreadsheet window's menus, in its own ribbon's tables.
const MenuSections kSheetSections[] {
    // The font list: the theme's fonts, then every font.
    {"01_05", {{26, "主题字体"}, {98, "所有字体"}}},
    // The borders: the borders to set, then the ways of drawing them.
    {"01_12", {{29, "边框"}, {388, "绘制边框"}}},
    // The table formats: light, medium and dark.
    {"01_34", {{27, "浅色"}, {213, "中等"}, {450, "深色"}}},
    // The cell styles by kind.
    {"01_35", {{26, "好、差和适中"}, {77, "数据和模型"}, {157, "标题"}, {207, "主题单元格样式"}, {346, "数字格式"}}},
    // The format menu: the cells' size, their visibility, then the sheet's protection.
    {"01_38", {{29, "单元格大小"}, {185, "可见性"}, {342, "保护"}}},
    // The chart types' galleries, each under its first kind.
    {"02_07", {{26, "二维柱形图"}}},
    {"02_08", {{26, "二维折线图"}}},
    {"02_09", {{26, "二维饼图"}}},
    {"02_10", {{26, "二维条形图"}}},
    {"02_11", {{26, "二维面积图"}}},
    {"02_12", {{26, "散点图"}}},
    {"02_13", {{26, "股价图"}}},
    {"03_01", {{26, "内置"}}},
    {"03_03", {{26, "内置"}}},
    {"03_04", {{26, "内置"}}},
    // The workbook's protection: who may read it, then (with no gap of its own) its structure's.
    {"06_16", {{29, "限制权限"}}},
    {"09", {{28, "自定义快速访问工具栏"}}},
    {"Sjtsb_11_18", {{26, "浅色"}, {335, "中等"}}},
};

}  // namespace

std::span<const MenuHeading> menuHeadingsOf(const RibbonModel& model, const PanelRow& row)
{
    const bool sheet = std::string_view(model.mainFolder) == "menu_Excel07main";
    for (const MenuSections& menu : sheet ? std::span<const MenuSections>(kSheetSections)
                                          : std::span<const MenuSections>(kPresentationSections))
        if (menu.key == row.key)
            return std::span<const MenuHeading>(menu.headings.begin(), menu.headings.size());
    return {};
}

}  // namespace ribbon
