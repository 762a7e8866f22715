/*
 * Routes the work-area and cell-drawing calls through one process-wide SystemServices pointer, set
 * by SetSystemServices and kept in ServicesSlot, and answers zeros when none is installed. Memory
 * figures come from the /proc/meminfo text, parsed line by line by MemInfoBytes, with sysinfo as
 * the fallback when that text lacks them. LoadPercent turns the total and available bytes into a
 * rounded load.
 */
#include "tools/SystemServices.h"

#include <sys/sysinfo.h>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace Tools {
namespace {

// A function-local static, so the slot is null until set and exists whenever it is first reached.
SystemServices*& ServicesSlot() {
  static SystemServices* services = nullptr;
  return services;
}

// The value in kB of the /proc/meminfo line "key: value kB", in bytes.
std::optional<std::uint64_t> MemInfoBytes(std::string_view text, std::string_view key) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // The colon must follow the key at once, so key "MemFree" skips a line "MemFreeX: 5 kB"; the
    // size test keeps line[key.size()] in range.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':') continue;
    line.remove_prefix(key.size() + 1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    std::uint64_t kilobytes = 0;
    const auto [ptr, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
    // A value with no digits, such as "MemTotal: kB", gives no figure rather than zero.
    if (error != std::errc() || ptr == line.data()) return std::nullopt;
    return kilobytes * 1024;
  }
  return std::nullopt;
}

int LoadPercent(std::uint64_t total, std::uint64_t available) {
  if (total == 0) return 0;
  // Clamping keeps total - available from wrapping below zero.
  if (available > total) available = total;
  // Rounds to the nearest percent: total 3 and available 1 give (200 + 1) / 3 = 67, not 66.
  return static_cast<int>(((total - available) * 100 + total / 2) / total);
}

}  // namespace

void SetSystemServices(SystemServices* services) { ServicesSlot() = services; }

SystemServices* InstalledSystemServices() { return ServicesSlot(); }

void GetWorkArea(int& top, int& left, int& bottom, int& right) {
  top = left = bottom = right = 0;
  if (auto* services = ServicesSlot()) services->GetWorkArea(top, left, bottom, right);
}

int DrawCellText(QPainter* painter, unsigned char align, const QRect& rect, const QString& text) {
  auto* services = ServicesSlot();
  return services ? services->DrawCellText(painter, align, rect, text) : 0;
}

int DrawCellTextOnColour(QPainter* painter, const QColor& colour, unsigned char align, const QRect& rect,
                         const QString& text) {
  auto* services = ServicesSlot();
  return services ? services->DrawCellTextOnColour(painter, colour, align, rect, text) : 0;
}

bool MemoryStatusFromMemInfo(std::string_view text, int& load, std::uint64_t& total,
                             std::uint64_t& available) {
  const auto whole = MemInfoBytes(text, "MemTotal");
  auto spare = MemInfoBytes(text, "MemAvailable");
  if (!spare) spare = MemInfoBytes(text, "MemFree");
  if (!whole || !spare) return false;
  total = *whole;
  available = std::min(*spare, total);
  load = LoadPercent(total, available);
  return true;
}

void GetMemoryStatus(int& load, std::uint64_t& total, std::uint64_t& available) {
  load = 0;
  total = available = 0;
  std::ifstream in("/proc/meminfo");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (MemoryStatusFromMemInfo(text, load, total, available)) return;
  struct sysinfo info {};
  // On failure the zeros set at the start stay, so no stale figures are reported.
  if (::sysinfo(&info) != 0) return;
  total = std::uint64_t{info.totalram} * info.mem_unit;
  // Buffers count as available too; the sum is in mem_unit units and is then clamped to total.
  available = std::min(total, (std::uint64_t{info.freeram} + info.bufferram) * info.mem_unit);
  load = LoadPercent(total, available);
}

}  // namespace Tools
