#include "ButtonST.h"

#include "CBrush.h"
#include "CDC.h"
#include "CPen.h"
#include "CToolTipCtrl.h"
#include "FrameMgr.h"
#include "FreedMemory.h"
#include "Globals.h"
#include "HeldFaces.h"
#include "Input.h"
#include "LivenessGuard.h"
#include "NameTip.h"
#include "PictureScale.h"
#include "RecentByBudget.h"
#include "TransparentKey.h"
#include "WinApi.h"

#include <algorithm>
#include <string_view>

namespace {

// The hover report is asked for with this time, so it arrives about as soon as the pointer enters.
constexpr DWORD kHoverTimeMs = 1;
constexpr int kHighlightWidth = 3;
constexpr int kMaxTipWidth = 400;

// An opaque picture without a pixel of the key colour: its own keyed copy, in the form it came in, and its
// mask marks no pixel as the key's. Most pictures are such, being keyed by their loader already or opaque.
bool withoutKeyPixel(const QImage& image)
{
    return !image.hasAlphaChannel() && !hasKeyPixel(image, kExactKey, CButtonST::kTransparentColour);
}

QImage keyedCopy(const QImage& image)
{
    // A picture with an alpha channel is premultiplied first, as the button has always drawn it.
    QImage copy = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
    makeTransparentKey(copy, kExactKey, CButtonST::kTransparentColour);
    return copy;
}

QRgb keyRgb()
{
    return qRgb(GetRValue(CButtonST::kTransparentColour), GetGValue(CButtonST::kTransparentColour),
                GetBValue(CButtonST::kTransparentColour));
}

// Set where the image has the transparent colour, clear elsewhere.
QImage keyMask(const QImage& image)
{
    QImage mask = image.convertToFormat(QImage::Format_RGB32).createMaskFromColor(keyRgb(), Qt::MaskOutColor);
    mask.setDevicePixelRatio(image.devicePixelRatio());
    return mask;
}

QImage maskWithoutKey(const QImage& image)
{
    // What keyMask gives for a picture none of whose pixels has the key colour, without reading them: the
    // pictures of a gallery panel of a hundred cells are masked on its first display.
    QImage mask(image.size(), QImage::Format_MonoLSB);
    if (mask.isNull())
        return mask;
    mask.fill(0);
    mask.invertPixels();
    mask.setDotsPerMeterX(image.dotsPerMeterX());
    mask.setDotsPerMeterY(image.dotsPerMeterY());
    mask.setDevicePixelRatio(image.devicePixelRatio());
    return mask;
}

struct KeyedImage {
    QImage source;   // held, so that a copy whose picture nobody else holds any more is known to be dead
    QImage ownCopy;  // none where no pixel took the key: the source is then its own keyed copy
    QImage mask;

    const QImage& image() const { return ownCopy.isNull() ? source : ownCopy; }
};

// The keyed copies and masks of the pictures buttons showed lately, by the picture's cache key. A ribbon
// lays hundreds of buttons, many with the same shared picture, and every question lays the same ribbon
// again, so each picture is keyed once while it stays in use. A picture changed in place gets a new key,
// and so does one decoded again after the recent pictures let it go: the copy of a picture that nobody
// else holds can never be asked for again, and goes when freed memory is handed back. Most pictures have no
// key pixel left, being keyed by their loader already or opaque throughout: such a picture is its own copy,
// charged here its mask only, its pixels being the recent pictures' charge.
constexpr qint64 kRecentKeyedBytes = 8 * 1024 * 1024;

RecentByBudget<qint64, KeyedImage>& recentKeyed()
{
    static RecentByBudget<qint64, KeyedImage> recent(kRecentKeyedBytes);
    static const bool deadCopiesGo = [] {
        freedmemory::forgetFirst([] { recent.forgetIf([](const KeyedImage& k) { return k.source.isDetached(); }); });
        return true;
    }();
    (void)deadCopiesGo;
    return recent;
}

KeyedImage keyedImageOf(const QImage& source)
{
    RecentByBudget<qint64, KeyedImage>& recent = recentKeyed();
    if (const KeyedImage* found = recent.find(source.cacheKey()))
        return *found;
    const bool plain = withoutKeyPixel(source);
    QImage copy = plain ? source : keyedCopy(source);
    const bool sharesSource = copy.constBits() == source.constBits();
    KeyedImage keyed { source, sharesSource ? QImage() : std::move(copy),
                       plain ? maskWithoutKey(source) : keyMask(source) };
    if (!keyed.mask.isNull())
        recent.keep(source.cacheKey(), keyed, keyed.ownCopy.sizeInBytes() + keyed.mask.sizeInBytes());
    return keyed;
}

// The system's disabled look: the image's dark pixels drawn once in the highlight colour one logical pixel
// down and right, then in the shadow colour in place.
QImage embossed(const QImage& image)
{
    const int step = std::max(1, int(image.devicePixelRatio()));
    QImage out(image.width() + step, image.height() + step, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(image.devicePixelRatio());
    out.fill(Qt::transparent);
    const QRgb highlight = qRgb(GetRValue(GetSysColor(COLOR_BTNHIGHLIGHT)), GetGValue(GetSysColor(COLOR_BTNHIGHLIGHT)),
                                GetBValue(GetSysColor(COLOR_BTNHIGHLIGHT)));
    const QRgb shadow = qRgb(GetRValue(GetSysColor(COLOR_BTNSHADOW)), GetGValue(GetSysColor(COLOR_BTNSHADOW)),
                             GetBValue(GetSysColor(COLOR_BTNSHADOW)));
    auto dark = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qAlpha(p) != 0 && qGray(p) < 128;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y))
                out.setPixel(x + step, y + step, highlight);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y))
                out.setPixel(x, y, shadow);
    return out;
}

}  // namespace

CButtonST::CButtonST() : m_crFace(GetSysColor(COLOR_BTNFACE))
{
    RegisterWithQuestion();
}

CButtonST::~CButtonST()
{
    if (m_hWnd)
        DestroyWindow();
}

void CButtonST::RegisterWithQuestion()
{
    if (g_pCurTM)
        g_pCurTM->RegisterWindow(this);
}

BOOL CButtonST::Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CButton::Create(lpszCaption, (dwStyle & ~BS_TYPEMASK) | BS_OWNERDRAW, rect, pParentWnd, nID);
}

void CButtonST::TakeOverWindow(CWnd& previous)
{
    CButton::TakeOverWindow(previous);
    MakeOwnerDrawn();
}

void CButtonST::MakeOwnerDrawn()
{
    if ((GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW)
        SetButtonStyle((GetButtonStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW, TRUE);
}

// --- images ---------------------------------------------------------------------------------------------------

void CButtonST::ClearImages()
{
    m_hBmpIn = QImage();
    m_hBmpOut = QImage();
    m_hMaskIn = QImage();
    m_hMaskOut = QImage();
    m_sizeIn = CSize();
    m_sizeOut = CSize();
    m_strPictureStem.clear();
}

void CButtonST::NamePictures(const std::string& pictureName)
{
    m_strPictureStem = pictureName;
    for (const std::string_view look : {"_in.jpg", "_out.jpg", "_ro.jpg"})
        if (m_strPictureStem.ends_with(look)) {
            m_strPictureStem.resize(m_strPictureStem.size() - look.size());
            break;
        }
}

qint64 CButtonST::RecentKeyedBytes()
{
    return recentKeyed().heldBytes();
}

int CButtonST::SetImages(const QImage& hIn, COLORREF, const QImage& hOut, COLORREF)
{
    ClearImages();
    auto take = [](const QImage& source, QImage& image, CSize& size, QImage& mask) {
        const QSize logical = platform::logicalSize(source);
        if (logical.width() <= 0 || logical.height() <= 0)
            return kCannotMeasure;
        KeyedImage keyed = keyedImageOf(source);
        if (keyed.mask.isNull())
            return kCannotMask;
        mask = std::move(keyed.mask);
        image = keyed.image();
        size = CSize(logical.width(), logical.height());
        return kImagesSet;
    };
    int result = kImagesSet;
    if (!hIn.isNull()) {
        result = take(hIn, m_hBmpIn, m_sizeIn, m_hMaskIn);
        if (result == kImagesSet && !hOut.isNull())
            result = take(hOut, m_hBmpOut, m_sizeOut, m_hMaskOut);
    }
    if (result != kImagesSet)
        ClearImages();
    Invalidate();
    return result;
}

void CButtonST::FitToImage()
{
    SetWindowPos(HWND_TOP, 0, 0, m_sizeIn.cx, m_sizeIn.cy, SWP_NOMOVE);
}

// --- tooltip --------------------------------------------------------------------------------------------------

bool CButtonST::MakeTooltip()
{
    if (m_pToolTip)
        return true;
    if (!m_hWnd)
        return false;
    auto tip = std::make_unique<CToolTipCtrl>();
    if (!tip->Create(this))
        return false;
    tip->Activate(FALSE);
    tip->SetMaxTipWidth(kMaxTipWidth);
    m_pToolTip = std::move(tip);
    return true;
}

void CButtonST::SetTipText(const char* text, BOOL bActivate)
{
    if (!text || !MakeTooltip())
        return;
    // One tool, the whole client area: registered with the first text, updated with every later one.
    if (m_pToolTip->GetToolCount() == 0)
        m_pToolTip->AddTool(this, text);
    else
        m_pToolTip->UpdateTipText(text, this);
    m_pToolTip->Activate(bActivate);
    m_strTipText = text;
}

bool CButtonST::HasOwnTip() const
{
    return m_pToolTip && m_pToolTip->isActive() && !m_strTipText.empty();
}

BOOL CButtonST::PreTranslateMessage(MSG* pMsg)
{
    if (MakeTooltip())
        m_pToolTip->RelayEvent(pMsg);
    if (pMsg && pMsg->hwnd == m_hWnd)
        runtime::NameTip::instance().relay(*this, *pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

// --- hover ----------------------------------------------------------------------------------------------------

void CButtonST::OnMouseMove(UINT nFlags, CPoint point)
{
    const platform::LivenessGuard alive(*this);
    CButton::OnMouseMove(nFlags, point);
    if (!alive())
        return;
    // A press that started elsewhere and was dragged onto the button does not give the hover look.
    if ((GetKeyState(VK_LBUTTON) < 0) && !m_bHover)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) != this) {
        EndHover();
        return;
    }
    if (m_bHover)
        return;
    m_bHover = TRUE;
    Invalidate();
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_HOVER | TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    tme.dwHoverTime = kHoverTimeMs;
    TrackMouseEvent(&tme);
}

void CButtonST::OnMouseHover(UINT, CPoint)
{
    m_pfnOnHover(this);
}

void CButtonST::OnMouseLeave()
{
    runtime::NameTip::instance().forget(*this);
    const platform::LivenessGuard alive(*this);
    EndHover();
    if (alive())
        m_pfnOnMouseLeave(this);
}

void CButtonST::EndHover()
{
    if (!m_bHover)
        return;
    m_bHover = FALSE;
    Invalidate();
}

// --- mouse and focus ------------------------------------------------------------------------------------------

void CButtonST::OnLButtonDown(UINT nFlags, CPoint point)
{
    const platform::LivenessGuard alive(*this);
    m_pfnOnLButtonDown(this);
    if (alive())
        CButton::OnLButtonDown(nFlags, point);
}

void CButtonST::OnLButtonUp(UINT nFlags, CPoint point)
{
    const platform::LivenessGuard alive(*this);
    m_pfnOnLButtonUp(this);
    if (alive())
        CButton::OnLButtonUp(nFlags, point);
}

void CButtonST::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const platform::LivenessGuard alive(*this);
    m_pfnOnDblClk(this);
    if (alive())
        CButton::OnLButtonDblClk(nFlags, point);
}

void CButtonST::OnRButtonDown(UINT nFlags, CPoint point)
{
    const platform::LivenessGuard alive(*this);
    m_pfnOnRButton(this);
    if (alive())
        CButton::OnRButtonDown(nFlags, point);
}

void CButtonST::OnRButtonUp(UINT nFlags, CPoint point)
{
    const platform::LivenessGuard alive(*this);
    m_pfnOnRButton(this);
    if (alive())
        CButton::OnRButtonUp(nFlags, point);
}

void CButtonST::OnDestroy()
{
    runtime::NameTip::instance().forget(*this);
    CButton::OnDestroy();
}

void CButtonST::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    EndHover();
}

void CButtonST::OnCancelMode()
{
    CButton::OnCancelMode();
    EndHover();
}

void CButtonST::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CButton::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE)
        EndHover();
}

void CButtonST::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    if (bEnable)
        return;
    MoveFocusToNextTabStop();
    EndHover();
}

void CButtonST::MoveFocusToNextTabStop()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    // The parent's children in tab order, searched from the one after this button, wrapping around.
    const std::vector<CWnd*> siblings = parent->GetChildWindows();
    const auto self = std::find(siblings.begin(), siblings.end(), static_cast<CWnd*>(this));
    const std::size_t start = self == siblings.end() ? 0 : std::size_t(self - siblings.begin()) + 1;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        CWnd* candidate = siblings[(start + i) % siblings.size()];
        if (candidate != this && (candidate->GetStyle() & WS_TABSTOP) && candidate->IsWindowVisible() &&
            candidate->IsWindowEnabled()) {
            candidate->SetFocus();
            return;
        }
    }
    parent->SetFocus();
}

// --- messages the button rewrites -----------------------------------------------------------------------------

LRESULT CButtonST::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDBLCLK:
        // Handed on as a plain press: a double click presses the button a second time and clicks again.
        return CButton::DefWindowProc(WM_LBUTTONDOWN, wParam, lParam);
    case WM_GETDLGCODE:
        return CButton::DefWindowProc(message, wParam, lParam) | DLGC_UNDEFPUSHBUTTON;
    default:
        return CButton::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CButtonST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        const platform::LivenessGuard alive(*this);
        SetFocus();
        if (alive())
            m_pfnOnClick(this);
        return FALSE;   // the parent gets the notification as usual
    }
    if (message == WM_CTLCOLORBTN) {
        if (pResult)
            *pResult = LRESULT(stockObject(HOLLOW_BRUSH));
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

// --- drawing --------------------------------------------------------------------------------------------------

int CButtonST::DrawBackground(CDC* pDC, const CRect& rect)
{
    pDC->FillSolidRect(&rect, m_crFace);
    return 0;
}

int CButtonST::DrawBorder(CDC* pDC, const CRect& rect)
{
    const bool pressed = (GetState() & BST_PUSHED) != 0;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    if (pressed)
        pDC->Draw3dRect(&rect, shadow, light);
    else if (m_bHover)
        pDC->Draw3dRect(&rect, light, shadow);
    return 0;
}

void CButtonST::DrawImage(CDC* pDC, const CRect& client, bool pressed, bool disabled) const
{
    const bool hoverLook = pressed || m_bHover;
    const bool useIn = hoverLook || m_hBmpOut.isNull();
    const QImage image = withChoiceMarked(this, m_strPictureStem, useIn ? m_hBmpIn : m_hBmpOut);
    if (image.isNull())
        return;
    const QSize size = platform::logicalSize(image);
    int x = (client.Width() - size.width()) / 2;
    int y = (client.Height() - size.height()) / 2;
    if (pressed) {
        ++x;
        ++y;
    }
    if (disabled) {
        pDC->FillSolidRect(x, y, size.width(), size.height(), RGB(255, 255, 255));
        pDC->DrawImage(x, y, image);
        pDC->DrawImage(x, y, embossed(image));
        return;
    }
    // Key pixels are transparent in the button's copy, so the background fill shows through them: the
    // picture a mask blit (AND) followed by an image blit (OR) gives.
    pDC->DrawImage(x, y, image);
    drawHeldFaces(this, m_strPictureStem, pDC, CPoint(x, y));
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = lpDrawItemStruct->hDC;
    const CRect client = lpDrawItemStruct->rcItem;
    const bool pressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const bool disabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;

    pDC->SetBkMode(TRANSPARENT);
    DrawBackground(pDC, client);
    DrawBorder(pDC, client);
    DrawImage(pDC, client, pressed, disabled);

    const std::string caption = GetWindowText();
    if (!caption.empty()) {
        CRect text = client;
        pDC->DrawText(caption, &text, DT_CENTER | DT_WORDBREAK);
    }
    if (m_bHighlight) {
        CPen pen(PS_SOLID, kHighlightWidth, m_crHighlight);
        CPen* oldPen = pDC->SelectObject(&pen);
        CGdiObject* oldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
        pDC->Rectangle(&client);
        pDC->SelectObject(oldBrush);
        pDC->SelectObject(oldPen);
    }
}
