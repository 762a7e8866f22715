// Entry of the window test program: the offscreen platform unless another is
// asked for, a QApplication, and a temporary start folder.

#include "common/TestFolder.h"
#include "tools/Platform.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const auto folder = TestSupport::TestFolder();
  std::filesystem::current_path(folder);
  Platform::SetStartFolder(folder);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(folder, ignored);
  return result;
}
