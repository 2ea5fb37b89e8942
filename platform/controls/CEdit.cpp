/*
 * Runs an edit control on a Qt widget: a QLineEdit for one line, a QPlainTextEdit for several.
 * DefWindowProc takes the window's messages and forwards keys and mouse to the widget or runs the
 * operation asked for. Changes the widget makes come back through textChangedByWidget, which tells
 * the parent unless m_nSilent shows that the control itself is setting the text. The widget is
 * built on WM_CREATE, or at a paint that finds none; before that the base window's text stands in.
 * Multi-line text has LF inside the widget and CR LF towards callers, so texts and positions are
 * converted on the way.
 */
#include "CEdit.h"

#include "ControlPaint.h"
#include "ControlText.h"
#include "DialogLook.h"
#include "WinApi.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using platform::qText;

namespace {

// The control's multi-line text ends lines with CR LF; the widget's with LF.
QString toWidgetLines(QString text)
{
    // CR LF must go first: replacing lone CRs first would turn each CR LF into two line ends.
    // "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A one-line edit that lays its line where the system's does: at its top once it is two lines tall.
class OneLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The choice between top and centre depends on the height, so it is made again at each resize,
    // before the base class handles the new size.
    void resizeEvent(QResizeEvent* event) override
    {
        placeLine();
        QLineEdit::resizeEvent(event);
    }
    // A new font changes how many lines fit the same height, so the line is placed again.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            placeLine();
        QLineEdit::changeEvent(event);
    }

private:
    // Changes just the vertical half of the alignment; the horizontal half, set from ES_RIGHT or
    // ES_CENTER in build, is kept.
    void placeLine()
    {
        // The frame takes two pixels at the top and two at the bottom: a framed edit 24 high
        // leaves 20 for its line.
        const int frame = hasFrame() ? 2 : 0;
        const Qt::Alignment vertical = platform::look::linesAtTop(height() - 2 * frame, font()) ? Qt::AlignTop : Qt::AlignVCenter;
        if ((alignment() & Qt::AlignVertical_Mask) != vertical)
            setAlignment((alignment() & Qt::AlignHorizontal_Mask) | vertical);
    }
};

// A multi-line edit whose lines keep to a formatting rectangle: the space outside it is the viewport's margin.
class FormattedTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    using QPlainTextEdit::setViewportMargins;
};

// Expects text with LF alone, as the widget gives it; text that already had CR LF would come out
// with a doubled CR.
QString toOriginalLines(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

// Positions in the control's multi-line text count CR LF as two characters.
int toDocumentPosition(const QString& widgetText, int position)
{
    // Walks the widget's text, counting 2 for a line end and 1 for anything else, until the
    // caller's position is reached. In "ab\ncd" position 4 gives 3, the "c"; position 3, between
    // CR and LF, also gives 3. A position past the end gives the text's length.
    int original = 0;
    int doc = 0;
    for (; doc < widgetText.size() && original < position; ++doc)
        original += widgetText.at(doc) == QLatin1Char('\n') ? 2 : 1;
    return doc;
}

// The reverse walk: in "ab\ncd" document position 3 gives 1 + 1 + 2 = 4.
int toOriginalPosition(const QString& widgetText, int position)
{
    int original = 0;
    for (int doc = 0; doc < position && doc < widgetText.size(); ++doc)
        original += widgetText.at(doc) == QLatin1Char('\n') ? 2 : 1;
    return original;
}

constexpr UINT kDefaultLimit = 30000;

// Tells fitsWithoutScrolling which characters count one em rather than half: U+4E00 does, "A" does
// not.
bool isFullWidth(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

// One row of the table pressKey searches: a virtual key and the Qt key sent to the widget for it.
struct KeyRow {
    UINT vk;
    Qt::Key key;
};

// Keys an edit acts on at key-down; everything that types goes through WM_CHAR.
constexpr KeyRow kEditKeys[] = {
    {VK_LEFT, Qt::Key_Left}, {VK_RIGHT, Qt::Key_Right}, {VK_UP, Qt::Key_Up},          {VK_DOWN, Qt::Key_Down},
    {VK_HOME, Qt::Key_Home}, {VK_END, Qt::Key_End},     {VK_PRIOR, Qt::Key_PageUp},   {VK_NEXT, Qt::Key_PageDown},
    {VK_DELETE, Qt::Key_Delete}, {VK_INSERT, Qt::Key_Insert},
};

}  // namespace

using platform::qColour;

CEdit::CEdit() = default;

// The window is destroyed here, while the object is still a CEdit: in the base destructor, virtual
// calls would no longer reach this class's DefWindowProc.
CEdit::~CEdit()
{
    if (m_hWnd)
        DestroyWindow();
}

// Makes no widget itself; that happens in build, once WM_CREATE arrives.
BOOL CEdit::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "EDIT", "", dwStyle, rect, pParentWnd, nID);
}

// Null for a multi-line control and before the widget is built, so callers use the result as the
// test for which kind they have.
QLineEdit* CEdit::lineEdit() const
{
    return m_native.as<QLineEdit>();
}

QPlainTextEdit* CEdit::textEdit() const
{
    return m_native.as<QPlainTextEdit>();
}

QWidget* CEdit::focusPart() const
{
    return m_native.widget();
}

// The property alone does not repaint the line, hence the update. A multi-line edit ignores the
// call.
void CEdit::ShowFacedBox(bool faced)
{
    if (QLineEdit* line = lineEdit()) {
        line->setProperty(platform::look::kFacedEditProperty, faced);
        line->update();
    }
}

// --- building -------------------------------------------------------------------------------------------------

void CEdit::build()
{
    const DWORD style = GetStyle();
    const bool border = (style & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE);
    Qt::Alignment align = Qt::AlignLeft;
    if (style & ES_RIGHT)
        align = Qt::AlignRight;
    else if (style & ES_CENTER)
        align = Qt::AlignHCenter;
    // Text given before the widget existed is held by the base window, so it is read from there to
    // fill the new widget.
    std::string stored;
    CWnd::DefWindowProc(WM_GETTEXT, 0, LPARAM(&stored));
    const QString text = qText(stored);
    // Made inside the window's client from the start: made apart, it would lay its text out in the
    // application's font first (loading that font's glyphs) and again in the window's once attached.
    QWidget* widget = nullptr;
    if (isMultiLine()) {
        auto* edit = new FormattedTextEdit(clientWidget());
        edit->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
        // Lines wrap at the widget's width unless the style lets them run on sideways, by
        // ES_AUTOHSCROLL or a horizontal scroll bar.
        edit->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                      : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setTabChangesFocus(false);
        edit->setReadOnly(style & ES_READONLY);
        // The system's edit keeps a pixel between its edge and its words, where a text document keeps four:
        // a box sized to its words would wrap them.
        edit->document()->setDocumentMargin(1);
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(align);
        edit->document()->setDefaultTextOption(option);
        edit->setPlainText(toWidgetLines(text));
        widget = edit;
    } else {
        auto* edit = new OneLineEdit(clientWidget());
        edit->setStyle(platform::look::dialogStyle());
        edit->setFrame(border);
        edit->setAlignment(align | Qt::AlignVCenter);
        edit->setReadOnly(style & ES_READONLY);
        edit->setEchoMode((style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
        // Set before the text, so that the starting text is held to the limit too.
        edit->setMaxLength(int(m_nLimit));
        edit->setText(text);
        widget = edit;
    }
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    widget->setEnabled(IsWindowEnabled());
    m_lastAccepted = text;
    m_native.attach(*this, widget, true);
    // Connected after the text is in place: filling the new widget must not reach the parent as
    // EN_UPDATE and EN_CHANGE.
    connectSignals();
    // The colours the owner gives hold from the first paint: a widget fills its back before its paint event
    // asks for them, so a box without a back (a hollow brush) would show white once.
    applyColours();
}

void CEdit::connectSignals()
{
    // The handlers keep the handle, not this object, because TakeOverWindow can give the window to
    // another CEdit. They look the control up at each call and do nothing if no CEdit is found.
    const HWND self = m_hWnd;
    auto changed = [self] {
        if (auto* edit = dynamic_cast<CEdit*>(CWnd::FromHandle(self)))
            edit->textChangedByWidget();
    };
    if (auto* edit = lineEdit())
        QObject::connect(edit, &QLineEdit::textChanged, edit, changed);
    else if (auto* text = textEdit())
        QObject::connect(text, &QPlainTextEdit::textChanged, text, changed);
    // Colours are asked for again when the widget paints, so an owner that changes its answer
    // needs only a repaint.
    m_native.setPaintHook([self] {
        if (auto* edit = dynamic_cast<CEdit*>(CWnd::FromHandle(self)))
            edit->applyColours();
    });
    // A text edit's contents are drawn in its viewport, a widget of its own, so the filter has to
    // sit there as well.
    if (auto* text = textEdit())
        text->viewport()->installEventFilter(&m_native);
}

void CEdit::applyColours()
{
    QWidget* widget = m_native.widget();
    if (!widget)
        return;
    // A read-only or disabled edit asks its colours as a static does, and falls back to the button
    // face instead of the window colour.
    const bool staticLook = (GetStyle() & ES_READONLY) || !IsWindowEnabled();
    const platform::ControlColours colours = platform::askControlColours(
        *this, staticLook ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
        [this](UINT m, WPARAM w, LPARAM l, LRESULT* r) { return OnChildNotify(m, w, l, r); });
    QPalette palette = widget->palette();
    QColor base = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    if (colours.answered) {
        base = colours.hollow ? QColor(Qt::transparent) : qColour(colours.brush);
        text = qColour(colours.text);
    } else {
        base = staticLook ? qColour(GetSysColor(COLOR_BTNFACE)) : qColour(GetSysColor(COLOR_WINDOW));
        text = qColour(GetSysColor(COLOR_WINDOWTEXT));
    }
    // Must stop here when nothing changed: this runs from the paint hook, and setting a palette
    // asks for another paint.
    if (palette.color(QPalette::Base) == base && palette.color(QPalette::Text) == text)
        return;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

// --- text -----------------------------------------------------------------------------------------------------

std::string CEdit::currentText() const
{
    if (auto* edit = lineEdit())
        return edit->text().toStdString();
    if (auto* text = textEdit())
        return toOriginalLines(text->toPlainText()).toStdString();
    return CWnd::GetWindowText();
}

void CEdit::setTextSilently(const std::string& text)
{
    // Qt emits textChanged inside the setter, so textChangedByWidget sees the count raised and
    // stays quiet. A count, not a flag, lets silent sections nest.
    ++m_nSilent;
    if (auto* edit = lineEdit())
        edit->setText(qText(text));
    else if (auto* plain = textEdit())
        plain->setPlainText(toWidgetLines(qText(text)));
    --m_nSilent;
}

bool CEdit::fitsWithoutScrolling(const QString& text) const
{
    // Only a single-line edit without ES_AUTOHSCROLL has a width to keep to; for the rest the
    // answer is yes.
    auto* edit = lineEdit();
    if (!edit || (GetStyle() & ES_AUTOHSCROLL))
        return true;
    // Measured with the fixed widths the fields were sized for (full-width characters one em, the others
    // half), not with the installed font: a field sized for the answer a question expects must take that
    // answer whatever font is installed.
    const QFont font = edit->font();
    // The em is in pixels; a font sized in points is converted at 4/3, so 9 points give 12.
    const int em = font.pixelSize() > 0 ? font.pixelSize() : std::max(1, font.pointSize() * 4 / 3);
    int width = 0;
    // Counted by code point, so a surrogate pair is one character. With an em of 12, "AB" and one
    // full-width character take 6 + 6 + 12 = 24, which a framed field holds from a width of 30.
    // Password characters count half an em whatever they hide.
    for (const char32_t c : text.toUcs4())
        width += edit->echoMode() == QLineEdit::Password ? em / 2 : (isFullWidth(c) ? em : em / 2);
    const int margins = edit->hasFrame() ? 6 : 2;
    return width <= edit->width() - margins;
}

// Runs after the widget has already changed, so a refusal means putting the old text back, not
// stopping the key.
void CEdit::textChangedByWidget()
{
    auto* edit = lineEdit();
    // Text set silently still becomes the accepted text; otherwise the next refusal would bring
    // back what stood before it.
    if (m_nSilent) {
        if (edit)
            m_lastAccepted = edit->text();
        return;
    }
    if (edit && !fitsWithoutScrolling(edit->text())) {
        // A field that does not scroll refuses what would not fit: the text stays as it was.
        const int cursor = std::min(int(m_lastAccepted.size()), edit->cursorPosition());
        // Putting the text back fires textChanged again, hence the silence. It also moves the
        // cursor to the end, so the saved position, cut to the old text's length, is restored
        // after it.
        ++m_nSilent;
        edit->setText(m_lastAccepted);
        edit->setCursorPosition(cursor);
        --m_nSilent;
        return;
    }
    // Recorded before the parent is told, so a change made from its handler is judged against this
    // text.
    if (edit)
        m_lastAccepted = edit->text();
    platform::notifyUpdateThenChange(*this, EN_UPDATE, EN_CHANGE);
}

// --- operations -----------------------------------------------------------------------------------------------

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    // A negative start drops the selection; a negative end means the end of the text, so (0, -1)
    // selects everything. In "hello", (1, 99) has its end cut to 5 and selects four characters.
    if (auto* edit = lineEdit()) {
        const int length = int(edit->text().size());
        if (nStartChar < 0) {
            edit->deselect();
            return;
        }
        if (nEndChar < 0 || nEndChar > length)
            nEndChar = length;
        nStartChar = std::min(nStartChar, length);
        // A start beyond the end gives a negative length, which Qt selects backwards: (4, 1)
        // covers 1 to 4 with the cursor at 1.
        edit->setSelection(nStartChar, nEndChar - nStartChar);
        if (nStartChar == nEndChar)
            edit->setCursorPosition(nStartChar);
    } else if (auto* text = textEdit()) {
        const QString plain = text->toPlainText();
        QTextCursor cursor = text->textCursor();
        if (nStartChar < 0) {
            cursor.clearSelection();
        } else {
            const int end = nEndChar < 0 ? int(plain.size()) : toDocumentPosition(plain, nEndChar);
            // The first call moves cursor and anchor together; the second moves the cursor alone,
            // and the span between them is the selection.
            cursor.setPosition(toDocumentPosition(plain, nStartChar));
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        }
        // textCursor() hands out a copy, so without this the widget would keep its old selection.
        text->setTextCursor(cursor);
    }
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    nStartChar = nEndChar = 0;
    if (auto* edit = lineEdit()) {
        if (edit->hasSelectedText()) {
            nStartChar = edit->selectionStart();
            nEndChar = edit->selectionEnd();
        } else {
            // With nothing selected, both ends are the cursor's position.
            nStartChar = nEndChar = edit->cursorPosition();
        }
    } else if (auto* text = textEdit()) {
        const QString plain = text->toPlainText();
        const QTextCursor cursor = text->textCursor();
        nStartChar = toOriginalPosition(plain, cursor.selectionStart());
        nEndChar = toOriginalPosition(plain, cursor.selectionEnd());
    }
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // Start goes in the low word and end in the high: 2 and 5 give 0x00050002. Each has 16 bits, a
    // bound the two-argument form does not have.
    return DWORD(MAKELPARAM(start, end));
}

// Null counts as empty text, which just removes the selection. The change is not silenced, so the
// parent hears of it as it does of typing.
void CEdit::ReplaceSel(const char* lpszNewText, BOOL)
{
    const QString text = QString::fromUtf8(lpszNewText ? lpszNewText : "");
    if (auto* edit = lineEdit())
        edit->insert(text);
    else if (auto* plain = textEdit())
        plain->textCursor().insertText(toWidgetLines(text));
}

void CEdit::SetLimitText(UINT nMax)
{
    // Zero asks for the largest limit. The cap below keeps a huge UINT from turning negative as an
    // int. A multi-line widget has no such setting; typeCharacter checks m_nLimit for it.
    m_nLimit = nMax == 0 ? 0x7FFFFFFE : nMax;
    if (auto* edit = lineEdit())
        edit->setMaxLength(int(std::min<UINT>(m_nLimit, 0x7FFFFFFE)));
}

void CEdit::SetRect(const CRect& rect)
{
    if (!isMultiLine())
        return;
    m_formatting = rect;
    if (auto* edit = dynamic_cast<FormattedTextEdit*>(textEdit())) {
        CRect client;
        GetClientRect(&client);
        // Left and top are margins as they stand; right and bottom are measured from the client's
        // far edges: a right of 190 in a client 200 wide leaves 10. A rectangle reaching past the
        // client gets no margin there.
        edit->setViewportMargins(rect.left, rect.top, std::max(0, client.right - rect.right),
                                 std::max(0, client.bottom - rect.bottom));
    }
}

void CEdit::GetRect(CRect* rect) const
{
    if (!rect)
        return;
    // Until SetRect has been called, the formatting rectangle is the whole client area.
    if (m_formatting) {
        *rect = *m_formatting;
        return;
    }
    GetClientRect(rect);
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    // The style changes even without a widget: build reads it later, and typeCharacter, pressKey
    // and applyColours go by it rather than by the widget's flag.
    ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
    if (auto* edit = lineEdit())
        edit->setReadOnly(bReadOnly);
    else if (auto* text = textEdit())
        text->setReadOnly(bReadOnly);
    return m_native ? TRUE : FALSE;
}

int CEdit::GetLineCount() const
{
    // Counts the lines the text itself breaks; one wrapped over several rows counts once.
    if (auto* text = textEdit())
        return text->document()->blockCount();
    return 1;
}

void CEdit::Clear()
{
    if (auto* edit = lineEdit()) {
        if (!edit->isReadOnly())
            edit->del();
    } else if (auto* text = textEdit()) {
        // A text cursor edits its document whatever the widget's read-only flag says, so the flag
        // is checked here.
        if (!text->isReadOnly())
            text->textCursor().removeSelectedText();
    }
}

void CEdit::Copy()
{
    if (auto* edit = lineEdit())
        edit->copy();
    else if (auto* text = textEdit())
        text->copy();
}

void CEdit::Cut()
{
    if (auto* edit = lineEdit())
        edit->cut();
    else if (auto* text = textEdit())
        text->cut();
}

void CEdit::Paste()
{
    if (auto* edit = lineEdit())
        edit->paste();
    else if (auto* text = textEdit())
        text->paste();
}

// TRUE means there is a widget to ask, not that anything was undone.
BOOL CEdit::Undo()
{
    if (auto* edit = lineEdit()) {
        edit->undo();
        return TRUE;
    }
    if (auto* text = textEdit()) {
        text->undo();
        return TRUE;
    }
    return FALSE;
}

// --- input ----------------------------------------------------------------------------------------------------

void CEdit::typeCharacter(UINT code)
{
    QWidget* target = focusPart();
    if (!target)
        return;
    // Selecting and copying work in a read-only edit; nothing else does.
    if (code == 1) {
        if (auto* e = lineEdit())
            e->selectAll();
        else if (auto* t = textEdit())
            t->selectAll();
        return;
    }
    if (code == 3) {
        Copy();
        return;
    }
    // From here on everything changes the text, so a read-only edit stops.
    if (GetStyle() & ES_READONLY)
        return;
    // Ctrl with a letter arrives as the letter's place in the alphabet: 22 is V, 24 is X, 26 is Z.
    switch (code) {
    case 22: Paste(); return;
    case 24: Cut(); return;
    case 26: Undo(); return;
    case '\b': platform::NativeControl::sendKey(target, Qt::Key_Backspace, Qt::NoModifier); return;
    case '\r':
    case '\n':
        // A single-line edit has no line to break; Enter is the dialog's business.
        if (isMultiLine())
            platform::NativeControl::sendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        return;
    case '\t':
        if (isMultiLine())
            platform::NativeControl::sendKey(target, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        return;
    default: break;
    }
    // The remaining control codes, such as 27 for Esc, insert nothing.
    if (code < 0x20 || code == 0x7F)
        return;
    const char32_t ch = char32_t(code);
    QString text = QString::fromUcs4(&ch, 1);
    const DWORD style = GetStyle();
    if ((style & ES_NUMBER) && !text.at(0).isDigit())
        return;
    if (style & ES_UPPERCASE)
        text = text.toUpper();
    else if (style & ES_LOWERCASE)
        text = text.toLower();
    if (auto* plain = textEdit()) {
        // Line ends count as two here, as they do for callers: with a limit of 10, "abcd\nefg"
        // counts 9 and takes one more character. With a selection the check is skipped, since
        // typing replaces it.
        const qsizetype length = toOriginalLines(plain->toPlainText()).size();
        if (!plain->textCursor().hasSelection() && length + text.size() > qsizetype(m_nLimit))
            return;
    }
    platform::NativeControl::sendKey(target, Qt::Key_unknown, Qt::NoModifier, text);
}

// Keys missing from the table are dropped: those that type come again as WM_CHAR, and sending them
// here too would enter them twice. The modifiers go along so that Shift with an arrow extends the
// selection.
void CEdit::pressKey(UINT vk)
{
    for (const KeyRow& row : kEditKeys)
        if (row.vk == vk) {
            if (GetStyle() & ES_READONLY && vk == VK_DELETE)
                return;
            platform::NativeControl::sendKey(focusPart(), row.key, platform::NativeControl::keyModifiers());
            return;
        }
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return onCreate();
    // Reported as done, because the widget fills its own background.
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: return onPaint();
    case WM_GETTEXT: return onGetText(wParam, lParam);
    case WM_SETTEXT: return onSetText(wParam, lParam);
    case WM_CHAR: typeCharacter(UINT(wParam)); return 0;
    case WM_KEYDOWN: pressKey(UINT(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return onPress(message, wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL: m_native.forwardMouse(message, wParam, lParam); return 0;
    case WM_LBUTTONUP: return onRelease(wParam, lParam);
    case WM_SETFOCUS: return onSetFocus();
    case WM_KILLFOCUS: platform::notifyCommand(*this, EN_KILLFOCUS); return 0;
    case WM_ENABLE: m_native.setEnabled(wParam != 0); return 0;
    case WM_GETDLGCODE: return dialogCode();
    case EM_SETSEL: SetSel(int(wParam), int(lParam)); return 0;
    case EM_GETSEL: return LRESULT(GetSel());
    case EM_SETRECT: if (lParam) SetRect(*reinterpret_cast<const CRect*>(lParam)); return 0;
    case EM_GETRECT: if (lParam) GetRect(reinterpret_cast<CRect*>(lParam)); return 0;
    case EM_REPLACESEL: ReplaceSel(reinterpret_cast<const char*>(lParam), BOOL(wParam)); return 0;
    case EM_LIMITTEXT: SetLimitText(UINT(wParam)); return 0;
    case EM_SETREADONLY: return SetReadOnly(BOOL(wParam));
    // Input messages not handled above end here; everything else goes to the base window.
    default: return platform::isInputMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CEdit::onCreate()
{
    m_nLimit = kDefaultLimit;   // the limit belongs to the window, not to the object
    build();
    return 0;
}

LRESULT CEdit::onPaint()
{
    // Drawing is the widget's own work; this only makes the widget if the window has none yet.
    if (!m_native)
        build();
    return 0;
}

LRESULT CEdit::onGetText(WPARAM wParam, LPARAM lParam)
{
    if (!m_native)
        return CWnd::DefWindowProc(WM_GETTEXT, wParam, lParam);
    const std::string text = currentText();
    // lParam points to a std::string, not a character buffer; null asks for the length alone,
    // which is in UTF-8 bytes.
    if (lParam)
        *reinterpret_cast<std::string*>(lParam) = text;
    return LRESULT(text.size());
}

LRESULT CEdit::onSetText(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CWnd::DefWindowProc(WM_SETTEXT, wParam, lParam);
    const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    // Compared before the new text goes in; afterwards the two would match. The widget's own
    // signal is silenced, so this result decides whether the parent is told.
    const bool changed = text != currentText();
    setTextSilently(text);
    // A single-line edit reports the new text as a change; a multi-line one does not.
    if (changed && !isMultiLine())
        platform::notifyUpdateThenChange(*this, EN_UPDATE, EN_CHANGE);
    return result;
}

LRESULT CEdit::onPress(UINT message, WPARAM wParam, LPARAM lParam)
{
    // If the focus cannot be taken, the press is dropped and the mouse is not captured.
    if (!platform::takeFocusForPress(*this))
        return 0;
    // Keeps the moves coming when a selection is dragged outside the window, until onRelease lets
    // go.
    SetCapture();
    m_native.forwardMouse(message, wParam, lParam);
    return 0;
}

LRESULT CEdit::onRelease(WPARAM wParam, LPARAM lParam)
{
    m_native.forwardMouse(WM_LBUTTONUP, wParam, lParam);
    // Released only if this window still holds it, since another may have taken the capture
    // meanwhile.
    if (CWnd::GetCapture() == this)
        ReleaseCapture();
    return 0;
}

LRESULT CEdit::onSetFocus()
{
    // The widget gets Qt's focus before the parent hears EN_SETFOCUS, so its handler finds the
    // edit ready.
    if (QWidget* part = focusPart())
        part->setFocus(Qt::OtherFocusReason);
    platform::notifyCommand(*this, EN_SETFOCUS);
    return 0;
}

LRESULT CEdit::dialogCode() const
{
    // A multi-line edit asks for all keys, so that Enter and Tab reach typeCharacter instead of
    // working the dialog.
    return DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS | (isMultiLine() ? DLGC_WANTALLKEYS : 0);
}

void CEdit::TakeOverWindow(CWnd& previous)
{
    auto* edit = dynamic_cast<CEdit*>(&previous);
    if (!edit)
        return;
    // The widget moves with the state that belongs to it: without m_lastAccepted, the first
    // refused character would put back this object's old text instead of the window's.
    m_native.takeOver(edit->m_native);
    m_nLimit = edit->m_nLimit;
    m_lastAccepted = edit->m_lastAccepted;
    // Signals look their control up by handle, so they already reach this object; colours ask it too.
}
