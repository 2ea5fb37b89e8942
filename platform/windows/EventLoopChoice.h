#pragma once
// The event loop the program's Qt application runs on, chosen before the application is made.
//
// Every widget posts itself an event as it is made, and the GLib-based loop Qt picks by default writes to
// its wake-up descriptor for every post: a ribbon frame of some hundreds of buttons paid as many system
// calls, a tenth of its first display. Qt's own loop wakes once until it next runs. Nothing the program
// uses needs the GLib loop: the page engine, sound and the input method reach Qt through its events and
// timers. A choice given in the environment (QT_NO_GLIB set, even empty) stands.
namespace platform {

void chooseEventLoop();

}  // namespace platform
