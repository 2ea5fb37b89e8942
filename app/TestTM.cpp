#include "TestTM.h"
