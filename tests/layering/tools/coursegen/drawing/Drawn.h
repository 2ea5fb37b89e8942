#pragma once
// A header of a lower room of the course build that reaches up: the layer check must name it.
#include "Checked.h"
