#include "RecordErrorReport.h"

#include "Globals.h"

void reportRecordError(const std::string& text)
{
    Globals::WriteLog(text.c_str());
}
