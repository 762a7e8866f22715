// Entry of the window test program: the offscreen platform unless another is
// asked for, a QApplication, and a temporary start folder.

#include "common/TestFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return TestSupport::RunTestsInTestFolder();
}
