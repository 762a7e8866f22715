#include "common/TestFolder.h"

#include "tools/Platform.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TestSupport {

namespace {
std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnel-test-XXXXXX").string();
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
