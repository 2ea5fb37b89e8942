/*
 * Paints the illustrative parts of dialogs: a SmartArt category's icon, the pane describing a
 * chosen layout, and a page thumbnail showing which parts it carries. Two constant tables drive
 * the SmartArt side, one turning a category into a representative layout, the other turning a
 * piece of a layout's name into descriptive words. Layout pictures come from DialogArt, while the
 * pane and the thumbnail draw through ScreenPainter and finish by reporting their rectangle to it.
 */
#include "DialogPanes.h"

#include <string_view>

namespace dialogs {

namespace {

// Each category drawn as the small picture of a layout typical of it; "全部" as a block of tiles.
struct SmartArtCategory {
    std::string_view name;
    // Empty means there is no layout to sample, and the category is drawn as four tiles instead.
    std::string_view layout;
};
constexpr SmartArtCategory kSmartArtCategories[] {
    {"全部", ""},           {"列表", "垂直框列表"}, {"流程", "基本流程"}, {"循环", "基本循环"},
    {"层次结构", "层次结构"}, {"关系", "基本维恩图"}, {"矩阵", "基本矩阵"}, {"棱锥图", "基本棱锥图"},
};

// A family's words, by what the layout's name says it is; the first that its name holds.
struct SmartArtFamily {
    std::string_view part;
    std::string_view words;
};
// Order decides when a name holds several parts: 垂直图片列表 holds both 图片 and 列表 and gets the words
// for 图片, which stands earlier. Put a narrower part above a broader one.
constexpr SmartArtFamily kSmartArtFamilies[] {
    {"组织结构图", "显示组织中的上下级关系，助理形状挂在上级之下。"},
    {"层次结构", "自上而下显示各层信息及其从属关系。"},
    {"维恩", "显示各部分之间重叠或相交的关系。"},
    {"循环", "表示一再重复的阶段、任务或事件，强调其循环往复。"},
    {"射线", "显示各部分与中心的关系。"},
    {"齿轮", "显示相互咬合、彼此带动的各部分。"},
    {"饼图", "显示整体中的各部分。"},
    {"目标", "显示逐层包含的关系，由外向内趋向目标。"},
    {"流程", "表示任务、流程或工作中先后相接的步骤。"},
    {"箭头", "表示按方向推进的步骤或趋势。"},
    {"弯曲", "在有限的空间内按顺序显示多个步骤。"},
    {"矩阵", "显示各部分与整体的关系，按象限排列。"},
    {"棱锥", "显示比例、互相联系或层级递进的关系。"},
    {"平衡", "比较或显示两种观点之间的权衡。"},
    {"图片", "以图片配合文字显示各项内容。"},
    {"列表", "显示无先后之分的信息块或分组信息。"},
};

}  // namespace

bool drawSmartArtCategory(QPainter& painter, const DialogArt& art, const QRect& rect, const std::string& category)
{
    for (const SmartArtCategory& c : kSmartArtCategories) {
        if (c.name != category)
            continue;
        if (c.layout.empty()) {
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(79, 129, 189));
            const int half = rect.width() / 2;
            // k % 2 gives the column and k / 2 the row. Both steps come from the width, so the
            // rectangle is taken as square: 16 wide gives 6-pixel tiles at offsets 1 and 9.
            for (int k = 0; k < 4; ++k)
                painter.drawRect(QRect(rect.left() + k % 2 * half + 1, rect.top() + k / 2 * half + 1, half - 2, half - 2));
            painter.restore();
        } else {
            art.sample(painter, rect, std::string(c.layout), SampleKind::SmartArt);
        }
        return true;
    }
    return false;
}

std::string smartArtDescription(const std::string& layout)
{
    for (const SmartArtFamily& family : kSmartArtFamilies)
        if (layout.find(family.part) != std::string::npos)
            return std::string(family.words);
    // Reached when no part occurs in the name, an empty name included.
    return "将信息以图形方式直观地表达出来。";
}

void drawSmartArtPreview(ScreenPainter& screen, const DialogArt& art, const QRect& pane, const std::string& layout)
{
    constexpr int kMargin = 8;
    QPainter& painter = screen.painter();
    painter.fillRect(pane, Qt::white);
    painter.setPen(QColor(127, 157, 185));
    // A one-pixel pen draws a QRect's outline one pixel beyond its right and bottom, so the
    // rectangle is shrunk to keep the frame inside the pane.
    painter.drawRect(pane.adjusted(0, 0, -1, -1));
    if (layout.empty()) {
        screen.drawn(pane, "the chosen layout's preview");
        return;
    }
    const QRect inside = pane.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // The picture takes 45% of the inner height, rounded down: a pane 200 high has 184 inside and
    // gives it 82. The name and description share the rest.
    const QRect picture(inside.left(), inside.top(), inside.width(), inside.height() * 9 / 20);
    painter.fillRect(picture, QColor(244, 247, 251));
    art.sample(painter, picture.adjusted(10, 8, -10, -8), layout, SampleKind::SmartArt);
    const QString name = QString::fromStdString(layout);
    const QRect nameLine(inside.left(), picture.bottom() + 8, inside.width(), 20);
    screen.text(nameLine, name, 13, Qt::AlignLeft | Qt::AlignVCenter, QColor(20, 20, 20), true);
    screen.paragraph(QRect(QPoint(inside.left(), nameLine.bottom() + 6), inside.bottomRight()),
                     QString::fromStdString(smartArtDescription(layout)), 12);
    screen.drawn(pane, "the chosen layout's preview");
}

void drawPagePreview(ScreenPainter& screen, const QRect& rect, const std::string& parts, bool upright)
{
    QPainter& painter = screen.painter();
    // The page as large as the rectangle holds, in its shape, centred.
    QSize shape = upright ? QSize(3, 4) : QSize(4, 3);
    // The 4 pixels held back leave room for the shadow, offset by 2. A 100x80 rectangle offers
    // 96x76, so a landscape page becomes 96x72.
    shape.scale(rect.size() - QSize(4, 4), Qt::KeepAspectRatio);
    const QRect page(rect.center() - QPoint(shape.width() / 2, shape.height() / 2), shape);
    painter.fillRect(page.translated(2, 2), QColor(160, 160, 160));
    painter.fillRect(page, Qt::white);
    painter.setPen(QColor(110, 110, 110));
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    // For that 96x72 page, bar is 5, margin 8 and width 80 / 3 - 3 = 23, so three places fit side
    // by side with gaps between them.
    const int bar = std::max(3, page.height() / 14), margin = page.width() / 12;
    const int foot = page.bottom() - margin / 2 - bar, width = (page.width() - 2 * margin) / 3 - 3;
    const auto place = [&](const char* part, int x, int y) {
        const QRect r(x, y, width, bar);
        // A plain substring search, which works because none of the four part names contains
        // another.
        if (parts.find(part) != std::string::npos) {
            painter.fillRect(r, QColor(40, 40, 40));
        } else {
            painter.save();
            painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            painter.restore();
        }
    };
    const int left = page.left() + margin, middle = page.center().x() - width / 2, right = page.right() - margin - width;
    // An upright page uses its four corners; the other shape has three places along its foot and
    // ignores "header".
    if (upright) {
        place("header", left, page.top() + margin / 2);
        place("date", right, page.top() + margin / 2);
        place("footer", left, foot);
        place("number", right, foot);
    } else {
        place("date", left, foot);
        place("footer", middle, foot);
        place("number", right, foot);
    }
    screen.drawn(rect, "a page's preview");
}

}  // namespace dialogs
