// Entry of the window test program: the offscreen platform unless another is
// asked for, a QApplication, a temporary start folder, and fresh globals for
// each test.

#include "common/GlobalsReset.h"
#include "common/TestFolder.h"
#include "printing/PrinterAPI.h"
#include "widgets/Grid.h"
#include "widgets/HelpViewer.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <cstdlib>

namespace {

// The globals of the window layer, fresh for each test as well.
class WindowGlobalsReset final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    ToolsGUI::GField::ClearActive();
    ToolsGUI::DestroyHelpViewer();
    PrinterAPI::ResetPrinter();
    PrinterAPI::SetPrinterSystem(nullptr);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  TestSupport::InstallGlobalsReset();
  testing::UnitTest::GetInstance()->listeners().Append(new WindowGlobalsReset);
  return TestSupport::RunTestsInTestFolder();
}
