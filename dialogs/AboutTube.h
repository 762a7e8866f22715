#pragma once
// The texts of the About box: the program and its version, and the
// machine's physical memory, total and available, in bytes and megabytes.
// The figures are taken once, when the tube is built; the box does not
// follow them while it is open.

#include <cstdint>
#include <string>

namespace AboutMaster {

class MAboutTube {
 public:
  // The memory figures of this machine.
  MAboutTube();
  // Given figures, in bytes.
  MAboutTube(std::uint64_t totalBytes, std::uint64_t availableBytes);

  // "Tarnel Version ..." for the heading.
  std::string VersionLine;
  // The six lines of the memory table, TAB-separated: the heading, the
  // total and the available line, with an empty line before each figure
  // line and a blank one last.
  std::string MemoryLines[6];
};

// bytes as megabytes with one decimal, right-aligned in five integer
// places; a figure too large for five gets the places it needs instead of
// the overflow marks.
std::string Megabytes(std::uint64_t bytes);

}  // namespace AboutMaster
