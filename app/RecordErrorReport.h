#pragma once
// Where the study-record readers report a database error (the trace file; the reader goes on with what it
// has), and the one walk over a statement's rows that every reader of the record database uses.
#include "Database.h"

#include <functional>
#include <string>
#include <vector>

void reportRecordError(const std::string& text);

// Runs `sql` with its bound `params` and hands each row to `apply`. An error hands its text to `onError` and
// ends the walk; the rows read so far stay applied. Without a connection nothing happens.
void forEachRecordRow(const char* sql, const std::vector<db::Value>& params,
                      const std::function<void(const db::Recordset&)>& apply,
                      const std::function<void(const std::string&)>& onError = reportRecordError);
