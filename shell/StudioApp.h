#pragma once
// The application object: start-up, the application-level message filter and shut-down.
#include "Afx.h"
#include "StudyRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class InstanceServer;

class CStudioApp : public CWinApp {
public:
    CStudioApp();
    ~CStudioApp() override;

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    int ExitInstance() override;
    // The largest size at which the main window and an exercise's stage fit the screen, or the learner's.
    double ChooseScale(const screenscale::Screen& screen) override;
    // What must fit the screen whole at the chosen scale, in the program's pixels.
    static std::vector<QSize> ScaledContent();

    BOOL isRunning();
    void StoreWindowHandle();
    void ClearWindowHandle();
    // The run's record, once the main window knows its subject: kept up to date until shut-down, so that a
    // run cut short still counts.
    void StartRunRecord();
    // What a second start asks of this copy: the main window in view, restored and in front.
    static void BringMainWindowForward();

    std::int64_t m_tStart { 0 };
    std::int64_t m_tEnd { 0 };

    // Seams of the start-up that tests replace: where the executable lies, and the socket library's
    // start-up (which cannot fail on this platform, but its failure path must stay reachable).
    static inline std::string (*s_pfnExecutablePath)() { nullptr };
    static inline bool (*s_pfnStartSockets)() { nullptr };

private:
    bool m_bReachedMainWindow { false };
    std::unique_ptr<InstanceServer> m_instanceServer;
    StudyRecords::ProgramRun m_run;
};

extern CStudioApp theApp;
