#pragma once
// A header of the lower layer that reaches up: the layer check must name it.
#include "Above.h"
