#pragma once
// What the program's entry settles in the process's environment before it makes the Qt application: the event
// loop Qt runs and the session bus the libraries may reach. A test that makes the application on a display of
// its own starts the same way, so that what it finds left running is what the program leaves.
#include "EventLoopChoice.h"
#include "SessionBusChoice.h"

namespace platform {

inline void prepareProcessEnvironment()
{
    chooseEventLoop();
    chooseSessionBus();
}

}  // namespace platform
