// WordArt's letter outlines: the same words at the same size come out the same whatever was drawn before them
// (the course's pictures must not depend on which questions the build drew first), and they stand, as wide
// and as thick, where Qt's own outlines of the words stand.
#include "GuiForDrawing.h"
#include "LetterOutlines.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

QFont wordArtFont(int pixels, bool bold = false)
{
    QFont font(coursegen::kFontFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Text of other sizes drawn at places between pixels, as the course build draws labels before a slide's
// WordArt: its glyphs are loaded at sub-pixel offsets.
void drawOtherText()
{
    QImage image(400, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const int pixels : {9, 12, 13, 16, 20, 24}) {
        painter.setFont(wordArtFont(pixels));
        for (const double x : {10.25, 10.5, 10.75, 11.125})
            painter.drawText(QPointF(x, 40.0), QString::fromUtf8("立方体 操作说明 Abc"));
    }
}

// How dark the outlines fill a picture of them: the letters' thickness, summed.
double ink(const QPainterPath& outlines)
{
    QImage image(520, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outlines, Qt::black);
    painter.end();
    double dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += (255 - qRed(image.pixel(x, y))) / 255.0;
    return dark;
}

TEST(LetterOutlines, TheSameWordsComeOutTheSameAfterOtherTextWasDrawn)
{
    testsupport::ensureApplication();
    const QString words = QString::fromUtf8("立方体 Wave");
    for (const bool bold : {false, true}) {
        const QFont font = wordArtFont(81, bold);
        const QPainterPath before = coursegen::letterOutlines(font, words, QPointF(10, 60));
        const double width = coursegen::designWidth(font, words);
        drawOtherText();
        EXPECT_TRUE(coursegen::letterOutlines(font, words, QPointF(10, 60)) == before) << "bold " << bold;
        EXPECT_EQ(coursegen::designWidth(font, words), width) << "bold " << bold;
    }
}

// Thickened, slanted, stretched and spaced as Qt sets the font, symbols from the font standing in.
TEST(LetterOutlines, LettersStandWhereQtSetsThemAsThickAsItDrawsThem)
{
    testsupport::ensureApplication();
    struct Case {
        const char* words;
        bool bold, italic;
        int stretch;
        double spacing;
    };
    const Case cases[] = {
        {"操作说明", true, false, 0, 0},   {"Wave Text 立方", false, false, 0, 0}, {"Wave Text 立方", true, true, 0, 0},
        {"隶书 Abc", false, false, 135, 0}, {"楷体 Abc", true, false, 82, 3},      {"●■▲✈ ☎", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        QFont font = wordArtFont(48, c.bold);
        font.setItalic(c.italic);
        if (c.stretch)
            font.setStretch(c.stretch);
        if (c.spacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, c.spacing);
        const QString words = QString::fromUtf8(c.words);
        QPainterPath qt;
        qt.addText(10, 80, font, words);
        const QPainterPath ours = coursegen::letterOutlines(font, words, QPointF(10, 80));
        const QRectF theirs = qt.boundingRect(), mine = ours.boundingRect();
        for (const auto& [a, b] : {std::pair(theirs.left(), mine.left()), std::pair(theirs.right(), mine.right()),
                                   std::pair(theirs.top(), mine.top()), std::pair(theirs.bottom(), mine.bottom())})
            EXPECT_NEAR(a, b, 0.5) << c.words;
        EXPECT_NEAR(ink(ours), ink(qt), ink(qt) * 0.02) << c.words;
        EXPECT_NEAR(coursegen::designWidth(font, words), QFontMetrics(font).horizontalAdvance(words), 1.0) << c.words;
    }
}

}  // namespace
