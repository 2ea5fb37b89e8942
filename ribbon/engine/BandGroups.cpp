/*
 * Keeps a constant table of ribbon bands, keyed by the name of the background picture, and answers
 * lookups in it. bandGroupsOf lowers the name it is given, walks the rows in order and returns a
 * view of the first row whose whole name matches. The groups are not copied, and the table is not
 * written after it is initialised, so one lookup cannot disturb another. A new band needs only a
 * new row, as the lookup itself holds no band names.
 */
#include "BandGroups.h"

#include "DBImage.h"

#include <initializer_list>
#include <string_view>

namespace ribbon {

namespace {

// One row of the table: a picture name and the groups drawn on that picture. Both members are
// views that own no storage, so a row has to be built from string literals and a braced list in
// the table itself; a row filled from a local string or list would dangle.
struct BandGroups {
    // The whole name is compared, folder and extension included. A capital letter here would keep
    // the row from ever being found, since only the name asked for is lowered, not this one.
    std::string_view background;  // lower case, as the store compares names
    // Groups run from left to right and each right edge is exclusive: with 0 to 60 followed by 60
    // to 338, column 60 belongs to the second group. Neighbours need not touch: in
    // menu_ppt07main's bk_04 one group ends at 1022 and the next starts at 1080, so a reader has
    // to take each group's own right edge and not the next one's left. The array behind the list
    // lives as long as the table.
    std::initializer_list<BandGroup> groups;
};

// From the items' places in the ribbons' tables: each group spans its items from the first one's left edge to
// the next group's, its launcher (if it has one) at its lower right. The tool tabs' bands are shared by
// both programs, laid out alike; the spreadsheet's table tab, which shares its picture with the presentation's
// but places its items otherwise, shows the presentation's groups.
const BandGroups kBandGroups[] = {
    // The presentation program's main tabs.
    {"menu_ppt07main\\bk_01.jpg", {{"剪贴板", 0, 83}, {"幻灯片", 83, 204}, {"字体", 204, 434}, {"段落", 434, 627},
                                  {"绘图", 627, 860}, {"编辑", 860, 1022}}},
    {"menu_ppt07main\\bk_02.jpg", {{"表格", 0, 60}, {"插图", 60, 338}, {"链接", 338, 434}, {"文本", 434, 733},
                                  {"媒体剪辑", 733, 832}}},
    {"menu_ppt07main\\bk_03.jpg", {{"页面设置", 0, 116}, {"主题", 116, 854}, {"背景", 854, 1019}}},
    {"menu_ppt07main\\bk_04.jpg", {{"预览", 0, 60}, {"动画", 60, 222}, {"切换到此幻灯片", 222, 1022},
                                  {"高级动画", 1080, 1202}}},
    {"menu_ppt07main\\bk_05.jpg", {{"开始放映幻灯片", 0, 218}, {"设置", 218, 439}, {"监视器", 439, 718}}},
    {"menu_ppt07main\\bk_06.jpg", {{"校对", 0, 262}, {"中文简繁转换", 262, 347}, {"批注", 347, 645},
                                  {"保护", 645, 710}, {"比较", 1060, 1210}}},
    {"menu_ppt07main\\bk_07.jpg", {{"演示文稿视图", 0, 357}, {"显示/隐藏", 357, 429}, {"显示比例", 429, 546},
                                  {"颜色/灰度", 546, 619}, {"窗口", 619, 818}, {"宏", 818, 872}}},
    // The master and print-preview views.
    {"menu_muban\\bk_10.jpg", {{"编辑母版", 0, 187}, {"母版版式", 187, 342}, {"编辑主题", 342, 455},
                               {"背景", 455, 566}, {"页面设置", 566, 672}, {"关闭", 672, 726}}},
    {"menu_mubanjy\\bk_10.jpg", {{"页面设置", 0, 244}, {"占位符", 244, 356}, {"编辑主题", 356, 469},
                                 {"背景", 469, 580}, {"关闭", 580, 634}}},
    {"menu_mubanbz\\bk_10.jpg", {{"页面设置", 0, 158}, {"占位符", 158, 306}, {"编辑主题", 306, 419},
                                 {"背景", 419, 530}, {"关闭", 530, 584}}},
    {"menu_heibai\\bk_10.jpg", {{"更改所选对象", 0, 508}, {"关闭", 508, 600}}},
    {"menu_print\\bk_10.jpg", {{"打印", 0, 204}, {"页面设置", 204, 270}, {"显示比例", 270, 387}, {"预览", 387, 511}}},
    // The tool tabs.
    {"menu_image\\bk_10.jpg", {{"调整", 0, 178}, {"图片样式", 178, 685}, {"排列", 685, 841}, {"大小", 841, 1022}}},
    {"menu_art\\bk_10.jpg", {{"插入形状", 0, 194}, {"形状样式", 194, 480}, {"艺术字样式", 480, 711},
                             {"排列", 711, 955}, {"大小", 955, 1022}}},
    {"menu_tubiao\\bk_10.jpg", {{"类型", 0, 112}, {"数据", 112, 238}, {"图表布局", 238, 438},
                                {"图表样式", 438, 932}, {"位置", 932, 1022}}},
    {"menu_tubiao\\bk_11.jpg", {{"当前所选内容", 0, 162}, {"插入", 162, 290}, {"标签", 290, 543},
                                {"坐标轴", 543, 635}, {"背景", 635, 788}, {"分析", 788, 992}}},
    {"menu_tubiao\\bk_12.jpg", {{"当前所选内容", 0, 166}, {"形状样式", 166, 450}, {"艺术字样式", 450, 684},
                                {"排列", 684, 860}, {"大小", 860, 1022}}},
    {"menu_table\\bk_10.jpg", {{"表格样式选项", 0, 162}, {"表格样式", 162, 657}, {"艺术字样式", 657, 755},
                               {"绘图边框", 755, 961}}},
    {"menu_table\\bk_11.jpg", {{"表", 0, 103}, {"行和列", 103, 292}, {"合并", 292, 409}, {"单元格大小", 409, 561},
                               {"对齐方式", 561, 745}, {"表格尺寸", 745, 880}, {"排列", 880, 1018}}},
    {"menu_sound\\bk_10.jpg", {{"播放", 0, 58}, {"声音选项", 58, 460}, {"排列", 460, 630}, {"大小", 630, 792}}},
    {"menu_movie\\bk_10.jpg", {{"播放", 0, 58}, {"影片选项", 58, 430}, {"排列", 430, 600}, {"大小", 600, 762}}},
    {"menu_smart\\bk_10.jpg", {{"创建图形", 0, 251}, {"布局", 251, 500}, {"SmartArt 样式", 500, 946},
                               {"重设", 946, 1000}}},
    {"menu_smart\\bk_11.jpg", {{"形状", 0, 182}, {"形状样式", 182, 467}, {"艺术字样式", 467, 747},
                               {"排列", 747, 792}, {"大小", 792, 846}}},
    {"menu_ymyj\\bk_10.jpg", {{"页眉和页脚", 0, 101}, {"插入", 101, 344}, {"导航", 344, 600}, {"选项", 600, 754},
                              {"位置", 754, 916}}},
    {"menu_sjtsb\\bk_10.jpg", {{"数据透视表", 0, 107}, {"活动字段", 107, 250}, {"分组", 250, 372},
                               {"排序", 372, 449}, {"数据", 449, 545}, {"操作", 545, 710}, {"工具", 710, 869},
                               {"显示/隐藏", 869, 1022}}},
    {"menu_sjtsb\\bk_11.jpg", {{"布局", 0, 218}, {"数据透视表样式选项", 218, 356}, {"数据透视表样式", 356, 1003}}},
    // The spreadsheet program's main tabs.
    {"menu_excel07main\\bk_01.jpg", {{"剪贴板", 0, 82}, {"字体", 82, 319}, {"对齐方式", 319, 487}, {"数字", 487, 626},
                                     {"样式", 626, 794}, {"单元格", 794, 865}, {"编辑", 865, 1022}}},
    {"menu_excel07main\\bk_02.jpg", {{"表", 0, 110}, {"插图", 110, 303}, {"图表", 303, 611}, {"文本", 611, 933},
                                     {"媒体剪辑", 933, 1002}}},
    {"menu_excel07main\\bk_03.jpg", {{"主题", 0, 120}, {"页面设置", 120, 461}, {"调整为合适大小", 461, 626},
                                     {"工作表选项", 626, 746}, {"排列", 746, 992}}},
    {"menu_excel07main\\bk_04.jpg", {{"函数库", 0, 407}, {"定义的名称", 407, 582}, {"公式审核", 582, 848},
                                     {"计算", 848, 1022}}},
    {"menu_excel07main\\bk_05.jpg", {{"获取外部数据", 0, 225}, {"连接", 225, 363}, {"排序和筛选", 363, 562},
                                     {"数据工具", 562, 813}, {"分级显示", 813, 987}}},
    {"menu_excel07main\\bk_06.jpg", {{"校对", 0, 219}, {"中文简繁转换", 219, 304}, {"批注", 304, 597},
                                     {"更改", 597, 893}}},
    {"menu_excel07main\\bk_07.jpg", {{"工作簿视图", 0, 202}, {"显示/隐藏", 202, 338}, {"显示比例", 338, 497},
                                     {"窗口", 497, 950}, {"宏", 950, 1004}}},
};

}  // namespace

// The span points into the table's own arrays, so a caller may keep it for as long as the program
// runs and has nothing to free. It does not refer to the string passed in, which may go away at
// once.
std::span<const BandGroup> bandGroupsOf(const std::string& background)
{
    // Lowered once, ahead of the loop, so that a plain comparison does for every row:
    // Menu_Table\BK_11.jpg becomes menu_table\bk_11.jpg and yields that row's seven groups.
    const std::string key = CDBImage::LowerName(background);
    // The first match wins, so a second row with the same name would never be reached.
    for (const BandGroups& band : kBandGroups)
        if (band.background == key)
            return {band.groups.begin(), band.groups.size()};
    // An unknown picture is an ordinary answer and not an error: a loop over the empty span simply
    // does nothing.
    return {};
}

}  // namespace ribbon
