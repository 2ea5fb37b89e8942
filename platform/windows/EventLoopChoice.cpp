/*
 * Sets QT_NO_GLIB for this process unless the environment already defines it.
 */
#include "EventLoopChoice.h"

#include <QtGlobal>

namespace platform {

void chooseEventLoop()
{
    constexpr const char* kNoGlib = "QT_NO_GLIB";
    if (!qEnvironmentVariableIsSet(kNoGlib))
        qputenv(kNoGlib, "1");
}

}  // namespace platform
