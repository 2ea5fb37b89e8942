// The image button: the order of its events, hover and leave, its images drawn with the transparent colour,
// the highlight and its registration.
#include "QuestionWindowsFixture.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CToolTipCtrl.h"
#include "FreedMemory.h"
#include "TransparentKey.h"
#include "WinApi.h"

#include <functional>

namespace {

constexpr QRgb kKey = qRgb(0xFF, 0xEE, 0xFF);

QRgb rgbOf(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A panel that records the click notifications its buttons send it.
class NotifiedPanel : public CBkDialog {
public:
    using CBkDialog::CBkDialog;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The button sees its notification first; what it does not consume reaches the panel's handler.
        const BOOL consumed = CBkDialog::OnCommand(wParam, lParam);
        if (!consumed && HIWORD(wParam) == BN_CLICKED)
            recordedEvents().push_back("parent");
        return consumed;
    }
};

class ImageButtonTest : public QuestionWindowsTest {
protected:
    void SetUp() override
    {
        QuestionWindowsTest::SetUp();
        m_panel = new NotifiedPanel(&m_stage);
        m_panel->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        m_panel->SetWindowPos(HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_panel->SetBackground(solid(400, 300, kGrey), TRUE, TRUE);
        m_panel->FitToBackground();
        m_panel->ShowWindow(SW_SHOW);
    }

    // A button at (x, y) of the panel with a 40 x 30 hover image and a normal image, each with a key-coloured
    // left column.
    CButtonST& button(CPoint at, QRgb in = kBlue, QRgb out = kGreen)
    {
        auto* b = new CButtonST;
        b->Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(at.x, at.y, 5, 5), m_panel, 1001);
        b->SetImages(withKeyColumn(in), 2, withKeyColumn(out), 2);
        b->FitToImage();
        return *b;
    }

    static QImage withKeyColumn(QRgb colour)
    {
        QImage image = solid(40, 30, colour);
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(0, y, kKey);
        return image;
    }

    void logEverySlot(CButtonST& b)
    {
        b.m_pfnOnLButtonDown = [](CButtonST*) { recordedEvents().push_back("down"); return 0; };
        b.m_pfnOnLButtonUp = [](CButtonST*) { recordedEvents().push_back("up"); return 0; };
        b.m_pfnOnClick = [](CButtonST*) { recordedEvents().push_back("click"); return 0; };
        b.m_pfnOnDblClk = [](CButtonST*) { recordedEvents().push_back("dblclk"); return 0; };
        b.m_pfnOnRButton = [](CButtonST*) { recordedEvents().push_back("right"); return 0; };
        b.m_pfnOnHover = [](CButtonST*) { recordedEvents().push_back("hover"); return 0; };
        b.m_pfnOnMouseLeave = [](CButtonST*) { recordedEvents().push_back("leave"); return 0; };
    }

    NotifiedPanel* m_panel { nullptr };
};

TEST_F(ImageButtonTest, ClicksRunTheSlotsInTheOrderOfTheOriginal)
{
    CButtonST& b = button({20, 20});
    logEverySlot(b);
    b.m_pfnOnHover = nullptr;
    b.m_pfnOnMouseLeave = nullptr;
    const CPoint centre(100 + 40, 100 + 35);

    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"left click", [&] { m_ui.click(centre); }, {"down", "up", "click", "parent"}},
        {"double click presses twice",
         [&] { m_ui.dblclick(centre); },
         {"down", "up", "click", "parent", "dblclk", "up", "click", "parent"}},
        {"right click", [&] { m_ui.rclick(centre); }, {"right", "right"}},
        {"release outside: no click",
         [&] {
             m_ui.press(centre);
             m_ui.moveTo({300, 300});
             m_ui.release({300, 300});
         },
         {"down", "up"}},
    };
    for (const Case& c : cases) {
        m_ui.moveTo({600, 600});
        m_ui.advance(1000);
        recordedEvents().clear();
        c.act();
        EXPECT_EQ(recordedEvents(), c.expected) << c.name;
    }
}

TEST_F(ImageButtonTest, TheClickGivesTheButtonTheFocus)
{
    CButtonST& b = button({20, 20});
    m_ui.click({140, 135});
    EXPECT_EQ(CWnd::GetFocus(), &b);
}

TEST_F(ImageButtonTest, HoverOncePerEntryAndLeaveOnExit)
{
    CButtonST& b = button({20, 20});
    logEverySlot(b);
    m_ui.moveTo({300, 300});
    m_ui.advance(100);
    recordedEvents().clear();

    m_ui.moveTo({130, 130});
    m_ui.advance(10);
    m_ui.moveTo({135, 132});
    m_ui.advance(10);
    EXPECT_TRUE(b.m_bHover);
    m_ui.moveTo({300, 300});
    m_ui.advance(10);
    EXPECT_FALSE(b.m_bHover);
    m_ui.moveTo({131, 131});
    m_ui.advance(10);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"hover", "leave", "hover"}));
}

TEST_F(ImageButtonTest, HoverAndLeaveMessagesDriveTheSlotsAndTheLook)
{
    CButtonST& b = button({20, 20});
    logEverySlot(b);
    b.m_bHover = TRUE;
    b.SendMessage(WM_MOUSEHOVER, 0, 0);
    b.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(b.m_bHover);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"hover", "leave"}));
}

TEST_F(ImageButtonTest, PressingOutsideAndDraggingOnDoesNotStartTheHoverLook)
{
    CButtonST& b = button({20, 20});
    logEverySlot(b);
    m_ui.press({300, 300});
    m_ui.moveTo({130, 130});
    m_ui.advance(10);
    m_ui.moveTo({135, 135});
    m_ui.advance(10);
    EXPECT_FALSE(b.m_bHover);
    m_ui.release({135, 135});
    EXPECT_EQ(std::count(recordedEvents().begin(), recordedEvents().end(), "hover"), 0);
}

TEST_F(ImageButtonTest, TheHoverTestAgreesWithWhereTheMouseIsRouted)
{
    // A window over the button at (120, 120)-(160, 150) on the screen: a sibling in front of it on the panel,
    // or a pop-up in front of everything.
    struct Case {
        const char* name;
        bool popup;
        bool enabled;
        bool hover;
    };
    const Case cases[] = {
        {"a disabled sibling in front is transparent: the button gets the move and hovers", false, false, true},
        {"an enabled sibling in front takes the mouse", false, true, false},
        {"over a disabled pop-up in front the input is discarded", true, false, false},
        {"an enabled pop-up in front takes the mouse", true, true, false},
    };
    for (const Case& c : cases) {
        CButtonST& b = button({20, 20});   // the question deletes it
        CWnd cover;
        if (c.popup)
            cover.CreateEx(0, nullptr, "cover", WS_POPUP | WS_VISIBLE, CRect(110, 110, 170, 160), &m_stage, 0);
        else
            cover.Create(nullptr, "cover", WS_CHILD | WS_VISIBLE, CRect(10, 10, 70, 60), m_panel, 7);
        cover.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        cover.EnableWindow(c.enabled);
        m_ui.moveTo({300, 300});
        m_ui.moveTo({130, 130});
        m_ui.moveTo({135, 132});
        m_ui.advance(10);
        EXPECT_EQ(b.m_bHover != FALSE, c.hover) << c.name;
        EXPECT_EQ(CWnd::WindowFromPoint({135, 132}) == &b, c.hover) << c.name;
        m_ui.moveTo({300, 300});
        b.DestroyWindow();
    }
}

TEST_F(ImageButtonTest, ImagesShowTheBackgroundFillThroughTheTransparentColour)
{
    button({20, 20});
    const CPoint keyPixel(100 + 20, 100 + 25);
    const CPoint imagePixel(100 + 30, 100 + 25);
    m_ui.moveTo({600, 600});
    EXPECT_EQ(pixelAt(keyPixel), rgbOf(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(pixelAt(imagePixel), kGreen);

    m_ui.moveTo({130, 130});   // the hover image, with a raised border
    m_ui.advance(10);
    EXPECT_EQ(pixelAt(imagePixel), kBlue);
    EXPECT_EQ(pixelAt({100 + 20, 100 + 20}), rgbOf(GetSysColor(COLOR_BTNHIGHLIGHT)));
}

TEST_F(ImageButtonTest, OnlyAHoverImageShowsInEveryStateAndSizesTheButton)
{
    auto* b = new CButtonST;
    b->Create("", WS_CHILD | WS_VISIBLE, CRect(20, 20, 5, 5), m_panel, 1001);
    EXPECT_EQ(b->SetImages(withKeyColumn(kBlue), 2, QImage(), 2), CButtonST::kImagesSet);
    b->FitToImage();
    CRect rect;
    b->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(120, 120, 160, 150));
    m_ui.moveTo({600, 600});
    EXPECT_EQ(pixelAt({130, 125}), kBlue);
}

TEST_F(ImageButtonTest, APictureChangedInPlaceIsKeyedAgain)
{
    // Buttons that share one picture share its keyed copy; once the caller draws into the picture, the
    // next button gets the new pixels, key included.
    QImage shared = withKeyColumn(kBlue);
    auto* first = new CButtonST;
    first->Create("", WS_CHILD | WS_VISIBLE, CRect(20, 20, 5, 5), m_panel, 1001);
    first->SetImages(shared, 2, QImage(), 2);
    shared.setPixel(5, 5, kRed);
    shared.setPixel(6, 6, kKey);
    auto* second = new CButtonST;
    second->Create("", WS_CHILD | WS_VISIBLE, CRect(100, 20, 5, 5), m_panel, 1002);
    second->SetImages(shared, 2, QImage(), 2);
    EXPECT_EQ(first->m_hBmpIn.pixel(5, 5), kBlue);
    EXPECT_EQ(second->m_hBmpIn.pixel(5, 5), kRed);
    EXPECT_EQ(qAlpha(first->m_hBmpIn.pixel(6, 6)), 255);
    EXPECT_EQ(qAlpha(second->m_hBmpIn.pixel(6, 6)), 0);
    EXPECT_EQ(qAlpha(second->m_hBmpIn.pixel(0, 6)), 0);
    EXPECT_NE(first->m_hMaskIn, second->m_hMaskIn);
}

// A picture with no pixel of the key colour left, opaque or keyed already by its loader, is drawn as it came:
// the button shares its pixels, and the keyed store is charged the masks only.
TEST_F(ImageButtonTest, APictureWithNothingToKeyIsItsOwnKeyedCopy)
{
    const QImage opaque = solid(40, 30, kBlue);
    QImage loaded = withKeyColumn(kGreen);
    makeTransparentKey(loaded);
    const qint64 before = CButtonST::RecentKeyedBytes();
    auto* b = new CButtonST;
    b->Create("", WS_CHILD | WS_VISIBLE, CRect(20, 20, 5, 5), m_panel, 1001);
    ASSERT_EQ(b->SetImages(opaque, 2, loaded, 2), CButtonST::kImagesSet);
    EXPECT_EQ(b->m_hBmpIn.constBits(), opaque.constBits());
    EXPECT_EQ(b->m_hBmpOut.constBits(), loaded.constBits());
    EXPECT_LT(CButtonST::RecentKeyedBytes() - before, opaque.sizeInBytes());

    b->FitToImage();
    m_ui.moveTo({600, 600});
    EXPECT_EQ(pixelAt({120, 125}), rgbOf(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(pixelAt({130, 125}), kGreen);
    m_ui.moveTo({130, 130});
    m_ui.advance(10);
    EXPECT_EQ(pixelAt({121, 125}), kBlue);
}

// Each picture's mask marks its key pixels whichever way the button reads it: whole for a picture with a key
// pixel anywhere, the last of its last row included, without reading it for one with none.
TEST_F(ImageButtonTest, MasksMarkTheKeyPixelsOfEveryKindOfPicture)
{
    QImage lastPixelKey = solid(37, 5, kBlue);
    lastPixelKey.setPixel(36, 4, kKey);
    QImage nearKey = solid(37, 5, kBlue);
    nearKey.setPixel(3, 2, qRgb(0xFF, 0xEF, 0xFF));
    QImage withAlpha = withKeyColumn(kGreen).convertToFormat(QImage::Format_ARGB32);
    withAlpha.setPixel(5, 5, qRgba(0, 0, 0, 0));
    QImage dense(40, 30, QImage::Format_RGB888);
    dense.fill(QColor(kRed));
    const QImage pictures[] = {solid(40, 30, kBlue), nearKey, lastPixelKey, withKeyColumn(kGreen), withAlpha, dense};
    for (const QImage& picture : pictures) {
        auto* b = new CButtonST;
        b->Create("", WS_CHILD | WS_VISIBLE, CRect(20, 20, 5, 5), m_panel, 1001);
        ASSERT_EQ(b->SetImages(picture, 2, QImage(), 2), CButtonST::kImagesSet);
        const QImage expected = picture.convertToFormat(QImage::Format_RGB32).createMaskFromColor(kKey, Qt::MaskOutColor);
        EXPECT_EQ(b->m_hMaskIn, expected) << picture.width() << " x " << picture.height() << " format " << picture.format();
        EXPECT_EQ(b->m_hMaskIn.format(), expected.format());
        EXPECT_EQ(b->m_hMaskIn.colorTable(), expected.colorTable());
        EXPECT_EQ(b->m_hMaskIn.dotsPerMeterX(), expected.dotsPerMeterX());
        b->DestroyWindow();
    }
}

TEST_F(ImageButtonTest, ColourArgumentsHaveNoEffectAndNewImagesReplaceTheOld)
{
    CButtonST& a = button({20, 20});
    auto* b = new CButtonST;
    b->Create("", WS_CHILD | WS_VISIBLE, CRect(100, 20, 5, 5), m_panel, 1002);
    b->SetImages(withKeyColumn(kBlue), RGB(1, 2, 3), withKeyColumn(kGreen), 0);
    EXPECT_EQ(a.m_hMaskIn, b->m_hMaskIn);
    EXPECT_EQ(a.m_hMaskOut, b->m_hMaskOut);

    b->SetImages(solid(10, 10, kRed), 2, QImage(), 2);
    EXPECT_TRUE(b->m_hBmpOut.isNull());
    EXPECT_TRUE(b->m_hMaskOut.isNull());
    EXPECT_EQ(b->m_sizeIn, CSize(10, 10));
}

// A button goes by the stem of the pictures it was last given by name, whichever look was named; pictures
// given without a name leave it nameless rather than under the old pictures' name.
TEST_F(ImageButtonTest, GoesByTheStemOfItsNamedPicturesUntilOthersReplaceThem)
{
    CButtonST& b = button({20, 20});
    EXPECT_EQ(b.PictureStem(), "");
    for (const char* name : {"menu_PPT07main\\btn_01_05_in.jpg", "menu_PPT07main\\btn_01_05_out.jpg",
                             "menu_PPT07main\\btn_01_05_ro.jpg", "menu_PPT07main\\btn_01_05"}) {
        b.NamePictures(name);
        EXPECT_EQ(b.PictureStem(), "menu_PPT07main\\btn_01_05") << name;
    }
    b.SetImages(solid(10, 10, kRed), 2, QImage(), 2);
    EXPECT_EQ(b.PictureStem(), "");
}

TEST_F(ImageButtonTest, TheCallersImageIsNeverChanged)
{
    const QImage given = withKeyColumn(kBlue);
    const QImage copy = given.copy();
    auto* b = new CButtonST;
    b->Create("", WS_CHILD | WS_VISIBLE, CRect(20, 20, 5, 5), m_panel, 1001);
    b->SetImages(given, 2, given, 2);
    EXPECT_EQ(given, copy);
}

TEST_F(ImageButtonTest, TheHighlightOutlineIsDrawnOverTheImageUntilCleared)
{
    CButtonST& b = button({20, 20});
    m_ui.moveTo({600, 600});
    const CPoint edge(100 + 30, 100 + 20);
    b.m_bHighlight = TRUE;
    b.Invalidate();
    EXPECT_EQ(pixelAt(edge), kRed);
    b.m_bHighlight = FALSE;
    b.Invalidate();
    EXPECT_EQ(pixelAt(edge), kGreen);
}

TEST_F(ImageButtonTest, TheTooltipShowsItsOneToolAfterTheMouseRestsUntilDeactivated)
{
    CButtonST& b = button({20, 20});
    CButtonST& other = button({100, 20});
    other.SetTipText(nullptr, TRUE);
    EXPECT_EQ(other.ToolTip(), nullptr);

    b.SetTipText("加粗", TRUE);
    b.SetTipText("粗体", TRUE);
    ASSERT_NE(b.ToolTip(), nullptr);
    EXPECT_EQ(b.ToolTip()->GetToolCount(), 1);
    m_ui.moveTo({130, 130});
    m_ui.advance(1000);
    EXPECT_EQ(b.ToolTip()->shownText(), "粗体");

    b.SetTipText("粗体", FALSE);
    EXPECT_FALSE(b.ToolTip()->isActive());
}

TEST_F(ImageButtonTest, RegistersOnlyWhileAQuestionIsCurrent)
{
    auto* owned = new CButtonST;
    EXPECT_TRUE(registered(owned));
    CFrameMgr* question = g_pCurTM;
    g_pCurTM = nullptr;
    CButtonST own;
    g_pCurTM = question;
    EXPECT_FALSE(registered(&own));
}

// A keyed copy serves every button showing the same picture; once nobody holds the picture any more it
// cannot be asked for again, and goes when freed memory is handed back, while the held picture's stays.
TEST_F(ImageButtonTest, KeyedCopiesGoOnceNobodyHoldsTheirPicture)
{
    freedmemory::returnNow();
    const qint64 before = CButtonST::RecentKeyedBytes();
    QImage held = withKeyColumn(kBlue);
    QImage dropped = withKeyColumn(kGreen);
    auto* b = new CButtonST;
    b->Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 5, 5), m_panel, 1002);
    ASSERT_EQ(b->SetImages(held, 2, dropped, 2), CButtonST::kImagesSet);
    const qint64 perPicture = (CButtonST::RecentKeyedBytes() - before) / 2;
    ASSERT_GT(perPicture, 0);

    dropped = QImage();
    freedmemory::returnNow();
    EXPECT_EQ(CButtonST::RecentKeyedBytes(), before + perPicture);
    held = QImage();
    freedmemory::returnNow();
    EXPECT_EQ(CButtonST::RecentKeyedBytes(), before);
}

}  // namespace
