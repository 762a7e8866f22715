#pragma once
// A file system of its own for as long as the object lives: a tmpfs of the
// given size and number of files, mounted on a new folder, so that a test
// meets a disk that is really full or takes no new file. Mounting needs the
// right to mount (root in the test machine's container); where it is
// refused Mounted() is false and the test skips.

#include <sys/mount.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace TestSupport {

class SmallFileSystem {
 public:
  // Mounts at folder (made when missing) a file system of bytes bytes
  // holding at most files entries, the folder itself counted.
  SmallFileSystem(std::filesystem::path folder, std::size_t bytes, std::size_t files)
      : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    const std::string options = "size=" + std::to_string(bytes) + ",nr_inodes=" + std::to_string(files);
    mounted_ = ::mount("tarnel-test", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) error_ = errno;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  // Why it could not be mounted.
  std::string Refusal() const { return std::error_code(error_, std::generic_category()).message(); }
  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  int error_ = 0;
};

}  // namespace TestSupport
