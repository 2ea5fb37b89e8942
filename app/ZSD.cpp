#include "ZSD.h"
