#include "InstanceRecord.h"

#include "Globals.h"

#include <cstring>

namespace {

constexpr const char* kSelectRowZero = "SELECT * FROM tb_rawdata where f_id = 0 ORDER BY rowid";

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
    db::Recordset rows;
    std::string error;
    bool ok = rows.open(*g_pConnection, kSelectRowZero, {}, &error);
    for (; ok && !rows.isEOF(); ok = rows.moveNext(&error)) {
        const db::Blob data = rows.getBlob("f_data");
        if (data.size() != sizeof(std::int32_t))
            continue;
        std::int32_t value = 0;
        std::memcpy(&value, data.data(), sizeof value);
        token = value;
    }
    if (!ok)
        report(onError, error);
    if (token == 0)
        return std::nullopt;
    return token;
}

void InstanceRecord::storeWindowToken(std::int32_t token, const ErrorHandler& onError)
{
    clearWindowToken();
    if (!g_pConnection)
        return;
    db::Blob data(sizeof token);
    std::memcpy(data.data(), &token, sizeof token);
    std::string error;
    if (!g_pConnection->execute("insert into tb_rawdata (f_id, f_data) values (0, ?)", { data }, &error))
        report(onError, error);
}

void InstanceRecord::clearWindowToken()
{
    Globals::ExecSql("delete from tb_rawdata where f_id = 0");
}
