#pragma once
// The course every printout of a print file shares: read the file's lines,
// then run the printout's job on them.

#include "printing/PagePlan.h"
#include "printing/PageTarget.h"

#include <QString>

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Printing {

// Runs Job (made from the file's lines, the target and the font family, and
// printing through Print()) on file. Whatever fails (the file, the page or
// the printer), fail raises the printout's own message, so the director
// is told which printout could not be printed.
template <typename Job>
void RunPrintJob(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily,
                 void (*fail)()) {
  try {
    std::vector<std::string> lines;
    if (!ReadPrintFile(file, lines)) fail();
    Job(std::move(lines), target, fontFamily).Print();
  } catch (const std::exception&) {
    fail();
  }
}

}  // namespace Printing
