#pragma once
// One step of a demonstration as the replay plays it: a copy of a question's script event, so that the
// replay's thread never reads the question itself.
#include <string>

struct DemoStep {
    int type { 0 };    // the script event's kind (CRecEvent::Type); unknown kinds are skipped
    int param1 { 0 };  // x of a MoveTo, virtual key of a key step
    int param2 { 0 };  // y, milliseconds, frame or scan code
    std::string text;  // the text of an InputFocus step
};
