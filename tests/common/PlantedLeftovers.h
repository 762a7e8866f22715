#pragma once
// Files that saves killed part way could have left beside a file, under the
// names a save once took in turn for its temporary file: "<name>.tmp", then
// "<name>.1.tmp" ... "<name>.100.tmp". Each holds bytes of its own, so a
// test sees that none was touched.

#include "common/TestFolder.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace TestSupport {

class PlantedLeftovers {
 public:
  explicit PlantedLeftovers(const std::filesystem::path& file) {
    for (int n = 0; n <= 100; ++n) {
      std::filesystem::path planted = file;
      if (n > 0) planted += "." + std::to_string(n);
      planted += ".tmp";
      WriteFileBytes(planted, Bytes(n));
      files_.push_back(planted);
    }
  }

  ~PlantedLeftovers() {
    std::error_code ignored;
    for (const std::filesystem::path& planted : files_) std::filesystem::remove(planted, ignored);
  }
  PlantedLeftovers(const PlantedLeftovers&) = delete;
  PlantedLeftovers& operator=(const PlantedLeftovers&) = delete;

  // The planted files whose bytes are no longer their own (or that are
  // gone); empty when all are kept.
  std::vector<std::string> Changed() const {
    std::vector<std::string> changed;
    for (std::size_t n = 0; n < files_.size(); ++n) {
      if (ReadFileBytes(files_[n]) != Bytes(static_cast<int>(n))) changed.push_back(files_[n].filename());
    }
    return changed;
  }

 private:
  static std::string Bytes(int n) { return "left by save " + std::to_string(n); }

  std::vector<std::filesystem::path> files_;
};

}  // namespace TestSupport
