#pragma once
// The pictures the course build's dialogs show that their own drawing does not make (DialogArt.h), drawn with
// the course build's icon set, samples of choices, slide drawing, ribbon faces and menus.
#include "DialogArt.h"

namespace coursegen {

const dialogs::DialogArt& courseArt();

}  // namespace coursegen
