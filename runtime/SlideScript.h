#pragma once
// The grammar of the demonstration script: one step a line, the command, one blank, the arguments.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CRecEvent;

namespace slidescript {

// The events of a whole script (its bytes as on disk, GBK), in script order. A command that is not known
// shows its arguments in a message box and adds nothing.
std::vector<std::unique_ptr<CRecEvent>> parse(std::string_view bytes);

// The virtual-key code of a key name of the script ("Ctrl", "F5", "A" ...); 0 for an unknown name.
int keyCode(std::string_view name);
// The name keyCode reads as `code`; empty for a code no name stands for.
std::string keyName(int code);

}  // namespace slidescript
