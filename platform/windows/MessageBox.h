#pragma once
// Message boxes: a modal box drawn inside the host (caption, text, the buttons of the MB_ type), returning
// IDOK, IDCANCEL, IDYES … Requests from worker threads are handled on the UI thread (the caller waits).
// Tests install a responder that records each request and answers at once, so no test ever blocks.
#include "Messages.h"

#include <functional>
#include <string>
#include <vector>

struct MessageBoxRequest {
    HWND owner { nullptr };
    std::string text {};
    std::string caption {};
    UINT type { MB_OK };
    // Screen rectangle the box must leave in view (what the message is about); empty: centred on its owner.
    CRect keepClear {};
};

using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;

// Installs (or, with an empty function, removes) the responder; returns the previous one.
MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder);

int showMessageBox(const MessageBoxRequest& request);

// The buttons of a box type, left to right (IDOK, IDCANCEL …), and the default one.
std::vector<int> messageBoxButtons(UINT type);
int messageBoxDefaultButton(UINT type);

// Where a box of `box` (its centred place) goes so as to leave `keepClear` in view: below, beside or above
// it, whichever lies whole on `screen` first, nearest the centred place; the centred place when none does.
CPoint placeClearOf(const CRect& box, const CRect& keepClear, const CRect& screen);
// AfxMessageBox's box, leaving `keepClear` (screen coordinates) in view.
int AfxMessageBoxClearOf(const std::string& text, const CRect& keepClear, UINT nType = MB_OK);

int MessageBox(HWND hWnd, const char* lpText, const char* lpCaption, UINT uType);
// The application's name is the caption.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(const std::string& text, UINT nType = MB_OK, UINT nIDHelp = 0);
