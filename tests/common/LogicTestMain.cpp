// Entry of the logic test programs: runs the tests inside a fresh temporary
// folder, which is the start folder, and removes it afterwards.

#include "common/TestFolder.h"
#include "tools/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const auto folder = TestSupport::TestFolder();
  std::filesystem::current_path(folder);
  Platform::SetStartFolder(folder);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(folder, ignored);
  return result;
}
