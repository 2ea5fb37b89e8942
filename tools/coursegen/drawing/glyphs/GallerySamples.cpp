#include "GallerySamples.h"

#include "SampleFamilies.h"
#include "ShapeOutlines.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace coursegen {

namespace {

using Kind = Sample::Kind;
using samples::darker;
using samples::lighter;

const QColor kDarkWords(20, 20, 20);  // the slide's own ink

// The palettes' standard colours, and the theme colours of the default theme by the names the palettes
// give them (background 1, text 1, background 2, text 2, accents 1 to 6).
struct NamedColour {
    std::string_view name;
    QRgb rgb;
};
constexpr NamedColour kStandardColours[] {
    {"深红", 0xC00000}, {"红色", 0xFF0000}, {"橙色", 0xFFC000}, {"黄色", 0xFFFF00}, {"浅绿", 0x92D050},
    {"绿色", 0x00B050}, {"浅蓝", 0x00B0F0}, {"蓝色", 0x0070C0}, {"深蓝", 0x002060}, {"紫色", 0x7030A0},
    {"白色", 0xFFFFFF}, {"黑色", 0x000000},
    // The older forty-colour palette of the drawing tool bars.
    {"褐色", 0x993300}, {"橄榄色", 0x333300}, {"深绿", 0x003300}, {"深青", 0x003366}, {"靛蓝", 0x333399},
    {"灰色-80%", 0x333333}, {"深黄", 0x808000}, {"青色", 0x008080}, {"蓝-灰", 0x666699}, {"灰色-50%", 0x808080},
    {"浅橙色", 0xFF9900}, {"酸橙色", 0x99CC00}, {"海绿", 0x339966}, {"水绿色", 0x33CCCC}, {"紫罗兰", 0x800080},
    {"灰色-40%", 0x969696}, {"粉红", 0xFF00FF}, {"金色", 0xFFCC00}, {"鲜绿", 0x00FF00}, {"青绿", 0x00FFFF},
    {"天蓝", 0x00CCFF}, {"梅红", 0x993366}, {"灰色-25%", 0xC0C0C0}, {"玫瑰红", 0xFF99CC}, {"茶色", 0xFFCC99},
    {"浅黄", 0xFFFF99}, {"浅青绿", 0xCCFFFF}, {"淡蓝", 0x99CCFF}, {"淡紫", 0xCC99FF},
};
constexpr NamedColour kThemeSlots[] {
    {"背景 1", 0xFFFFFF}, {"文字 1", 0x000000}, {"背景 2", 0xEEECE1}, {"文字 2", 0x1F497D},
    {"强调文字颜色 1", 0x4F81BD}, {"强调文字颜色 2", 0xC0504D}, {"强调文字颜色 3", 0x9BBB59},
    {"强调文字颜色 4", 0x8064A2}, {"强调文字颜色 5", 0x4BACC6}, {"强调文字颜色 6", 0xF79646},
};

// The built-in themes: their dark and light second colours and their six accents.
struct ThemeColours {
    std::string_view name;
    QRgb dark;
    QRgb light;
    std::array<QRgb, 6> accents;
};
constexpr ThemeColours kThemes[] {
    {"Office", 0x1F497D, 0xEEECE1, {0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646}},
    {"灰度", 0x000000, 0xF8F8F8, {0xDDDDDD, 0xB2B2B2, 0x969696, 0x808080, 0x5F5F5F, 0x4D4D4D}},
    {"顶峰", 0x69676D, 0xC9C2D1, {0xCEB966, 0x9CB084, 0x6BB1C9, 0x6585CF, 0x7E6BC9, 0xA379BB}},
    {"凸显", 0x323232, 0xE3DED1, {0xF07F09, 0x9F2936, 0x1B587C, 0x4E8542, 0x604878, 0xC19859}},
    {"市镇", 0x646B86, 0xC5D1D7, {0xD16349, 0xCCB400, 0x8CADAE, 0x8C7B70, 0x8FB08C, 0xD19049}},
    {"穿越", 0x464646, 0xDEF5FA, {0x2DA2BF, 0xDA1F28, 0xEB641B, 0x39639D, 0x474B78, 0x7D3C4A}},
    {"华丽", 0x696464, 0xE9E5DC, {0xD34817, 0x9B2D1F, 0xA28E6A, 0x956251, 0x918485, 0x855D5D}},
    {"流畅", 0x04617B, 0xDBF5F9, {0x0F6FC6, 0x009DD9, 0x0BD0D9, 0x10CF9B, 0x7CCA62, 0xA5C249}},
    {"平衡", 0x676A55, 0xEAEBDE, {0x72A376, 0xB0CCB0, 0xA8CDD7, 0xC0BEAF, 0xCEC597, 0xE8B7B7}},
    {"沉稳", 0x775F55, 0xEBDDC3, {0x94B6D2, 0xDD8047, 0xA5AB81, 0xD8B25C, 0x7BA79D, 0x968C8C}},
    {"都市", 0x4E5B6F, 0xD6ECFF, {0x7FD13B, 0xEA157A, 0xFEB80A, 0x00ADDC, 0x738AC8, 0x1AB39F}},
    {"聚合", 0x5A6378, 0xD4D4D6, {0xF0AD00, 0x60B5CC, 0xE66C7D, 0x6BB76D, 0xE88651, 0xC64847}},
    {"暗香扑面", 0xB13F9A, 0xF4E7ED, {0xB83D68, 0xAC66BB, 0xDE6C36, 0xF9B639, 0xCF6DA4, 0xFA8D3D}},
    {"龙腾四海", 0x575F6D, 0xFFF39D, {0xFE8637, 0x7598D9, 0xB32C16, 0xF5CD2D, 0xAEBAD5, 0x777C84}},
    {"原点", 0x464653, 0xDDE9EC, {0x727CA3, 0x9FB8CD, 0xD2DA7A, 0xFADA7A, 0xB88472, 0x8E736A}},
    {"纸张", 0x444D26, 0xFEFAC9, {0xA5B592, 0xF3A447, 0xE7BC29, 0xD092A7, 0x9C85C0, 0x809EC2}},
    {"夏至", 0x4F271C, 0xE7DEC9, {0x3891A7, 0xFEB80A, 0xC32D2E, 0x84AA33, 0x964305, 0x475A8D}},
    {"技巧", 0x3B3B3B, 0xD4D2D0, {0x6EA0B0, 0xCCAF0A, 0x8D89A4, 0x748560, 0x9E9273, 0x7E848D}},
    {"跋涉", 0x4E3B30, 0xFBEEC9, {0xF0A22E, 0xA5644E, 0xB58B80, 0xC3986D, 0xA19574, 0xC17529}},
    {"活力", 0x666666, 0xD2D2D2, {0xFF388C, 0xE40059, 0x9C007F, 0x68007F, 0x005BD3, 0x00349E}},
    {"凤舞九天", 0x5E1F1A, 0xF7EBD9, {0xB8312F, 0xE07A2E, 0xD4A62A, 0x7E8C3A, 0x2F7A8C, 0x6B4C8A}},
    // The sample course's own template, which 我的模板 previews as a theme shows.
    {"公司模板", 0x17365D, 0xF2F2F2, {0x1F5C99, 0x2E8B57, 0xC0504D, 0xE3A21A, 0x6C7A89, 0x4BACC6}},
    {"溢出", 0x212745, 0xB4DCFA, {0x4A66AC, 0x629DD1, 0x297FD5, 0x7F8FA9, 0x5AA2AE, 0x9D90A0}},
    {"主管人员", 0x2F2B20, 0xDFDCB7, {0x6076B4, 0x9C5252, 0xE68422, 0x846648, 0x63891F, 0x758085}},
    {"视点", 0x283138, 0xFF8600, {0x838D9B, 0xD2610C, 0x80716A, 0x94147C, 0x5D5AD2, 0x6F6C7D}},
    {"行云流水", 0x1F2123, 0xF2F2F2, {0x31B6FD, 0x4584D3, 0x5BD078, 0xA5D028, 0xF5C040, 0x05E0DB}},
};

// The shape-style rows of the quick-style galleries, top to bottom.
constexpr std::string_view kShapeStyleRows[] { "彩色轮廓", "彩色填充", "浅色 1 轮廓，彩色填充", "细微效果", "中等效果",
                                               "强烈效果" };

// Words in the name of a SmartArt layout, by the family whose arrangement its sample shows.
struct Family {
    std::string_view word;
    int family;  // 0 list, 1 process, 2 cycle, 3 hierarchy, 4 relationship, 5 matrix, 6 pyramid, 7 funnel,
                 // 8 hexagons, 9 pictures, 10 chevrons
};
constexpr Family kSmartArtWords[] {
    {"循环", 2}, {"射线", 2},  {"齿轮", 2}, {"层次", 3},  {"组织结构", 3}, {"矩阵", 5}, {"棱锥", 6},
    {"维恩", 4}, {"目标", 4}, {"平衡", 4}, {"漏斗", 7}, {"六边形", 8}, {"图片", 9}, {"V 形", 10},
    {"V形", 10}, {"流程", 1}, {"蛇形", 1}, {"交替流", 1}, {"列表", 0},
};
// Layouts drawn as themselves, besides their family's picture.
constexpr Family kSmartArtLayouts[] {
    {"垂直项目符号列表", 11}, {"水平项目符号列表", 12}, {"垂直框列表", 13}, {"方形重点列表", 14}, {"梯形列表", 15},
    {"线型列表", 16}, {"垂直重点列表", 17}, {"垂直块列表", 18}, {"交替流", 19}, {"连续块状流程", 20},
    {"垂直 V 形列表", 21}, {"垂直V形列表", 21}, {"重复蛇形流程", 22}, {"分段流程", 23}, {"文本循环", 24},
    {"块循环", 25}, {"基本射线图", 26}, {"循环矩阵", 27}, {"表层次结构", 28}, {"目标图", 29}, {"平衡", 30},
    {"射线维恩图", 31}, {"平衡箭头", 32}, {"垂直图片重点列表", 33}, {"基本块列表", 34}, {"组织结构图", 35},
    {"水平层次结构", 36}, {"水平组织结构图", 37}, {"标注的层次结构", 38}, {"层次结构列表", 39},
    {"圆形图片层次结构", 40}, {"水平多层层次结构", 41}, {"标记的层次结构", 42}, {"射线循环", 43}, {"多向循环", 44},
    {"不定向循环", 45}, {"连续循环", 46}, {"分段循环", 47}, {"基本饼图", 48}, {"齿轮", 49}, {"分离射线", 50},
    {"聚合射线", 51}, {"线性维恩图", 52}, {"堆积维恩图", 53}, {"递增箭头流程", 54}, {"重复弯曲", 55}, {"流程箭头", 56},
    {"向上箭头", 57}, {"分组列表", 58}, {"表格列表", 59}, {"目标图列表", 60}, {"水平项目列表", 61}, {"图片强调", 62},
    {"堆积列表", 63}, {"基本循环", 64},
};

// Words naming slide transitions, by the way the next slide comes in: 0 none, 1 fade, 2 cut, 3 dissolve, 4 wipe,
// 5 blinds, 6 box, 7 comb, 8 checkerboard, 9 split, 10 push, 11 cover, 12 uncover, 13 news flash, 14 wheel or
// wedge, 15 shapes (circle, diamond, plus), 16 random lines, 17 random.
struct TransitionWord {
    std::string_view word;
    int way;
};
// The random lines of a transition that run down the slide rather than across it.
constexpr int kVerticalLines = 5;
constexpr TransitionWord kTransitionWords[] {
    {"无切换效果", 0}, {"淡出", 1}, {"切出", 2}, {"溶解", 3}, {"擦除", 4}, {"百叶窗", 5}, {"盒状", 6}, {"梳理", 7},
    {"棋盘", 8}, {"阶梯", 4}, {"中央", 9}, {"收缩", 9}, {"展开", 9}, {"推进", 10}, {"覆盖", 11}, {"揭开", 12},
    {"新闻快报", 13}, {"轮辐", 14}, {"楔入", 14}, {"扇形展开", 14}, {"圆形", 15}, {"菱形", 15}, {"加号", 15},
    {"线条", 16}, {"随机", 17}, {"切换效果", 17},
};

// The styles of SmartArt graphics, shown as the shape styles they resemble (row of the shape-style gallery):
// the document's five, then the three-dimensional ones, which shade as the stronger ones do; the brick
// scene's outlined face is the one look no other style of the gallery has.
struct SmartStyle {
    std::string_view name;
    int row;
};
constexpr SmartStyle kSmartArtStyles[] { {"简单填充", 1}, {"白色轮廓", 2}, {"细微效果", 3}, {"中等效果", 4}, {"强烈效果", 5},
                                         {"优雅", 4}, {"嵌入", 3}, {"卡通", 1}, {"粉末", 3}, {"砖块场景", 0},
                                         {"平面场景", 1}, {"金属场景", 5}, {"日落场景", 4}, {"鸟瞰场景", 5} };

constexpr std::string_view kDashes[] { "实线", "圆点", "方点", "短划线", "划线-点", "长划线", "长划线-点",
                                       "长划线-点-点", "双实线", "点划线", "双点划线", "波浪线" };

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

bool startsWith(const std::string& text, std::string_view head)
{
    return text.rfind(head, 0) == 0;
}

// "xxx，yyy" split at the full-width commas the palettes' names use.
std::vector<std::string> commaParts(const std::string& words)
{
    std::vector<std::string> parts;
    static const std::string comma = "，";
    std::size_t from = 0;
    for (;;) {
        const auto at = words.find(comma, from);
        parts.push_back(words.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        from = at + comma.size();
    }
}

// "淡色 40%" or "深色 25%" applied; other words leave the colour as it is.
QColor shaded(QColor colour, const std::string& shade)
{
    static const QRegularExpression percent(QStringLiteral("(淡色|深色)\\s*(\\d+)%"));
    const auto match = percent.match(QString::fromStdString(shade));
    if (!match.hasMatch())
        return contains(shade, "深色") ? darker(colour, 25) : colour;
    const int amount = match.captured(2).toInt();
    return match.captured(1) == QStringLiteral("淡色") ? lighter(colour, amount) : darker(colour, amount);
}

// The accent a style's name gives ("强调文字颜色 3", "强调颜色 3", "强调 3"), else the first dark colour.
QColor accentOf(const std::string& words)
{
    static const QRegularExpression accent(QStringLiteral("强调(?:文字)?(?:颜色)?\\s*(\\d)"));
    const auto match = accent.match(QString::fromStdString(words));
    const int index = match.hasMatch() ? std::clamp(match.captured(1).toInt(), 1, 6) : 0;
    return index ? QColor(kThemes[0].accents[std::size_t(index - 1)]) : QColor(0x404040);
}

const ThemeColours* themeNamed(const std::string& words)
{
    std::string name = words;
    for (std::string_view tail : {" 主题", "主题"})
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            name.resize(name.size() - tail.size());
    for (const ThemeColours& theme : kThemes)
        if (theme.name == name)
            return &theme;
    return nullptr;
}

int indexOf(std::string_view word, const auto& list)
{
    const auto found = std::find(std::begin(list), std::end(list), word);
    return found == std::end(list) ? -1 : int(found - std::begin(list));
}

// Direction words of a transition or an effect: 0 none, 1 down, 2 up, 3 right, 4 left.
int directionOf(const std::string& words)
{
    if (contains(words, "向下") || contains(words, "下方"))
        return 1;
    if (contains(words, "向上") || contains(words, "上方"))
        return 2;
    if (contains(words, "向右") || contains(words, "右"))
        return 3;
    if (contains(words, "向左") || contains(words, "左"))
        return 4;
    return 0;
}

Sample styleSample(const std::string& words)
{
    for (const SmartStyle& style : kSmartArtStyles)
        if (style.name == words)
            return {Kind::ShapeStyle, QColor(kThemes[0].accents[0]), style.row};
    for (std::size_t row = 0; row < std::size(kShapeStyleRows); ++row)
        if (startsWith(words, std::string(kShapeStyleRows[row]) + " - "))
            return {Kind::ShapeStyle, accentOf(words), int(row)};
    static const QRegularExpression table(QStringLiteral("^(无样式|主题样式|浅色样式|中度样式|深色样式|表样式|数据透视表样式)"));
    if (const auto match = table.match(QString::fromStdString(words)); match.hasMatch()) {
        static const QStringList families { QStringLiteral("无样式"), QStringLiteral("主题样式"), QStringLiteral("浅色样式"),
                                            QStringLiteral("中度样式"), QStringLiteral("深色样式") };
        // The family's number in it ("中度样式 2"): each of a family's styles sets off its rows its own way.
        static const QRegularExpression numbered(QStringLiteral("样式 (\\d)"));
        const int styleNumber = numbered.match(QString::fromStdString(words)).captured(1).toInt();
        if (const int family = int(families.indexOf(match.captured(1))); family >= 0)
            return {Kind::TableStyle, accentOf(words), family, styleNumber};
        // The spreadsheet's "表样式浅色 3", "表样式中等深浅 9", "数据透视表样式深色 2": each run of seven in black
        // and the six accents.
        const int number = QRegularExpression(QStringLiteral("(\\d+)$")).match(QString::fromStdString(words)).captured(1).toInt();
        const int accent = (std::max(1, number) - 1) % 7;
        return {Kind::TableStyle, accent ? samples::accent(accent) : QColor(0x40, 0x40, 0x40),
                contains(words, "浅色") ? 2 : contains(words, "深色") ? 4 : 3};
    }
    // A WordArt style reads "填充 - …" or "渐变填充 - …"; "无填充颜色" is a menu's command, not a style.
    if ((startsWith(words, "填充") || startsWith(words, "渐变填充") || startsWith(words, "无填充")) && contains(words, " - "))
        return {Kind::WordArt, accentOf(words), startsWith(words, "渐变") ? 1 : startsWith(words, "无填充") ? 2 : 0};
    return {};
}

Sample lineSample(const std::string& words)
{
    // A line is at most 6 points wide; a greater size in points is a font's (a size list's entry).
    constexpr double kWidestLine = 6;
    static const QRegularExpression weight(QStringLiteral("^(\\d+(?:\\.\\d+)?) 磅$"));
    if (const auto match = weight.match(QString::fromStdString(words)); match.hasMatch() && match.captured(1).toDouble() <= kWidestLine)
        return {Kind::LineWeight, QColor(0x1F497D), std::max(1, int(match.captured(1).toDouble() * 4))};
    if (const int dash = indexOf(words, kDashes); dash >= 0)
        return {Kind::Dash, QColor(0x1F497D), dash};
    return {};
}

// A SmartArt layout by its name: drawn as itself where the name is one of the layouts it knows, else as its
// family's picture.
Sample smartArtSample(const std::string& words)
{
    for (const Family& layout : kSmartArtLayouts)
        if (words == layout.word)
            return {Kind::SmartArt, QColor(0x4F81BD), layout.family};
    for (const Family& family : kSmartArtWords)
        if (contains(words, family.word))
            return {Kind::SmartArt, QColor(0x4F81BD), family.family};
    return {};
}

Sample familySample(const std::string& words)
{
    // A layout's whole name before a transition's word inside it ("圆形图片层次结构" is no circle transition).
    if (std::any_of(std::begin(kSmartArtLayouts), std::end(kSmartArtLayouts), [&](const Family& layout) { return words == layout.word; }))
        return smartArtSample(words);
    for (const TransitionWord& transition : kTransitionWords)
        if (contains(words, transition.word))
            return {Kind::Transition, QColor(0x4F81BD), transition.way * 16 + (contains(words, "全黑") ? 8 : 0) + directionOf(words) +
                                                       (transition.way == 16 && contains(words, "垂直") ? kVerticalLines : 0)};
    // A family's word alone names a category or a command ("图片" on a dialog's button), not a layout.
    if (std::any_of(std::begin(kSmartArtWords), std::end(kSmartArtWords), [&](const Family& family) { return words == family.word; }))
        return {};
    return smartArtSample(words);
}

// A theme's effects ("沉稳效果", "Office 效果"): its accents, shaded as strongly as the theme shades them.
Sample themeEffectSample(const std::string& words)
{
    if (!words.ends_with("效果"))
        return {};
    std::string name = words.substr(0, words.size() - std::string_view("效果").size());
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    const ThemeColours* theme = themeNamed(name);
    return theme ? Sample {Kind::ThemeEffect, QColor(theme->accents[0]), int(theme - kThemes)} : Sample {};
}

// The family's own reading of the name, where the gallery's family is known.
Sample inFamily(const std::string& words, Kind family)
{
    Sample sample;
    switch (family) {
    case Kind::Bullet:
    case Kind::Numbering: sample = samples::listSample(words, family); break;
    case Kind::Shadow:
    case Kind::Reflection:
    case Kind::Glow:
    case Kind::SoftEdge:
    case Kind::Bevel:
    case Kind::Rotation:
    case Kind::Preset:
    case Kind::Transform: sample = samples::effectSample(words, family); break;
    case Kind::Recolour:
    case Kind::PictureStyle: sample = samples::pictureSample(words); break;
    case Kind::BackgroundStyle:
    case Kind::ChartStyle:
    case Kind::Chart: sample = samples::styleNumberSample(words, family); break;
    case Kind::SmartArtColour: sample = samples::smartArtColourSample(words); break;
    case Kind::Transition: sample = familySample(words); break;
    case Kind::SmartArt: sample = smartArtSample(words); break;
    default: return {};
    }
    return sample.kind == family || sample.kind == Kind::Nothing ? sample : Sample {};
}

Sample anySample(const std::string& words)
{
    if (const QColor colour = colourNamed(words); colour.isValid())
        return {Kind::Colour, colour, 0};
    if (const int shape = shapeOutlineOf(words); shape >= 0)
        return {Kind::Shape, {}, shape};
    if (Sample effects = themeEffectSample(words); effects.kind != Kind::None)
        return effects;
    if (const ThemeColours* theme = themeNamed(words))
        return {Kind::Theme, QColor(theme->accents[0]), int(theme - kThemes)};
    for (Sample sample : {samples::chartTypeSample(words), samples::slideLayoutSample(words), styleSample(words), lineSample(words),
                          samples::listSample(words, Kind::None), samples::fillSample(words),
                          samples::spreadsheetSample(words), samples::smartArtColourSample(words),
                          samples::effectSample(words, Kind::None), samples::styleNumberSample(words, Kind::None),
                          familySample(words), samples::pictureSample(words)})
        if (sample.kind != Kind::None)
            return sample;
    static const QRegularExpression numbered(QStringLiteral("^(样式|预设) \\d+$"));
    if (numbered.match(QString::fromStdString(words)).hasMatch())
        return {Kind::Generic, QColor(kThemes[0].accents[hashOf(words) % 6]), int(hashOf(words) % 4)};
    return {};
}

// A small slide of the theme: its light background, "Aa" in its dark colour as its headings are set, and accent
// stripes, as the program's theme tiles show each theme.
void drawThemeSlide(QPainter& painter, const QRectF& box, const ThemeColours& theme)
{
    painter.fillRect(box, QColor(theme.light));
    painter.setPen(QColor(theme.dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QRectF heading(box.left() + box.width() * 0.12, box.top() + box.height() * 0.08, box.width() * 0.76,
                         box.height() * 0.5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(7, int(heading.height() * 0.8)));
    painter.setFont(font);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Aa"));
    const qreal stripe = box.width() * 0.76 / 6;
    for (int k = 0; k < 6; ++k)
        painter.fillRect(QRectF(box.left() + box.width() * 0.12 + k * stripe, box.bottom() - box.height() * 0.34,
                                stripe - 1, box.height() * 0.2),
                         QColor(theme.accents[std::size_t(k)]));
}

void drawThemeChips(QPainter& painter, const QRectF& box, const ThemeColours& theme)
{
    const QRgb chips[] { theme.dark, theme.light, theme.accents[0], theme.accents[1], theme.accents[2], theme.accents[3],
                         theme.accents[4], theme.accents[5] };
    const qreal side = std::min(box.height(), box.width() / 8);
    for (int k = 0; k < 8; ++k) {
        const QRectF chip(box.left() + k * side, box.center().y() - side / 2, side - 1, side - 1);
        painter.fillRect(chip, QColor(chips[k]));
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(chip);
    }
}

int smartArtStyleIndex(const std::string& name)
{
    for (std::size_t k = 0; k < std::size(kSmartArtStyles); ++k)
        if (kSmartArtStyles[k].name == name)
            return int(k);
    return -1;
}

// How a SmartArt style shows its shapes: their fill from top to bottom, their edge, how deep they stand out
// (a block's top and side), how far their top leans right and how high they stand (a scene's floor seen at an
// angle), their shadow and a gloss over their upper half.
struct SmartArtLook {
    QColor top {};
    QColor bottom {};
    QColor edge {};  // invalid: none
    double edgeWidth { 1 };
    double depth { 0 };
    double lean { 0 };    // part of a shape's width
    double height { 1 };  // part of the row's height
    double shadow { 0 };
    bool gloss { false };
    bool inset { false };
    bool ringed { false };
};

SmartArtLook smartArtLook(int index)
{
    const QColor accent(kThemes[0].accents[0]);
    const QColor navy(0x17, 0x37, 0x5E);
    switch (index) {
    case 0: return {.top = accent, .bottom = accent, .edge = Qt::white};                                       // 简单填充
    case 1: return {.top = accent, .bottom = accent, .edge = Qt::white, .edgeWidth = 2.5, .ringed = true};     // 白色轮廓
    case 2: return {.top = lighter(accent, 55), .bottom = lighter(accent, 25), .edge = accent};                // 细微效果
    case 3: return {.top = lighter(accent, 30), .bottom = darker(accent, 15), .shadow = 2};                    // 中等效果
    case 4: return {.top = lighter(accent, 45), .bottom = darker(accent, 35), .shadow = 3, .gloss = true};     // 强烈效果
    case 5: return {.top = lighter(accent, 20), .bottom = darker(accent, 30), .depth = 3, .gloss = true};      // 优雅
    case 6: return {.top = lighter(accent, 35), .bottom = lighter(accent, 15), .depth = 2, .inset = true};     // 嵌入
    case 7: return {.top = accent, .bottom = accent, .edge = navy, .edgeWidth = 2, .depth = 3};                // 卡通
    case 8: return {.top = lighter(accent, 50), .bottom = lighter(accent, 40), .depth = 2};                    // 粉末
    case 9: return {.top = Qt::white, .bottom = Qt::white, .edge = accent, .edgeWidth = 1.5, .depth = 7, .height = 0.75};  // 砖块场景
    case 10: return {.top = accent, .bottom = accent, .lean = 0.35, .height = 0.6};                            // 平面场景
    case 11: return {.top = lighter(accent, 70), .bottom = darker(accent, 40), .edge = darker(accent, 45), .depth = 3, .lean = 0.25, .height = 0.8};  // 金属场景
    case 12: return {.top = QColor(0xF6, 0xB2, 0x6B), .bottom = darker(accent, 20), .depth = 3, .lean = 0.2, .height = 0.8, .shadow = 2};  // 日落场景
    default: return {.top = accent, .bottom = darker(accent, 25), .depth = 2, .lean = 0.45, .height = 0.45, .shadow = 3};  // 鸟瞰场景
    }
}

// One shape of a SmartArt graphic in a style's look: its face from `left` to `left + width` along its foot at
// `bottom`, `height` high, its top leaning `lean` to the right; a block's lid and side `depth` deep, its
// shadow `shadow` off.
struct StyledFace {
    double left;
    double bottom;
    double width;
    double height;
    double lean;
    double depth;
    double shadow;
};

void drawStyledShape(QPainter& painter, const SmartArtLook& look, const StyledFace& face)
{
    const double left = face.left, width = face.width, height = face.height, lean = face.lean;
    const double top = face.bottom - height;
    const QPolygonF front({QPointF(left, face.bottom), QPointF(left + width, face.bottom), QPointF(left + width + lean, top),
                           QPointF(left + lean, top)});
    painter.setPen(Qt::NoPen);
    if (face.shadow > 0) {
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawPolygon(front.translated(face.shadow, face.shadow));
    }
    if (face.depth > 0) {
        const QPointF back(face.depth, -face.depth);
        const QPolygonF lid({front[3], front[2], front[2] + back, front[3] + back});
        const QPolygonF side({front[2], front[1], front[1] + back, front[2] + back});
        const QPen edge = look.edge.isValid() ? QPen(look.edge, 1) : QPen(Qt::NoPen);
        painter.setPen(edge);
        painter.setBrush(look.edge.isValid() && look.top == Qt::white ? look.edge : lighter(look.top, 25));
        painter.drawPolygon(lid);
        painter.setBrush(look.edge.isValid() && look.top == Qt::white ? darker(look.edge, 25) : darker(look.bottom, 25));
        painter.drawPolygon(side);
    }
    QLinearGradient fill(0, top, 0, face.bottom);
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    if (look.ringed) {
        painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), look.edgeWidth + 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(front);
    }
    painter.setPen(look.edge.isValid() ? QPen(look.edge, look.edgeWidth) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawPolygon(front);
    if (look.inset) {
        painter.setPen(QPen(darker(look.bottom, 35), 1.5));
        painter.setBrush(Qt::NoBrush);
        const double in = std::min(width, height) * 0.18;
        painter.drawPolygon(QPolygonF({QPointF(left + in, face.bottom - in), QPointF(left + width - in, face.bottom - in),
                                       QPointF(left + width + lean - in, top + in), QPointF(left + lean + in, top + in)}));
    }
    if (look.gloss) {
        QLinearGradient shine(0, top, 0, top + height / 2);
        shine.setColorAt(0, QColor(255, 255, 255, 150));
        shine.setColorAt(1, QColor(255, 255, 255, 20));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        painter.drawPolygon(QPolygonF({QPointF(left + lean / 2 + 1, top + height / 2), QPointF(left + width + lean / 2 - 1, top + height / 2),
                                       QPointF(left + width + lean - 1, top + 1), QPointF(left + lean + 1, top + 1)}));
    }
}

// A SmartArt style: three shapes of a graphic side by side in its look, the three-dimensional ones as blocks
// and scenes, so that no two of the gallery's styles look alike.
void drawSmartArtStyle(QPainter& painter, const QRectF& box, int index)
{
    const SmartArtLook look = smartArtLook(index);
    const QRectF area = box.adjusted(box.width() * 0.08, box.height() * 0.2, -box.width() * 0.08 - look.depth, -box.height() * 0.2);
    const double gap = area.width() * 0.06;
    const double lean = look.lean * area.width() / 3;
    const double width = (area.width() - 2 * gap - lean) / 3;
    for (int k = 0; k < 3; ++k)
        drawStyledShape(painter, look,
                        {area.left() + k * (width + gap), area.bottom(), width, area.height() * look.height, lean, look.depth, look.shadow});
}

void drawShapeStyle(QPainter& painter, const QRectF& box, const Sample& sample)
{
    // A SmartArt style, named as one, shows a graphic's shapes in that style.
    if (const int style = smartArtStyleIndex(sample.name); style >= 0) {
        drawSmartArtStyle(painter, box, style);
        return;
    }
    const QRectF shape = box.adjusted(box.width() * 0.14, box.height() * 0.2, -box.width() * 0.14, -box.height() * 0.2);
    const QColor accent = sample.colour;
    QBrush fill = accent;
    QPen outline(accent.darker(130), 1.5);
    switch (sample.variant) {
    case 0:
        fill = Qt::white;
        outline.setWidthF(2);
        break;
    case 2:  // the light outline on the coloured fill, ringed thinly so it shows on white
        painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shape.adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
        outline = QPen(Qt::white, 2);
        break;
    case 3:
        fill = lighter(accent, 70);
        break;
    case 4: {
        QLinearGradient gradient(shape.topLeft(), shape.bottomLeft());
        gradient.setColorAt(0, lighter(accent, 30));
        gradient.setColorAt(1, accent.darker(115));
        fill = gradient;
        break;
    }
    case 5: {
        QLinearGradient gradient(shape.topLeft(), shape.bottomLeft());
        gradient.setColorAt(0, lighter(accent, 45));
        gradient.setColorAt(0.5, accent);
        gradient.setColorAt(1, accent.darker(140));
        fill = gradient;
        painter.fillRect(shape.translated(2, 2), QColor(0, 0, 0, 60));
        break;
    }
    default:
        break;
    }
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, 3, 3);
}

// A WordArt style's look, read from its name: "渐变填充 - 黑色，轮廓 - 白色，外部阴影" is a gradient fill in black, a
// white outline and a shadow; the effects after the colours tell styles of one fill apart.
struct WordArtLook {
    QColor fill;  // invalid: no fill
    bool gradientFill { false };
    QColor outline;
    bool gradientOutline { false };
    bool shadow { false }, bevel { false }, warm { false }, reflection { false }, glow { false };
    bool innerShadow { false };  // the shadow falls inside the letter, along its upper left edges
    bool plastic { false };      // a plastic bevel: a gloss across the letter's upper half
    bool rough { false };        // a rough bevel: the lit edge broken by grain
};

// A colour as a style's name gives it: a palette's name, a theme slot ("文本 1", "背景 2") or an accent.
QColor styleColour(const std::string& words)
{
    static constexpr std::pair<std::string_view, QRgb> kSlots[] {
        {"背景 1", 0xFFFFFF}, {"背景 2", 0xEEECE1}, {"文本 1", 0x000000}, {"文本 2", 0x1F497D},
        {"白色", 0xFFFFFF},   {"黑色", 0x000000},   {"灰色", 0x808080},   {"茶色", 0xDDD9C3},
    };
    for (const auto& [name, rgb] : kSlots)
        if (startsWith(words, name))
            return QColor(rgb);
    if (contains(words, "强调"))
        return accentOf(words);
    return colourNamed(words);
}

WordArtLook wordArtLook(const Sample& sample)
{
    WordArtLook look;
    const std::vector<std::string> parts = commaParts(sample.name);
    const std::string& head = parts.front();
    look.gradientFill = startsWith(head, "渐变填充");
    if (const auto dash = head.find(" - "); dash != std::string::npos && !contains(head, "- 无"))
        look.fill = styleColour(head.substr(dash + 3));
    else if (!contains(head, "无") && sample.variant != 2)
        look.fill = sample.colour;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        if (startsWith(part, "轮廓 - "))
            look.outline = styleColour(part.substr(std::string_view("轮廓 - ").size()));
        look.gradientOutline |= contains(part, "渐变轮廓");
        look.innerShadow |= contains(part, "内部阴影");
        look.shadow |= (contains(part, "阴影") && !contains(part, "内部阴影")) || contains(part, "投影");
        look.bevel |= contains(part, "棱台");
        look.plastic |= contains(part, "塑料");
        look.rough |= contains(part, "粗糙");
        look.warm |= contains(part, "暖色");
        look.reflection |= contains(part, "映像");
        look.glow |= contains(part, "发光");
    }
    if (!look.fill.isValid() && !look.outline.isValid())
        look.outline = sample.colour;
    if (!look.outline.isValid())
        look.outline = look.fill.darker(150);
    return look;
}

// What a style lays over the filled letter: an inner shadow darkening it inside its upper left edges, a
// plastic gloss over its upper half, the grain of a rough bevel along its lit edge.
void drawWordArtFinish(QPainter& painter, const QPainterPath& letter, const WordArtLook& look)
{
    if (!look.innerShadow && !look.plastic && !look.rough)
        return;
    const QRectF bounds = letter.boundingRect();
    painter.save();
    painter.setClipPath(letter);
    if (look.innerShadow) {
        painter.setPen(QPen(QColor(0, 0, 0, 120), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(letter.translated(1.5, 1.5));
    }
    if (look.plastic) {
        QLinearGradient gloss(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 220));
        gloss.setColorAt(1, QColor(255, 255, 255, 40));
        painter.fillRect(QRectF(bounds.left(), bounds.top(), bounds.width(), bounds.height() * 0.45), gloss);
    }
    if (look.rough)
        for (int k = 0; k < 24; ++k)
            painter.fillRect(QRectF(bounds.left() + bounds.width() * ((k * 7) % 24) / 24.0,
                                    bounds.top() + bounds.height() * ((k * 5) % 12) / 24.0, 1.5, 1.5),
                             QColor(90, 50, 0, 150));
    painter.restore();
}

void drawWordArt(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const WordArtLook look = wordArtLook(sample);
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(std::max(8, int(box.height() * (look.reflection ? 0.6 : 0.8))));
    font.setBold(true);
    QPainterPath letter;
    const QFontMetricsF metrics(font);
    const QString a = QStringLiteral("A");
    const qreal baseline = look.reflection ? box.center().y() + metrics.ascent() / 4 : box.center().y() + metrics.ascent() / 2.6;
    letter.addText(box.center().x() - metrics.horizontalAdvance(a) / 2, baseline, font, a);
    const QRectF bounds = letter.boundingRect();
    if (look.glow) {
        painter.setPen(QPen(lighter(look.fill.isValid() ? look.fill : look.outline, 55), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(letter);
    }
    if (look.shadow) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 110));
        painter.drawPath(letter.translated(2, 2));
    }
    QBrush fill = look.fill.isValid() ? QBrush(look.fill) : QBrush(Qt::NoBrush);
    if (look.fill.isValid() && (look.gradientFill || look.bevel)) {
        // A bevel lights the letter's upper edge; a warm bevel lights it in a warm tone.
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
        gradient.setColorAt(0, look.warm ? QColor(0xFF, 0xE6, 0xB4) : lighter(look.fill, look.bevel ? 70 : 50));
        gradient.setColorAt(look.bevel ? 0.45 : 1, look.gradientFill ? look.fill.darker(120) : look.fill);
        gradient.setColorAt(1, look.fill.darker(look.bevel ? 140 : 120));
        fill = gradient;
    }
    QPen outline(look.outline, look.fill.isValid() ? 1 : 1.5);
    if (look.gradientOutline) {
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
        gradient.setColorAt(0, samples::accent(1));
        gradient.setColorAt(1, lighter(samples::accent(1), 70));
        outline = QPen(QBrush(gradient), 2);
    }
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawPath(letter);
    drawWordArtFinish(painter, letter, look);
    if (look.reflection) {
        QTransform mirror;
        mirror.translate(0, 2 * bounds.bottom() + 1).scale(1, -1);
        painter.setOpacity(0.35);
        painter.drawPath(mirror.map(letter));
        painter.setOpacity(1);
    }
}

void drawTableStyle(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const TableStyleColours colours = tableStyleColours(sample);
    const QRectF table = box.adjusted(box.width() * 0.1, box.height() * 0.18, -box.width() * 0.1, -box.height() * 0.18);
    const int rows = 4, columns = 4;
    const qreal w = table.width() / columns, h = table.height() / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.fillRect(QRectF(table.left() + c * w, table.top() + r * h, w, h),
                             r == 0 ? colours.head : r % 2 ? colours.odd : colours.even);
    painter.setPen(QPen(colours.rule, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(table);
    for (int r = 1; r < rows; ++r)
        painter.drawLine(QPointF(table.left(), table.top() + r * h), QPointF(table.right(), table.top() + r * h));
}

// A line from one point to another with a small head at its end.
void drawArrowLine(QPainter& painter, const QPointF& from, const QPointF& to)
{
    painter.drawLine(from, to);
    const QPointF along = to - from;
    const qreal length = std::max(1.0, std::hypot(along.x(), along.y()));
    const QPointF unit = along / length, side(-unit.y(), unit.x());
    const qreal head = std::min(4.0, length / 2);
    painter.drawPolygon(QPolygonF({to, to - unit * head + side * head / 2, to - unit * head - side * head / 2}));
}

// The layouts of the hierarchy, cycle, relationship, process and list families the gallery shows side by
// side (variants 34 on): each as the program arranges its shapes, so no two cells of a family look alike.
// False for a variant that is none of them.
bool drawMoreSmartArtLayouts(QPainter& painter, const QRectF& area, const Sample& sample)
{
    const QColor fill = sample.colour, pale = lighter(sample.colour, 65), line = fill.darker(130);
    const qreal w = area.width(), h = area.height(), x = area.left(), y = area.top();
    const QPointF c = area.center();
    constexpr qreal pi = 3.14159265;
    const auto box = [&](const QRectF& r, const QColor& colour) {
        painter.setBrush(colour);
        painter.drawRoundedRect(r, 1.5, 1.5);
    };
    const auto circle = [&](const QPointF& at, qreal radius, const QColor& colour) {
        painter.setBrush(colour);
        painter.drawEllipse(at, radius, radius);
    };
    const auto round = [&](int k, int count, qreal radius, qreal start = -1.57079633) {
        const qreal angle = start + k * 2 * pi / count;
        return QPointF(c.x() + std::cos(angle) * radius, c.y() + std::sin(angle) * radius);
    };
    switch (sample.variant) {
    case 34:  // blocks in two rows of three
        for (int k = 0; k < 6; ++k)
            box(QRectF(x + k % 3 * w / 3 + 1, y + k / 3 * h / 2 + 1, w / 3 - 3, h / 2 - 3), fill);
        break;
    case 35:  // a tree joined by elbows, an assistant hanging off the stem
        box(QRectF(c.x() - w / 8, y, w / 4, h / 4), fill);
        painter.drawLine(QPointF(c.x(), y + h / 4), QPointF(c.x(), y + h * 0.62));
        painter.drawLine(QPointF(c.x(), y + h * 0.45), QPointF(c.x() + w / 6, y + h * 0.45));
        box(QRectF(c.x() + w / 6, y + h * 0.35, w / 5, h / 5), pale);
        painter.drawLine(QPointF(x + w / 6, y + h * 0.62), QPointF(x + w * 5 / 6, y + h * 0.62));
        for (int k = 0; k < 3; ++k) {
            painter.drawLine(QPointF(x + w / 6 + k * w / 3, y + h * 0.62), QPointF(x + w / 6 + k * w / 3, y + h * 0.75));
            box(QRectF(x + k * w / 3 + 2, y + h * 0.75, w / 3 - 4, h / 4), fill);
        }
        break;
    case 36:  // a tree running left to right, fanning out
        box(QRectF(x, c.y() - h / 8, w / 5, h / 4), fill);
        for (int k = 0; k < 2; ++k) {
            const QRectF mid(x + w * 0.4, y + k * h / 2 + h / 8, w / 5, h / 4);
            painter.drawLine(QPointF(x + w / 5, c.y()), QPointF(mid.left(), mid.center().y()));
            box(mid, fill);
            for (int j = 0; j < 2; ++j) {
                const QRectF leaf(x + w * 0.8, y + (2 * k + j) * h / 4 + 1, w / 5, h / 4 - 2);
                painter.drawLine(QPointF(mid.right(), mid.center().y()), QPointF(leaf.left(), leaf.center().y()));
                box(leaf, pale);
            }
        }
        break;
    case 37:  // an organisation chart lying on its side: elbows from the head to three below it
        box(QRectF(x, c.y() - h / 6, w / 4, h / 3), fill);
        painter.drawLine(QPointF(x + w / 4, c.y()), QPointF(x + w * 0.45, c.y()));
        painter.drawLine(QPointF(x + w * 0.45, y + h / 6), QPointF(x + w * 0.45, y + h * 5 / 6));
        for (int k = 0; k < 3; ++k) {
            painter.drawLine(QPointF(x + w * 0.45, y + h / 6 + k * h / 3), QPointF(x + w * 0.6, y + h / 6 + k * h / 3));
            box(QRectF(x + w * 0.6, y + k * h / 3 + 1, w * 0.4, h / 3 - 3), fill);
        }
        break;
    case 38:  // a tree over the pale bands that name its levels
        for (int k = 0; k < 2; ++k)
            painter.fillRect(QRectF(x, y + k * h / 2, w, h / 2 - 1), lighter(fill, 80));
        box(QRectF(x, y + h / 8, w / 5, h / 4), fill);
        box(QRectF(x, y + h / 2 + h / 8, w / 5, h / 4), fill);
        box(QRectF(x + w * 0.55, y + h / 8, w / 4, h / 4), fill);
        for (int k = 0; k < 2; ++k) {
            painter.drawLine(QPointF(x + w * 0.67, y + h * 3 / 8), QPointF(x + w * 0.4 + k * w * 0.38, y + h * 5 / 8));
            box(QRectF(x + w * 0.28 + k * w * 0.38, y + h * 5 / 8, w / 4, h / 4), pale);
        }
        break;
    case 39:  // two headings, each over its column of boxes
        for (int k = 0; k < 2; ++k) {
            box(QRectF(x + k * w / 2 + 1, y, w / 2 - 3, h / 4), fill);
            for (int j = 0; j < 2; ++j)
                box(QRectF(x + k * w / 2 + w / 8, y + h / 3 + j * h / 3, w / 2 - w / 8 - 3, h / 4), pale);
        }
        break;
    case 40:  // a tree of round pictures
        circle(QPointF(c.x(), y + h / 5), h / 5, pale);
        for (int k = 0; k < 3; ++k) {
            const QPointF child(x + w / 6 + k * w / 3, y + h * 0.78);
            painter.drawLine(QPointF(c.x(), y + h * 0.4), child - QPointF(0, h / 5));
            circle(child, h / 5, pale);
        }
        break;
    case 41:  // tall bars splitting into more, shorter ones to their right
        for (int level = 0; level < 3; ++level) {
            const int count = 1 << level;
            for (int k = 0; k < count; ++k)
                box(QRectF(x + level * w / 3 + 1, y + k * h / count + 1, w / 3 - 4, h / count - 2), level ? pale : fill);
        }
        break;
    case 42:  // a tree with its levels' names in a column on the left
        for (int k = 0; k < 2; ++k)
            box(QRectF(x, y + k * h * 0.6 + h / 10, w / 4, h / 4), pale);
        painter.drawLine(QPointF(x + w * 0.28, y + h / 2), QPointF(x + w, y + h / 2));
        box(QRectF(x + w * 0.55, y + h / 10, w / 4, h / 4), fill);
        for (int k = 0; k < 2; ++k) {
            painter.drawLine(QPointF(x + w * 0.67, y + h * 0.35), QPointF(x + w * 0.46 + k * w * 0.38, y + h * 0.7));
            box(QRectF(x + w * 0.34 + k * w * 0.38, y + h * 0.7, w / 4, h / 4), fill);
        }
        break;
    case 43:  // a centre circle touching a ring of circles round it
        for (int k = 0; k < 5; ++k)
            circle(round(k, 5, h / 2.6), h / 6, pale);
        circle(c, h / 4.2, fill);
        break;
    case 44:  // three boxes in a triangle, arrows both ways between them
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j)
                if (j != k)
                    drawArrowLine(painter, round(k, 3, h / 2.4) + (round(j, 3, h / 2.4) - round(k, 3, h / 2.4)) * 0.3,
                                  round(j, 3, h / 2.4) + (round(k, 3, h / 2.4) - round(j, 3, h / 2.4)) * 0.3);
        for (int k = 0; k < 3; ++k) {
            const QPointF at = round(k, 3, h / 2.4);
            box(QRectF(at.x() - h / 6, at.y() - h / 9, h / 3, h / 4.5), fill);
        }
        break;
    case 45:  // boxes on a plain ring, no arrows
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, h / 2.4, h / 2.4);
        for (int k = 0; k < 5; ++k) {
            const QPointF at = round(k, 5, h / 2.4);
            box(QRectF(at.x() - h / 10, at.y() - h / 10, h / 5, h / 5), fill);
        }
        break;
    case 46:  // boxes standing on a broad ring
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(pale, std::max(2.0, h / 8)));
        painter.drawEllipse(c, h / 2.8, h / 2.8);
        painter.setPen(QPen(line, 1));
        for (int k = 0; k < 4; ++k) {
            const QPointF at = round(k, 4, h / 2.8);
            box(QRectF(at.x() - h / 6, at.y() - h / 10, h / 3, h / 5), fill);
        }
        break;
    case 47:  // a ring cut into three wedges, drawn apart
        for (int k = 0; k < 3; ++k) {
            const QPointF shift(std::cos((k * 120 + 60) * pi / 180) * h / 14, -std::sin((k * 120 + 60) * pi / 180) * h / 14);
            painter.setBrush(k ? pale : fill);
            painter.drawPie(QRectF(c.x() - h / 2.3, c.y() - h / 2.3, h / 1.15, h / 1.15).translated(shift), k * 120 * 16, 120 * 16);
        }
        break;
    case 48:  // a whole pie, parted by white lines
        painter.setPen(QPen(Qt::white, 1));
        for (int k = 0; k < 3; ++k) {
            painter.setBrush(k ? fill.lighter(100 + 15 * k) : fill);
            painter.drawPie(QRectF(c.x() - h / 2.1, c.y() - h / 2.1, h / 1.05, h / 1.05), (90 + k * 120) * 16, 120 * 16);
        }
        painter.setPen(QPen(line, 1));
        break;
    case 49:  // three gears meshed together
        for (int k = 0; k < 3; ++k) {
            const QPointF at(x + w * (0.3 + 0.4 * (k % 2)), y + h * (k == 2 ? 0.78 : 0.32));
            const qreal radius = h / (k == 0 ? 3.2 : 4.2);
            QPolygonF gear;
            for (int tooth = 0; tooth < 16; ++tooth) {
                const qreal angle = tooth * pi / 8, r = tooth % 2 ? radius * 0.78 : radius;
                gear << at + QPointF(std::cos(angle) * r, std::sin(angle) * r);
            }
            painter.setBrush(k ? pale : fill);
            painter.drawPolygon(gear);
        }
        break;
    case 50:  // a centre with circles round it, a gap between each
        for (int k = 0; k < 4; ++k)
            circle(round(k, 4, h / 2.5, -pi / 4), h / 7, pale);
        circle(c, h / 5, fill);
        break;
    case 51:  // circles on an arc, arrows converging on a box under them
        for (int k = 0; k < 3; ++k) {
            const QPointF at(x + w / 6 + k * w / 3, y + (k == 1 ? h / 7 : h / 4));
            drawArrowLine(painter, at + QPointF(0, h / 7), QPointF(c.x() + (k - 1) * w / 8, y + h * 0.68));
            circle(at, h / 7, pale);
        }
        box(QRectF(c.x() - w / 4, y + h * 0.7, w / 2, h * 0.3), fill);
        break;
    case 52:  // circles overlapping in a row
        painter.setBrush(QColor(fill.red(), fill.green(), fill.blue(), 140));
        for (int k = 0; k < 4; ++k)
            painter.drawEllipse(QPointF(x + w / 8 + k * w / 4, c.y()), w / 6, w / 6);
        break;
    case 53:  // circles one inside another, standing on one bottom
        for (int k = 3; k >= 1; --k) {
            painter.setBrush(k % 2 ? pale : fill);
            painter.drawEllipse(QRectF(c.x() - h * k / 6.5, y + h - h * k / 3.25, h * k / 3.25, h * k / 3.25));
        }
        break;
    case 54:  // arrows climbing a step each to the right
        for (int k = 0; k < 3; ++k) {
            const qreal left = x + k * w / 3, top = y + (2 - k) * h / 4, tall = h / 4 + k * h / 4;
            painter.setBrush(k ? pale : fill);
            painter.drawPolygon(QPolygonF({QPointF(left, top + tall / 3), QPointF(left + w / 3 - 2, top + tall / 3),
                                           QPointF(left + w / 3 - 2, top), QPointF(left + w / 3 + 4, top + tall / 2),
                                           QPointF(left + w / 3 - 2, top + tall), QPointF(left + w / 3 - 2, top + tall * 2 / 3),
                                           QPointF(left, top + tall * 2 / 3)}));
        }
        break;
    case 55:  // two rows of boxes, both read left to right, a bend carrying the first row's end to the second's start
        for (int k = 0; k < 6; ++k)
            box(QRectF(x + k % 3 * w / 3 + 1, y + k / 3 * (h / 2 + 2), w / 3 - 7, h / 2 - 4), fill);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({QPointF(x + w - 5, y + h / 4), QPointF(x + w - 2, y + h / 4), QPointF(x + w - 2, y + h / 2),
                                        QPointF(x + 2, y + h / 2), QPointF(x + 2, y + h * 0.55)}));
        break;
    case 56:  // broad arrows side by side, all pointing on
        for (int k = 0; k < 3; ++k) {
            const qreal left = x + k * w / 3, tip = w / 3 - 2;
            painter.setBrush(k % 2 ? pale : fill);
            painter.drawPolygon(QPolygonF({QPointF(left, y + h * 0.3), QPointF(left + tip * 0.6, y + h * 0.3),
                                           QPointF(left + tip * 0.6, y + h * 0.1), QPointF(left + tip, y + h / 2),
                                           QPointF(left + tip * 0.6, y + h * 0.9), QPointF(left + tip * 0.6, y + h * 0.7),
                                           QPointF(left, y + h * 0.7)}));
        }
        break;
    case 57: {  // a rising arrow with the steps marked on it
        QPainterPath rise(QPointF(x, y + h));
        rise.quadTo(QPointF(x + w * 0.6, y + h), QPointF(x + w * 0.9, y + h * 0.1));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(pale, std::max(2.0, h / 7), Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(rise);
        painter.setPen(QPen(line, 1));
        painter.setBrush(fill);
        painter.drawPolygon(QPolygonF({QPointF(x + w, y), QPointF(x + w * 0.78, y + h * 0.1), QPointF(x + w * 0.97, y + h * 0.28)}));
        for (int k = 1; k <= 3; ++k)
            circle(rise.pointAtPercent(k * 0.24), h / 12, fill);
        break;
    }
    case 58:  // two frames, each holding a column of boxes under its name
        for (int k = 0; k < 2; ++k) {
            const QRectF frame(x + k * w / 2 + 1, y, w / 2 - 3, h);
            painter.setBrush(lighter(fill, 80));
            painter.drawRect(frame);
            box(QRectF(frame.left(), frame.top(), frame.width(), h / 4), fill);
            for (int j = 0; j < 2; ++j)
                box(QRectF(frame.left() + 3, frame.top() + h / 3 + j * h / 3, frame.width() - 6, h / 4), pale);
        }
        break;
    case 59:  // a wide box over three side by side, a bar under them
        box(QRectF(x, y, w, h / 3), fill);
        for (int k = 0; k < 3; ++k)
            box(QRectF(x + k * w / 3 + 1, y + h * 0.4, w / 3 - 3, h * 0.4), pale);
        painter.fillRect(QRectF(x, y + h * 0.88, w, h * 0.1), fill.darker(120));
        break;
    case 60:  // rings of a target in the corner, a bar running out from each
        for (int k = 3; k >= 1; --k) {
            painter.setBrush(k % 2 ? fill : pale);
            painter.drawPie(QRectF(x - h * k / 3, y + h - h * k / 3, h * k * 2 / 3, h * k * 2 / 3), 0, 90 * 16);
        }
        for (int k = 0; k < 3; ++k)
            box(QRectF(x + h * 0.55 + k * w / 10, y + k * h / 3, w - h * 0.55 - k * w / 10, h / 5), pale);
        break;
    case 61:  // three tall boxes in a row, each with its lines in it
        for (int k = 0; k < 3; ++k) {
            box(QRectF(x + k * w / 3 + 1, y, w / 3 - 3, h), pale);
            for (int j = 0; j < 3; ++j)
                painter.fillRect(QRectF(x + k * w / 3 + 4, y + h / 5 + j * h / 4, w / 3 - 9, std::max(1.0, h / 16)), fill);
        }
        break;
    case 62:  // pictures in a row, a dark tab over each one's lower left corner
        for (int k = 0; k < 3; ++k) {
            box(QRectF(x + k * w / 3 + 2, y, w / 3 - 4, h * 0.7), pale);
            box(QRectF(x + k * w / 3, y + h * 0.55, w / 5, h * 0.4), fill);
        }
        break;
    case 63:  // two columns of stacked tabs, each column under its circle
        for (int k = 0; k < 2; ++k) {
            for (int j = 2; j >= 0; --j)
                box(QRectF(x + k * w / 2 + w / 12, y + h * 0.3 + j * h / 5, w / 2 - w / 6, h / 4), pale);
            circle(QPointF(x + k * w / 2 + w / 4, y + h / 5), h / 5, fill);
        }
        break;
    case 64: {  // circles on a ring, a curved arrow on the ring from each to the next
        const qreal ring = h / 2.5, radius = h / 7.5;
        const qreal gap = std::asin(std::min(1.0, (radius + 1.5) / ring)) * 180 / pi;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(pale.darker(115), std::max(1.0, h / 28)));
        for (int k = 0; k < 5; ++k) {
            const qreal from = -90 + k * 72 + gap, span = 72 - 2 * gap;
            painter.drawArc(QRectF(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring), int(-from * 16), int(-span * 16));
        }
        painter.setPen(QPen(line, 1));
        for (int k = 0; k < 5; ++k) {
            const qreal end = (-90 + (k + 1) * 72 - gap) * pi / 180;
            const QPointF tip(c.x() + std::cos(end) * ring, c.y() + std::sin(end) * ring);
            const QPointF back(c.x() + std::cos(end - 0.25) * ring, c.y() + std::sin(end - 0.25) * ring);
            painter.setBrush(pale.darker(115));
            drawArrowLine(painter, back, tip);
        }
        for (int k = 0; k < 5; ++k)
            circle(round(k, 5, ring), radius, fill);
        break;
    }
    default:
        return false;
    }
    return true;
}

// The layouts a family has more than one of, each as it arranges its shapes; the plain list of bars for the
// rest.
void drawSmartArtLayout(QPainter& painter, const QRectF& area, const Sample& sample)
{
    const QColor fill = sample.colour, pale = lighter(sample.colour, 65);
    const qreal w = area.width(), h = area.height(), x = area.left(), y = area.top();
    const auto bar = [&](const QRectF& r, const QColor& colour) {
        painter.setBrush(colour);
        painter.drawRoundedRect(r, 2, 2);
    };
    const auto lines = [&](qreal left, qreal top, qreal width, int count, qreal step) {
        for (int k = 0; k < count; ++k)
            painter.fillRect(QRectF(left, top + k * step, width, std::max(1.0, step / 3)), fill.darker(120));
    };
    switch (sample.variant) {
    case 11:  // bars, each with its bullet lines under it
        for (int k = 0; k < 2; ++k) {
            bar(QRectF(x, y + k * h / 2, w, h / 5), fill);
            lines(x + w * 0.1, y + k * h / 2 + h / 4, w * 0.7, 2, h / 10);
        }
        break;
    case 12:  // columns, each a header over its lines
        for (int k = 0; k < 3; ++k) {
            bar(QRectF(x + k * w / 3 + 1, y, w / 3 - 3, h / 4), fill);
            bar(QRectF(x + k * w / 3 + 1, y + h / 4 + 1, w / 3 - 3, h * 0.7), pale);
        }
        break;
    case 13:  // frames with a name box across each one's top left
        for (int k = 0; k < 3; ++k) {
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(x + w * 0.08, y + k * h / 3 + h / 12, w * 0.92, h / 3 - h / 8));
            bar(QRectF(x, y + k * h / 3, w * 0.45, h / 7), fill);
        }
        break;
    case 14:  // squares, each with its lines beside it
        for (int k = 0; k < 3; ++k) {
            bar(QRectF(x, y + k * h / 3 + 1, h / 3 - 3, h / 3 - 3), fill);
            lines(x + h / 3 + 2, y + k * h / 3 + h / 10, w - h / 3 - 2, 2, h / 9);
        }
        break;
    case 15:  // trapezoids side by side
        for (int k = 0; k < 3; ++k) {
            const qreal left = x + k * w / 3;
            painter.setBrush(fill);
            painter.drawPolygon(QPolygonF({QPointF(left + 1, y + h), QPointF(left + w / 3 - 2, y + h),
                                           QPointF(left + w / 3 - w / 12, y), QPointF(left + w / 12, y)}));
        }
        break;
    case 16:  // headings over their lines, parted by rules
        for (int k = 0; k < 3; ++k) {
            painter.fillRect(QRectF(x, y + k * h / 3, w, 1.5), fill);
            painter.fillRect(QRectF(x, y + k * h / 3 + 3, w * 0.3, h / 10), fill);
            lines(x + w * 0.38, y + k * h / 3 + 4, w * 0.6, 2, h / 10);
        }
        break;
    case 17:  // bars, each starting at a circle
        for (int k = 0; k < 3; ++k) {
            bar(QRectF(x + h / 6, y + k * h / 3 + h / 18, w - h / 6, h / 3 - h / 6), pale);
            painter.setBrush(fill);
            painter.drawEllipse(QRectF(x, y + k * h / 3, h / 3 - 2, h / 3 - 2));
        }
        break;
    case 18:  // blocks, each a dark block with a pale one beside it
        for (int k = 0; k < 3; ++k) {
            bar(QRectF(x, y + k * h / 3, w * 0.3, h / 3 - 3), fill);
            bar(QRectF(x + w * 0.32, y + k * h / 3, w * 0.68, h / 3 - 3), pale);
        }
        break;
    case 19:  // boxes up and down in turn, joined along the way
        for (int k = 0; k < 3; ++k)
            bar(QRectF(x + k * w / 3, y + (k % 2 ? h / 2 : 0), w / 4, h / 2 - 2), fill);
        painter.drawLine(QPointF(x + w / 8, y + h / 2), QPointF(x + w * 0.9, y + h / 2));
        break;
    case 20:  // boxes standing on one wide arrow
        painter.setBrush(pale);
        painter.drawPolygon(QPolygonF({QPointF(x, y + h * 0.3), QPointF(x + w * 0.8, y + h * 0.3), QPointF(x + w * 0.8, y + h * 0.1),
                                       QPointF(x + w, y + h / 2), QPointF(x + w * 0.8, y + h * 0.9), QPointF(x + w * 0.8, y + h * 0.7),
                                       QPointF(x, y + h * 0.7)}));
        for (int k = 0; k < 3; ++k)
            bar(QRectF(x + w * 0.05 + k * w * 0.28, y + h * 0.35, w * 0.22, h * 0.3), fill);
        break;
    case 21:  // chevrons down the left, each with a bar beside it
        for (int k = 0; k < 3; ++k) {
            const qreal top = y + k * h / 3;
            painter.setBrush(fill);
            painter.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x + w * 0.12, top + h / 12), QPointF(x + w * 0.24, top),
                                           QPointF(x + w * 0.24, top + h / 3 - 3), QPointF(x + w * 0.12, top + h / 3 + h / 12 - 3),
                                           QPointF(x, top + h / 3 - 3)}));
            bar(QRectF(x + w * 0.28, top, w * 0.72, h / 3 - 4), pale);
        }
        break;
    case 22:  // boxes in two rows, the second running back
        for (int k = 0; k < 6; ++k)
            bar(QRectF(x + (k < 3 ? k : 5 - k) * w / 3 + 1, y + (k < 3 ? 0 : h / 2 + 2), w / 3 - 6, h / 2 - 4), fill);
        painter.drawLine(QPointF(x + w - 4, y + h / 4), QPointF(x + w - 4, y + h * 0.75));
        break;
    case 23:  // boxes joined by arrows, each with smaller boxes under it
        for (int k = 0; k < 3; ++k) {
            bar(QRectF(x + k * w / 3, y, w / 4, h / 3), fill);
            bar(QRectF(x + k * w / 3 + w / 24, y + h / 2, w / 6, h / 4), pale);
        }
        break;
    case 24:  // arrows bending round a ring
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(fill, std::max(1.5, h / 12)));
        for (int k = 0; k < 3; ++k)
            painter.drawArc(QRectF(area.center().x() - h / 2.5, area.center().y() - h / 2.5, h / 1.25, h / 1.25), (k * 120 + 10) * 16, 90 * 16);
        break;
    case 25:  // rounded blocks round a ring
        for (int k = 0; k < 5; ++k) {
            const qreal angle = k * 2 * 3.14159265 / 5 - 3.14159265 / 2;
            const QPointF at(area.center().x() + std::cos(angle) * h / 2.6, area.center().y() + std::sin(angle) * h / 2.6);
            bar(QRectF(at.x() - h / 8, at.y() - h / 10, h / 4, h / 5), fill);
        }
        break;
    case 26:  // a centre with spokes out to its ring
        for (int k = 0; k < 4; ++k) {
            const qreal angle = k * 3.14159265 / 2 - 3.14159265 / 4;
            const QPointF at(area.center().x() + std::cos(angle) * h / 2.4, area.center().y() + std::sin(angle) * h / 2.4);
            painter.drawLine(area.center(), at);
            painter.setBrush(pale);
            painter.drawEllipse(at, h / 8, h / 8);
        }
        painter.setBrush(fill);
        painter.drawEllipse(area.center(), h / 6, h / 6);
        break;
    case 27:  // four quarters round a circle
        for (int k = 0; k < 4; ++k)
            bar(QRectF(area.center().x() + (k % 2 ? 1 : -h / 2), area.center().y() + (k / 2 ? 1 : -h / 2), h / 2 - 1, h / 2 - 1), pale);
        painter.setBrush(fill);
        painter.drawEllipse(area.center(), h / 5, h / 5);
        break;
    case 28:  // rows of blocks, each row under the one it belongs to
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k <= row; ++k)
                bar(QRectF(x + k * w / (row + 1) + 1, y + row * h / 3, w / (row + 1) - 2, h / 3 - 3), row ? pale : fill);
        break;
    case 29:  // a target: rings round a centre
        for (int k = 3; k >= 1; --k) {
            painter.setBrush(k % 2 ? fill : pale);
            painter.drawEllipse(area.center(), h * k / 6.5, h * k / 6.5);
        }
        break;
    case 30:  // a beam on a triangle, a block on each end
        painter.setBrush(fill);
        painter.drawPolygon(QPolygonF({QPointF(area.center().x(), y + h * 0.55), QPointF(area.center().x() + h / 5, y + h),
                                       QPointF(area.center().x() - h / 5, y + h)}));
        painter.drawRect(QRectF(x, y + h * 0.45, w, h / 12));
        bar(QRectF(x, y + h * 0.1, w / 4, h * 0.33), pale);
        bar(QRectF(x + w * 0.75, y + h * 0.02, w / 4, h * 0.41), pale);
        break;
    case 31:  // a circle in the middle, circles round it overlapping it
        painter.setBrush(QColor(fill.red(), fill.green(), fill.blue(), 150));
        for (int k = 0; k < 4; ++k) {
            const qreal angle = k * 3.14159265 / 2;
            painter.drawEllipse(area.center() + QPointF(std::cos(angle) * h / 3.2, std::sin(angle) * h / 3.2), h / 5, h / 5);
        }
        painter.drawEllipse(area.center(), h / 4, h / 4);
        break;
    case 32:  // two arrows pointing at each other over a beam
        painter.setBrush(fill);
        painter.drawPolygon(QPolygonF({QPointF(x, y + h * 0.3), QPointF(x + w * 0.35, y + h * 0.3), QPointF(x + w * 0.45, y + h * 0.42),
                                       QPointF(x + w * 0.35, y + h * 0.54), QPointF(x, y + h * 0.54)}));
        painter.drawPolygon(QPolygonF({QPointF(x + w, y + h * 0.46), QPointF(x + w * 0.65, y + h * 0.46), QPointF(x + w * 0.55, y + h * 0.58),
                                       QPointF(x + w * 0.65, y + h * 0.7), QPointF(x + w, y + h * 0.7)}));
        painter.drawRect(QRectF(x + w * 0.1, y + h * 0.85, w * 0.8, h / 12));
        break;
    case 33:  // bars, each with a round picture at its left
        for (int k = 0; k < 3; ++k) {
            bar(QRectF(x + h / 6, y + k * h / 3 + h / 18, w - h / 6, h / 3 - h / 6), fill);
            painter.setBrush(pale);
            painter.drawEllipse(QRectF(x, y + k * h / 3, h / 3 - 2, h / 3 - 2));
        }
        break;
    default:
        if (!drawMoreSmartArtLayouts(painter, area, sample))  // a list of bars
            for (int k = 0; k < 3; ++k)
                painter.drawRoundedRect(QRectF(area.left(), area.top() + k * h / 3 + 1, w, h / 3 - 3), 2, 2);
        break;
    }
}

void drawSmartArt(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QColor fill = sample.colour;
    painter.setPen(QPen(fill.darker(130), 1));
    painter.setBrush(fill);
    const QRectF area = box.adjusted(box.width() * 0.1, box.height() * 0.15, -box.width() * 0.1, -box.height() * 0.15);
    const qreal w = area.width(), h = area.height();
    switch (sample.variant) {
    case 1:  // boxes joined by arrows, left to right
        for (int k = 0; k < 3; ++k) {
            painter.drawRoundedRect(QRectF(area.left() + k * w / 3, area.center().y() - h / 6, w / 4.5, h / 3), 2, 2);
            if (k < 2)
                painter.drawLine(QPointF(area.left() + k * w / 3 + w / 4.5, area.center().y()),
                                 QPointF(area.left() + (k + 1) * w / 3, area.center().y()));
        }
        break;
    case 2:  // a ring of boxes
        for (int k = 0; k < 5; ++k) {
            const qreal angle = k * 2 * 3.14159265 / 5 - 3.14159265 / 2;
            const QPointF at(area.center().x() + std::cos(angle) * w / 3, area.center().y() + std::sin(angle) * h / 3);
            painter.drawEllipse(at, std::min(w, h) / 9, std::min(w, h) / 9);
        }
        break;
    case 3:  // a tree
        painter.drawRect(QRectF(area.center().x() - w / 8, area.top(), w / 4, h / 4));
        for (int k = 0; k < 3; ++k) {
            const QRectF child(area.left() + k * w / 3 + w / 24, area.bottom() - h / 4, w / 4, h / 4);
            painter.drawRect(child);
            painter.drawLine(QPointF(area.center().x(), area.top() + h / 4), QPointF(child.center().x(), child.top()));
        }
        break;
    case 4:  // overlapping circles
        painter.setBrush(QColor(fill.red(), fill.green(), fill.blue(), 150));
        for (int k = 0; k < 3; ++k)
            painter.drawEllipse(QPointF(area.center().x() + (k - 1) * w / 5, area.center().y() + (k == 1 ? -h / 8 : h / 10)),
                                std::min(w, h) / 3.2, std::min(w, h) / 3.2);
        break;
    case 5:  // a two-by-two matrix
        for (int k = 0; k < 4; ++k)
            painter.drawRect(QRectF(area.left() + (k % 2) * w / 2 + 1, area.top() + (k / 2) * h / 2 + 1, w / 2 - 2, h / 2 - 2));
        break;
    case 6: {  // a pyramid
        QPolygonF pyramid;
        pyramid << QPointF(area.center().x(), area.top()) << area.bottomRight() << area.bottomLeft();
        painter.drawPolygon(pyramid);
        painter.setPen(QPen(Qt::white, 1));
        for (int k = 1; k < 3; ++k)
            painter.drawLine(QPointF(area.left() + w * k / 6, area.top() + h * k / 3),
                             QPointF(area.right() - w * k / 6, area.top() + h * k / 3));
        break;
    }
    case 7:  // a funnel over a row of boxes
        painter.drawPolygon(QPolygonF({area.topLeft(), area.topRight(), QPointF(area.center().x() + w / 10, area.top() + h * 0.6),
                                       QPointF(area.center().x() - w / 10, area.top() + h * 0.6)}));
        painter.drawRect(QRectF(area.center().x() - w / 6, area.bottom() - h / 4, w / 3, h / 4));
        break;
    case 8:  // a cluster of hexagons
        for (int k = 0; k < 3; ++k) {
            const QPointF c(area.left() + w * (0.25 + 0.25 * k), area.center().y() + (k == 1 ? -h / 6 : h / 6));
            const qreal r = std::min(w, h) / 4.5;
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner)
                hexagon << c + QPointF(r * std::cos(corner * 3.14159265 / 3), r * std::sin(corner * 3.14159265 / 3));
            painter.drawPolygon(hexagon);
        }
        break;
    case 9:  // pictures, each with its caption bar
        for (int k = 0; k < 3; ++k) {
            const QRectF frame(area.left() + k * w / 3 + 1, area.top(), w / 3 - 3, h * 0.62);
            painter.setBrush(samples::lighter(fill, 70));
            painter.drawRect(frame);
            painter.setBrush(fill);
            painter.drawRect(QRectF(frame.left(), frame.bottom() + 2, frame.width(), h * 0.3));
        }
        break;
    case 10:  // chevrons in a row
        for (int k = 0; k < 3; ++k) {
            const qreal left = area.left() + k * w / 3, tip = w / 10;
            painter.drawPolygon(QPolygonF({QPointF(left, area.top() + h / 4), QPointF(left + w / 3 - tip, area.top() + h / 4),
                                           QPointF(left + w / 3, area.center().y()), QPointF(left + w / 3 - tip, area.bottom() - h / 4),
                                           QPointF(left, area.bottom() - h / 4), QPointF(left + tip, area.center().y())}));
        }
        break;
    default:
        drawSmartArtLayout(painter, area, sample);
        break;
    }
}

// A transition: the slide going (light) and the slide coming in (the accent), as the way it comes in shows
// them, with an arrow for a direction.
void drawTransition(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF slide = box.adjusted(box.width() * 0.1, box.height() * 0.2, -box.width() * 0.1, -box.height() * 0.2);
    const QColor going(0xDBE5F1), coming(0x4F81BD);
    const int way = sample.variant / 16, direction = sample.variant % 8;
    const bool throughBlack = sample.variant % 16 >= 8;
    const qreal w = slide.width(), h = slide.height();
    painter.fillRect(slide, throughBlack ? QColor(Qt::black) : going);
    switch (way) {
    case 0: break;
    case 1: {
        QLinearGradient fade(slide.topLeft(), slide.topRight());
        fade.setColorAt(0, coming);
        fade.setColorAt(1, going);
        painter.fillRect(slide, fade);
        break;
    }
    case 2: painter.fillRect(throughBlack ? slide.adjusted(w / 2, 0, 0, 0) : slide, coming); break;
    case 3:
        for (int k = 0; k < 40; ++k)
            painter.fillRect(QRectF(slide.left() + (k * 37 % 17) * w / 17, slide.top() + (k * 23 % 11) * h / 11, w / 17, h / 11), coming);
        break;
    case 5:
        for (int k = 0; k < 4; ++k)
            painter.fillRect(QRectF(slide.left(), slide.top() + k * h / 4, w, h / 8), coming);
        break;
    case 6: painter.fillRect(slide.adjusted(w / 4, h / 4, -w / 4, -h / 4), coming); break;
    case 7:
        for (int k = 0; k < 4; ++k)
            painter.fillRect(QRectF(k % 2 ? slide.left() + w / 3 : slide.left(), slide.top() + k * h / 4, w * 2 / 3, h / 4), coming);
        break;
    case 8:
        for (int k = 0; k < 16; ++k)
            if ((k + k / 4) % 2)
                painter.fillRect(QRectF(slide.left() + (k % 4) * w / 4, slide.top() + (k / 4) * h / 4, w / 4, h / 4), coming);
        break;
    case 9: painter.fillRect(slide.adjusted(0, h / 3, 0, -h / 3), coming); break;
    case 13:
        painter.save();
        painter.translate(slide.center());
        painter.rotate(-25);
        painter.fillRect(QRectF(-w / 4, -h / 4, w / 2, h / 2), coming);
        painter.restore();
        break;
    case 14:
        painter.setPen(Qt::NoPen);
        painter.setBrush(coming);
        painter.drawPie(slide, 90 * 16, 120 * 16);
        break;
    case 15:
        painter.setPen(Qt::NoPen);
        painter.setBrush(coming);
        painter.drawEllipse(slide.center(), w / 4, h / 3);
        break;
    case 16:
        for (int k = 0; k < 9; ++k)
            if (direction == kVerticalLines)
                painter.fillRect(QRectF(slide.left() + (k * 5 % 9) * w / 9, slide.top(), 1.5, h * (0.3 + 0.07 * k)), coming);
            else
                painter.fillRect(QRectF(slide.left(), slide.top() + (k * 5 % 9) * h / 9, w * (0.3 + 0.07 * k), 1.5), coming);
        break;
    case 17:
        painter.setPen(QPen(coming, 2));
        painter.setFont([] { QFont f(QStringLiteral("DejaVu Sans")); f.setPixelSize(12); f.setBold(true); return f; }());
        painter.drawText(slide, Qt::AlignCenter, QStringLiteral("?"));
        break;
    default: {  // wipe, push, cover, uncover: the coming slide over half of the going one, from where it comes
        QRectF half = slide.adjusted(w / 2, 0, 0, 0);
        QPointF along(-1, 0);  // from the coming half into the going one
        if (direction == 1)
            half = slide.adjusted(0, 0, 0, -h / 2), along = QPointF(0, 1);
        else if (direction == 2)
            half = slide.adjusted(0, h / 2, 0, 0), along = QPointF(0, -1);
        else if (direction == 3)
            half = slide.adjusted(0, 0, -w / 2, 0), along = QPointF(1, 0);
        painter.fillRect(half, coming);
        const QPointF edgeFrom = along.x() ? QPointF(along.x() > 0 ? half.right() : half.left(), half.top())
                                           : QPointF(half.left(), along.y() > 0 ? half.bottom() : half.top());
        const QPointF edgeTo = along.x() ? QPointF(edgeFrom.x(), half.bottom()) : QPointF(half.right(), edgeFrom.y());
        if (way == 4) {  // a wipe's soft edge
            QLinearGradient soft(edgeFrom, edgeFrom + along * (std::min(w, h) / 4));
            soft.setColorAt(0, coming);
            soft.setColorAt(1, going);
            painter.fillRect(QRectF(edgeFrom, edgeTo + along * (std::min(w, h) / 4)).normalized(), soft);
        } else if (way == 10) {  // a push: both slides move, a gap between them
            painter.setPen(QPen(Qt::white, 2));
            painter.drawLine(edgeFrom, edgeTo);
            painter.setPen(QPen(QColor(0x1F497D), 1));
            painter.drawLine(edgeFrom + along * 2, edgeTo + along * 2);
        } else {  // a cover or an uncover: one slide over the other, its shadow on it
            painter.setPen(QPen(QColor(0, 0, 0, 110), 3));
            painter.drawLine(edgeFrom + along * 1.5, edgeTo + along * 1.5);
        }
        break;
    }
    }
    painter.setPen(QPen(QColor(0x1F497D), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(slide);
    if (direction == 0 || way == 17)
        return;
    const QPointF c = slide.center();
    const qreal r = std::min(w, h) / 3;
    const QPointF tip = direction == 1   ? QPointF(c.x(), c.y() + r)
                      : direction == 2   ? QPointF(c.x(), c.y() - r)
                      : direction == 3   ? QPointF(c.x() + r, c.y())
                                         : QPointF(c.x() - r, c.y());
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(c, tip);
}

// A theme's effects: a circle, a rounded box and a line in its first accents, plain, shaded or bevelled as
// the theme (by its place in the list) treats its shapes.
void drawThemeEffect(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const ThemeColours& theme = kThemes[std::size_t(sample.variant)];
    const int treatment = sample.variant % 3;
    const QRectF area = box.adjusted(box.width() * 0.1, box.height() * 0.12, -box.width() * 0.1, -box.height() * 0.12);
    const auto fillOf = [&](QColor colour, const QRectF& r) -> QBrush {
        if (treatment == 0)
            return colour;
        QLinearGradient shade(r.topLeft(), r.bottomLeft());
        shade.setColorAt(0, lighter(colour, treatment == 1 ? 35 : 60));
        shade.setColorAt(1, treatment == 1 ? colour : darker(colour, 25));
        return shade;
    };
    const QRectF circle(area.left(), area.top(), area.width() * 0.45, area.width() * 0.45);
    const QRectF panel(area.left() + area.width() * 0.35, area.top() + area.height() * 0.3, area.width() * 0.6, area.height() * 0.45);
    if (treatment == 2) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawRoundedRect(panel.translated(2, 2), 3, 3);
    }
    painter.setPen(QPen(darker(QColor(theme.accents[0]), 30), 1));
    painter.setBrush(fillOf(QColor(theme.accents[0]), circle));
    painter.drawEllipse(circle);
    painter.setPen(QPen(darker(QColor(theme.accents[1]), 30), 1));
    painter.setBrush(fillOf(QColor(theme.accents[1]), panel));
    painter.drawRoundedRect(panel, 3, 3);
    painter.setPen(QPen(QColor(theme.accents[2]), treatment + 1.5));
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom() - area.height() * 0.1));
}

void drawLine(QPainter& painter, const QRectF& box, const Sample& sample)
{
    QPen pen(sample.colour, sample.kind == Kind::LineWeight ? std::max(1.0, sample.variant / 4.0 * 1.33) : 2.0);
    pen.setCapStyle(Qt::FlatCap);
    if (sample.kind == Kind::Dash) {
        static const Qt::PenStyle styles[] { Qt::SolidLine, Qt::DotLine, Qt::DotLine, Qt::DashLine, Qt::DashDotLine,
                                             Qt::DashLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine };
        pen.setStyle(styles[std::size_t(sample.variant) % std::size(styles)]);
    }
    painter.setPen(pen);
    const qreal y = box.center().y();
    painter.drawLine(QPointF(box.left() + 2, y), QPointF(box.right() - 2, y));
}

void drawGeneric(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF tile = box.adjusted(box.width() * 0.12, box.height() * 0.12, -box.width() * 0.12, -box.height() * 0.12);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, lighter(sample.colour, 70));
    fill.setColorAt(1, sample.colour);
    painter.setPen(QPen(sample.colour.darker(130), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, 3, 3);
}

}  // namespace

QColor colourNamed(const std::string& words)
{
    for (const NamedColour& colour : kStandardColours)
        if (colour.name == words)
            return QColor(colour.rgb);
    // "<colour>，<theme slot>" with a shade after it: "蓝色，强调文字颜色 1，淡色 40%".
    const std::vector<std::string> parts = commaParts(words);
    // A style's name ("填充 - 红色，强调文字颜色 2，双轮廓") names its colour after its kind, a palette's first.
    if (parts.size() < 2 || parts.size() > 3 || contains(parts.front(), " - "))
        return {};
    const auto slot = std::find_if(std::begin(kThemeSlots), std::end(kThemeSlots),
                                   [&](const NamedColour& named) { return named.name == parts[1]; });
    if (slot == std::end(kThemeSlots))
        return {};
    return parts.size() == 3 ? shaded(QColor(slot->rgb), parts[2]) : QColor(slot->rgb);
}

Sample sampleOf(const std::string& words, Sample::Kind family)
{
    if (words.empty() || words.ends_with("...") || words.ends_with("…"))
        return {};
    Sample sample = family == Kind::None ? Sample {} : inFamily(words, family);
    if (sample.kind == Kind::None)
        sample = anySample(words);
    sample.name = words;
    return sample;
}

const char* sampleKindName(Sample::Kind kind)
{
    switch (kind) {
    case Kind::None: return "none";
    case Kind::Colour: return "colour";
    case Kind::Theme: return "theme";
    case Kind::ShapeStyle: return "shape style";
    case Kind::WordArt: return "WordArt style";
    case Kind::TableStyle: return "table style";
    case Kind::SmartArt: return "SmartArt layout";
    case Kind::Transition: return "transition";
    case Kind::LineWeight: return "line weight";
    case Kind::Dash: return "dash";
    case Kind::Chart: return "chart layout";
    case Kind::Shape: return "shape";
    case Kind::Bullet: return "bullets";
    case Kind::Numbering: return "numbering";
    case Kind::Nothing: return "none of a list";
    case Kind::Gradient: return "gradient";
    case Kind::Texture: return "texture";
    case Kind::Shadow: return "shadow";
    case Kind::Reflection: return "reflection";
    case Kind::Glow: return "glow";
    case Kind::SoftEdge: return "soft edge";
    case Kind::Bevel: return "bevel";
    case Kind::Rotation: return "3-D rotation";
    case Kind::Preset: return "preset";
    case Kind::Transform: return "transform";
    case Kind::Recolour: return "recolouring";
    case Kind::PictureStyle: return "picture style";
    case Kind::BackgroundStyle: return "background style";
    case Kind::ChartStyle: return "chart style";
    case Kind::CellStyle: return "cell style";
    case Kind::DataBar: return "data bars";
    case Kind::ColourScale: return "colour scale";
    case Kind::IconSet: return "icon set";
    case Kind::SmartArtColour: return "SmartArt colours";
    case Kind::ThemeEffect: return "theme effects";
    case Kind::ChartType: return "chart type";
    case Kind::SlideLayout: return "slide layout";
    case Kind::Generic: return "tinted face";
    }
    return "none";
}

TableStyleColours tableStyleColours(const Sample& sample)
{
    const QColor colour = sample.colour;
    switch (sample.variant) {
    case 1:  // 主题样式: a header of the accent over light bands
        return {colour, lighter(colour, 75), Qt::white, colour.darker(110), Qt::white, kDarkWords};
    case 2:  // 浅色样式: a white header, light bands, the accent's rules
        return {Qt::white, lighter(colour, 75), Qt::white, colour.darker(110), kDarkWords, kDarkWords};
    case 3:  // 中度样式: a header of the accent; 1 over white rows in its rules, 2 over bands of two of its
             // tints, 3 a dark header over bands of its tint and white
        if (sample.amount == 1)
            return {colour, Qt::white, Qt::white, colour, Qt::white, kDarkWords};
        if (sample.amount == 2)
            return {colour, lighter(colour, 62), lighter(colour, 80), Qt::white, Qt::white, kDarkWords};
        if (sample.amount == 3)
            return {QColor(0x40, 0x40, 0x40), lighter(colour, 75), Qt::white, colour.darker(110), Qt::white, kDarkWords};
        return {colour, lighter(colour, 75), Qt::white, colour.darker(110), Qt::white, kDarkWords};
    case 4:  // 深色样式: the accent throughout, every other row darker
        return {colour, colour.darker(110), colour, colour.darker(110), Qt::white, Qt::white};
    default:  // 无样式: white cells in grey rules
        return {Qt::white, Qt::white, Qt::white, QColor(0x80, 0x80, 0x80), kDarkWords, kDarkWords};
    }
}

std::optional<TableStyleColours> tableStyleColours(const std::string& name)
{
    const Sample sample = sampleOf(name, Sample::Kind::TableStyle);
    if (sample.kind != Sample::Kind::TableStyle)
        return std::nullopt;
    return tableStyleColours(sample);
}

std::optional<SmartArtShapeColours> smartArtSchemeColours(const std::string& name, int k, int count)
{
    const Sample sample = sampleOf(name, Kind::SmartArtColour);
    if (sample.kind != Kind::SmartArtColour)
        return std::nullopt;
    return samples::schemeColours(sample, k, count);
}

bool isWideSample(const Sample& sample)
{
    return sample.kind == Kind::LineWeight || sample.kind == Kind::Dash;
}

void drawSample(QPainter& painter, const QRect& rect, const Sample& sample)
{
    if (rect.width() < 4 || rect.height() < 4)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect;
    switch (sample.kind) {
    case Kind::None:
        break;
    case Kind::Colour:
        painter.fillRect(rect, sample.colour);
        painter.setPen(QColor(180, 180, 180));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
    case Kind::Theme:
        if (box.width() > box.height() * 3)
            drawThemeChips(painter, box, kThemes[std::size_t(sample.variant)]);
        else
            drawThemeSlide(painter, box, kThemes[std::size_t(sample.variant)]);
        break;
    case Kind::ShapeStyle:
        drawShapeStyle(painter, box, sample);
        break;
    case Kind::WordArt:
        drawWordArt(painter, box, sample);
        break;
    case Kind::TableStyle:
        drawTableStyle(painter, box, sample);
        break;
    case Kind::SmartArt:
        drawSmartArt(painter, box, sample);
        break;
    case Kind::Transition:
        drawTransition(painter, box, sample);
        break;
    case Kind::LineWeight:
    case Kind::Dash:
        drawLine(painter, box, sample);
        break;
    case Kind::Shape:
        drawShapeOutline(painter, box, sample.variant);
        break;
    case Kind::ThemeEffect:
        drawThemeEffect(painter, box, sample);
        break;
    case Kind::Generic:
        drawGeneric(painter, box, sample);
        break;
    default:
        samples::drawFamilySample(painter, box, sample);
        break;
    }
    painter.restore();
}

std::optional<ThemePalette> themePalette(const std::string& name)
{
    const ThemeColours* theme = themeNamed(name);
    if (!theme)
        return std::nullopt;
    ThemePalette palette { QColor(theme->dark), QColor(theme->light), {} };
    for (std::size_t k = 0; k < 6; ++k)
        palette.accents[k] = QColor(theme->accents[k]);
    return palette;
}

ThemePalette namedChoicePalette(const std::string& name)
{
    const QColor tint = QColor::fromHsv(int(hashOf(name) % 360), 110, 210);
    ThemePalette palette { tint.darker(170), tint.lighter(150), {} };
    palette.accents.fill(tint);
    return palette;
}

std::optional<StyledSmartArtShape> drawSmartArtStyleShape(QPainter& painter, const QRectF& box, const std::string& style)
{
    const int index = smartArtStyleIndex(style);
    if (index < 0)
        return std::nullopt;
    const SmartArtLook look = smartArtLook(index);
    // A slide's shape is many times a cell's: its depth and shadow grow with it, its face keeps the box's
    // height, so its words fit as they did before the style.
    const double grown = std::max(1.0, box.height() / 40);
    const double depth = std::min(look.depth * grown, box.height() / 4), shadow = look.shadow * grown;
    const double lean = look.lean * box.height() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const StyledFace face {box.left(), box.bottom(), box.width() - depth - lean, box.height() - depth, lean, depth, shadow};
    drawStyledShape(painter, look, face);
    painter.restore();
    return StyledSmartArtShape {look.top.lightness() > 200 ? QColor(0x40, 0x40, 0x40) : QColor(Qt::white),
                                QRectF(face.left, face.bottom - face.height, face.width + lean, face.height)};
}

}  // namespace coursegen
