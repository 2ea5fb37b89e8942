#pragma once
// Work on another thread that gives the desktop host input (the demonstration replay) registers how to stop
// it: the host's teardown stops it first, before any window or the input layer goes. One entry per owner;
// an owner that goes first forgets its entry. UI thread.
#include <functional>

namespace hostteardown {

void stopAtTeardown(const void* owner, std::function<void()> stop);
void forget(const void* owner);

// Runs every entry once and forgets them all; the host's destructor calls it before anything else.
void stopAll();

}  // namespace hostteardown
