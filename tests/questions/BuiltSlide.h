#pragma once
// The screenshots the course build drew for a built question, read pixel by pixel: how many pixels of a place
// on a frame a test of colour counts.
#include "PixelCount.h"
#include "QuestionFixture.h"
#include "QuestionSource.h"

#include <QImage>

#include <cstdlib>
#include <functional>

class BuiltSlide : public QuestionTest {
protected:
    // The screenshot of the built question's frame, as the course build drew it.
    QImage screenshot(int number, int frame)
    {
        startBuilt(number, frame);
        return g_pCurTM->GetImage(coursegen::backgroundName(frame));
    }
    static int count(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& counts)
    {
        return countPixels(image, area, counts);
    }
    // How many pixels of a place on a frame's screenshot a test of colour counts, and the range they must fall in.
    struct PixelsIn {
        int question, frame;
        QRect area;
        std::function<bool(const QColor&)> counts;
        int least, most;
        const char* what;
    };
    void expectPixels(const PixelsIn& c)
    {
        const QImage shot = screenshot(c.question, c.frame);
        ASSERT_FALSE(shot.isNull()) << c.question << " frame " << c.frame;
        const int n = count(shot, c.area, c.counts);
        EXPECT_GE(n, c.least) << c.question << " frame " << c.frame << ": " << c.what;
        EXPECT_LE(n, c.most) << c.question << " frame " << c.frame << ": " << c.what;
    }
    static bool dark(const QColor& c) { return qGray(c.rgb()) < 70; }
    // A colour within the screenshot's rounding of `face`.
    static std::function<bool(const QColor&)> near(const QColor& face)
    {
        return [face](const QColor& c) { return std::abs(c.red() - face.red()) + std::abs(c.blue() - face.blue()) < 8; };
    }
};
