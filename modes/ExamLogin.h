#pragma once
// The exam's login page and its start countdown, shown by an HTML pane that the exam page makes for a
// paper: the seat and identity-card numbers are checked by their length in GBK bytes (each Chinese
// character two, a character GBK lacks one, as the system code page writes it '?'), then the progress page
// is shown for ten one-second ticks, after which the exam starts on the stage and the pane closes.
#include <string>

class CHtmlDlg;

namespace examlogin {

constexpr unsigned kTimer = 1000;
constexpr unsigned kTickPeriod = 1000;
constexpr int kTicksBeforeStart = 10;

bool SeatAccepted(const std::string& seat);
bool IdentityNumberAccepted(const std::string& number);

// The login button.
void Login(CHtmlDlg& pane);
// The pane's timer.
void Tick(CHtmlDlg& pane, unsigned timerId);

}  // namespace examlogin
