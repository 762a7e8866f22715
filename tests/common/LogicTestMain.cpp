// Entry of the logic test programs: the tests run inside a fresh temporary
// folder, which is also the start folder.

#include "common/TestFolder.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return TestSupport::RunTestsInTestFolder();
}
