#pragma once
// The keyboard pre-translation shared by the frame window and the hint window: a key press goes to the
// question's key hook, and neither Enter nor Esc ever reaches the dialog manager, so these windows never
// close on them; system keys (Alt combinations, F10) stop here too.
#include "Messages.h"

#include <optional>

namespace questionkeys {

// TRUE when the message is swallowed (never dispatched); nothing when the window's standard dialog
// pre-translation should take it.
std::optional<BOOL> preTranslate(const MSG* pMsg);

}  // namespace questionkeys
