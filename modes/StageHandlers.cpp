/*
 * Carries out a demonstration's messages for a stage and keeps chosen keys from its page and
 * dialog. DemonstrationMessage passes each message to its handler; ShowClick and HideClick share
 * the caller's indicator pointer, which is null while there is no indicator. For keys,
 * KeptFromDialog answers for a single message, while PageKeyGuard installs a KeyFilter on the
 * widget that takes the web view's input.
 */
#include "StageHandlers.h"

#include "CEdit.h"
#include "DHtmlDialog.h"
#include "Frame.h"
#include "Globals.h"
#include "FrameMgr.h"
#include "HtmlView.h"
#include "Input.h"
#include "StageMessages.h"
#include "TransCycleWnd.h"

#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QWebEngineView>

namespace stage {

namespace {

constexpr int kClickRadius = 20;

class KeyFilter : public QObject {
public:
    static bool keptFromThePage(const QKeyEvent& key)
    {
        return (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) || (key.modifiers() & Qt::ControlModifier);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true ends the event here. Qt sends ShortcutOverride ahead of the key press, so
        // a kept key is stopped at that stage too.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride
            || event->type() == QEvent::KeyRelease)
            return keptFromThePage(*static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

LRESULT GotoFrame(WPARAM wParam)
{
    if (!g_pCurTM)
        return 0;
    if (wParam != 0)
        g_pCurTM->ShowFrame(int(wParam));
    else
        CFrameMgr::OnNextFrame(nullptr);
    return 0;
}

LRESULT InputText(WPARAM wParam)
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus || !wParam)
        return 0;
    // wParam carries a pointer to null-terminated text, which the sender must keep alive until it
    // is copied here.
    const std::string text(reinterpret_cast<const char*>(wParam));
    auto* edit = dynamic_cast<CEdit*>(focus);
    if (!edit) {
        focus->SetWindowText(text);
        return 0;
    }
    // An edit takes the text as typing replaces a selection, so that every kind reports the change: a
    // multi-line edit reports none for a text set whole, and the judge watching it would never run.
    if (edit->GetWindowText() != text) {
        edit->SetSel(0, -1);
        edit->ReplaceSel(text.c_str());
    }
    // A Chinese character is three bytes in UTF-8 but one unit here, so "a宋" puts the caret at 2,
    // not 4.
    const int end = int(QString::fromStdString(edit->GetWindowText()).size());  // the caret counts UTF-16 units
    edit->SetSel(end, end);
    return 0;
}

LRESULT ShowClick(CTransCycleWnd*& indicator, WPARAM wParam, LPARAM lParam)
{
    if (!indicator && g_pCurFrame) {
        CPoint cursor;
        GetCursorPos(&cursor);
        g_pCurFrame->ScreenToClient(&cursor);
        auto* made = new CTransCycleWnd;  // deletes itself with its window
        made->m_ptCenter = cursor;
        made->m_nRadius = kClickRadius;
        if (!made->Create(g_pCurFrame)) {
            // Without a window the indicator cannot delete itself, so it is freed here and the
            // caller's pointer stays null.
            delete made;
            return 0;
        }
        made->ShowWindow(SW_SHOW);
        indicator = made;
    }
    if (indicator)
        indicator->SendMessage(WM_SHOWCLICK, wParam, lParam);
    return 0;
}

LRESULT HideClick(CTransCycleWnd*& indicator, WPARAM wParam, LPARAM lParam)
{
    if (indicator) {
        CTransCycleWnd* shown = indicator;
        // Cleared before the message goes out, because the indicator deletes itself on hiding and
        // the caller must not keep a dangling pointer.
        indicator = nullptr;
        shown->SendMessage(WM_HIDECLICK, wParam, lParam);
    }
    return 0;
}

std::optional<LRESULT> DemonstrationMessage(CTransCycleWnd*& indicator, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GOTOFRAME: return GotoFrame(wParam);
    case WM_INPUTTEXT: return InputText(wParam);
    case WM_SHOWCLICK: return ShowClick(indicator, wParam, lParam);
    case WM_HIDECLICK: return HideClick(indicator, wParam, lParam);
    // An empty result means not handled, which the handlers' own result of 0 could not express.
    default: return std::nullopt;
    }
}

bool KeptFromDialog(const MSG& message)
{
    if (message.message == WM_KEYDOWN)
        return message.wParam == VK_RETURN || message.wParam == VK_ESCAPE;
    return message.message == WM_SYSKEYDOWN;
}

PageKeyGuard::PageKeyGuard() = default;

PageKeyGuard::~PageKeyGuard()
{
    // m_guardedWidget turns null by itself when the page's widget is destroyed first.
    if (m_guardedWidget && m_filter)
        m_guardedWidget->removeEventFilter(m_filter.get());
}

void PageKeyGuard::Guard(CDHtmlDialog& page)
{
    HtmlView* view = page.GetHtmlView();
    // The web view hands its focus to an inner widget, and the keys arrive there, not at the view.
    QWidget* input = view && view->webView() ? view->webView()->focusProxy() : nullptr;
    // Repeated calls for the same widget do nothing; a different one gets the same filter.
    if (!input || input == m_guardedWidget)
        return;
    if (!m_filter)
        m_filter = std::make_unique<KeyFilter>();
    input->installEventFilter(m_filter.get());
    m_guardedWidget = input;
}

}  // namespace stage
