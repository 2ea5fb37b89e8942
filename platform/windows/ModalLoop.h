#pragma once
// A nested message loop for a modal window (dialogs, message boxes). While one runs, input reaches only
// that window, its children and the windows it owns; timers, posted messages and cross-thread sends keep
// being handled. WM_QUIT ends every running loop (and the application's own loop), and any loop started
// afterwards ends at once: the quit is passed outwards until the application's own loop takes it.
#include "Messages.h"

#include <QEventLoop>

#include <vector>

class CWnd;

class ModalLoop {
public:
    explicit ModalLoop(CWnd& window);
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

    // Runs until end(); returns end()'s result, or -1 when the program quits.
    int run();
    void end(int result);
    bool ended() const { return m_ended; }

    static ModalLoop* forWindow(HWND hwnd);
    static CWnd* innermostWindow();
    static bool allowsInputTo(const CWnd* target);

    static void quitAll(int exitCode);
    static bool quitPending();
    static int quitExitCode();
    static void resetQuit();
    static void setMainLoopRunning(bool running);

private:
    HWND m_hwnd { nullptr };
    QEventLoop m_loop;
    bool m_ended { false };
    bool m_running { false };
    int m_result { 0 };
};
