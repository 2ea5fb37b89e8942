#include "SessionBusChoice.h"

#include <QtGlobal>

#include <filesystem>

namespace platform {

namespace {

// An address of a kind the bus library knows, on a path no bus listens on: a connection fails at once with
// "no such file", and the library never falls back to starting a bus.
constexpr const char* kNoBus = "unix:path=/nonexistent/pelorin-no-session-bus";

bool isSocketFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_socket(path, error);
}

}  // namespace

std::optional<std::string> SessionBusAddressFor(const char* address, const char* runtimeFolder,
                                                const std::function<bool(const std::string&)>& isSocket)
{
    if (address && *address)
        return std::nullopt;
    // The bus library finds the user's bus here by itself when the environment names none.
    if (runtimeFolder && *runtimeFolder && isSocket(std::string(runtimeFolder) + "/bus"))
        return std::nullopt;
    return std::string(kNoBus);
}

void chooseSessionBus()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> chosen =
        SessionBusAddressFor(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ? address.constData() : nullptr,
                             qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") ? runtimeFolder.constData() : nullptr,
                             isSocketFile);
    if (chosen)
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(*chosen));
}

}  // namespace platform
