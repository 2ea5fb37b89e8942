// A live control and the look's drawing of it (what the course build paints into a dialog's picture) agree
// to the pixel: a frame showing the picture and the next showing the live control look the same.
#include "ControlFixture.h"

#include "CComboBox.h"
#include "CEdit.h"
#include "CFont.h"
#include "CPaintDC.h"
#include "DialogLook.h"

#include <QPainter>

#include <functional>
#include <memory>

namespace {

using namespace controls_test;

namespace look = platform::look;

// A window showing a picture on its face, as a question's frame shows its screenshot.
class Backdrop : public CWnd {
public:
    QImage picture;

protected:
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(&r, RGB(240, 240, 240));
        if (!picture.isNull())
            dc.DrawImage(0, 0, picture);
    }
};

class DialogLookTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        backdrop.CreateEx(0, nullptr, "frame", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &parent, 0);
        // The questions' shared font.
        font.CreateFont(12, 0, 0, 0, FW_LIGHT, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x20, "宋体");
    }

    QImage screen()
    {
        host.pump();
        return host.host().grabScreen(kArea).convertToFormat(QImage::Format_RGB32);
    }

    static int differing(const QImage& a, const QImage& b)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return count;
    }

    static inline const CRect kArea { 20, 20, 280, 70 };
    Backdrop backdrop;
    CFont font;
};

// Each control is made at 30,30 on a frame's face; its picture is drawn at the control's place in the
// grabbed area, over what the screen showed before it.
TEST_F(DialogLookTest, LiveControlsPaintAsTheLookDrawsThem)
{
    using Make = std::function<std::unique_ptr<CWnd>(CWnd&)>;
    const auto button = [](DWORD style, int width, int height, const char* text, int check) -> Make {
        return [=](CWnd& parent) {
            auto control = std::make_unique<CButton>();
            control->Create(text, WS_CHILD | WS_VISIBLE | style, CRect(30, 30, 30 + width, 30 + height), &parent, 1);
            control->SetCheck(check);
            return std::unique_ptr<CWnd>(std::move(control));
        };
    };
    const auto edit = [](DWORD exStyle, int width, int height) -> Make {
        return [=](CWnd& parent) {
            auto control = std::make_unique<CEdit>();
            control->CreateEx(exStyle, "EDIT", "2012-1-10", WS_CHILD | WS_VISIBLE, CRect(30, 30, 30 + width, 30 + height), &parent, 1);
            return std::unique_ptr<CWnd>(std::move(control));
        };
    };
    const QString date = QStringLiteral("2012-1-10");
    const struct {
        const char* name;
        Make make;
        std::function<void(QPainter&, const QRect&)> under;  // what the screenshot draws beneath the live control
        std::function<void(QPainter&, const QRect&)> draw;   // the picture of it, at the control's place
    } cases[] {
        {"push button", button(BS_PUSHBUTTON, 75, 23, "确定", 0), {},
         [](QPainter& p, const QRect& r) { look::pushButton(p, r, QStringLiteral("确定"), look::dialogFont()); }},
        {"box to tick, clear", button(BS_AUTOCHECKBOX, 13, 13, "", 0), {},
         [](QPainter& p, const QRect& r) { look::checkMark(p, r, 0); }},
        // A question's box names itself for the learner but has no room for the words: its caption is the
        // screenshot's.
        {"small box to tick, ticked", button(BS_AUTOCHECKBOX, 10, 11, "复选框", 1), {},
         [](QPainter& p, const QRect& r) { look::checkMark(p, r, 1); }},
        {"radio button, on", button(BS_AUTORADIOBUTTON, 12, 13, "单选按钮", 1), {},
         [](QPainter& p, const QRect& r) { look::radioMark(p, r, true); }},
        {"radio button, off", button(BS_AUTORADIOBUTTON, 12, 13, "", 0), {},
         [](QPainter& p, const QRect& r) { look::radioMark(p, r, false); }},
        {"edit with its frame", edit(WS_EX_CLIENTEDGE, 160, 20), {},
         [&](QPainter& p, const QRect& r) {
             const QRect face = look::boxFace(r);
             look::editBox(p, face);
             look::editWords(p, look::editPlace(face), date, look::dialogFont());
         }},
        // A question's edit is its words alone; the screenshot frames it, and a box drawn around it on another
        // frame is the same box.
        {"edit in a box the screen draws", edit(0, 156, 16),
         [](QPainter& p, const QRect& r) { look::editBox(p, look::boxFace(r.adjusted(-2, -2, 2, 2))); },
         [&](QPainter& p, const QRect& r) {
             const QRect box = r.adjusted(-2, -2, 2, 2);
             look::editBox(p, look::boxFace(box));
             look::editWords(p, look::editPlace(box), date, look::dialogFont());
         }},
        // A one-line edit two lines tall or more writes from its top, as a comment box does.
        {"tall edit in a box the screen draws", edit(0, 200, 38),
         [](QPainter& p, const QRect& r) { look::editBox(p, r.adjusted(-2, -2, 2, 2)); },
         [&](QPainter& p, const QRect& r) {
             const QRect box = r.adjusted(-2, -2, 2, 2);
             look::editBox(p, box);
             const QRect ink = look::editWords(p, look::editPlace(box), date, look::dialogFont());
             EXPECT_LT(ink.bottom(), r.top() + r.height() / 2) << "the words at the edit's top";
         }},
        {"drop-down box with an edit",
         [](CWnd& parent) {
             auto combo = std::make_unique<CComboBox>();
             combo->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(30, 30, 253, 130), &parent, 1);
             combo->AddString("黑体");
             combo->SetCurSel(0);
             return std::unique_ptr<CWnd>(std::move(combo));
         },
         {},
         // Its window as tall as its font asks, its face as tall as every box's.
         [](QPainter& p, const QRect& r) {
             const QRect face = look::boxFace(r);
             look::dropBox(p, face);
             look::editWords(p, look::editPlace(face, true), QStringLiteral("黑体"), look::dialogFont());
         }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CWnd> control = c.make(backdrop);
        control->SetFont(&font);
        control->ShowWindow(SW_HIDE);
        CRect placed;
        control->GetWindowRect(&placed);
        const QRect r(placed.left - kArea.left, placed.top - kArea.top, placed.Width(), placed.Height());
        QImage face = screen();
        if (c.under) {
            QPainter p(&face);
            c.under(p, r);
        }
        // The screenshot: what the control stands over, painted on the frame's face.
        backdrop.picture = QImage(400, 200, QImage::Format_RGB32);
        backdrop.picture.fill(QColor(240, 240, 240));
        QPainter(&backdrop.picture).drawImage(QPoint(kArea.left, kArea.top), face);
        backdrop.Invalidate();
        control->ShowWindow(SW_SHOW);
        const QImage live = screen();
        QImage drawn = face;
        {
            QPainter p(&drawn);
            c.draw(p, r);
        }
        EXPECT_EQ(differing(live, drawn), 0) << c.name;
        control->DestroyWindow();
        backdrop.picture = QImage();
        backdrop.Invalidate();
    }
}

}  // namespace
