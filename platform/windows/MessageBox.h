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
};

using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;

// Installs (or, with an empty function, removes) the responder; returns the previous one.
MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder);

int showMessageBox(const MessageBoxRequest& request);

// The buttons of a box type, left to right (IDOK, IDCANCEL …), and the default one.
std::vector<int> messageBoxButtons(UINT type);
int messageBoxDefaultButton(UINT type);

int MessageBox(HWND hWnd, const char* lpText, const char* lpCaption, UINT uType);
// The application's name is the caption.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(const std::string& text, UINT nType = MB_OK, UINT nIDHelp = 0);
