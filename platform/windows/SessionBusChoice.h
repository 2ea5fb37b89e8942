#pragma once
// The session bus the program's libraries may reach, chosen before the application is made.
//
// The toolkit's accessibility bridge and desktop settings, and the page engine, ask the desktop's session bus
// for a few services the program never needs. Where no bus is running (a bare X server, a kiosk session) the
// bus library does not fail: it starts a bus of its own for the X display (a dbus-launch and a dbus-daemon,
// running as the learner) that lives on after the program has closed, one pair more at every start. With no
// bus to be had, the program names an address nothing answers: the asking fails at once and quietly, and
// nothing is left running. A bus named in the environment, or the user's own bus in the runtime folder, is
// used as always.
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The address to set for a run whose environment has `address` (DBUS_SESSION_BUS_ADDRESS, null when unset)
// and `runtimeFolder` (XDG_RUNTIME_DIR, null when unset), where `isSocket` tells whether a path is a socket;
// nothing when the environment is to stand.
std::optional<std::string> SessionBusAddressFor(const char* address, const char* runtimeFolder,
                                                const std::function<bool(const std::string&)>& isSocket);

// Sets it for this process and the processes it starts.
void chooseSessionBus();

}  // namespace platform
