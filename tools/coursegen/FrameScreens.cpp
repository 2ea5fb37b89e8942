#include "FrameScreens.h"

#include "CMenu_PPT07Main.h"
#include "ComponentPoints.h"
#include "GuiForDrawing.h"
#include "LabelDrawing.h"

#include <QLinearGradient>
#include <QPainter>


namespace coursegen {

namespace {

constexpr int kWidth = kFrameScreenWidth;
constexpr int kHeight = kFrameScreenHeight;
constexpr int kRibbonTop = 56;     // the tab panels hang below the tab row
constexpr int kStatusTop = kInstructionBarTop;
constexpr int kSlidePaneRight = 180;
const QRect kSlide(200, 160, 780, 380);
const QColor kInk(30, 50, 90);

QSize sizeOf(const std::string& name)
{
    return ribbonPictureSize(name);
}

// The title bar and tab row, as the main bar and its buttons draw them.
void drawWindowHead(QPainter& painter, const LabelTable& labels)
{
    QLinearGradient fill(0, 0, 0, kRibbonTop);
    fill.setColorAt(0, QColor(214, 228, 246));
    fill.setColorAt(1, QColor(190, 210, 238));
    painter.fillRect(0, 0, kWidth, kRibbonTop, fill);
    painter.setPen(kInk);
    drawFittedText(painter, QRect(0, 0, kWidth, 28), QString::fromUtf8("演示文稿1 - PowerPoint"), 13);
    for (int j = 0; j < CMenu_PPT07Main::kBarButtons; ++j) {
        const std::string stem = ribbon::numbered("menu_PPT07main\\btn_bar", j + 1);
        const CPoint at = CMenu_PPT07Main::TitleBarPlace(j);
        const QSize size = sizeOf(stem + "_out.jpg");
        drawLabel(painter, QRect(QPoint(at.x, at.y), size), labels.ofPicture(stem + "_out.jpg"), kInk);
    }
    drawLabel(painter, QRect(QPoint(2, 0), sizeOf("menu_PPT07main\\btn_08_out.jpg")),
              labels.ofPicture("menu_PPT07main\\btn_08_out.jpg"), kInk);
    // Tabs 1 to 7 side by side from x 49, Home selected.
    int x = 49;
    for (int tab = 1; tab <= 7; ++tab) {
        const std::string stem = ribbon::numbered("menu_PPT07main\\btn", tab);
        const QSize size = sizeOf(stem + "_in.jpg");
        const QRect face(QPoint(x, 30), size);
        if (tab == 1)
            painter.fillRect(face, QColor(250, 252, 255));
        drawLabel(painter, face, labels.ofPicture(stem + "_in.jpg"), kInk);
        x += size.width() + 4;
    }
}

// The Home tab panel with every item at the place the ribbon's table gives it.
void drawHomePanel(QPainter& painter, const LabelTable& labels)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    for (const ribbon::PanelRow& row : model.panels) {
        if (std::string(row.key) != "01")
            continue;
        const QSize panel = sizeOf(ribbon::backgroundOf(row, model.mainFolder));
        painter.fillRect(QRect(QPoint(0, kRibbonTop), panel), QColor(226, 236, 250));
        painter.setPen(QColor(120, 150, 196));
        painter.drawLine(0, kRibbonTop + panel.height(), kWidth, kRibbonTop + panel.height());
        for (const ribbon::ItemPlace& item : ribbon::expandLayout(row, model.mainFolder)) {
            const QSize size = sizeOf(item.picture + "_out.jpg");
            drawLabel(painter, QRect(QPoint(item.x, kRibbonTop + item.y), size), labels.ofPicture(item.picture + "_out.jpg"),
                      kInk);
        }
        return;
    }
}

void drawSlide(QPainter& painter)
{
    painter.fillRect(0, 150, kSlidePaneRight, kStatusTop - 150, QColor(226, 230, 236));
    for (int k = 0; k < 3; ++k) {
        const QRect thumbnail(22, 160 + 110 * k, 140, 96);
        painter.fillRect(thumbnail, Qt::white);
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(thumbnail);
        painter.setPen(QColor(90, 90, 90));
        drawFittedText(painter, QRect(4, thumbnail.top(), 16, 20), QString::number(k + 1), 12);
    }
    painter.fillRect(kSlide, Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(kSlide);
    painter.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
    const QRect title(kSlide.left() + 60, kSlide.top() + 40, kSlide.width() - 120, 80);
    const QRect body(kSlide.left() + 60, kSlide.top() + 150, kSlide.width() - 120, 190);
    painter.drawRect(title);
    painter.drawRect(body);
    painter.setPen(QColor(120, 120, 120));
    drawFittedText(painter, title, QString::fromUtf8("单击此处添加标题"), 28);
    drawFittedText(painter, body, QString::fromUtf8("单击此处添加文本"), 18);
}

void drawDesktop(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(58, 110, 165));
    sky.setColorAt(1, QColor(120, 170, 220));
    painter.fillRect(0, 0, kWidth, kHeight, sky);
    painter.fillRect(0, kHeight - 30, kWidth, 30, QColor(36, 94, 220));  // the task bar
}

void drawShow(QPainter& painter)
{
    painter.fillRect(0, 0, kWidth, kHeight, QColor(20, 40, 80));
    painter.setPen(Qt::white);
    drawFittedText(painter, QRect(100, 180, kWidth - 200, 120), QString::fromUtf8("年度工作总结"), 48);
}

void drawDialog(QPainter& painter, const QRect& box, const QString& title)
{
    painter.fillRect(box.adjusted(4, 4, 4, 4), QColor(0, 0, 0, 60));
    painter.fillRect(box, QColor(240, 240, 240));
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 26), QColor(70, 110, 180));
    painter.setPen(Qt::white);
    drawFittedText(painter, QRect(box.left() + 8, box.top(), box.width() - 16, 26), title, 13,
                   Qt::AlignLeft | Qt::AlignVCenter);
    painter.setPen(QColor(100, 100, 100));
    painter.drawRect(box);
}

// A hot spot as what it stands for: an icon with its name on the desktop, a line of text where it is a
// line high, a slide thumbnail in the slide pane, else an object of the slide or dialog with its name.
void drawThing(QPainter& painter, const QRect& rect, const QString& label, bool desktop)
{
    if (label.isEmpty())
        return;
    if (desktop) {
        const int side = std::min(40, std::min(rect.width(), rect.height() - 16));
        drawGlyph(painter, QRect(rect.center().x() - side / 2, rect.top(), side, side), label.toStdString());
        painter.setPen(Qt::white);
        drawFittedText(painter, QRect(rect.left() - 20, rect.top() + side + 2, rect.width() + 40, 16), label, 12);
        return;
    }
    if (rect.height() <= 34) {
        painter.setPen(QColor(20, 20, 20));
        drawFittedText(painter, rect, label, std::max(12, rect.height() - 8), Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    const bool thumbnail = rect.right() <= kSlidePaneRight + 60 && rect.left() < kSlidePaneRight;
    painter.fillRect(rect, thumbnail ? QColor(Qt::white) : QColor(236, 242, 250));
    painter.setPen(thumbnail ? QColor(150, 150, 150) : QColor(180, 190, 205));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(40, 50, 70));
    drawFittedText(painter, rect.adjusted(4, 4, -4, -4), label, std::min(28, rect.height() / 2));
}

// The spreadsheet window the chart's data opens in: its title bar and tab row (Insert selected), an empty
// panel, and a worksheet with column letters, row numbers and the chart's data in its first cells.
void drawSheet(QPainter& painter, const LabelTable& labels)
{
    QLinearGradient fill(0, 0, 0, kRibbonTop);
    fill.setColorAt(0, QColor(214, 236, 220));
    fill.setColorAt(1, QColor(190, 222, 200));
    painter.fillRect(0, 0, kWidth, kRibbonTop, fill);
    painter.setPen(kInk);
    drawFittedText(painter, QRect(0, 0, kWidth, 28), QString::fromUtf8("图表中的数据 - 电子表格"), 13);
    for (int tab = 1; tab <= 7; ++tab) {
        const std::string stem = ribbon::numbered("menu_Excel07main\btn", tab);
        const QRect face(49 + 64 * (tab - 1), 30, 60, 24);
        if (tab == 2)
            painter.fillRect(face, QColor(250, 252, 255));
        drawLabel(painter, face, labels.ofPicture(stem + "_out.jpg"), kInk);
    }
    painter.fillRect(0, kRibbonTop, kWidth, 100, QColor(232, 244, 236));
    constexpr int kTop = 170, kRowHeight = 20, kColumnWidth = 72, kHeaderWidth = 32;
    painter.fillRect(0, kTop - kRowHeight, kWidth, kStatusTop - kTop + kRowHeight, Qt::white);
    painter.fillRect(0, kTop - kRowHeight, kWidth, kRowHeight, QColor(228, 234, 242));
    painter.fillRect(0, kTop, kHeaderWidth, kStatusTop - kTop, QColor(228, 234, 242));
    painter.setPen(QColor(200, 206, 214));
    for (int y = kTop; y < kStatusTop; y += kRowHeight)
        painter.drawLine(0, y, kWidth, y);
    for (int x = kHeaderWidth; x < kWidth; x += kColumnWidth)
        painter.drawLine(x, kTop - kRowHeight, x, kStatusTop);
    painter.setPen(kInk);
    for (int column = 0; kHeaderWidth + column * kColumnWidth < kWidth; ++column)
        drawFittedText(painter, QRect(kHeaderWidth + column * kColumnWidth, kTop - kRowHeight, kColumnWidth, kRowHeight),
                       QString(QChar('A' + column)), 12);
    for (int row = 0; kTop + row * kRowHeight < kStatusTop; ++row)
        drawFittedText(painter, QRect(0, kTop + row * kRowHeight, kHeaderWidth, kRowHeight), QString::number(row + 1), 12);
    const char* const data[3][4] { {"", "销售额", "成本", "利润"}, {"第一季度", "8.2", "5.1", "3.1"}, {"第二季度", "9.6", "6.0", "3.6"} };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            drawFittedText(painter, QRect(kHeaderWidth + column * kColumnWidth + 2, kTop + row * kRowHeight, kColumnWidth - 4, kRowHeight),
                           QString::fromUtf8(data[row][column]), 12, Qt::AlignLeft | Qt::AlignVCenter);
}

void drawStatusBar(QPainter& painter, int frame, const std::string& instruction)
{
    painter.fillRect(0, kStatusTop, kWidth, kHeight - kStatusTop, QColor(60, 90, 140));
    painter.setPen(Qt::white);
    // Clear of the simulated taskbar's Start button, which the desktop frames lay over the bar's left end,
    // and of the view buttons at its right end.
    drawFittedText(painter, QRect(116, kStatusTop, 720, kHeight - kStatusTop),
                   QString::fromUtf8("画面 %1：").arg(frame) + QString::fromStdString(instruction), 16,
                   Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

QImage frameScreen(const QuestionSource& source, int frame, const LabelTable& labels)
{
    const SourceFrame& step = source.frames.at(std::size_t(frame - 1));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 246));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool desktop = step.screen == "desktop";
    if (desktop) {
        drawDesktop(painter);
    } else if (step.screen == "show") {
        drawShow(painter);
    } else {
        if (step.sheet) {
            drawSheet(painter, labels);
        } else {
            drawSlide(painter);
            drawWindowHead(painter, labels);
            drawHomePanel(painter, labels);
        }
        if (step.window)
            drawDialog(painter, QRect(QPoint(step.window->left, step.window->top), QPoint(step.window->right, step.window->bottom)),
                       QString::fromStdString(step.windowTitle));
    }
    drawStatusBar(painter, frame, step.instruction);
    painter.setPen(QColor(20, 20, 20));
    for (const SourceText& text : step.texts)
        drawFittedText(painter, QRect(text.at.x, text.at.y, 400, 18), QString::fromStdString(text.words), 12,
                       Qt::AlignLeft | Qt::AlignVCenter);
    for (const SourceSpot& spot : step.spots)
        drawThing(painter, QRect(QPoint(spot.rect.left, spot.rect.top), QPoint(spot.rect.right - 1, spot.rect.bottom - 1)),
                  QString::fromStdString(spot.label), desktop);
    painter.end();
    return image;
}

}  // namespace coursegen
