#pragma once
// The start folder and the clock, injectable so that tests run in a
// temporary folder with a fixed date.

#include <filesystem>
#include <optional>

namespace Platform {

// The folder that was current when the program started; every file beside
// the program (preferences, log, print files) is resolved against it. Taken
// from the current folder on first use unless set before.
const std::filesystem::path& StartFolder();

// Records the start folder (the program entry and the tests call this).
void SetStartFolder(const std::filesystem::path& folder);

// A local calendar date and time.
struct LocalTime {
  int year = 0;    // four digits
  int month = 0;   // 1 to 12
  int day = 0;     // 1 to 31
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
};

// The local date and time now, or the fixed time a test has set.
LocalTime Now();

// Fixes the clock at a time (tests); std::nullopt returns to the real clock.
void SetFixedTime(std::optional<LocalTime> time);

}  // namespace Platform
