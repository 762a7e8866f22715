// Entry of the window test program: the offscreen platform unless another is
// asked for, a QApplication, a temporary start folder, and fresh globals for
// each test.

#include "common/GlobalsReset.h"
#include "common/TestFolder.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  TestSupport::InstallGlobalsReset();
  return TestSupport::RunTestsInTestFolder();
}
