#pragma once
// Waiting for the window system to have done what the windows asked of it.
// On an X server a window's new size or place is asked for and told back
// later, each answer in an event of its own; an answer to an earlier request
// that arrives after a later one was made puts the window back to the earlier
// size or place until the later answer comes. A window measured, or drawn
// into a picture, before all the answers are in may be measured at a size it
// does not keep.

#include <gtest/gtest.h>

namespace TestSupport {

// Succeeds once every layout asked for has been done and the window system
// has answered every request made of it so far, its answers taken in, and a
// further round changes no window's size or place. On the offscreen platform,
// which answers at once, only the layouts are waited for. Fails, saying what
// it waited for, when the X server does not answer within 10 s or the windows
// are still changing then.
testing::AssertionResult WindowsSettled();

}  // namespace TestSupport
