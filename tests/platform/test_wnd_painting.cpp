// Device contexts on bitmaps and windows, and the transparent key colour.
#include "support/TestHost.h"

#include "Afx.h"
#include "Fonts.h"
#include "PictureScale.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

using testsupport::TestHost;

// Checks drawing by reading pixels back: known colours go through device contexts, and the result
// is read with GetPixel, from the QImage behind a bitmap, or from a grab of the host's screen. The
// transparent key tests at the top call makeTransparentKey directly on images; the later tests
// create a TestHost before their bitmaps, contexts and windows. keyedSprite and densePicture
// supply sources with key-coloured pixels, and Canvas a filled target with a context ready on it.
// In the dense picture tests context calls take logical coordinates while QImage::pixel counts
// real pixels, so the same place has two sets of numbers.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// RGB32 carries no usable alpha, so the key pixels are ordinary opaque ones until
// makeTransparentKey runs or TransparentBlt is told the colour.
QImage keyedSprite()
{
    // 4x1: key, blue, key, blue
    QImage img(4, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(0xFF, 0xEE, 0xFF));
    img.setPixel(1, 0, qRgb(0, 0, 255));
    img.setPixel(2, 0, qRgb(0xFF, 0xEE, 0xFF));
    img.setPixel(3, 0, qRgb(0, 0, 255));
    return img;
}

// The bitmap is declared before the context, so the context, which still has it selected, is
// destroyed first. Swapping the two members would turn that around.
struct Canvas {
    CBitmap bitmap;
    CDC dc;
    Canvas(int w, int h, COLORREF fill)
    {
        bitmap.CreateCompatibleBitmap(nullptr, w, h);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, fill);
    }
};

TEST(TransparentKey, KeyedPixelsBecomeAlphaWithTheDocumentedTolerance)
{
    struct Case {
        QRgb pixel;
        int tolerance;
        bool transparent;
    };
    // The tolerance bounds each channel on its own, limit included: against the key FF EE FF, the
    // pixel F7 E6 FF is 8 off in red and 8 in green and still counts, while F6 EE FF is 9 off in
    // red and does not. With kExactKey a difference of 1 is already too much.
    const Case cases[] = {
        {qRgb(0xFF, 0xEE, 0xFF), kExactKey, true},
        {qRgb(0xFF, 0xEF, 0xFF), kExactKey, false},
        {qRgb(0xF7, 0xE6, 0xFF), kJpegKeyTolerance, true},
        {qRgb(0xF6, 0xEE, 0xFF), kJpegKeyTolerance, false},
        {qRgb(0xFF, 0xF6, 0xF7), kJpegKeyTolerance, true},
    };
    for (const Case& c : cases) {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setPixel(0, 0, c.pixel);
        makeTransparentKey(img, c.tolerance);
        EXPECT_EQ(qAlpha(img.pixel(0, 0)) == 0, c.transparent) << std::hex << c.pixel << " tolerance " << c.tolerance;
    }
}

TEST(TransparentKey, APictureWithNothingLeftToKeyKeepsSharingItsPixels)
{
    QImage keyed(2, 1, QImage::Format_RGB32);
    keyed.setPixel(0, 0, kTransparentKey);
    keyed.setPixel(1, 0, qRgb(1, 2, 3));
    EXPECT_TRUE(hasKeyPixel(keyed));
    EXPECT_EQ(makeTransparentKey(keyed), 1);
    EXPECT_FALSE(hasKeyPixel(keyed));
    QImage again = keyed;
    // With no key pixel left the call must not write, since writing to a shared QImage detaches it
    // and gives it a buffer of its own. Comparing constBits shows this, because constBits itself
    // does not detach.
    EXPECT_EQ(makeTransparentKey(again), 0);
    EXPECT_EQ(again.constBits(), keyed.constBits());
    EXPECT_EQ(again.pixel(1, 0), qRgb(1, 2, 3));
}

TEST(Painting, BlitOfAKeyedBitmapLeavesTheBackgroundWhereTheKeyWas)
{
    TestHost host;
    QImage sprite = keyedSprite();
    makeTransparentKey(sprite);
    CBitmap spriteBitmap(sprite);
    CDC spriteDC;
    spriteDC.CreateCompatibleDC(nullptr);
    CBitmap* old = spriteDC.SelectObject(&spriteBitmap);

    Canvas canvas(4, 1, kRed);
    canvas.dc.BitBlt(0, 0, 4, 1, &spriteDC, 0, 0, SRCCOPY);
    const COLORREF expected[] = {kRed, kBlue, kRed, kBlue};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(canvas.dc.GetPixel(x, 0), expected[x]) << x;
    EXPECT_EQ(spriteDC.GetPixel(0, 0), kTransparentKey) << "a keyed pixel still reads as the key colour";
    spriteDC.SelectObject(old);
}

TEST(Painting, TransparentBltMasksTheGivenColourAndStretches)
{
    TestHost host;
    CBitmap spriteBitmap(keyedSprite());   // not keyed at load time
    CDC spriteDC;
    spriteDC.CreateCompatibleDC(nullptr);
    spriteDC.SelectObject(&spriteBitmap);

    Canvas canvas(8, 2, kRed);
    // The 4 x 1 source is doubled both ways, so source pixel n lands on columns 2n and 2n + 1 of
    // both rows: key pixel 0 leaves columns 0 and 1 red, blue pixel 1 fills columns 2 and 3.
    canvas.dc.TransparentBlt(0, 0, 8, 2, &spriteDC, 0, 0, 4, 1, RGB(0xFF, 0xEE, 0xFF));
    const COLORREF expected[] = {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.dc.GetPixel(x, y), expected[x]) << x << "," << y;
}

TEST(Painting, DrawingOnABitmapKeepsOtherHoldersIntact)
{
    TestHost host;
    QImage original(2, 2, QImage::Format_ARGB32_Premultiplied);
    original.fill(Qt::white);
    CBitmap bitmap(original);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    // Copies of a QImage share pixels until one of them is written to, so drawing through the
    // context must not reach the buffer that original holds; otherwise its corner would read blue
    // below.
    dc.FillSolidRect(0, 0, 1, 1, kBlue);
    EXPECT_EQ(dc.GetBkColor(), kBlue) << "FillSolidRect leaves the background colour set";
    EXPECT_EQ(dc.GetPixel(0, 0), kBlue);
    EXPECT_EQ(original.pixel(0, 0), qRgb(255, 255, 255));
    bitmap.DeleteObject();
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_FALSE(bitmap.DeleteObject()) << "deleting twice is harmless";
}

TEST(Painting, ShapesUseTheSelectedPenAndBrush)
{
    TestHost host;
    Canvas canvas(10, 10, RGB(255, 255, 255));
    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kBlue);
    CPen* oldPen = canvas.dc.SelectObject(&pen);
    CBrush* oldBrush = canvas.dc.SelectObject(&brush);
    // Right and bottom are exclusive, so the one-pixel outline runs along columns and rows 1 and
    // 8, and the brush fills 2 to 7.
    canvas.dc.Rectangle(1, 1, 9, 9);
    EXPECT_EQ(canvas.dc.GetPixel(1, 1), kRed) << "outline";
    EXPECT_EQ(canvas.dc.GetPixel(8, 8), kRed) << "outline inside the right/bottom edge";
    EXPECT_EQ(canvas.dc.GetPixel(9, 9), RGB(255, 255, 255)) << "right/bottom exclusive";
    EXPECT_EQ(canvas.dc.GetPixel(4, 4), kBlue) << "interior";
    canvas.dc.SelectStockObject(NULL_BRUSH);
    // Wiped first, because a hollow brush leaves what is already there and the blue interior of
    // the first rectangle would still show.
    canvas.dc.FillSolidRect(0, 0, 10, 10, RGB(255, 255, 255));
    canvas.dc.Rectangle(1, 1, 9, 9);
    EXPECT_EQ(canvas.dc.GetPixel(4, 4), RGB(255, 255, 255)) << "hollow brush";
    EXPECT_EQ(canvas.dc.SelectObject(oldPen), &pen);
    // The pen and brush are declared after the canvas and so are destroyed before its context;
    // putting the old objects back keeps the context from holding on to them.
    canvas.dc.SelectObject(oldBrush);
}

// Fills the client area blue on erase and a red 10 x 10 corner on paint, so the colour of a pixel
// tells which of the two handlers drew it last.
class PaintingWnd : public CWnd {
public:
    int m_nErase { 0 };
    int m_nPaint { 0 };

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override
    {
        ++m_nErase;
        CRect r;
        GetClientRect(&r);
        pDC->FillSolidRect(&r, kBlue);
        return TRUE;
    }
    void OnPaint() override
    {
        ++m_nPaint;
        // The erase has to be over before the red is filled, or the blue would cover it. In Win32
        // terms, constructing the CPaintDC begins the paint cycle and its destructor ends it.
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 10, 10, kRed);
    }
};

TEST(Painting, WindowsPaintThroughEraseAndPaintMessages)
{
    TestHost host(200, 200);
    PaintingWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "p", WS_POPUP | WS_VISIBLE, CRect(20, 20, 120, 120), nullptr, 0));
    w.UpdateWindow();
    EXPECT_GE(w.m_nPaint, 1);
    EXPECT_GE(w.m_nErase, 1);
    const QImage screen = host.host().grabScreen(CRect(0, 0, 200, 200));
    // The window stands at (20, 20) without a border, so screen (25, 25) is client (5, 5), inside
    // the red corner, and screen (60, 60) is client (40, 40), which only the erase touched.
    EXPECT_EQ(screen.pixel(25, 25), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(60, 60), qRgb(0, 0, 255));
    CClientDC client(&w);
    CBitmap copy;
    copy.CreateCompatibleBitmap(&client, 100, 100);
    CDC mem;
    mem.CreateCompatibleDC(&client);
    mem.SelectObject(&copy);
    mem.BitBlt(0, 0, 100, 100, &client, 0, 0, SRCCOPY);
    EXPECT_EQ(mem.GetPixel(5, 5), kRed) << "a client DC is a blit source of what the window shows";
    EXPECT_EQ(mem.GetPixel(50, 50), kBlue);
}

// The host paints the desktop itself wherever no window stands, also where one stood a moment ago.
TEST(Painting, TheDesktopShowsWhereNoWindowStands)
{
    TestHost host(200, 200);
    const QRgb desktop = qRgb(58, 110, 165);
    PaintingWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "p", WS_POPUP | WS_VISIBLE, CRect(20, 20, 120, 120), nullptr, 0));
    host.pump();
    EXPECT_EQ(host.host().grabScreen(CRect(0, 0, 200, 200)).pixel(150, 150), desktop);
    w.ShowWindow(SW_HIDE);
    host.pump();
    const QImage screen = host.host().grabScreen(CRect(0, 0, 200, 200));
    // Both points lay inside the window while it was shown, so they read the desktop colour only
    // if the area it gave up was painted again.
    EXPECT_EQ(screen.pixel(25, 25), desktop);
    EXPECT_EQ(screen.pixel(60, 60), desktop);
}

TEST(Painting, TextMeasuresWithTheSelectedFont)
{
    TestHost host;
    CDC dc;
    CFont small;
    small.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    CFont big;
    big.CreateFont(24, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "黑体");
    dc.SelectObject(&small);
    const CSize s = dc.GetTextExtent("中文");
    dc.SelectObject(&big);
    const CSize b = dc.GetTextExtent("中文");
    EXPECT_GT(b.cx, s.cx);
    EXPECT_GT(b.cy, s.cy);
    // One pixel more than half the measured width has room for one of the two characters but not
    // for both, so the text must take two lines. DT_CALCRECT measures without drawing.
    CRect wrapped(0, 0, b.cx / 2 + 1, 0);
    const int height = dc.DrawText("中文", &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(height, 2 * b.cy - 2) << "word break wraps CJK text";
    // The font object keeps the face name it was asked for; the replacement shows only in what Qt
    // resolves it to, which QFontInfo reports.
    EXPECT_EQ(small.qfont().family(), QStringLiteral("宋体"));
    EXPECT_EQ(QFontInfo(small.qfont()).family(), QString::fromUtf8(platform::kCjkFamily)) << "substituted";
}

// A picture drawn for dense screens: 4 x 1 logical pixels of 2 x 2 pixels each, every logical pixel a colour
// of its own with its top-left pixel darker, so that a stretched copy of an ordinary picture cannot pass for it.
QImage densePicture()
{
    const QRgb colours[] = {qRgb(0xFF, 0xEE, 0xFF), qRgb(0, 0, 255), qRgb(0, 160, 0), qRgb(255, 0, 0)};
    QImage picture(8, 2, QImage::Format_RGB32);
    // x / 2 is the logical column. darker(200) halves the brightness, so the green 160 becomes 80
    // in the top-left pixel of its block.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, x % 2 == 0 && y == 0 ? QColor(colours[x / 2]).darker(200).rgb() : colours[x / 2]);
    // The loop darkened this pixel too, and it would no longer match the key. Setting it back
    // makes all four pixels of the first block key pixels.
    picture.setPixel(0, 0, colours[0]);
    picture.setDevicePixelRatio(platform::kDenseScale);
    return picture;
}

TEST(DensePicture, EverySizeReadOfItIsLogical)
{
    TestHost host;
    CBitmap bitmap(densePicture());
    BITMAP info;
    ASSERT_TRUE(bitmap.GetBitmap(&info));
    EXPECT_EQ(CSize(info.bmWidth, info.bmHeight), CSize(4, 1));
    EXPECT_EQ(bitmap.GetBitmapDimension(), CSize(4, 1));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    // Logical (2, 0) is real pixel (4, 0), the darkened corner of the green block, hence 80 and
    // not 160. Real column 4 exists as well, but as a logical column it is out of range.
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(0, 80, 0)) << "a logical point reads its first pixel";
    EXPECT_EQ(dc.GetPixel(4, 0), CLR_INVALID) << "past the logical width";
}

// Drawn where the screen is dense (a canvas of the same ratio), a dense picture and a part of it cut by a
// logical source rectangle keep every pixel: nothing is stretched or squeezed. Drawn on an ordinary canvas it
// covers its logical size.
TEST(DensePicture, BlitsTakeLogicalRectanglesAndKeepThePixels)
{
    TestHost host;
    const QImage picture = densePicture();
    CBitmap source(picture);
    CDC sourceDC;
    sourceDC.CreateCompatibleDC(nullptr);
    sourceDC.SelectObject(&source);

    QImage denseCanvas(6, 2, QImage::Format_ARGB32_Premultiplied);
    denseCanvas.setDevicePixelRatio(platform::kDenseScale);
    denseCanvas.fill(Qt::white);
    CBitmap target(denseCanvas);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&target);
    // Logical source column 2 starts at real pixel 4 and logical target column 1 at real pixel 2.
    // Two logical columns are four real ones, which gives the 4 + x and 2 + x compared below.
    dc.BitBlt(1, 0, 2, 1, &sourceDC, 2, 0, SRCCOPY);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(target.image().pixel(2 + x, y), picture.pixel(4 + x, y)) << x << "," << y;
    EXPECT_EQ(target.image().pixel(0, 0), qRgb(255, 255, 255)) << "left of the logical destination";

    Canvas ordinary(6, 1, kRed);
    ordinary.dc.DrawImage(1, 0, picture);
    EXPECT_EQ(ordinary.dc.GetPixel(0, 0), kRed);
    // The picture's last block is itself red, so this differs from the canvas only because the
    // darker corner pixel of the block has a part in the result.
    EXPECT_NE(ordinary.dc.GetPixel(4, 0), kRed) << "the picture's last logical pixel";
    EXPECT_EQ(ordinary.dc.GetPixel(5, 0), kRed) << "past its logical width";
}

// An image list cuts and keeps a dense picture in logical pixels, every pixel kept: one picture of the list's
// size is one image (the picture a drag shows), a strip of them one image per logical slice.
TEST(DensePicture, AnImageListKeepsItsPixels)
{
    TestHost host;
    const QImage picture = densePicture();
    CBitmap bitmap(picture);
    struct Case {
        int width;
        int images;
    };
    // The 8 pixel wide picture is 4 logical pixels wide: at width 4 it is one image, at width 2 it
    // is two images of 4 real pixels each, the second starting at real column 4.
    for (const Case c : {Case {4, 1}, Case {2, 2}}) {
        CImageList list;
        ASSERT_TRUE(list.Create(c.width, 1, ILC_COLOR24 | ILC_MASK, 1, 1));
        EXPECT_EQ(list.Add(&bitmap, RGB(0xFF, 0xEE, 0xFF)), 0) << c.width;
        // The index just past the last image must yield nothing, which shows that the strip was
        // not cut into more images than expected.
        EXPECT_TRUE(list.image(c.images).isNull()) << c.width;
        for (int k = 0; k < c.images; ++k) {
            const QImage image = list.image(k);
            EXPECT_EQ(image.devicePixelRatio(), platform::kDenseScale) << c.width;
            ASSERT_EQ(platform::logicalSize(image), QSize(c.width, 1)) << c.width;
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y) {
                    const QRgb source = picture.pixel(k * image.width() + x, y);
                    // A masked pixel must be zero in its colour channels as well as in alpha.
                    EXPECT_EQ(image.pixel(x, y), source == qRgb(0xFF, 0xEE, 0xFF) ? qRgba(0, 0, 0, 0) : source)
                        << c.width << ": image " << k << " at " << x << "," << y;
                }
        }
    }
}

TEST(DensePicture, TheTransparentKeyKeepsWorking)
{
    TestHost host;
    QImage keyed = densePicture();
    EXPECT_EQ(makeTransparentKey(keyed), 4) << "the four pixels of the first logical pixel";
    EXPECT_EQ(keyed.devicePixelRatio(), platform::kDenseScale);
    CBitmap sprite(keyed);
    CDC spriteDC;
    spriteDC.CreateCompatibleDC(nullptr);
    spriteDC.SelectObject(&sprite);
    EXPECT_EQ(spriteDC.GetPixel(0, 0), kTransparentKey);

    QImage denseCanvas(8, 2, QImage::Format_ARGB32_Premultiplied);
    denseCanvas.setDevicePixelRatio(platform::kDenseScale);
    denseCanvas.fill(QColor(255, 0, 0));
    CBitmap target(denseCanvas);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&target);
    dc.BitBlt(0, 0, 4, 1, &spriteDC, 0, 0, SRCCOPY);
    EXPECT_EQ(target.image().pixel(1, 1), qRgb(255, 0, 0)) << "the canvas shows through the key";
    EXPECT_EQ(target.image().pixel(3, 1), qRgb(0, 0, 255));

    CBitmap unkeyed(densePicture());
    CDC unkeyedDC;
    unkeyedDC.CreateCompatibleDC(nullptr);
    unkeyedDC.SelectObject(&unkeyed);
    // Wipes the result of the first blit in the bitmap the context still draws on, so that red at
    // (1, 1) afterwards can only mean that the second call left it alone.
    target.image().fill(QColor(255, 0, 0));
    dc.TransparentBlt(0, 0, 2, 1, &unkeyedDC, 0, 0, 2, 1, RGB(0xFF, 0xEE, 0xFF));
    EXPECT_EQ(target.image().pixel(1, 1), qRgb(255, 0, 0)) << "TransparentBlt's colour, in a logical source rectangle";
    // This is the corner pixel of the blue block; its darker shade survives only if the pixels are
    // copied one to one.
    EXPECT_EQ(target.image().pixel(2, 0), QColor(0, 0, 255).darker(200).rgb());
}

}  // namespace
