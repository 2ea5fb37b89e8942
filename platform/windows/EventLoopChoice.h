#pragma once
// The event loop the program's Qt application runs on, chosen before the application is made.
//
// Every widget posts itself an event as it is made, and the GLib-based loop Qt picks by default writes to
// its wake-up descriptor for every post: a ribbon frame of some hundreds of buttons paid as many system
// calls, a tenth of its first display. Qt's own loop wakes once until it next runs. The program's loops
// run until a quit, which both kinds serve alike, and the page engine is driven by Qt's events and timers.
// One difference to mind: processEvents(WaitForMoreEvents) on Qt's loop serves the posted events and then
// waits for another, where the GLib loop came back; a caller waiting on a condition those events change
// must not ask it to wait. A choice given in the environment (QT_NO_GLIB set, even empty) stands.
namespace platform {

void chooseEventLoop();

}  // namespace platform
