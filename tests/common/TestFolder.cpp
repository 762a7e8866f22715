#include "common/TestFolder.h"

#include "tools/Platform.h"

#include <gtest/gtest.h>

#include <sys/vfs.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TestSupport {

namespace {

// The folder the test folders are made in. The program syncs each file it
// saves, and the folder it lies in, to the disk: thousands of syncs in one
// run of the window tests, each waiting for a disk that the builds and tests
// of others keep busy. No test needs the disk itself (a sync that fails is
// the file layer's fault hook's to make), so the test folders lie in memory
// where the system keeps a memory file system with room to spare; a TMPDIR
// that whoever runs the tests set is taken as it stands.
std::filesystem::path ParentFolder() {
  if (const char* chosen = std::getenv("TMPDIR"); chosen != nullptr && *chosen != '\0') return chosen;
  constexpr const char* Memory = "/dev/shm";
  constexpr unsigned long MemoryMagic = 0x01021994;  // tmpfs
  constexpr unsigned long long Room = 256ULL << 20;  // far more than the tests write at a time
  struct statfs memory {};
  if (::statfs(Memory, &memory) == 0 && static_cast<unsigned long>(memory.f_type) == MemoryMagic &&
      static_cast<unsigned long long>(memory.f_bavail) * memory.f_bsize >= Room &&
      ::access(Memory, W_OK) == 0) {
    return Memory;
  }
  return std::filesystem::temp_directory_path();
}

std::filesystem::path MakeFolder() {
  std::string pattern = (ParentFolder() / "tarnel-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a test folder");
  return pattern;
}
}  // namespace

const std::filesystem::path& TestFolder() {
  static const std::filesystem::path folder = MakeFolder();
  return folder;
}

std::filesystem::path SourcePath(const std::string& relative) {
  return std::filesystem::path(TARNEL_SOURCE_DIR) / relative;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int RunTestsInTestFolder() {
  const auto folder = TestFolder();
  std::filesystem::current_path(folder);
  Platform::SetStartFolder(folder);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(folder, ignored);
  return result;
}

}  // namespace TestSupport
