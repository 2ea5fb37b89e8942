/*
 * Turns the wording of a gallery label into a small picture of what that label offers. sampleOf
 * tries its readers from the strictest to the loosest (exact colour, theme, style, line, then
 * loose keywords) and returns the first hit as a kind, a colour and a variant number. drawSample
 * switches on the kind and hands the box to one painter routine. The variant has no meaning of its
 * own: it is a theme row, a style row, a dash position, a direction or a look, so each reader and
 * its drawing routine must agree on the numbering. The tables at the top are constant, and the
 * order of several of them is part of that agreement.
 */
#include "GallerySamples.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace coursegen {

namespace {

using Kind = Sample::Kind;

// The palettes' standard colours, and the theme colours of the default theme by the names the palettes
// give them (background 1, text 1, background 2, text 2, accents 1 to 6).
struct NamedColour {
    // Compared as a whole for a standard colour; themeSlot also looks for slot names inside longer
    // wording.
    std::string_view name;
    // Written as RRGGBB with no alpha byte; QColor's QRgb constructor ignores alpha and makes the
    // colour opaque.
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
// These repeat the values of the first row of kThemes, so a change to the default theme has to be
// made in both tables.
constexpr NamedColour kThemeSlots[] {
    {"背景 1", 0xFFFFFF}, {"文字 1", 0x000000}, {"背景 2", 0xEEECE1}, {"文字 2", 0x1F497D},
    {"强调文字颜色 1", 0x4F81BD}, {"强调文字颜色 2", 0xC0504D}, {"强调文字颜色 3", 0x9BBB59},
    {"强调文字颜色 4", 0x8064A2}, {"强调文字颜色 5", 0x4BACC6}, {"强调文字颜色 6", 0xF79646},
};

// The built-in themes: their dark and light second colours and their six accents.
struct ThemeColours {
    // Stored without the "主题" ending, which themeNamed strips before it compares.
    std::string_view name;
    QRgb dark;
    QRgb light;
    std::array<QRgb, 6> accents;
};
// The row number travels in Sample's variant and is used again as an index when drawing. Row 0
// must stay the default theme, because accentOf, styleSample and familySample take their accents
// from it.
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
    int family;  // 0 list, 1 process, 2 cycle, 3 hierarchy, 4 relationship, 5 matrix, 6 pyramid
};
// The first word found wins, so order decides for names that hold two of them: one with both "循环"
// and "流程" is a cycle, and one with both "流程" and "列表" is a process.
constexpr Family kSmartArtWords[] {
    {"循环", 2}, {"射线", 2},  {"齿轮", 2}, {"层次", 3},  {"组织结构", 3}, {"矩阵", 5}, {"棱锥", 6},
    {"维恩", 4}, {"目标", 4}, {"平衡", 4}, {"漏斗", 4}, {"流程", 1},  {"蛇形", 1},  {"V形", 0},
    {"列表", 0},  {"交替流", 1},
};

// Words naming slide transitions.
constexpr std::string_view kTransitionWords[] { "切换效果", "淡出", "切出", "溶解", "擦除", "百叶窗", "盒状",
                                                "梳理", "棋盘", "阶梯", "轮辐", "中央", "随机", "推进", "覆盖",
                                                "揭开", "新闻快报", "楔入", "扇形展开", "圆形", "菱形", "加号" };

// Words naming a shape's effects, and a picture's colour and corrections.
constexpr std::string_view kEffectWords[] { "阴影", "映像", "发光", "柔化", "棱台", "三维", "透视", "等轴",
                                            "倾斜", "预设", "外部", "内部", "偏移", "凹凸", "角度", "范围",
                                            "从标题", "上角", "下角", "从中心" };
// Some entries carry a leading comma or space, so they match only as a later part of a name and
// not at its start.
constexpr std::string_view kPictureWords[] { "亮度", "对比度", "灰度", "褐色", "冲蚀", "黑白", "框架", "相框", "投影",
                                             "对角", "透视", "，白色", "，黑色", "矩形", "椭圆", " 浅色",
                                             "媒体样式" };

// The styles of SmartArt graphics, shown as the shape styles they resemble (row of the shape-style gallery).
struct SmartStyle {
    std::string_view name;
    // An index into kShapeStyleRows, which drawShapeStyle receives as the variant.
    int row;
};
constexpr SmartStyle kSmartArtStyles[] { {"简单填充", 1}, {"白色轮廓", 2}, {"细微效果", 3}, {"中等效果", 4}, {"强烈效果", 5} };

// The position in this list becomes the variant and picks the pen style in drawLine, so the two
// lists must keep the same length and order.
constexpr std::string_view kDashes[] { "实线", "圆点", "方点", "短划线", "划线-点", "长划线", "长划线-点",
                                       "长划线-点-点", "双实线", "点划线", "双点划线", "波浪线" };

// Compares bytes. With UTF-8 text a match cannot begin in the middle of a character, so this works
// for the Chinese words too.
bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// Searching backwards from position 0 tests that one position only, instead of scanning the whole
// text.
bool startsWith(const std::string& text, std::string_view head)
{
    return text.rfind(head, 0) == 0;
}

// "xxx，yyy" split at the full-width commas the palettes' names use.
std::vector<std::string> commaParts(const std::string& words)
{
    // The result has at least one part: text without a comma comes back whole, and empty text
    // gives one empty part.
    std::vector<std::string> parts;
    static const std::string comma = "，";
    std::size_t from = 0;
    for (;;) {
        const auto at = words.find(comma, from);
        parts.push_back(words.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        // The full-width comma takes several bytes in UTF-8, so the step is its byte length and
        // not 1.
        from = at + comma.size();
    }
}

// Moves each channel the given share of the way to white: 79 at 40 percent becomes 79 + 176 * 40 /
// 100 = 149. The share must lie between 0 and 100 to keep the channels in range. This is not
// QColor::lighter, which takes a brightness factor.
QColor lighter(QColor colour, int percentOfWhite)
{
    const auto mix = [&](int c) { return c + (255 - c) * percentOfWhite / 100; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// Scales each channel down by the given share: 200 at 25 percent becomes 150. Don't confuse it
// with the member QColor::darker used by the drawing routines, where 130 means dividing the
// brightness by 1.3.
QColor darker(QColor colour, int percentDarker)
{
    const auto mix = [&](int c) { return c * (100 - percentDarker) / 100; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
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

// Finds a slot name anywhere in the text, first table entry first. With no match the returned
// colour is invalid, which the caller has to test with isValid.
QColor themeSlot(const std::string& text)
{
    for (const NamedColour& slot : kThemeSlots)
        if (contains(text, slot.name))
            return QColor(slot.rgb);
    return {};
}

// The accent a style's name gives ("强调文字颜色 3", "强调颜色 3", "强调 3"), else the first dark colour.
QColor accentOf(const std::string& words)
{
    // Both middle words are optional, so the long and short spellings are all read. Only one digit
    // is captured.
    static const QRegularExpression accent(QStringLiteral("强调(?:文字)?(?:颜色)?\\s*(\\d)"));
    const auto match = accent.match(QString::fromStdString(words));
    // 0 stands for "no accent named". A digit outside the theme's six accents is pulled to the
    // nearest one, so 0 reads as 1 and 9 as 6, and the array index below stays in range.
    const int index = match.hasMatch() ? std::clamp(match.captured(1).toInt(), 1, 6) : 0;
    return index ? QColor(kThemes[0].accents[std::size_t(index - 1)]) : QColor(0x404040);
}

// Returns a pointer into the constant table, or null for an unknown name. sampleOf relies on it
// being a table element, since it subtracts the table's start to get the row.
const ThemeColours* themeNamed(const std::string& words)
{
    std::string name = words;
    // The ending with a space is tried first, so that "Office 主题" becomes "Office" and no trailing
    // space is left to spoil the comparison. The strict size test keeps a label that is nothing
    // but the ending from being cut to empty text.
    for (std::string_view tail : {" 主题", "主题"})
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            name.resize(name.size() - tail.size());
    for (const ThemeColours& theme : kThemes)
        if (theme.name == name)
            return &theme;
    return nullptr;
}

// Gives the position of an exact match, or -1. The list has to be a real array or container so
// that std::begin and std::end can find its bounds.
int indexOf(std::string_view word, const auto& list)
{
    const auto found = std::find(std::begin(list), std::end(list), word);
    return found == std::end(list) ? -1 : int(found - std::begin(list));
}

// The 32-bit FNV-1a hash. It depends on the bytes alone, so a label gets the same look on every
// run, which std::hash does not promise. The cast stops bytes above 127 from being sign-extended,
// and the multiplication wraps by the rules of unsigned arithmetic.
std::uint32_t hashOf(const std::string& words)
{
    std::uint32_t hash = 2166136261u;
    for (char c : words)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

// Direction words of a transition or an effect: 0 none, 1 down, 2 up, 3 right, 4 left.
int directionOf(const std::string& words)
{
    // Vertical words are tested before horizontal ones, so "右下方" counts as down and not right.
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

// Reads style names by whole name or by prefix. A result of Kind::None tells sampleOf to go on to
// the next reader.
Sample styleSample(const std::string& words)
{
    // These names must match completely; "细微效果" followed by an accent falls through to the row
    // prefixes below.
    for (const SmartStyle& style : kSmartArtStyles)
        if (style.name == words)
            return {Kind::ShapeStyle, QColor(kThemes[0].accents[0]), style.row};
    // The " - " is part of the prefix. "细微效果 - 强调颜色 2" gives row 3 in the second accent, 0xC0504D.
    for (std::size_t row = 0; row < std::size(kShapeStyleRows); ++row)
        if (startsWith(words, std::string(kShapeStyleRows[row]) + " - "))
            return {Kind::ShapeStyle, accentOf(words), int(row)};
    // Anchored at the start, so these words elsewhere in a label don't make it a table style.
    static const QRegularExpression table(QStringLiteral("^(无样式|主题样式|浅色样式|中度样式|深色样式|表样式)"));
    if (const auto match = table.match(QString::fromStdString(words)); match.hasMatch()) {
        static const QStringList families { QStringLiteral("无样式"), QStringLiteral("主题样式"), QStringLiteral("浅色样式"),
                                            QStringLiteral("中度样式"), QStringLiteral("深色样式") };
        // The position in the list is the variant drawTableStyle expects: "中度样式 2 - 强调 1" gives 3.
        // "表样式" is left out of the list on purpose of the lookup: it yields -1 and is sorted out
        // by the next test.
        int family = int(families.indexOf(match.captured(1)));
        if (family < 0)  // the spreadsheet's "表样式浅色 3", "表样式中等深浅 9", "表样式深色 2"
            family = contains(words, "浅色") ? 2 : contains(words, "深色") ? 4 : 3;
        return {Kind::TableStyle, accentOf(words), family};
    }
    // Variant 0 is a solid fill, 1 a gradient and 2 an outline only, as drawWordArt reads them.
    if (startsWith(words, "填充") || startsWith(words, "渐变填充") || startsWith(words, "无填充"))
        return {Kind::WordArt, accentOf(words), startsWith(words, "渐变") ? 1 : startsWith(words, "无填充") ? 2 : 0};
    return {};
}

Sample lineSample(const std::string& words)
{
    static const QRegularExpression weight(QStringLiteral("^(\\d+(?:\\.\\d+)?) 磅$"));
    // The weight is kept in quarter points so that it fits an integer: 2.25 becomes 9. The minimum
    // of 1 keeps very thin weights from becoming 0; drawLine divides by 4 again.
    if (const auto match = weight.match(QString::fromStdString(words)); match.hasMatch())
        return {Kind::LineWeight, QColor(0x1F497D), std::max(1, int(match.captured(1).toDouble() * 4))};
    if (const int dash = indexOf(words, kDashes); dash >= 0)
        return {Kind::Dash, QColor(0x1F497D), dash};
    return {};
}

// Looks for loose words anywhere in the label, so it must run after the stricter readers. The
// order of its own tests matters as well: "棱台矩形" holds an effect word and a picture word and is
// taken as an effect.
Sample familySample(const std::string& words)
{
    // A transition without a direction word gets variant 0, which drawTransition shows as a fade
    // over the whole slide.
    for (std::string_view word : kTransitionWords)
        if (contains(words, word))
            return {Kind::Transition, QColor(0x4F81BD), directionOf(words)};
    // The size test demands more than the bare word: "基本流程" is a process layout, but "流程" alone is
    // not.
    for (const Family& family : kSmartArtWords)
        if (contains(words, family.word) && words.size() > family.word.size())
            return {Kind::SmartArt, QColor(0x4F81BD), family.family};
    // The wording doesn't choose the look; the hash spreads the labels over the four looks of
    // drawEffect, repeatably.
    for (std::string_view word : kEffectWords)
        if (contains(words, word))
            return {Kind::Effect, accentOf(words), int(hashOf(words) % 4)};
    // A theme slot named in the label sets the tint; otherwise accentOf supplies an accent or its
    // dark grey.
    for (std::string_view word : kPictureWords)
        if (contains(words, word))
            return {Kind::Picture, themeSlot(words).isValid() ? themeSlot(words) : accentOf(words), int(hashOf(words) % 4)};
    // A cell style of the spreadsheet: the accent lightened to that share ("20% - 强调文字颜色 6").
    static const QRegularExpression cellStyle(QStringLiteral("^(\\d+)% - 强调文字颜色 \\d$"));
    // The percentage is the share of the accent that remains, so the rest goes to white: 20% of
    // 0xF79646 is lightened by 80 and gives (253, 234, 218).
    if (const auto match = cellStyle.match(QString::fromStdString(words)); match.hasMatch())
        return {Kind::Colour, lighter(accentOf(words), 100 - match.captured(1).toInt()), 0};
    static const QRegularExpression numbered(QStringLiteral("^(样式|布局|预设|背景样式) \\d+$"));
    // With no colour in such a name, the hash chooses one of the default theme's six accents, so
    // neighbouring numbers need not look alike.
    if (const auto match = numbered.match(QString::fromStdString(words)); match.hasMatch())
        return {match.captured(1) == QStringLiteral("布局") ? Kind::Chart : Kind::Generic,
                QColor(kThemes[0].accents[hashOf(words) % 6]), int(hashOf(words) % 4)};
    return {};
}

// A small slide of the theme: its light background, a title bar in its dark colour and accent stripes.
void drawThemeSlide(QPainter& painter, const QRectF& box, const ThemeColours& theme)
{
    painter.fillRect(box, QColor(theme.light));
    painter.setPen(QColor(theme.dark));
    painter.setBrush(Qt::NoBrush);
    // One unit is taken off the right and bottom so that the outline stays inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QRectF title(box.left() + box.width() * 0.12, box.top() + box.height() * 0.16, box.width() * 0.5,
                       box.height() * 0.16);
    painter.fillRect(title, QColor(theme.dark));
    // The stripes share the 76 percent of the width left between two margins of 12 percent; each
    // is drawn one unit narrower to leave a gap.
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
    // Limited by the height and by an eighth of the width, so the eight square chips always fit. A
    // box of 160 by 16 gives chips of 16, filling 128 from the left.
    const qreal side = std::min(box.height(), box.width() / 8);
    for (int k = 0; k < 8; ++k) {
        const QRectF chip(box.left() + k * side, box.center().y() - side / 2, side - 1, side - 1);
        painter.fillRect(chip, QColor(chips[k]));
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(chip);
    }
}

void drawShapeStyle(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF shape = box.adjusted(box.width() * 0.14, box.height() * 0.2, -box.width() * 0.14, -box.height() * 0.2);
    const QColor accent = sample.colour;
    // Fill and outline start as the plain filled style; the cases below change only what differs.
    QBrush fill = accent;
    QPen outline(accent.darker(130), 1.5);
    switch (sample.variant) {
    // Keeps the darkened accent outline from above and only thickens it around a white shape.
    case 0:
        fill = Qt::white;
        outline.setWidthF(2);
        break;
    case 2:
        fill = Qt::white;
        outline = QPen(accent, 1.5);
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
        // The shadow goes down before the shape, which then covers all but a two-unit edge at the
        // right and bottom.
        painter.fillRect(shape.translated(2, 2), QColor(0, 0, 0, 60));
        break;
    }
    // Row 1 ends here, with the solid accent and darker outline set before the switch.
    default:
        break;
    }
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, 3, 3);
}

void drawWordArt(QPainter& painter, const QRectF& box, const Sample& sample)
{
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    // Scales with the box but never falls below 8, since a pixel size must be greater than zero.
    font.setPixelSize(std::max(8, int(box.height() * 0.8)));
    font.setBold(true);
    // The letter is drawn as a path and not as text, so that the fill and the outline can be set
    // separately.
    QPainterPath letter;
    const QFontMetricsF metrics(font);
    const QString a = QStringLiteral("A");
    // addText positions the baseline, not the middle. Half the advance centres the letter
    // sideways, and the share of the ascent drops the baseline far enough to centre a capital by
    // eye.
    letter.addText(box.center().x() - metrics.horizontalAdvance(a) / 2, box.center().y() + metrics.ascent() / 2.6, font, a);
    QBrush fill = sample.colour;
    if (sample.variant == 1) {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, lighter(sample.colour, 50));
        gradient.setColorAt(1, sample.colour.darker(120));
        fill = gradient;
    } else if (sample.variant == 2) {
        fill = Qt::NoBrush;
    }
    // With no fill the outline alone carries the colour, so it is used undarkened.
    painter.setPen(QPen(sample.variant == 2 ? sample.colour : sample.colour.darker(150), 1));
    painter.setBrush(fill);
    painter.drawPath(letter);
}

void drawTableStyle(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF table = box.adjusted(box.width() * 0.1, box.height() * 0.18, -box.width() * 0.1, -box.height() * 0.18);
    const int rows = 4, columns = 4;
    const qreal w = table.width() / columns, h = table.height() / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(table.left() + c * w, table.top() + r * h, w, h);
            QColor colour = Qt::white;
            // Variant 0 skips all of this and leaves every cell white.
            if (sample.variant > 0) {
                // Row 0 is the header. Below it the dark family alternates two dark shades, while
                // the others tint rows 1 and 3 and leave row 2 white.
                if (r == 0)
                    colour = sample.variant == 2 ? Qt::white : sample.colour;
                else if (sample.variant == 4)
                    colour = r % 2 ? sample.colour.darker(110) : sample.colour;
                else if (r % 2)
                    colour = lighter(sample.colour, 75);
            }
            painter.fillRect(cell, colour);
        }
    painter.setPen(QPen(sample.variant == 0 ? QColor(0x808080) : sample.colour.darker(110), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(table);
    // Starts at 1 because the outer rectangle has already drawn the top edge; no column lines are
    // drawn.
    for (int r = 1; r < rows; ++r)
        painter.drawLine(QPointF(table.left(), table.top() + r * h), QPointF(table.right(), table.top() + r * h));
}

void drawSmartArt(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QColor fill = sample.colour;
    // This pen and brush serve all the arrangements; a case that needs others sets them itself.
    painter.setPen(QPen(fill.darker(130), 1));
    painter.setBrush(fill);
    const QRectF area = box.adjusted(box.width() * 0.1, box.height() * 0.15, -box.width() * 0.1, -box.height() * 0.15);
    const qreal w = area.width(), h = area.height();
    switch (sample.variant) {
    case 1:  // boxes joined by arrows, left to right
        for (int k = 0; k < 3; ++k) {
            // Boxes start every third of the width and are w / 4.5 wide, leaving gaps of w / 9 for
            // the joining lines. At a width of 90 they are 20 wide and start at 0, 30 and 60.
            painter.drawRoundedRect(QRectF(area.left() + k * w / 3, area.center().y() - h / 6, w / 4.5, h / 3), 2, 2);
            // Three boxes have two gaps, so nothing is drawn after the last one.
            if (k < 2)
                painter.drawLine(QPointF(area.left() + k * w / 3 + w / 4.5, area.center().y()),
                                 QPointF(area.left() + (k + 1) * w / 3, area.center().y()));
        }
        break;
    case 2:  // a ring of boxes
        for (int k = 0; k < 5; ++k) {
            // The quarter turn taken off puts the first circle at the top; as y grows downwards,
            // the others follow clockwise.
            const qreal angle = k * 2 * 3.14159265 / 5 - 3.14159265 / 2;
            const QPointF at(area.center().x() + std::cos(angle) * w / 3, area.center().y() + std::sin(angle) * h / 3);
            painter.drawEllipse(at, std::min(w, h) / 9, std::min(w, h) / 9);
        }
        break;
    case 3:  // a tree
        painter.drawRect(QRectF(area.center().x() - w / 8, area.top(), w / 4, h / 4));
        for (int k = 0; k < 3; ++k) {
            // The w / 24 is half of what a box of w / 4 leaves free in a third of the width, so
            // the middle child sits exactly under the root.
            const QRectF child(area.left() + k * w / 3 + w / 24, area.bottom() - h / 4, w / 4, h / 4);
            painter.drawRect(child);
            painter.drawLine(QPointF(area.center().x(), area.top() + h / 4), QPointF(child.center().x(), child.top()));
        }
        break;
    case 4:  // overlapping circles
        // Partly transparent, so that the overlaps show as darker areas.
        painter.setBrush(QColor(fill.red(), fill.green(), fill.blue(), 150));
        for (int k = 0; k < 3; ++k)
            painter.drawEllipse(QPointF(area.center().x() + (k - 1) * w / 5, area.center().y() + (k == 1 ? -h / 8 : h / 10)),
                                std::min(w, h) / 3.2, std::min(w, h) / 3.2);
        break;
    case 5:  // a two-by-two matrix
        // k % 2 is the column and k / 2, an integer division, the row: k = 3 is the bottom right
        // cell.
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
    // Family 0, and any number without a case of its own, is drawn as bars.
    default:  // a list of bars
        for (int k = 0; k < 3; ++k)
            painter.drawRoundedRect(QRectF(area.left(), area.top() + k * h / 3 + 1, w, h / 3 - 3), 2, 2);
        break;
    }
}

void drawTransition(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF slide = box.adjusted(box.width() * 0.1, box.height() * 0.2, -box.width() * 0.1, -box.height() * 0.2);
    painter.fillRect(slide, QColor(0xDBE5F1));
    const QRectF next = slide.adjusted(0, 0, -slide.width() / 2, 0);
    // The gradient spans the whole slide even when only the left half is painted, so the half
    // shows just the first part of the blend.
    QLinearGradient fade(slide.topLeft(), slide.topRight());
    fade.setColorAt(0, QColor(0x4F81BD));
    fade.setColorAt(1, QColor(0xDBE5F1));
    painter.fillRect(sample.variant == 0 ? slide : next, fade);
    painter.setPen(QPen(QColor(0x1F497D), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(slide);
    // Without a direction there is no pointer line to draw.
    if (sample.variant == 0)
        return;
    const QPointF c = slide.center();
    const qreal r = std::min(slide.width(), slide.height()) / 3;
    // The numbers are those of directionOf. Since y grows downwards, adding r points down;
    // anything other than 1 to 3 points left.
    const QPointF tip = sample.variant == 1 ? QPointF(c.x(), c.y() + r)
                      : sample.variant == 2 ? QPointF(c.x(), c.y() - r)
                      : sample.variant == 3 ? QPointF(c.x() + r, c.y())
                                            : QPointF(c.x() - r, c.y());
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(c, tip);
}

void drawLine(QPainter& painter, const QRectF& box, const Sample& sample)
{
    // Turns quarter points back into points and then, at about 1.33 pixels a point, into pixels:
    // variant 9 is 2.25 points, or about 3 pixels. Nothing thinner than 1 pixel is drawn.
    QPen pen(sample.colour, sample.kind == Kind::LineWeight ? std::max(1.0, sample.variant / 4.0 * 1.33) : 2.0);
    // QPen's default square cap would lengthen each dash at both ends and narrow the gaps between
    // them.
    pen.setCapStyle(Qt::FlatCap);
    if (sample.kind == Kind::Dash) {
        // One entry for each name in kDashes, in the same order. Qt has fewer built-in styles than
        // there are names, so several names share one.
        static const Qt::PenStyle styles[] { Qt::SolidLine, Qt::DotLine, Qt::DotLine, Qt::DashLine, Qt::DashDotLine,
                                             Qt::DashLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine };
        // The remainder keeps the index within the table whatever the variant is.
        pen.setStyle(styles[std::size_t(sample.variant) % std::size(styles)]);
    }
    painter.setPen(pen);
    const qreal y = box.center().y();
    painter.drawLine(QPointF(box.left() + 2, y), QPointF(box.right() - 2, y));
}

void drawEffect(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF shape = box.adjusted(box.width() * 0.22, box.height() * 0.22, -box.width() * 0.22, -box.height() * 0.22);
    // Shadow, glow and reflection are painted before the body, so that the body covers their inner
    // part. Variant 3 adds nothing here and differs only in the darker end of the body's gradient.
    switch (sample.variant) {
    case 0:
        painter.fillRect(shape.translated(3, 3), QColor(0, 0, 0, 90));
        break;
    case 1:
        painter.setPen(QPen(lighter(sample.colour, 40), 4));
        painter.drawRoundedRect(shape.adjusted(-2, -2, 2, 2), 4, 4);
        break;
    case 2: {
        // The reflection fades to white over half the shape's height, the same height as the strip
        // it fills.
        QLinearGradient reflection(shape.bottomLeft(), shape.bottomLeft() + QPointF(0, shape.height() / 2));
        reflection.setColorAt(0, lighter(sample.colour, 40));
        reflection.setColorAt(1, Qt::white);
        painter.fillRect(QRectF(shape.left(), shape.bottom() + 1, shape.width(), shape.height() / 2), reflection);
        break;
    }
    default:
        break;
    }
    QLinearGradient body(shape.topLeft(), shape.bottomRight());
    body.setColorAt(0, lighter(sample.colour, 35));
    body.setColorAt(1, sample.colour.darker(sample.variant == 3 ? 150 : 110));
    painter.setPen(QPen(sample.colour.darker(140), 1));
    painter.setBrush(body);
    painter.drawRoundedRect(shape, 3, 3);
}

void drawPicture(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF picture = box.adjusted(box.width() * 0.12, box.height() * 0.16, -box.width() * 0.12, -box.height() * 0.16);
    QLinearGradient sky(picture.topLeft(), picture.bottomLeft());
    sky.setColorAt(0, lighter(sample.colour, 40));
    sky.setColorAt(1, lighter(sample.colour, 85));
    painter.fillRect(picture, sky);
    QPolygonF hill;
    hill << picture.bottomLeft() << QPointF(picture.left() + picture.width() * 0.4, picture.top() + picture.height() * 0.45)
         << QPointF(picture.left() + picture.width() * 0.7, picture.top() + picture.height() * 0.7) << picture.bottomRight();
    // No pen, so that the hill gets no outline; the frame sets its own pen afterwards and is drawn
    // last, over the edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(sample.colour.darker(130));
    painter.drawPolygon(hill);
    // Odd variants get a thick white frame and even ones a thin dark one.
    painter.setPen(QPen(sample.variant % 2 ? Qt::white : QColor(0x404040), sample.variant % 2 ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture);
}

void drawChart(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF area = box.adjusted(box.width() * 0.15, box.height() * 0.15, -box.width() * 0.15, -box.height() * 0.15);
    // Fixed shares of the height, so all chart samples have the same columns and differ only in
    // colour.
    const qreal heights[] { 0.5, 0.8, 0.35, 0.65 };
    const qreal w = area.width() / 4;
    for (int k = 0; k < 4; ++k) {
        const qreal h = area.height() * heights[k];
        painter.fillRect(QRectF(area.left() + k * w + 1, area.bottom() - h, w - 2, h),
                         k % 2 ? sample.colour : lighter(sample.colour, 40));
    }
    painter.setPen(QColor(0x808080));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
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
    // Whole names only, so a longer label that merely mentions a colour isn't taken for it.
    for (const NamedColour& colour : kStandardColours)
        if (colour.name == words)
            return QColor(colour.rgb);
    // "<colour>，<theme slot>" with a shade after it: "蓝色，强调文字颜色 1，淡色 40%".
    const std::vector<std::string> parts = commaParts(words);
    // Two parts are a colour and a slot, three add a shade. A single unknown word or a longer list
    // is not a colour name.
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    // The second part must equal a slot name, unlike in themeSlot, where it may stand anywhere.
    const auto slot = std::find_if(std::begin(kThemeSlots), std::end(kThemeSlots),
                                   [&](const NamedColour& named) { return named.name == parts[1]; });
    if (slot == std::end(kThemeSlots))
        return {};
    // The slot decides the colour; the colour word in front is not read. "蓝色，强调文字颜色 1，淡色 40%"
    // starts from 0x4F81BD and gives (149, 179, 215).
    return parts.size() == 3 ? shaded(QColor(slot->rgb), parts[2]) : QColor(slot->rgb);
}

// Returns the first match, so the order of the tests is part of the result. Kind::None means that
// the label has no sample.
Sample sampleOf(const std::string& words)
{
    if (words.empty() || words.ends_with("...") || words.ends_with("…"))
        return {};
    // Comes first because some colour names, such as "褐色", are also keywords of familySample and
    // would otherwise become pictures.
    if (const QColor colour = colourNamed(words); colour.isValid())
        return {Kind::Colour, colour, 0};
    // Must precede the keyword search: "平衡 主题" would otherwise be read as a SmartArt layout. The
    // pointer difference is the theme's row in kThemes.
    if (const ThemeColours* theme = themeNamed(words))
        return {Kind::Theme, QColor(theme->accents[0]), int(theme - kThemes)};
    // Style names can contain keywords too: "填充 - 白色，投影" has to be recognised as WordArt before
    // "投影" makes it a picture.
    if (Sample style = styleSample(words); style.kind != Kind::None)
        return style;
    if (Sample line = lineSample(words); line.kind != Kind::None)
        return line;
    return familySample(words);
}

bool isWideSample(const Sample& sample)
{
    // These are the two kinds that drawLine paints as one stroke across the width of the box.
    return sample.kind == Kind::LineWeight || sample.kind == Kind::Dash;
}

void drawSample(QPainter& painter, const QRect& rect, const Sample& sample)
{
    // Boxes under 4 pixels either way are left untouched, before any painter state is saved.
    if (rect.width() < 4 || rect.height() < 4)
        return;
    // The routines below change pen, brush and render hints freely; the matching restore gives the
    // caller its settings back, so no case may return early.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect;
    switch (sample.kind) {
    case Kind::None:
        break;
    case Kind::Colour:
        painter.fillRect(rect, sample.colour);
        painter.setPen(QColor(180, 180, 180));
        // Antialiasing would smear the one-pixel border over two rows of pixels, so it is off for
        // this outline.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
    case Kind::Theme:
        // A box more than three times as wide as high shows a row of chips, and others a small
        // slide: 160 by 40 gives chips, 80 by 60 a slide.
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
    case Kind::Effect:
        drawEffect(painter, box, sample);
        break;
    case Kind::Picture:
        drawPicture(painter, box, sample);
        break;
    case Kind::Chart:
        drawChart(painter, box, sample);
        break;
    case Kind::Generic:
        drawGeneric(painter, box, sample);
        break;
    }
    painter.restore();
}

// Looks the name up as sampleOf does, so it may carry the "主题" ending. An unknown name gives no
// value instead of the default theme.
std::optional<ThemePalette> themePalette(const std::string& name)
{
    const ThemeColours* theme = themeNamed(name);
    if (!theme)
        return std::nullopt;
    ThemePalette palette { QColor(theme->dark), QColor(theme->light), {} };
    // Copied one by one because the table holds plain QRgb numbers and the palette holds QColor
    // values.
    for (std::size_t k = 0; k < 6; ++k)
        palette.accents[k] = QColor(theme->accents[k]);
    return palette;
}

}  // namespace coursegen
