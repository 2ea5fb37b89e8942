// Edits: notifications and their order, Enter, limits, selection, reflection, real typing.
#include "ControlFixture.h"

#include "support/UiDriver.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>

namespace {

using namespace controls_test;

// Counts its EN_CHANGE notifications and keeps them from the parent, so in the tests using it the
// parent's notes hold the other codes, such as EN_UPDATE.
class ConsumingEdit : public CEdit {
public:
    int changes { 0 };

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
            ++changes;
            return TRUE;
        }
        return CEdit::OnChildNotify(message, wParam, lParam, pResult);
    }
};

// The tests share one edit member: it has to be destroyed before a second make(), which resets
// neither the count of changes nor the parent's notes.
class EditTest : public ControlTest {
protected:
    CEdit& make(DWORD style, const CRect& rect = CRect(10, 10, 300, 30))
    {
        edit.Create(WS_CHILD | WS_VISIBLE | style, rect, &parent, 5);
        return edit;
    }
    ConsumingEdit edit;
};

// Typing and ReplaceSel notify. SetWindowText does so in a single-line edit but not in a
// multi-line one, and moving the selection, setting a limit or typing into a read-only edit brings
// nothing.
TEST_F(EditTest, NotificationsComeInOrderForUserAndProgramChanges)
{
    struct Case {
        const char* name;
        DWORD style;
        std::function<void(CEdit&)> act;
        std::vector<UINT> codes;
        std::string text;
    };
    const Case cases[] = {
        {"typed character", ES_AUTOHSCROLL, [](CEdit& e) { e.SendMessage(WM_CHAR, 'a', 1); }, {EN_UPDATE}, "a"},
        {"single-line SetWindowText", ES_AUTOHSCROLL, [](CEdit& e) { e.SetWindowText("12"); }, {EN_UPDATE}, "12"},
        {"multi-line SetWindowText", ES_MULTILINE, [](CEdit& e) { e.SetWindowText("12"); }, {}, "12"},
        {"ReplaceSel", ES_MULTILINE, [](CEdit& e) { e.ReplaceSel("x"); }, {EN_UPDATE}, "x"},
        {"SetSel and SetLimitText", ES_AUTOHSCROLL, [](CEdit& e) { e.SetSel(0, -1); e.SetLimitText(4); }, {}, ""},
        {"read-only ignores typing", ES_READONLY, [](CEdit& e) { e.SendMessage(WM_CHAR, 'a', 1); }, {}, ""},
    };
    for (const Case& c : cases) {
        make(c.style);
        // Forgets what creation and the earlier cases left behind, so that the counts below belong
        // to this action.
        parent.notes.clear();
        edit.changes = 0;
        c.act(edit);
        // EN_CHANGE is consumed by the edit (reflection); the parent sees the rest.
        EXPECT_EQ(parent.codes(), c.codes) << c.name;
        // EN_UPDATE and EN_CHANGE come in pairs, so the number of codes the parent saw is also the
        // number of changes the edit kept.
        EXPECT_EQ(edit.changes, int(c.codes.size())) << c.name;
        EXPECT_EQ(edit.GetWindowText(), c.text) << c.name;
        edit.DestroyWindow();
    }
}

// A box of several lines sized to its words, as a question sizes the box a word is typed into, keeps them
// on one line: the system's edit keeps only a pixel between its edge and its words.
TEST_F(EditTest, AManyLineBoxSizedToItsWordsKeepsThemOnOneLine)
{
    const QString words = QStringLiteral("经济鉴证");
    // Made without width at first, because the width wanted depends on the font the inner widget
    // turns out to have.
    make(ES_MULTILINE, CRect(10, 10, 10, 60));
    QPlainTextEdit* box = edit.clientWidget()->findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    // Three pixels are left over for both sides together: if the four characters are 12 pixels
    // wide each, the box is 51. A larger inner margin would push the last character to a second
    // line.
    const int width = QFontMetrics(box->font()).horizontalAdvance(words) + 3;
    edit.MoveWindow(10, 10, width, 50);
    edit.SetWindowText(words.toStdString().c_str());
    box->document()->documentLayout()->documentSize();  // lays the text out at the box's width
    const QTextLayout* layout = box->document()->firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->lineCount(), 1) << "a box " << width << " px wide";
    edit.DestroyWindow();
}

// The button takes the focus away, which makes the edit report its loss. The exact list also shows
// that creating the two controls and focusing the button add no notes.
TEST_F(EditTest, FocusIsReported)
{
    make(ES_AUTOHSCROLL);
    CButton other;
    other.Create("b", WS_CHILD | WS_VISIBLE, CRect(10, 50, 60, 70), &parent, 6);
    edit.SetFocus();
    other.SetFocus();
    EXPECT_EQ(parent.codes(), (std::vector<UINT> {EN_SETFOCUS, EN_KILLFOCUS}));
}

// The same four keystrokes go to both kinds: the single-line edit drops the carriage return, the
// multi-line one stores it as CR LF.
TEST_F(EditTest, EnterBreaksLinesOnlyInMultiLineEdits)
{
    struct Case {
        DWORD style;
        std::string text;
    };
    const Case cases[] = {
        {ES_AUTOHSCROLL, "abc"},
        {ES_MULTILINE | ES_AUTOVSCROLL, "ab\r\nc"},
    };
    for (const Case& c : cases) {
        make(c.style, CRect(10, 10, 300, 100));
        typeChars(edit, U"ab\rc");
        EXPECT_EQ(edit.GetWindowText(), c.text);
        edit.DestroyWindow();
    }
}

// "ab", CR LF and "cd" make positions 0 to 6, with "c" at 4, so selecting 4 to 6 replaces "cd".
// Left then puts the caret between the two new characters: backspace removes "审" before it and
// Delete removes "计" after it. Keys step by whole characters, though each of these takes several
// bytes in the string.
TEST_F(EditTest, KeysCharactersAndSelectionEditTheText)
{
    make(ES_MULTILINE, CRect(10, 10, 300, 100));
    typeChars(edit, U"ab\rcd");
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(6, 6));   // CR LF counts two
    edit.SetSel(4, 6);
    edit.GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(4, 6));
    edit.ReplaceSel("审计");
    EXPECT_EQ(edit.GetWindowText(), "ab\r\n审计");
    edit.SendMessage(WM_KEYDOWN, VK_LEFT, 1);
    typeChars(edit, U"\b");
    EXPECT_EQ(edit.GetWindowText(), "ab\r\n计");
    edit.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ(edit.GetWindowText(), "ab\r\n");
}

TEST_F(EditTest, LimitsRefuseWhatDoesNotFit)
{
    make(ES_AUTOHSCROLL);
    // The fourth character is refused and the first three stay. The cases further down keep more
    // than three, so the limit must not outlive the window.
    edit.SetLimitText(3);
    typeChars(edit, U"abcd");
    EXPECT_EQ(edit.GetWindowText(), "abc");
    edit.DestroyWindow();

    // Without ES_AUTOHSCROLL the field takes no more than it can show, measured with the 12-pixel font's
    // fixed widths: full-width characters 12 pixels, the others 6, in a 50-pixel field without border.
    struct Case {
        DWORD style;
        std::u32string typed;
        std::string kept;
    };
    // Four full-width characters take 48 of the 50 pixels and a fifth would need 60; eight letters
    // also take 48 and a ninth would need 54. With ES_AUTOHSCROLL all six characters stay,
    // although they need 72.
    const Case cases[] = {
        {0, U"审计准则", "审计准则"},
        {0, U"审计准则表", "审计准则"},
        {0, U"abcdefghijk", "abcdefgh"},
        {ES_AUTOHSCROLL, U"审计准则表格", "审计准则表格"},
    };
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_LIGHT, FALSE, FALSE, 0, GB2312_CHARSET, 0, 0, 0, 0x20, "宋体");
    for (const Case& c : cases) {
        make(c.style, CRect(10, 10, 60, 30));
        // Set before typing, since what fits is measured with this font; the notes are cleared
        // afterwards so that they count the typing alone.
        edit.SetFont(&font);
        parent.notes.clear();
        typeChars(edit, c.typed);
        EXPECT_EQ(edit.GetWindowText(), c.kept);
        // Turns bytes into characters: a first byte with its high bit set means three bytes each,
        // so 12 bytes are 4 notes. This works because each kept text is either all full-width or
        // all ASCII. One note per character is left, as EN_CHANGE stays with the edit.
        EXPECT_EQ(parent.notes.size(), c.kept.size() / (c.kept[0] & 0x80 ? 3 : 1));   // refused typing notifies nobody
        edit.DestroyWindow();
    }
}

// An edit that answers its colour request itself, as the program's coloured edits do.
class ColouredEdit : public CEdit {
public:
    COLORREF back { RGB(255, 255, 0) };

protected:
    // The request carries the device context in wParam. Text and background colours are set on it,
    // the brush goes back through pResult, and TRUE says the request is answered, so the parent is
    // not asked.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != WM_CTLCOLOREDIT)
            return CEdit::OnChildNotify(message, wParam, lParam, pResult);
        auto* dc = reinterpret_cast<CDC*>(wParam);
        dc->SetTextColor(RGB(255, 0, 0));
        dc->SetBkColor(back);
        // The brush of the previous request is released first, as the member can hold just one.
        m_brush.DeleteObject();
        m_brush.CreateSolidBrush(back);
        *pResult = LRESULT(static_cast<HBRUSH>(m_brush));
        return TRUE;
    }

private:
    // A member rather than a local, because its handle is used by the caller after OnChildNotify
    // has returned.
    CBrush m_brush;
};

// The inner line edit's palette shows which colours were taken over: yellow and red after the
// first paint, then blue once the changed colour has been asked for again.
TEST_F(EditTest, ColoursAreAskedAtEachPaintAndFontsApply)
{
    ColouredEdit coloured;
    coloured.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &parent, 8);
    coloured.UpdateWindow();
    auto* line = nativeOf<QLineEdit>(coloured);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(line->palette().color(QPalette::Text), QColor(255, 0, 0));
    coloured.back = RGB(0, 0, 255);
    // Marks the edit for painting; without it UpdateWindow would have nothing to paint and the new
    // colour would not be fetched.
    coloured.Invalidate();
    coloured.UpdateWindow();
    EXPECT_EQ(line->palette().color(QPalette::Base), QColor(0, 0, 255));

    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_LIGHT, FALSE, FALSE, 0, GB2312_CHARSET, 0, 0, 0, 0x20, "宋体");
    coloured.SetFont(&font);
    EXPECT_EQ(line->font().pixelSize(), font.qfont().pixelSize());
}

// Goes in through the host window rather than by sent messages: the click gives the focus, and two
// typed letters make two changes. Once disabled, the edit must take neither the click nor the
// letter.
TEST_F(EditTest, RealTypingGoesThroughTheMessages)
{
    testsupport::UiDriver ui(host);
    make(ES_AUTOHSCROLL);
    ui.click(50, 20);
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    ui.type("ok");
    EXPECT_EQ(edit.GetWindowText(), "ok");
    EXPECT_EQ(edit.changes, 2);

    edit.EnableWindow(FALSE);
    auto* line = nativeOf<QLineEdit>(edit);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isEnabled());
    ui.click(50, 20);
    ui.type("x");
    EXPECT_EQ(edit.GetWindowText(), "ok");
}

TEST_F(EditTest, AMultiLineEditLaysItsLinesInsideItsFormattingRectangle)
{
    make(ES_MULTILINE | ES_CENTER, CRect(10, 10, 210, 70));
    CRect r;
    edit.GetRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 200, 60)) << "the whole client area until one is set";
    // The lower half of the 200 by 60 client area, so the text's viewport must end up 30 pixels
    // down and 30 high.
    const CRect lines(0, 30, 200, 60);
    edit.SendMessage(EM_SETRECT, 0, LPARAM(&lines));
    edit.SendMessage(EM_GETRECT, 0, LPARAM(&r));
    EXPECT_EQ(r, lines);
    edit.SetWindowText("WWWW");
    const auto* text = edit.outerWidget()->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    const QRect page = text->viewport()->geometry();
    EXPECT_EQ(page, QRect(lines.left, lines.top, lines.Width(), lines.Height())) << "the lines are laid elsewhere";
    const QImage shown = text->viewport()->grab().toImage();
    // Finds the leftmost and rightmost dark columns. The starting values lie outside the picture,
    // so right stays -1 when nothing dark is drawn and the assertion below catches it.
    int left = shown.width(), right = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "no words shown";
    // The middle of a 200-pixel line is 100: ink from column 80 to 121 gives 201 / 2 = 100. Three
    // pixels are allowed for the uneven space around the letters.
    EXPECT_LE(std::abs((left + right) / 2 - 100), 3) << "centred words left their middle";
}

}  // namespace
