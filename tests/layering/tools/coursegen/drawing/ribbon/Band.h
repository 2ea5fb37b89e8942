#pragma once
// A header of a lower drawing room that reaches up to the slide's room: the layer check must name it.
#include "Slide.h"
