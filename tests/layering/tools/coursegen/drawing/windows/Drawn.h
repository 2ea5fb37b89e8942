#pragma once
// A header of the top drawing room that reaches up to a room above the drawing: the layer check must name it.
#include "Checked.h"
