// Entry of the logic test programs: the tests run inside a fresh temporary
// folder, which is also the start folder, each from fresh globals.

#include "common/GlobalsReset.h"
#include "common/TestFolder.h"
#include "tools/BinaryFile.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // As the program starts: a write past a file-size limit fails.
  Tools::LetOversizedWritesFail();
  TestSupport::InstallGlobalsReset();
  return TestSupport::RunTestsInTestFolder();
}
