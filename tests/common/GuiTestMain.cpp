// Entry of the window test program: the offscreen platform unless another is
// asked for, no printer, a QApplication with the program's key filters, a
// temporary start folder, fresh globals for each test, and the offscreen
// platform's own warnings kept out of the output.

#include "common/GlobalsReset.h"
#include "common/TestFolder.h"
#include "printing/PrinterAPI.h"
#include "tools/BinaryFile.h"
#include "widgets/Grid.h"
#include "widgets/HelpViewer.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/WindowActivation.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace {

// The globals of the window layer, fresh for each test as well.
class WindowGlobalsReset final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    ToolsGUI::GField::ClearActive();
    ToolsGUI::DestroyHelpViewer();
    ToolsGUI::ForgetMovedPlaces();
    PrinterAPI::ResetPrinter();
    PrinterAPI::SetPrinterSystem(nullptr);
  }
};

QtMessageHandler passOn = nullptr;

// The offscreen platform answers each window call it does not carry out
// (raise, grabbing the keyboard, size hints for a window manager) with a
// warning "This plugin does not support ...": thousands in a whole run,
// which would bury a failing test's output. Those alone are dropped; every
// other message goes on as Qt would show it.
void DropOffscreenPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")) &&
      QGuiApplication::platformName() == QLatin1String("offscreen")) {
    return;
  }
  passOn(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Every test runs on a machine without a printer, whatever printers this
  // machine has: the print server asked is one that is not there. A test of
  // a printer starts a server of its own (PrivatePrintServer).
  setenv("CUPS_SERVER", "/dev/null/no-print-server", 1);
  testing::InitGoogleTest(&argc, argv);
  // As the program starts: a write past a file-size limit fails.
  Tools::LetOversizedWritesFail();
  QApplication app(argc, argv);
  // The keys reach the windows through the filters the program installs,
  // for every test alike, whatever the order the tests run in.
  ToolsGUI::InstallHelpKey(app);
  ToolsGUI::InstallActivationByKeys(app);
  passOn = qInstallMessageHandler(DropOffscreenPlatformWarnings);
  TestSupport::InstallGlobalsReset();
  testing::UnitTest::GetInstance()->listeners().Append(new WindowGlobalsReset);
  return TestSupport::RunTestsInTestFolder();
}
