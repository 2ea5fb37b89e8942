#include "TM.h"
