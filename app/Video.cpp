#include "Video.h"
