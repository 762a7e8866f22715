#include "dialogs/AboutTube.h"

#include "prefs/Paths.h"
#include "tools/Pictures.h"
#include "tools/SystemServices.h"

namespace AboutMaster {

std::string Megabytes(std::uint64_t bytes) {
  const double megabytes = static_cast<double>(bytes) / 1048576.0;
  // The byte counts are 64-bit; so must the places of the picture be
  // enough for any of them, or a large machine would show question marks.
  std::size_t places = 5;
  for (std::uint64_t whole = bytes / 1048576; whole >= 100000; whole /= 10) ++places;
  return Tools::FormatReal(std::string(places, '#') + ".#", megabytes);
}

MAboutTube::MAboutTube() : MAboutTube(0, 0) {
  int load = 0;
  std::uint64_t total = 0;
  std::uint64_t available = 0;
  Tools::GetMemoryStatus(load, total, available);
  *this = MAboutTube(total, available);
}

MAboutTube::MAboutTube(std::uint64_t totalBytes, std::uint64_t availableBytes)
    : VersionLine(std::string("Tarnel ") + FileNames::VersionText),
      MemoryLines{"MEMORY\tBytes\t\tMbytes",
                  "",
                  "Total\t\t" + std::to_string(totalBytes) + "\t" + Megabytes(totalBytes),
                  "",
                  "Available\t\t" + std::to_string(availableBytes) + "\t" + Megabytes(availableBytes),
                  " "} {}

}  // namespace AboutMaster
