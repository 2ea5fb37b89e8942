#pragma once
// The window token in the record database: the token (the process id) of the copy of the program whose main window is up, so
// that a second start can find it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class InstanceRecord {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    InstanceRecord() = delete;

    // The stored token: the last row-0 value of exactly 4 bytes (machine byte order). Values of any other
    // length are ignored; no row, no database or a token of 0 give none. A database error is reported
    // through `onError` and what was read before it counts.
    static std::optional<std::int32_t> readStoredWindowToken(const ErrorHandler& onError = {});
    // Replaces row 0 with `token`; a database error is reported through `onError`.
    static void storeWindowToken(std::int32_t token, const ErrorHandler& onError = {});
    // Deletes row 0; errors are ignored.
    static void clearWindowToken();
};
