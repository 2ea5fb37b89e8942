#include "CComboBox.h"

#include "ComboDropList.h"
#include "LivenessGuard.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

QString qText(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool sameTextIgnoringCase(const std::string& a, const std::string& b)
{
    return qText(a).compare(qText(b), Qt::CaseInsensitive) == 0;
}

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    return qText(text).startsWith(qText(prefix), Qt::CaseInsensitive);
}

constexpr int kButtonWidth = 17;

}  // namespace

CComboBox::CComboBox() = default;

CComboBox::~CComboBox()
{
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
    QComboBox* b = box();
    return b ? b->lineEdit() : nullptr;
}

int CComboBox::itemHeight() const
{
    return QFontMetrics(qtFont()).height() + 2;
}

int CComboBox::closedHeight() const
{
    return QFontMetrics(qtFont()).height() + 8;
}

// --- building -------------------------------------------------------------------------------------------------

void CComboBox::build()
{
    auto* combo = new QComboBox;
    combo->setEditable(hasEdit());
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(1);
    combo->setContextMenuPolicy(Qt::NoContextMenu);
    combo->setEnabled(IsWindowEnabled());
    if (QLineEdit* line = combo->lineEdit()) {
        combo->setCompleter(nullptr);
        line->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_native.attach(*this, combo, true);
    syncBox();
    if (QLineEdit* line = combo->lineEdit()) {
        std::string caption;
        CWnd::DefWindowProc(WM_GETTEXT, 0, LPARAM(&caption));
        line->setText(qText(caption));
    }
    const HWND self = m_hWnd;
    if (QLineEdit* line = combo->lineEdit())
        QObject::connect(line, &QLineEdit::textEdited, line, [self] {
            if (auto* c = dynamic_cast<CComboBox*>(CWnd::FromHandle(self)))
                c->editTextChanged();
        });

    // The window is the closed box; the height it was given includes the list.
    CRect window;
    GetWindowRect(&window);
    if (CWnd* parent = (GetStyle() & WS_CHILD) ? GetParent() : nullptr)
        parent->ScreenToClient(&window);
    const int closed = closedHeight();
    if (window.Height() > closed)
        m_nDroppedHeight = window.Height() - closed;
    MoveWindow(window.left, window.top, window.Width(), closed, FALSE);
}

void CComboBox::syncBox(bool showSelection)
{
    QComboBox* combo = box();
    if (!combo)
        return;
    ++m_nSilent;
    const QSignalBlocker block(combo);
    const QString editText = edit() ? edit()->text() : QString();
    combo->clear();
    for (const Item& item : m_items)
        combo->addItem(qText(item.text));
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
    return CRect(std::max(0, client.right - kButtonWidth), 0, client.right, client.bottom);
}

// --- list contents --------------------------------------------------------------------------------------------

int CComboBox::AddString(const char* lpszString)
{
    Item item {lpszString ? lpszString : "", 0};
    int index = int(m_items.size());
    if (GetStyle() & CBS_SORT) {
        auto it = std::upper_bound(m_items.begin(), m_items.end(), item, [](const Item& a, const Item& b) {
            return qText(a.text).compare(qText(b.text), Qt::CaseInsensitive) < 0;
        });
        index = int(it - m_items.begin());
    }
    return InsertString(index, item.text.c_str());
}

int CComboBox::InsertString(int nIndex, const char* lpszString)
{
    if (nIndex < 0 || nIndex > int(m_items.size()))
        nIndex = int(m_items.size());
    m_items.insert(m_items.begin() + nIndex, Item {lpszString ? lpszString : "", 0});
    if (m_nCurSel >= nIndex)
        ++m_nCurSel;
    syncBox();
    return nIndex;
}

int CComboBox::DeleteString(UINT nIndex)
{
    if (nIndex >= m_items.size())
        return CB_ERR;
    m_items.erase(m_items.begin() + std::ptrdiff_t(nIndex));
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
    if (nEndChar < 0 || nEndChar > length)
        nEndChar = length;
    line->setSelection(std::min(nStartChar, length), nEndChar - std::min(nStartChar, length));
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    QLineEdit* line = edit();
    if (!line)
        return FALSE;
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
    const platform::LivenessGuard alive(*this);
    platform::notifyCommand(*this, CBN_DROPDOWN);
    if (!alive())
        return;
    m_closedList.reset();
    m_list = std::make_unique<platform::ComboDropList>(*this);
    if (!m_list->open())
        m_list.reset();
}

void CComboBox::closeList(bool choose)
{
    if (!m_list)
        return;
    // Taken out first: closing releases the capture, and the list answers that by closing again.
    std::unique_ptr<platform::ComboDropList> list = std::move(m_list);
    const int chosen = list->highlighted();
    if (CWnd::GetCapture() == list.get())
        ReleaseCapture();
    list->DestroyWindow();
    m_closedList = std::move(list);
    const platform::LivenessGuard alive(*this);
    if (choose && chosen >= 0) {
        chooseFromList(chosen);
    } else {
        platform::notifyCommand(*this, CBN_SELENDCANCEL);
    }
    if (alive())
        platform::notifyCommand(*this, CBN_CLOSEUP);
}

void CComboBox::chooseFromList(int index)
{
    const platform::LivenessGuard alive(*this);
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
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_CREATE:
        build();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_GETTEXT: {
        std::string text;
        if (QLineEdit* line = edit())
            text = line->text().toStdString();
        else
            text = GetLBText(m_nCurSel);
        if (lParam)
            *reinterpret_cast<std::string*>(lParam) = text;
        return LRESULT(text.size());
    }
    case WM_SETTEXT: {
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        if (QLineEdit* line = edit()) {
            ++m_nSilent;
            line->setText(QString::fromUtf8(lParam ? reinterpret_cast<const char*>(lParam) : ""));
            --m_nSilent;
        }
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!platform::takeFocusForPress(*this))
            return 0;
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
    case WM_MOUSEMOVE:
        if (CWnd::GetCapture() == this)
            m_native.forwardMouse(message, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        if (CWnd::GetCapture() == this) {
            m_native.forwardMouse(message, wParam, lParam);
            ReleaseCapture();
        }
        return 0;
    case WM_MOUSEWHEEL:
        if (!GetDroppedState())
            moveSelection(short(HIWORD(wParam)) > 0 ? -1 : 1);
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP: moveSelection(-1); break;
        case VK_DOWN: moveSelection(1); break;
        case VK_PRIOR: moveSelection(-(m_list ? m_list->visibleCount() : 8)); break;
        case VK_NEXT: moveSelection(m_list ? m_list->visibleCount() : 8); break;
        case VK_F4:
            if (GetDroppedState())
                closeList(true);
            else
                openList();
            break;
        case VK_RETURN:
            if (GetDroppedState())
                closeList(true);
            break;
        case VK_ESCAPE:
            if (GetDroppedState())
                closeList(false);
            break;
        case VK_HOME:
        case VK_END:
            if (!edit())
                moveSelection(wParam == VK_HOME ? -GetCount() : GetCount());
            else
                platform::NativeControl::sendKey(edit(), wParam == VK_HOME ? Qt::Key_Home : Qt::Key_End,
                                                 platform::NativeControl::keyModifiers());
            break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_DELETE:
            if (QLineEdit* line = edit())
                platform::NativeControl::sendKey(line,
                                                 wParam == VK_LEFT    ? Qt::Key_Left
                                                 : wParam == VK_RIGHT ? Qt::Key_Right
                                                                      : Qt::Key_Delete,
                                                 platform::NativeControl::keyModifiers());
            break;
        default: break;
        }
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP) {
            if (GetDroppedState())
                closeList(true);
            else
                openList();
        }
        return 0;
    case WM_CHAR: {
        const UINT code = UINT(wParam);
        if (QLineEdit* line = edit()) {
            if (code == '\b')
                platform::NativeControl::sendKey(line, Qt::Key_Backspace, Qt::NoModifier);
            else if (code >= 0x20 && code != 0x7F) {
                const char32_t ch = char32_t(code);
                platform::NativeControl::sendKey(line, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&ch, 1));
            }
        } else if (code >= 0x20 && code != 0x7F) {
            // A list-only box selects the next item starting with the typed character.
            const char32_t ch = char32_t(code);
            const int index = FindString(m_nCurSel, QString::fromUcs4(&ch, 1).toStdString().c_str());
            if (index != CB_ERR)
                selectByUser(index);
        }
        return 0;
    }
    case WM_KILLFOCUS:
        if (GetDroppedState())
            closeList(false);
        return 0;
    case WM_DESTROY:
        // The list goes with the box, silently.
        if (m_list) {
            std::unique_ptr<platform::ComboDropList> list = std::move(m_list);
            if (CWnd::GetCapture() == list.get())
                ReleaseCapture();
            list->DestroyWindow();
            m_closedList = std::move(list);
        }
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETFOCUS:
        if (QWidget* part = m_native.widget())
            part->setFocus(Qt::OtherFocusReason);
        return 0;
    case WM_ENABLE:
        m_native.setEnabled(wParam != 0);
        if (!wParam && GetDroppedState())
            closeList(false);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case CB_GETCOUNT:
        return GetCount();
    case CB_GETCURSEL:
        return GetCurSel();
    case CB_SETCURSEL:
        return SetCurSel(int(wParam));
    case CB_SHOWDROPDOWN:
        ShowDropDown(BOOL(wParam));
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return GetDroppedState();
    default:
        if (platform::isInputMessage(message))
            return 0;
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CComboBox::TakeOverWindow(CWnd& previous)
{
    auto* combo = dynamic_cast<CComboBox*>(&previous);
    if (!combo)
        return;
    m_native.takeOver(combo->m_native);
    m_items = std::move(combo->m_items);
    m_nCurSel = combo->m_nCurSel;
    m_nDroppedHeight = combo->m_nDroppedHeight;
    m_nDroppedWidth = combo->m_nDroppedWidth;
    if (combo->m_list)
        combo->closeList(false);
}
