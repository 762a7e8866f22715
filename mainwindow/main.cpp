// The program's entry: the application, the Qt side of the platform layer,
// F1, the window the keys make active, and the main window. The folder the
// program is started in is its start folder: preferences, log and "Tours"
// live there.

#include "mainwindow/Application.h"
#include "mainwindow/TarnelForm.h"
#include "tools/BinaryFile.h"
#include "tools/ErrorReport.h"
#include "tools/Platform.h"
#include "tools/SystemServices.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/HelpViewer.h"
#include "widgets/QtSystemServices.h"
#include "widgets/QtUiServices.h"
#include "widgets/WindowActivation.h"

#include <QApplication>

#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
  // A file-size limit set on the program fails a write that passes it, as a
  // full disk does, rather than ending the program.
  Tools::LetOversizedWritesFail();
  QApplication app(argc, argv);
  TarnelApp::NameApplication();
  TarnelApp::GiveApplicationIcon();
  Platform::SetStartFolder(std::filesystem::current_path());
  QtUiServices ui;
  Platform::SetCurrentUi(&ui);
  QtSystemServices system;
  Tools::SetSystemServices(&system);
  ToolsGUI::InstallHelpKey(app);
  ToolsGUI::InstallActivationByKeys(app);

  std::unique_ptr<TTarnelFrm> window;
  try {
    window = std::make_unique<TTarnelFrm>();
  } catch (...) {
    // Never a window with missing panes: say what went wrong and stop.
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleTarnelForm, TextId::FunctionFormCreate);
    ToolsGUI::MessageBox(ErrorClasses::Operator, Tools::LoadText(TextId::MessageCannotCreateWindow));
    return 1;
  }
  window->show();
  const int result = QApplication::exec();
  window.reset();
  ToolsGUI::DestroyHelpViewer();
  Tools::SetSystemServices(nullptr);
  Platform::SetCurrentUi(nullptr);
  return result;
}
