#pragma once
// Where the study-record readers report a database error: the learner sees the error's own text and the
// reader goes on with what it has.
#include <string>

void reportRecordError(const std::string& text);
