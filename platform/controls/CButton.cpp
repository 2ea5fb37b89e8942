/*
 * Runs a Win32-style button on top of a Qt widget: the window messages carry the logic and the
 * widget is its picture. DefWindowProc hands input to small handlers, where mouse and Space lead
 * through press, release and setPressed to click. The state lives in m_nCheck and m_bPressed;
 * syncLook copies it to the widget after a change and again at paint time, calling buildLook when
 * the type in the style no longer matches m_nLookType. Owner-drawn buttons go through
 * paintOwnerDraw, the parent and OnChildNotify instead. Focus and click handlers may destroy the
 * button, so LivenessGuard is asked before going on.
 */
#include "CButton.h"

#include "CPaintDC.h"
#include "ControlText.h"
#include "DialogLook.h"
#include "LivenessGuard.h"
#include "WindowStack.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using platform::qText;

CButton::CButton() = default;

CButton::~CButton()
{
    // Destroyed here rather than left to the base destructor: a virtual call made now still
    // reaches this class's DefWindowProc, and m_native still exists.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CButton::Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// --- state ----------------------------------------------------------------------------------------------------

bool CButton::isCheckBox() const
{
    // The type is one number inside the style, not a set of flags, so it is compared whole; a bit
    // test could match unrelated types.
    const UINT t = type();
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}

bool CButton::isRadio() const
{
    return type() == BS_RADIOBUTTON || type() == BS_AUTORADIOBUTTON;
}

bool CButton::isAutomatic() const
{
    // The plain kinds are left out: for them click() just notifies, and changing the check is up
    // to the handler.
    const UINT t = type();
    return t == BS_AUTOCHECKBOX || t == BS_AUTO3STATE || t == BS_AUTORADIOBUTTON;
}

int CButton::GetCheck() const
{
    return m_nCheck;
}

void CButton::SetCheck(int nCheck)
{
    // Push buttons have no check state; two-state boxes take any non-zero value as checked.
    if (!isCheckBox() && !isRadio())
        return;
    const UINT t = type();
    if (t != BS_3STATE && t != BS_AUTO3STATE && nCheck == BST_INDETERMINATE)
        nCheck = BST_CHECKED;
    nCheck = std::clamp(nCheck, 0, 2);
    // An unchanged value stops here, so clearing a radio group repaints just the buttons that were
    // checked.
    if (nCheck == m_nCheck)
        return;
    m_nCheck = nCheck;
    syncLook();
    Invalidate(FALSE);
}

UINT CButton::GetState() const
{
    // The check value sits in the low bits and the flags are added above it: with the usual Win32
    // values, checked, pressed and focused gives 1 | 4 | 8 = 13.
    UINT state = UINT(m_nCheck);
    if (m_bPressed)
        state |= BST_PUSHED;
    if (m_hWnd && CWnd::GetFocus() == this)
        state |= BST_FOCUS;
    return state;
}

void CButton::SetState(BOOL bHighlight)
{
    // Changes the look alone: no capture, focus or click follows, and the check state stays as it
    // is.
    setPressed(bHighlight != FALSE);
}

UINT CButton::GetButtonStyle() const
{
    return GetStyle() & 0xFFFF;
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    // Just the low 16 bits are replaced, so window styles such as WS_GROUP and WS_CHILD survive.
    // If the type changes with them, syncLook builds a new widget.
    ModifyStyle(0xFFFF, nStyle & 0xFFFF);
    syncLook();
    if (bRedraw)
        Invalidate();
}

void CButton::setPressed(bool pressed)
{
    if (m_bPressed == pressed)
        return;
    m_bPressed = pressed;
    syncLook();
    Invalidate(FALSE);
    // Painted at once: after a release, click() may run a long handler straight away, and the
    // button has to be drawn up before that.
    UpdateWindow();
}

// Walks back from the button to the nearest WS_GROUP and forward to the next one. With siblings A
// (WS_GROUP), B, C (WS_GROUP), asking B gives A and B. Other kinds of control can bound a group
// but are not returned. A button without a window or parent, or without WS_CHILD, gets an empty
// result.
std::vector<CButton*> CButton::RadioGroup() const
{
    std::vector<CButton*> group;
    CWnd* parent = GetParent();
    if (!parent || !m_hWnd || (GetStyle() & WS_CHILD) == 0)
        return group;
    const std::vector<CWnd*> siblings = parent->GetChildWindows();   // tab order
    const auto self = std::find(siblings.begin(), siblings.end(), static_cast<const CWnd*>(this));
    if (self == siblings.end())
        return group;
    auto first = self;
    while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP))
        --first;
    // Starts after the button itself, whose own WS_GROUP opens the group and must not end it.
    auto last = self + 1;
    while (last != siblings.end() && !((*last)->GetStyle() & WS_GROUP))
        ++last;
    for (auto it = first; it != last; ++it)
        if (auto* button = dynamic_cast<CButton*>(*it); button && button->isRadio())
            group.push_back(button);
    return group;
}

// --- look -----------------------------------------------------------------------------------------------------

void CButton::buildLook()
{
    // Recorded even for a type that gets no widget; otherwise syncLook would call buildLook at
    // each paint of an owner-drawn button.
    m_nLookType = type();
    if (!clientWidget())
        return;
    const QString text = qText(GetWindowText());
    QWidget* widget = nullptr;
    switch (m_nLookType) {
    case BS_OWNERDRAW:
        break;
    case BS_GROUPBOX:
        // A QGroupBox is no QAbstractButton, so syncLook leaves it alone and onSetText sets its
        // title in a branch of its own.
        widget = new QGroupBox(text, clientWidget());
        break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* box = new QCheckBox(text, clientWidget());
        box->setTristate(m_nLookType == BS_3STATE || m_nLookType == BS_AUTO3STATE);
        box->setProperty(platform::look::kFlatMarkProperty, (GetStyle() & BS_FLAT) != 0);
        widget = box;
        break;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton(text, clientWidget());
        radio->setAutoExclusive(false);   // groups are the layer's (WS_GROUP), not Qt's
        widget = radio;
        break;
    }
    default: {
        auto* push = new QPushButton(text, clientWidget());
        push->setDefault(m_nLookType == BS_DEFPUSHBUTTON);
        widget = push;
        break;
    }
    }
    if (widget) {
        widget->setStyle(platform::look::dialogStyle());
        widget->setEnabled(IsWindowEnabled());
        m_native.attach(*this, widget, false);
    } else if (m_native) {
        m_native.widget()->hide();
        m_native.widget()->deleteLater();
    }
}

void CButton::syncLook()
{
    if (!m_hWnd)
        return;
    // The style can also change through ModifyStyle, without SetButtonStyle; comparing here
    // catches that by the next paint.
    if (type() != m_nLookType)
        buildLook();
    auto* button = m_native.as<QAbstractButton>();
    if (!button)
        return;
    // Each is set only where it differs: this runs as the button paints, and a box told its state again asks to
    // be painted again, which would keep the program painting it for as long as it is shown.
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        const Qt::CheckState state = m_nCheck == BST_CHECKED         ? Qt::Checked
                                     : m_nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                                     : Qt::Unchecked;
        if (box->checkState() != state)
            box->setCheckState(state);
    } else if (qobject_cast<QRadioButton*>(button) && button->isChecked() != (m_nCheck == BST_CHECKED)) {
        button->setChecked(m_nCheck == BST_CHECKED);
    }
    if (button->isDown() != m_bPressed)
        button->setDown(m_bPressed);
}

void CButton::paintOwnerDraw()
{
    CPaintDC dc(this);
    DRAWITEMSTRUCT dis;
    // Holds pointers to this method's own dc, so whoever draws must be done with it when the call
    // below returns.
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = UINT(GetDlgCtrlID());
    dis.itemAction = ODA_DRAWENTIRE;
    if (m_bPressed)
        dis.itemState |= ODS_SELECTED;
    if (CWnd::GetFocus() == this)
        dis.itemState |= ODS_FOCUS;
    if (!IsWindowEnabled())
        dis.itemState |= ODS_DISABLED;
    dis.hwndItem = m_hWnd;
    dis.hDC = &dc;
    GetClientRect(&dis.rcItem);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, WPARAM(dis.CtlID), LPARAM(&dis));
    else
        DrawItem(&dis);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
    // An override that calls this base version marks the button as undrawn, and OnChildNotify then
    // passes the drawing to the parent as well.
    m_bBaseDrawItem = true;
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    // Cleared before each call: a flag left from an earlier paint would make a button that has
    // just drawn itself count as undrawn.
    m_bBaseDrawItem = false;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (m_bBaseDrawItem)
        return FALSE;   // nobody drew it here: the parent's own handler does
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

// --- behaviour ------------------------------------------------------------------------------------------------

void CButton::press()
{
    // SetFocus runs focus handlers, and one of them may destroy this button; its members must not
    // be touched after that.
    const platform::LivenessGuard alive(*this);
    if (CWnd::GetFocus() != this)
        SetFocus();
    if (!alive())
        return;
    m_bTracking = true;
    // With the capture, moves and the release arrive here even outside the button, which lets the
    // user call off a press by dragging away.
    SetCapture();
    setPressed(true);
}

void CButton::release(bool clickIt)
{
    // Cleared before ReleaseCapture, so that a WM_CAPTURECHANGED it causes finds no press to
    // cancel in onCaptureLost.
    m_bTracking = false;
    if (CWnd::GetCapture() == this)
        ReleaseCapture();
    setPressed(false);
    if (clickIt)
        click();
}

void CButton::click()
{
    // BM_CLICK comes straight here, so a click needs no press before it. The check changes before
    // BN_CLICKED goes out, and the handler therefore reads the new value from GetCheck.
    const platform::LivenessGuard alive(*this);
    if (isAutomatic()) {
        if (isRadio()) {
            for (CButton* other : RadioGroup())
                if (other != this)
                    other->SetCheck(BST_UNCHECKED);
            SetCheck(BST_CHECKED);
        } else if (type() == BS_AUTO3STATE) {
            // Goes round unchecked, checked, indeterminate: 0 to 1, 1 to 2, and (2 + 1) % 3 = 0.
            SetCheck((m_nCheck + 1) % 3);
        } else {
            SetCheck(m_nCheck == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    if (alive())
        platform::notifyCommand(*this, BN_CLICKED);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A group box frames other controls and is transparent to the mouse.
    if (type() == BS_GROUPBOX && IsMouseMessage(message))
        return platform::forwardMouseBeneath(*this, message, wParam, lParam);
    // Worked out for each message but a position just for mouse ones; the handlers that receive it
    // are called for those alone.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_CREATE: return onCreate();
    case WM_PAINT: return onPaint();
    case WM_ERASEBKGND: return TRUE;
    case WM_SETTEXT: return onSetText(wParam, lParam);
    case WM_ENABLE: return onEnable(wParam != 0);
    case WM_GETDLGCODE: return dialogCode();
    case WM_LBUTTONDBLCLK: return onDoubleClick();
    case WM_LBUTTONDOWN: return onPress();
    case WM_MOUSEMOVE: return onMouseMove(point);
    case WM_LBUTTONUP: return onRelease(point);
    case WM_CAPTURECHANGED: return onCaptureLost();
    case WM_KEYDOWN: return onKeyDown(wParam);
    case WM_KEYUP: return onKeyUp(wParam);
    case WM_SETFOCUS: return onFocusChange(false);
    case WM_KILLFOCUS: return onFocusChange(true);
    case BM_GETCHECK: return GetCheck();
    case BM_SETCHECK: SetCheck(int(wParam)); return 0;
    case BM_GETSTATE: return LRESULT(GetState());
    case BM_SETSTATE: SetState(BOOL(wParam)); return 0;
    case BM_SETSTYLE: SetButtonStyle(UINT(wParam), BOOL(lParam)); return 0;
    case BM_CLICK: click(); return 0;
    default: return platform::isInputMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

bool CButton::inClient(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(point) != FALSE;
}

LRESULT CButton::onCreate()
{
    buildLook();
    syncLook();
    return 0;
}

LRESULT CButton::onPaint()
{
    syncLook();
    if (type() == BS_OWNERDRAW)
        paintOwnerDraw();
    return 0;
}

LRESULT CButton::onSetText(WPARAM wParam, LPARAM lParam)
{
    // The base stores the text first, because GetWindowText reads it back for the widget. An
    // owner-drawn button has no caption widget and is simply repainted with the new text.
    const LRESULT result = CWnd::DefWindowProc(WM_SETTEXT, wParam, lParam);
    if (auto* button = m_native.as<QAbstractButton>())
        button->setText(qText(GetWindowText()));
    else if (auto* group = m_native.as<QGroupBox>())
        group->setTitle(qText(GetWindowText()));
    Invalidate();
    return result;
}

LRESULT CButton::onEnable(bool enabled)
{
    m_native.setEnabled(enabled);
    // Disabling the button in the middle of a mouse press drops the press without a click.
    if (!enabled && m_bTracking)
        release(false);
    Invalidate();
    return 0;
}

LRESULT CButton::dialogCode() const
{
    UINT code = DLGC_BUTTON;
    if (type() == BS_DEFPUSHBUTTON)
        code |= DLGC_DEFPUSHBUTTON;
    else if (type() == BS_PUSHBUTTON || type() == BS_OWNERDRAW)
        code |= DLGC_UNDEFPUSHBUTTON;
    else if (isRadio())
        code |= DLGC_RADIOBUTTON;
    return code;
}

LRESULT CButton::onDoubleClick()
{
    if (type() == BS_OWNERDRAW || (GetStyle() & BS_NOTIFY)) {
        platform::notifyCommand(*this, BN_DOUBLECLICKED);
        return 0;
    }
    return onPress();
}

LRESULT CButton::onPress()
{
    if (type() != BS_GROUPBOX)
        press();
    return 0;
}

LRESULT CButton::onMouseMove(CPoint point)
{
    // Dragging out lifts the button and dragging back pushes it again; m_bTracking stays set
    // meanwhile.
    if (m_bTracking)
        setPressed(inClient(point));
    return 0;
}

LRESULT CButton::onRelease(CPoint point)
{
    if (m_bTracking)
        release(inClient(point));
    return 0;
}

LRESULT CButton::onCaptureLost()
{
    if (m_bTracking) {
        m_bTracking = false;
        setPressed(false);
    }
    return 0;
}

LRESULT CButton::onKeyDown(WPARAM vk)
{
    // Space is ignored while the mouse holds the button, so the two presses do not overlap. Key
    // repeat sets the same values again, and setPressed returns early.
    if (vk == VK_SPACE && !m_bTracking && type() != BS_GROUPBOX) {
        m_bSpaceDown = true;
        setPressed(true);
    }
    return 0;
}

LRESULT CButton::onKeyUp(WPARAM vk)
{
    // A Space that went down in another control and comes up here does not click, since the flag
    // is set in onKeyDown alone.
    if (vk == VK_SPACE && m_bSpaceDown) {
        m_bSpaceDown = false;
        setPressed(false);
        click();
    }
    return 0;
}

LRESULT CButton::onFocusChange(bool lost)
{
    // The key-up will go to the window that has the focus next, so the Space press is dropped now;
    // the button would otherwise stay pushed.
    if (lost && m_bSpaceDown) {
        m_bSpaceDown = false;
        setPressed(false);
    }
    // The focus is part of what an owner-drawn button is told to draw (ODS_FOCUS), so it is
    // painted again on gain and loss.
    if (type() == BS_OWNERDRAW)
        Invalidate(FALSE);
    return 0;
}

void CButton::TakeOverWindow(CWnd& previous)
{
    auto* button = dynamic_cast<CButton*>(&previous);
    if (!button)
        return;
    // The type comes along with the widget: without it the next syncLook would see a mismatch and
    // build another one.
    m_native.takeOver(button->m_native);
    m_nLookType = button->m_nLookType;
    m_nCheck = button->m_nCheck;
    m_bPressed = button->m_bPressed;
}
