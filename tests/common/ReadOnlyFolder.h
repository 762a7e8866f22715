#pragma once
// A folder whose permission bits all say read-only for as long as the object
// lives, writable again afterwards so that the test folder can be removed.
// The program respects such bits even for root, whom the system would let
// write there, so the folder refuses a copy whoever runs the tests.

#include <filesystem>
#include <system_error>
#include <utility>

namespace TestSupport {

class ReadOnlyFolder {
 public:
  // Makes folder (and its parents) when missing, then takes its write bits.
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    std::filesystem::permissions(folder_,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  ~ReadOnlyFolder() {
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace TestSupport
