/*
 * Stores one 32-bit number as a four-byte blob through StudyRecords and reads it back. Nothing is
 * cached here, so each read goes to the database, and error text reaches the caller only through
 * the optional handler.
 */
#include "InstanceRecord.h"

#include "Globals.h"
#include "StudyRecords.h"

#include <cstring>

namespace {

void report(const InstanceRecord::ErrorHandler& onError, const std::string& message)
{
    if (onError)
        onError(message);
}

}  // namespace

std::optional<std::int32_t> InstanceRecord::readStoredWindowToken(const ErrorHandler& onError)
{
    if (!g_pConnection)
        return std::nullopt;
    std::optional<std::int32_t> token;
    std::string error;
    const bool ok = StudyRecords::ForEachWindowToken(
        [&token](const db::Blob& data) {
            if (data.size() != sizeof(std::int32_t))
                return;
            std::int32_t value = 0;
            // Copied byte by byte because a blob's storage need not be aligned for an integer.
            std::memcpy(&value, data.data(), sizeof value);
            token = value;
        },
        &error);
    if (!ok)
        report(onError, error);
    // An empty optional does not equal 0, so finding no row falls through and returns empty as
    // well.
    if (token == 0)
        return std::nullopt;
    return token;
}

void InstanceRecord::storeWindowToken(std::int32_t token, const ErrorHandler& onError)
{
    // Cleared first so the new value does not join an older row; if the store then fails, the old
    // token is not put back.
    clearWindowToken();
    if (!g_pConnection)
        return;
    db::Blob data(sizeof token);
    std::memcpy(data.data(), &token, sizeof token);
    std::string error;
    if (!StudyRecords::StoreWindowToken(data, &error))
        report(onError, error);
}

void InstanceRecord::clearWindowToken()
{
    StudyRecords::ClearWindowToken();
}
