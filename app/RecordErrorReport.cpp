/*
 * Runs a statement and passes its rows one at a time to a callback, with errors going to a handler
 * that by default writes the log.
 */
#include "RecordErrorReport.h"

#include "Globals.h"

void reportRecordError(const std::string& text)
{
    Globals::WriteLog(text.c_str());
}

void forEachRecordRow(const char* sql, const std::vector<db::Value>& params,
                      const std::function<void(const db::Recordset&)>& apply,
                      const std::function<void(const std::string&)>& onError)
{
    if (!g_pConnection)
        return;
    db::Recordset rows;
    std::string error;
    if (!rows.open(*g_pConnection, sql, params, &error)) {
        onError(error);
        return;
    }
    // A successful open already stands on the first row, or at the end for an empty result, so
    // apply comes before moveNext.
    while (!rows.isEOF()) {
        apply(rows);
        if (!rows.moveNext(&error)) {
            onError(error);
            return;
        }
    }
}
