#include "tools/Platform.h"

#include <ctime>

namespace Platform {
namespace {

std::optional<std::filesystem::path>& StartFolderSlot() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::optional<LocalTime>& FixedTimeSlot() {
  static std::optional<LocalTime> time;
  return time;
}

}  // namespace

const std::filesystem::path& StartFolder() {
  auto& slot = StartFolderSlot();
  if (!slot) {
    std::error_code ignored;
    slot = std::filesystem::current_path(ignored);
  }
  return *slot;
}

void SetStartFolder(const std::filesystem::path& folder) { StartFolderSlot() = folder; }

LocalTime Now() {
  if (const auto& fixed = FixedTimeSlot()) return *fixed;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

void SetFixedTime(std::optional<LocalTime> time) { FixedTimeSlot() = time; }

}  // namespace Platform
