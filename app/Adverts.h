#pragma once
// Advert panels: the one-line configuration an advert server publishes ("/adver/adconf.txt"), the start and
// end pages opened in the system's browser, and the pages the panels beside and below a stage rotate.
//
// The configuration comes from outside, so every value is held to a sane range as it is read: no page
// count below 0 or above 99, no interval below one minute or above a day, so a bad line never makes a busy
// loop or an overflowing timer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class InternetSession;

// The configuration, in the order of the line; initial values until a line is read.
#define ADVERT_CONFIG_VALUES(X)                                                                             \
    X(g_nAdStart, 0, 0, 1)              /* above 0: open the start page at start-up */                      \
    X(g_nAdSidePages, 0, 0, 99)         /* side pages per width; 0: no side panels */                       \
    X(g_nAdBottomPages, 0, 0, 99)       /* bottom pages per height; 0: no bottom panel */                   \
    X(g_nAdExerMinutes, 10, 1, 1440)    /* exercise stage: minutes to the first showing */                  \
    X(g_nAdHideMinutes, 8, 1, 1440)     /* exercise panel: minutes hidden between showings */               \
    X(g_nAdShowMinutes, 3, 1, 1440)     /* minutes a panel shows a page */                                  \
    X(g_nAdUnused7, 0, 0, 1440)         /* read; nothing depends on it */                                   \
    X(g_nAdExamMinutes, 30, 1, 1440)    /* exam stage: minutes to the first showing */                      \
    X(g_nAdUnused9, 1, 0, 1440)         /* read; nothing depends on it */                                   \
    X(g_nAdExamHideMinutes, 30, 1, 1440) /* exam panel: minutes hidden between showings */                  \
    X(g_nAdEnd, 0, 0, 1)                /* above 0: open the end page when the main window closes */

#define ADVERT_DECLARE(name, initial, low, high) extern int name;
ADVERT_CONFIG_VALUES(ADVERT_DECLARE)
#undef ADVERT_DECLARE

namespace adverts {

inline constexpr int kPanelTimer = 1000;
enum Side { Bottom = 0, Left = 1, Right = 2 };

// Every value back to its initial value.
void ResetConfig();
// Reads up to eleven integers from the line, as "%d %d …" would: a value that is missing or not a number
// leaves it and every later one at its initial value. Each value read is held to its range.
void ApplyConfigLine(const std::string& line);
// Reads the first line of the downloaded file; a file that cannot be read leaves the initial values.
void LoadConfigFile(const std::string& path);

// "http://<host>" from cfg.ini's [Advert] Host (a host with its own port keeps it; else port 80); empty
// when the installation names none, which every download treats as an unreachable server.
std::string BaseUrl();
std::string ConfigUrl(const std::string& base);
std::string StartPageUrl(const std::string& base);
std::string EndPageUrl(const std::string& base);
// The page a panel shows at tick `tick` (odd) on a screen of cx x cy with a stage `stageWidth` wide.
std::string PanelPageUrl(const std::string& base, int side, int tick, int cx, int cy, int stageWidth);
int SidePageWidth(int halfFree);
// The width of an exercise or exam stage: 1024 for modules 31 to 33 (this program's is 32), else 800.
int StageWidth(int moduleId);
int BottomPageHeight(int cy);

// Timer intervals in milliseconds: the first delay after a stage start, and after tick t the show or hide
// time, each 10 ms per tick longer than the configured minutes.
std::uint32_t FirstDelay(bool exam);
std::uint32_t IntervalAfterTick(int tick, bool exam);

// What the main window does when the start-up download has ended: the configuration is read when it
// arrived, and the start page opens when the configuration asks for it.
void ConfigDownloaded(bool arrived, const std::string& localPath, const std::string& base);

// Opens a page in the system's browser. Tests replace the opener.
void OpenInBrowser(const std::string& url);
void SetBrowserOpener(std::function<void(const std::string&)> opener);

// The start-up download of the configuration, on a worker so that a missing network costs the start-up
// nothing. When it ends, `done` runs on the user-interface thread with whether the file arrived, unless
// this object has gone by then. Going away cancels nothing by itself: the session's own cancel does.
class ConfigDownload {
public:
    ConfigDownload() = default;
    ~ConfigDownload();
    ConfigDownload(const ConfigDownload&) = delete;
    ConfigDownload& operator=(const ConfigDownload&) = delete;

    void Start(std::shared_ptr<InternetSession> internet, std::string url, std::string localPath,
               std::function<void(bool arrived)> done);
    void Wait();

private:
    std::shared_ptr<bool> m_alive { std::make_shared<bool>(true) };
    std::thread m_thread;
};

}  // namespace adverts
