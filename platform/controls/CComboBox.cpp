/*
 * Keeps the items and the selection of a combo box in m_items and m_nCurSel and mirrors them into
 * a QComboBox, which shows the closed box and its edit field; the list that drops down is a
 * separate ComboDropList window. Changes to the contents end in syncBox. User input enters through
 * DefWindowProc and goes to the edit field, the list, or selectByUser and chooseFromList, which
 * notify the parent, while SetCurSel stays quiet. m_nSilent is raised while the code itself
 * changes the edit text. Handlers of a notification may destroy the box, so LivenessGuard is
 * checked before going on.
 */
#include "CComboBox.h"

#include "ComboDropList.h"
#include "ControlText.h"
#include "DialogLook.h"
#include "LivenessGuard.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

using platform::qText;

namespace {

// Compared as QString, so that letters beyond ASCII also match regardless of case, which a byte
// comparison would miss.
bool sameTextIgnoringCase(const std::string& a, const std::string& b)
{
    return qText(a).compare(qText(b), Qt::CaseInsensitive) == 0;
}

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    return qText(text).startsWith(qText(prefix), Qt::CaseInsensitive);
}

// Width in pixels of the strip at the right edge where a press opens the list even if the box has
// an edit field.
constexpr int kButtonWidth = 17;

}  // namespace

CComboBox::CComboBox() = default;

CComboBox::~CComboBox()
{
    // The list was made with a reference to this box, so its window goes before the box's own.
    if (m_list)
        m_list->DestroyWindow();
    if (m_hWnd)
        DestroyWindow();
}

BOOL CComboBox::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "COMBOBOX", "", dwStyle, rect, pParentWnd, nID);
}

QComboBox* CComboBox::box() const
{
    return m_native.as<QComboBox>();
}

QLineEdit* CComboBox::edit() const
{
    // Null for a box without an edit field and while there is no widget; the other methods use
    // this as their test for whether text can be typed.
    QComboBox* b = box();
    return b ? b->lineEdit() : nullptr;
}

int CComboBox::itemHeight() const
{
    return QFontMetrics(qtFont()).height() + 2;
}

int CComboBox::closedHeight() const
{
    return platform::look::closedDropHeight(qtFont());
}

// --- building -------------------------------------------------------------------------------------------------

void CComboBox::build()
{
    auto* combo = new QComboBox(clientWidget());   // in the window's font from the start
    combo->setStyle(platform::look::dialogStyle());
    combo->setEditable(hasEdit());
    // Qt would otherwise add typed text to its own items on Return, and they would no longer match
    // m_items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(1);
    combo->setContextMenuPolicy(Qt::NoContextMenu);
    combo->setEnabled(IsWindowEnabled());
    if (QLineEdit* line = combo->lineEdit()) {
        line->setStyle(platform::look::dialogStyle());
        // Qt gives an editable box a completer of its own, which would fill in words while the
        // user types.
        combo->setCompleter(nullptr);
        line->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_native.attach(*this, combo, true);
    syncBox();
    if (QLineEdit* line = combo->lineEdit()) {
        std::string caption;
        // Asks the base class for the text given at creation: this class's onGetText would read
        // the edit field, which is still to be filled.
        CWnd::DefWindowProc(WM_GETTEXT, 0, LPARAM(&caption));
        line->setText(qText(caption));
    }
    // The callbacks keep the handle, not the object: TakeOverWindow can pass the widget to another
    // CComboBox, and the object may be gone by then. Looking it up at each call finds the present
    // one or does nothing.
    const HWND self = m_hWnd;
    if (QLineEdit* line = combo->lineEdit())
        QObject::connect(line, &QLineEdit::textEdited, line, [self] {
            if (auto* c = dynamic_cast<CComboBox*>(CWnd::FromHandle(self)))
                c->editTextChanged();
        });
    // A box that goes out of sight (its dialog or frame hidden) takes its list with it, as one that loses
    // the focus does: the list would otherwise float over whatever is shown next.
    m_native.setHideHook([self] {
        if (auto* c = dynamic_cast<CComboBox*>(CWnd::FromHandle(self)))
            c->closeListIfDropped(false);
    });

    // The window is the closed box; the height it was given includes the list.
    CRect window;
    // The rectangle comes in screen coordinates, while MoveWindow takes a child's position
    // relative to its parent.
    GetWindowRect(&window);
    if (CWnd* parent = (GetStyle() & WS_CHILD) ? GetParent() : nullptr)
        parent->ScreenToClient(&window);
    // Splits the given height: 120 with a closed height of 21 leaves a window of 21 and 99 for the
    // list. A height that has no room for a list keeps m_nDroppedHeight as it was.
    const int closed = closedHeight();
    if (window.Height() > closed)
        m_nDroppedHeight = window.Height() - closed;
    MoveWindow(window.left, window.top, window.Width(), closed, FALSE);
}

// Rebuilds the Qt items from m_items after a change. With showSelection the edit field takes the
// selected item's text, or is emptied when nothing is selected; without it the field keeps what
// the user sees there.
void CComboBox::syncBox(bool showSelection)
{
    QComboBox* combo = box();
    if (!combo)
        return;
    ++m_nSilent;
    const QSignalBlocker block(combo);
    // Kept aside because clear() and setCurrentIndex() below both overwrite the edit field of an
    // editable box.
    const QString editText = edit() ? edit()->text() : QString();
    combo->clear();
    for (const Item& item : m_items)
        combo->addItem(qText(item.text));
    // Comes after the items are in, since Qt may select the first item by itself when an empty box
    // is filled. CB_ERR is -1, which Qt also takes as no selection.
    combo->setCurrentIndex(m_nCurSel);
    // The edit field shows a newly selected item; changes to the list leave what it shows alone.
    if (edit() && (!showSelection || m_nCurSel == CB_ERR))
        edit()->setText(showSelection ? QString() : editText);
    --m_nSilent;
}

CRect CComboBox::buttonRect() const
{
    CRect client;
    GetClientRect(&client);
    // In a client area 100 wide the button covers 83 to 100; one narrower than the button is all
    // button, as the left edge stops at 0.
    return CRect(std::max(0, client.right - kButtonWidth), 0, client.right, client.bottom);
}

// --- list contents --------------------------------------------------------------------------------------------

int CComboBox::AddString(const char* lpszString)
{
    Item item {lpszString ? lpszString : "", 0};
    int index = int(m_items.size());
    if (GetStyle() & CBS_SORT) {
        // Finds the place after items that compare equal, so adding "BOB" to "Ann", "bob" gives
        // index 2. The search relies on the list being in order already: InsertString puts an item
        // where it is told, even in a sorted box.
        auto it = std::upper_bound(m_items.begin(), m_items.end(), item, [](const Item& a, const Item& b) {
            return qText(a.text).compare(qText(b.text), Qt::CaseInsensitive) < 0;
        });
        index = int(it - m_items.begin());
    }
    return InsertString(index, item.text.c_str());
}

int CComboBox::InsertString(int nIndex, const char* lpszString)
{
    // An index out of range, such as -1, means the end of the list.
    if (nIndex < 0 || nIndex > int(m_items.size()))
        nIndex = int(m_items.size());
    m_items.insert(m_items.begin() + nIndex, Item {lpszString ? lpszString : "", 0});
    // Keeps the same item selected: with item 2 selected, an insertion at 1 or at 2 makes it 3. No
    // selection (-1) stays, as nIndex is at least 0 by now.
    if (m_nCurSel >= nIndex)
        ++m_nCurSel;
    syncBox();
    return nIndex;
}

int CComboBox::DeleteString(UINT nIndex)
{
    // The index is unsigned, so a -1 passed in becomes a huge number and is refused here too.
    if (nIndex >= m_items.size())
        return CB_ERR;
    m_items.erase(m_items.begin() + std::ptrdiff_t(nIndex));
    // Deleting the selected item leaves nothing selected; deleting one before it moves the index
    // down by one. The edit field keeps its text either way.
    if (m_nCurSel == int(nIndex))
        m_nCurSel = CB_ERR;
    else if (m_nCurSel > int(nIndex))
        --m_nCurSel;
    syncBox();
    return int(m_items.size());
}

void CComboBox::ResetContent()
{
    m_items.clear();
    m_nCurSel = CB_ERR;
    syncBox();
    // syncBox has just put the old edit text back, so it is cleared separately.
    if (QLineEdit* line = edit()) {
        ++m_nSilent;
        line->clear();
        --m_nSilent;
    }
}

int CComboBox::SetCurSel(int nSelect)
{
    // Notifies nobody: only the user's choices do.
    if (nSelect < 0 || nSelect >= int(m_items.size())) {
        // An index out of range is the way to clear the selection, so CB_ERR is the normal result
        // of SetCurSel(-1).
        m_nCurSel = CB_ERR;
        syncBox(true);
        return CB_ERR;
    }
    m_nCurSel = nSelect;
    syncBox(true);
    if (m_list && m_list->m_hWnd)
        m_list->highlight(nSelect);
    return nSelect;
}

// Returns the length in bytes of the stored string, which can exceed the number of characters. A
// bad index leaves rString untouched.
int CComboBox::GetLBText(int nIndex, std::string& rString) const
{
    if (nIndex < 0 || nIndex >= int(m_items.size()))
        return CB_ERR;
    rString = m_items[std::size_t(nIndex)].text;
    return int(rString.size());
}

std::string CComboBox::GetLBText(int nIndex) const
{
    std::string text;
    GetLBText(nIndex, text);
    return text;
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    std::string text;
    return GetLBText(nIndex, text);
}

// Searches from the item after nStartAfter, wraps round and tries the start item last: with 3
// items and a start of 1 the order is 2, 0, 1, and with -1 it is 0, 1, 2. An empty list skips the
// loop, so there is no division by zero.
int CComboBox::FindString(int nStartAfter, const char* lpszString) const
{
    const int count = int(m_items.size());
    const std::string prefix = lpszString ? lpszString : "";
    for (int n = 1; n <= count; ++n) {
        const int index = (std::max(nStartAfter, -1) + n) % count;
        if (startsWithIgnoringCase(m_items[std::size_t(index)].text, prefix))
            return index;
    }
    return CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, const char* lpszFind) const
{
    const int count = int(m_items.size());
    const std::string text = lpszFind ? lpszFind : "";
    for (int n = 1; n <= count; ++n) {
        const int index = (std::max(nIndexStart, -1) + n) % count;
        if (sameTextIgnoringCase(m_items[std::size_t(index)].text, text))
            return index;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, const char* lpszString)
{
    const int index = FindString(nStartAfter, lpszString);
    // When nothing matches, the present selection stays; SetCurSel(CB_ERR) would have cleared it.
    return index == CB_ERR ? CB_ERR : SetCurSel(index);
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    if (nIndex < 0 || nIndex >= int(m_items.size()))
        return CB_ERR;
    m_items[std::size_t(nIndex)].data = dwItemData;
    return CB_OKAY;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    if (nIndex < 0 || nIndex >= int(m_items.size()))
        return DWORD_PTR(CB_ERR);
    return m_items[std::size_t(nIndex)].data;
}

void CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    QLineEdit* line = edit();
    if (!line)
        return;
    const int length = int(line->text().size());
    if (nStartChar < 0) {
        line->deselect();
        return;
    }
    // An end that is negative or too large means the end of the text. Qt wants a start and a
    // length, so 2 to -1 in "hello" becomes a start of 2 and a length of 3.
    if (nEndChar < 0 || nEndChar > length)
        nEndChar = length;
    line->setSelection(std::min(nStartChar, length), nEndChar - std::min(nStartChar, length));
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    QLineEdit* line = edit();
    if (!line)
        return FALSE;
    // Zero or less lifts the limit, as far as an int allows.
    line->setMaxLength(nMaxChars <= 0 ? 0x7FFFFFFE : nMaxChars);
    return TRUE;
}

int CComboBox::SetDroppedWidth(UINT nWidth)
{
    m_nDroppedWidth = int(nWidth);
    return int(nWidth);
}

// --- the list -------------------------------------------------------------------------------------------------

BOOL CComboBox::GetDroppedState() const
{
    return m_list && m_list->m_hWnd ? TRUE : FALSE;
}

void CComboBox::GetDroppedControlRect(CRect* lprect) const
{
    if (!lprect)
        return;
    // The window is as high as the closed box, so the height set aside for the list in build() is
    // added back.
    GetWindowRect(lprect);
    lprect->bottom += m_nDroppedHeight;
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    if (bShowIt && !GetDroppedState())
        openList();
    else if (!bShowIt && GetDroppedState())
        closeList(false);
}

void CComboBox::openList()
{
    if (GetDroppedState() || !m_hWnd)
        return;
    // CBN_DROPDOWN goes out before the list is made, so a handler can still fill in the items it
    // will show. It may also destroy the box.
    const platform::LivenessGuard alive(*this);
    platform::notifyCommand(*this, CBN_DROPDOWN);
    if (!alive())
        return;
    // The list closed last is freed here and not when it closed; see discardList.
    m_closedList.reset();
    m_list = std::make_unique<platform::ComboDropList>(*this);
    if (!m_list->open()) {
        m_list.reset();
        return;
    }
    showWordsUnderList(true);
}

// While its list is open a box shows its words selected and no caret, as a drop-down list box does: the
// list, not the words, is what the learner works in then, and a letter typed picks an entry.
void CComboBox::showWordsUnderList(bool open)
{
    QLineEdit* line = edit();
    if (!line)
        return;
    if (open) {
        // Remembered so that closing gives back the state from before, in case the field was
        // read-only already.
        m_bEditReadOnly = line->isReadOnly();
        line->selectAll();
        line->setReadOnly(true);
    } else {
        line->setReadOnly(m_bEditReadOnly);
    }
}

void CComboBox::closeList(bool choose)
{
    if (!m_list)
        return;
    // The list is gone before the parent hears of it, so handlers find the box closed. A choice
    // sends CBN_SELCHANGE if the item differs, then CBN_SELENDOK; a cancel, or a choice with
    // nothing highlighted, sends CBN_SELENDCANCEL. CBN_CLOSEUP comes last in both cases.
    const int chosen = discardList();
    const platform::LivenessGuard alive(*this);
    if (choose && chosen >= 0) {
        chooseFromList(chosen);
    } else {
        platform::notifyCommand(*this, CBN_SELENDCANCEL);
    }
    if (alive())
        platform::notifyCommand(*this, CBN_CLOSEUP);
}

int CComboBox::discardList()
{
    // Taken out first: closing releases the capture, and the list answers that by closing again.
    std::unique_ptr<platform::ComboDropList> list = std::move(m_list);
    showWordsUnderList(false);
    const int highlighted = list->highlighted();
    if (CWnd::GetCapture() == list.get())
        ReleaseCapture();
    list->DestroyWindow();
    // Kept until the next opening: the call to close may come from the list's own code, which
    // still needs its object when this returns.
    m_closedList = std::move(list);
    return highlighted;
}

void CComboBox::toggleList()
{
    if (GetDroppedState())
        closeList(true);
    else
        openList();
}

void CComboBox::chooseFromList(int index)
{
    const platform::LivenessGuard alive(*this);
    // Compared before SetCurSel overwrites m_nCurSel. Choosing the selected item again sends no
    // CBN_SELCHANGE but still CBN_SELENDOK.
    const bool changed = index != m_nCurSel;
    SetCurSel(index);
    if (QLineEdit* line = edit())
        line->selectAll();
    if (changed)
        platform::notifyCommand(*this, CBN_SELCHANGE);
    if (alive())
        platform::notifyCommand(*this, CBN_SELENDOK);
}

void CComboBox::moveSelection(int delta)
{
    if (m_items.empty())
        return;
    const int last = int(m_items.size()) - 1;
    // With nothing selected the start lies just outside the list: in 5 items, down goes from -1 to
    // 0 and up from 5 to 4. Larger steps are clamped to the first or last item.
    const int from = m_nCurSel == CB_ERR ? (delta > 0 ? -1 : last + 1) : m_nCurSel;
    selectByUser(std::clamp(from + delta, 0, last));
}

void CComboBox::selectByUser(int to)
{
    if (to == m_nCurSel)
        return;
    if (GetDroppedState()) {
        // Arrowing in the open list changes the selection at once; the list stays open.
        const platform::LivenessGuard alive(*this);
        SetCurSel(to);
        platform::notifyCommand(*this, CBN_SELCHANGE);
        // The handler may have closed the list or destroyed the box, so both are checked before
        // the list is used.
        if (alive() && m_list)
            m_list->highlight(to);
        return;
    }
    chooseFromList(to);
}

void CComboBox::editTextChanged()
{
    if (m_nSilent)
        return;
    platform::notifyUpdateThenChange(*this, CBN_EDITUPDATE, CBN_EDITCHANGE);
}

// --- messages -------------------------------------------------------------------------------------------------

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return onCreate();
    case WM_ERASEBKGND: return TRUE;
    // The two text messages differ in lParam: here it is a std::string to fill, while WM_SETTEXT
    // passes a plain C string.
    case WM_GETTEXT: return onGetText(reinterpret_cast<std::string*>(lParam));
    case WM_SETTEXT: return onSetText(wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return onPress(message, wParam, lParam);
    case WM_MOUSEMOVE: return onMouseMove(message, wParam, lParam);
    case WM_LBUTTONUP: return onRelease(message, wParam, lParam);
    case WM_MOUSEWHEEL: return onWheel(short(HIWORD(wParam)));
    case WM_KEYDOWN: return onKeyDown(wParam);
    case WM_SYSKEYDOWN: return onSysKeyDown(wParam);
    case WM_CHAR: return onChar(UINT(wParam));
    case WM_KILLFOCUS: return onKillFocus();
    case WM_DESTROY: return onDestroy(wParam, lParam);
    case WM_SETFOCUS: return onSetFocus();
    case WM_ENABLE: return onEnable(wParam != 0);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case CB_GETCOUNT: return GetCount();
    case CB_GETCURSEL: return GetCurSel();
    case CB_SETCURSEL: return SetCurSel(int(wParam));
    case CB_SHOWDROPDOWN: return onShowDropDown(BOOL(wParam));
    case CB_GETDROPPEDSTATE: return GetDroppedState();
    // Input messages not handled above stop here instead of going on to the base class.
    default: return platform::isInputMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CComboBox::onCreate()
{
    build();
    return 0;
}

LRESULT CComboBox::onGetText(std::string* out) const
{
    // The text is what the edit field shows, or the selected item in a box without one. With no
    // selection GetLBText(-1) leaves it empty.
    std::string text;
    if (QLineEdit* line = edit())
        text = line->text().toStdString();
    else
        text = GetLBText(m_nCurSel);
    if (out)
        *out = text;
    return LRESULT(text.size());
}

LRESULT CComboBox::onSetText(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CWnd::DefWindowProc(WM_SETTEXT, wParam, lParam);
    if (QLineEdit* line = edit()) {
        ++m_nSilent;
        line->setText(QString::fromUtf8(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        --m_nSilent;
    }
    return result;
}

LRESULT CComboBox::onPress(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!platform::takeFocusForPress(*this))
        return 0;
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // A press on a box with an open list closes it without choosing. In the edit field it goes to
    // Qt with the capture set, so that selecting text by dragging continues outside the box.
    // Elsewhere it opens the list.
    if (GetDroppedState()) {
        closeList(false);
    } else if (edit() && !buttonRect().PtInRect(point)) {
        SetCapture();
        m_native.forwardMouse(message, wParam, lParam);
    } else {
        openList();
    }
    return 0;
}

LRESULT CComboBox::onMouseMove(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CWnd::GetCapture() == this)
        m_native.forwardMouse(message, wParam, lParam);
    return 0;
}

LRESULT CComboBox::onRelease(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CWnd::GetCapture() == this) {
        // Qt gets the release while the capture is still held, so the drag it began in onPress is
        // properly ended.
        m_native.forwardMouse(message, wParam, lParam);
        ReleaseCapture();
    }
    return 0;
}

LRESULT CComboBox::onWheel(short delta)
{
    // One item for each wheel message, whatever the size of the turn; a positive delta goes up the
    // list.
    if (!GetDroppedState())
        moveSelection(delta > 0 ? -1 : 1);
    return 0;
}

LRESULT CComboBox::onKeyDown(WPARAM vk)
{
    switch (vk) {
    case VK_UP: moveSelection(-1); break;
    case VK_DOWN: moveSelection(1); break;
    case VK_PRIOR: moveSelection(-pageSize()); break;
    case VK_NEXT: moveSelection(pageSize()); break;
    case VK_F4: toggleList(); break;
    case VK_RETURN: closeListIfDropped(true); break;
    case VK_ESCAPE: closeListIfDropped(false); break;
    case VK_HOME:
    case VK_END: onHomeOrEnd(vk == VK_HOME); break;
    case VK_LEFT: sendEditKey(Qt::Key_Left); break;
    case VK_RIGHT: sendEditKey(Qt::Key_Right); break;
    case VK_DELETE: sendEditKey(Qt::Key_Delete); break;
    default: break;
    }
    return 0;
}

int CComboBox::pageSize() const
{
    // Without a list there is no visible count to go by, so a fixed page is used.
    return m_list ? m_list->visibleCount() : 8;
}

void CComboBox::closeListIfDropped(bool choose)
{
    if (GetDroppedState())
        closeList(choose);
}

void CComboBox::onHomeOrEnd(bool home)
{
    // A step of the full count reaches the end from anywhere thanks to the clamp in moveSelection:
    // in 5 items with 2 selected, Home gives 2 - 5 = -3, so 0, and End gives 7, so 4.
    if (!edit())
        moveSelection(home ? -GetCount() : GetCount());
    else
        sendEditKey(home ? Qt::Key_Home : Qt::Key_End);
}

void CComboBox::sendEditKey(int qtKey)
{
    // The modifiers held now go along, so that Shift with an arrow extends the selection in the
    // edit field.
    if (QLineEdit* line = edit())
        platform::NativeControl::sendKey(line, qtKey, platform::NativeControl::keyModifiers());
}

LRESULT CComboBox::onSysKeyDown(WPARAM vk)
{
    if (vk == VK_DOWN || vk == VK_UP)
        toggleList();
    return 0;
}

LRESULT CComboBox::onChar(UINT code)
{
    const bool printable = code >= 0x20 && code != 0x7F;
    const char32_t ch = char32_t(code);
    // An open list takes the letter even if the box has an edit field, which is read-only then.
    // The search starts after the selected item, so repeating a letter goes round the matches: in
    // "Ann", "Bob", "Abe" with "Ann" selected, "a" gives "Abe" and then "Ann" again.
    if (QLineEdit* line = edit(); line && !GetDroppedState()) {
        if (code == '\b')
            platform::NativeControl::sendKey(line, Qt::Key_Backspace, Qt::NoModifier);
        else if (printable)
            platform::NativeControl::sendKey(line, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&ch, 1));
    } else if (printable) {
        // A list-only box selects the next item starting with the typed character.
        const int index = FindString(m_nCurSel, QString::fromUcs4(&ch, 1).toStdString().c_str());
        if (index != CB_ERR)
            selectByUser(index);
    }
    return 0;
}

LRESULT CComboBox::onKillFocus()
{
    closeListIfDropped(false);
    return 0;
}

LRESULT CComboBox::onDestroy(WPARAM wParam, LPARAM lParam)
{
    // The list goes with the box, silently.
    if (m_list)
        discardList();
    return CWnd::DefWindowProc(WM_DESTROY, wParam, lParam);
}

LRESULT CComboBox::onSetFocus()
{
    // The layer's focus and Qt's are separate, so Qt's has to be moved to the widget as well.
    if (QWidget* part = m_native.widget())
        part->setFocus(Qt::OtherFocusReason);
    return 0;
}

LRESULT CComboBox::onEnable(bool enabled)
{
    m_native.setEnabled(enabled);
    if (!enabled)
        closeListIfDropped(false);
    return 0;
}

LRESULT CComboBox::onShowDropDown(BOOL show)
{
    ShowDropDown(show);
    return TRUE;
}

void CComboBox::TakeOverWindow(CWnd& previous)
{
    auto* combo = dynamic_cast<CComboBox*>(&previous);
    if (!combo)
        return;
    // The widget and the items move to this object together, because the Qt items are a copy of
    // m_items and the selection is an index into it. A previous window of another kind has none of
    // this to give.
    m_native.takeOver(combo->m_native);
    m_items = std::move(combo->m_items);
    m_nCurSel = combo->m_nCurSel;
    m_nDroppedHeight = combo->m_nDroppedHeight;
    m_nDroppedWidth = combo->m_nDroppedWidth;
    if (combo->m_list)
        combo->closeList(false);
}
