#pragma once
// The application object: start-up, the application-level message filter and shut-down.
#include <cstdint>
#include <string>

class CStudioApp {
public:
    CStudioApp();

    static const std::string& RunIdentifier();

    std::string m_strSessionID;
    std::string m_strUserID;
    std::int64_t m_tStart { 0 };
    std::int64_t m_tEnd { 0 };
};

extern CStudioApp theApp;
