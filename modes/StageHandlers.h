#pragma once
// What both stages (the exercise player and the exam stage) do alike with the demonstration's messages and
// with keys pressed inside their page.
#include "Messages.h"
#include "WinTypes.h"

#include <QPointer>

#include <memory>
#include <optional>

class CDHtmlDialog;
class CTransCycleWnd;
class QObject;

namespace stage {

// WM_GOTOFRAME: frame wParam of the current question, 0 for its next frame.
LRESULT GotoFrame(WPARAM wParam);
// WM_INPUTTEXT: the focused window takes the text; an edit takes it as typing over its whole text, so that
// it reports the change, and its caret goes to its end.
LRESULT InputText(WPARAM wParam);
// WM_SHOWCLICK: a click indicator over the current frame at the cursor, made once and kept in `indicator`.
LRESULT ShowClick(CTransCycleWnd*& indicator, WPARAM wParam, LPARAM lParam);
// WM_HIDECLICK: the indicator hides and deletes itself.
LRESULT HideClick(CTransCycleWnd*& indicator, WPARAM wParam, LPARAM lParam);
// The four above as one stage's window procedure meets them: the result of the one the message names, or
// nothing for any other message.
std::optional<LRESULT> DemonstrationMessage(CTransCycleWnd*& indicator, UINT message, WPARAM wParam, LPARAM lParam);

// The stages' and the bars' key routing: the input dispatcher has already given the key to the question's
// hook, once; Enter, Esc and every system key are then kept from the dialog's own handling.
bool KeptFromDialog(const MSG& message);

// Keeps function keys and Ctrl combinations from the page engine (no reload, find or print); the
// question's key hook has them from the input dispatcher already. Installed again after every load.
class PageKeyGuard {
public:
    PageKeyGuard();
    ~PageKeyGuard();
    PageKeyGuard(const PageKeyGuard&) = delete;
    PageKeyGuard& operator=(const PageKeyGuard&) = delete;

    void Guard(CDHtmlDialog& page);

private:
    std::unique_ptr<QObject> m_filter;
    QPointer<QObject> m_guardedWidget;
};

}  // namespace stage
