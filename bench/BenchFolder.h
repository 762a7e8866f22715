#pragma once
// A folder of a benchmark's own in the system's temporary folder, for the
// tournament files it writes; removed, with whatever is left in it, when the
// folder object goes.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace Bench {

class BenchFolder {
 public:
  // "<temporary folder>/<prefix><process id>", made now.
  explicit BenchFolder(const std::string& prefix)
      : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  // The path of the file name in the folder.
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace Bench
