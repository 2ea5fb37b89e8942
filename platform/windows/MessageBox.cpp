/*
 * Turns message box calls into a MessageBoxRequest and answers it on the UI thread, either through
 * an installed responder or by running a MessageBoxWnd. MessageBox takes its owner and caption
 * from the caller, while the Afx variants take them from the application; both routes end in
 * showMessageBox. The button and placement functions keep no state and work from their arguments
 * alone.
 */
#include "MessageBox.h"

#include "CWinApp.h"
#include "MessageBoxWnd.h"
#include "MessageSink.h"

#include <algorithm>
#include <utility>

namespace {

MessageBoxResponder& responder()
{
    static MessageBoxResponder r;
    return r;
}

}  // namespace

MessageBoxResponder setMessageBoxResponder(MessageBoxResponder r)
{
    MessageBoxResponder previous = std::move(responder());
    responder() = std::move(r);
    return previous;
}

std::vector<int> messageBoxButtons(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

// The default-button bits shifted down by 8 are an index into the buttons: MB_YESNO with
// MB_DEFBUTTON2 gives index 1, IDNO. An index past the last button falls back to the first, so
// MB_OK with MB_DEFBUTTON2 gives IDOK.
int messageBoxDefaultButton(UINT type)
{
    const std::vector<int> buttons = messageBoxButtons(type);
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return buttons[index < buttons.size() ? index : 0];
}

int showMessageBox(const MessageBoxRequest& request)
{
    int result = 0;
    // The lambda uses this call's locals by reference, which holds because the caller waits until
    // it has run.
    MessageSink::runOnUiThread([&] {
        if (responder()) {
            result = responder()(request);
            return;
        }
        MessageBoxWnd box(request);
        result = box.run();
    });
    return result;
}

int MessageBox(HWND hWnd, const char* lpText, const char* lpCaption, UINT uType)
{
    MessageBoxRequest request;
    request.owner = hWnd;
    request.text = lpText ? lpText : "";
    // The caption of a box given none.
    request.caption = lpCaption ? lpCaption : "错误";
    request.type = uType;
    return showMessageBox(request);
}

// The first candidate that fits wins. On an 800x600 screen, a 300x100 box at (250, 250) with
// keepClear from (200, 200) to (600, 550) would end at 650 below, end at 900 on the right and
// start at -100 on the left, so it goes above, at (250, 100).
CPoint placeClearOf(const CRect& box, const CRect& keepClear, const CRect& screen)
{
    CRect overlap;
    if (keepClear.IsRectEmpty() || !overlap.IntersectRect(box, keepClear))
        return box.TopLeft();
    const int w = box.Width();
    const int h = box.Height();
    // std::clamp needs low <= high; a box larger than the screen would break that, so high is
    // raised to low.
    const auto within = [&](int low, int value, int high) { return std::clamp(value, low, std::max(low, high)); };
    const int x = within(screen.left, box.left, screen.right - w);
    const int y = within(screen.top, box.top, screen.bottom - h);
    const CPoint candidates[] = {
        { x, keepClear.bottom },      // below
        { keepClear.right, y },       // right
        { keepClear.left - w, y },    // left
        { x, keepClear.top - h },     // above
    };
    for (const CPoint at : candidates) {
        const CRect placed(at, CSize(w, h));
        CRect inside;
        inside.IntersectRect(placed, screen);
        if (inside == placed)
            return at;
    }
    return box.TopLeft();
}

namespace {

// A box of the application's own: over the window the learner is using, under the application's name.
MessageBoxRequest applicationRequest(std::string text, UINT nType)
{
    CWinApp* app = AfxGetApp();
    CWnd* owner = AfxGetMainWnd();
    if (CWnd* active = CWnd::GetActiveWindow())
        owner = active;
    MessageBoxRequest request;
    request.owner = owner ? owner->m_hWnd : nullptr;
    request.text = std::move(text);
    request.caption = app ? app->m_strAppName : std::string();
    request.type = nType;
    return request;
}

}  // namespace

int AfxMessageBox(const char* lpszText, UINT nType, UINT)
{
    return showMessageBox(applicationRequest(lpszText ? lpszText : "", nType));
}

int AfxMessageBox(const std::string& text, UINT nType, UINT nIDHelp)
{
    return AfxMessageBox(text.c_str(), nType, nIDHelp);
}

int AfxMessageBoxClearOf(const std::string& text, const CRect& keepClear, UINT nType)
{
    MessageBoxRequest request = applicationRequest(text, nType);
    request.keepClear = keepClear;
    return showMessageBox(request);
}
