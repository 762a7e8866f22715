#pragma once
// Waiting for the layouts asked for and the X server's answers to what the
// windows asked of it.
// On an X server a window's new size or place is asked for and told back
// later, each answer in an event of its own; an answer to an earlier request
// that arrives after a later one was made puts the window back to the earlier
// size or place until the later answer comes. A window measured, or drawn
// into a picture, before all the answers are in may be measured at a size it
// does not keep.

#include <gtest/gtest.h>

namespace TestSupport {

// Succeeds once every layout asked for has been done and the X server has
// answered every request made of it so far, its answers taken in, and a
// further round changes no window's size or place. On the offscreen platform,
// which answers at once, only the layouts are waited for. Fails, saying what
// it waited for, when the X server does not answer within 10 s or the windows
// are still changing then.
// Only the server's own answers are waited for. Where a window manager runs,
// the server hands it the requests of the windows it manages, and what it
// does with them (a frame, a place or size of its choosing) comes when it
// gets round to it, which may be after this has succeeded; the tests that
// measure windows run on a server without one (scripts/on-x-server.sh).
testing::AssertionResult WindowsSettled();

}  // namespace TestSupport
