#include "tools/ErrorReport.h"

#include "tools/Cp1252.h"
#include "tools/ErrorLog.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"

#include <cerrno>
#include <system_error>

namespace ToolsGUI {
namespace {

using Platform::BoxButtons;
using Platform::BoxIcon;

// Caption, icon and buttons of the box of an error class.
struct BoxLook {
  std::string caption;
  BoxIcon icon;
  BoxButtons buttons;
};

BoxLook LookOf(ErrorClass cls) {
  switch (cls) {
    case ErrorClasses::Operator:
      return {Tools::LoadText(TextId::CaptionOperatorError), BoxIcon::Warning, BoxButtons::Ok};
    case ErrorClasses::Warning:
      return {Tools::LoadText(TextId::CaptionWarning), BoxIcon::Warning, BoxButtons::OkCancel};
    case ErrorClasses::Information:
      return {Tools::LoadText(TextId::CaptionInformation), BoxIcon::Information, BoxButtons::Ok};
    default:
      return {SoftwareErrorCaption, BoxIcon::Error, BoxButtons::Ok};
  }
}

std::string CutForBox(const std::string& text) { return text.substr(0, MaxBoxText); }

int ShowBox(const std::string& caption, const std::string& text, BoxIcon icon, BoxButtons buttons) {
  return Platform::CurrentUi().messageBox(caption, CutForBox(text), icon, buttons);
}

void LogDetected(int module, int function, const std::string& message) {
  GlobalErrorLog().Log(LogText(module, function, message));
}

// text with the name of the file tour is about, when it names one, on a
// line of its own below.
std::string WithFileName(const std::string& text, const ETour* tour) {
  return tour == nullptr ? text : WithNameBelow(text, tour->fileName());
}

// Logs the error text of the three numbers and shows it whole in the box of
// its class.
int ReportError(ErrorClass cls, int module, int function, int message) {
  const std::string text = ErrorText(cls, module, function, message);
  GlobalErrorLog().Log(text);
  return MessageBox(cls, text);
}

}  // namespace

int AdvisedText(const std::string& text) {
  for (const int id : HelpAdvisedTexts) {
    // A text that ends a report with blank lines is found also where the
    // box's cut took them.
    std::string advice = Tools::LoadText(id);
    advice.erase(advice.find_last_not_of("\r\n") + 1);
    if (!advice.empty() && text.find(advice) != std::string::npos) return id;
  }
  return 0;
}

int MessageBox(ErrorClass cls, const std::string& text) {
  Platform::CurrentUi().setWaitCursor(false);
  const BoxLook look = LookOf(cls);
  return ShowBox(look.caption, text, look.icon, look.buttons);
}

void OperatorBox(int messageId) { MessageBox(ErrorClasses::Operator, Tools::LoadText(messageId)); }

bool Confirm(int messageId) {
  return MessageBox(ErrorClasses::Warning, Tools::LoadText(messageId)) != Platform::BoxResult::Ok;
}

void InfoBox(int messageId) { MessageBox(ErrorClasses::Information, Tools::LoadText(messageId)); }

int WarningBox(const std::string& text) {
  return ShowBox(Tools::LoadText(TextId::CaptionWarning), text, BoxIcon::Warning, BoxButtons::Ok);
}

int ConfirmOverwrite(const std::string& fileName) {
  using Tools::TextConstants::CrLf;
  const std::string text = fileName + Tools::LoadText(TextId::AlreadyExists) + CrLf + CrLf +
                           Tools::LoadText(TextId::WishToOverwrite);
  return ShowBox(Tools::LoadText(TextId::CaptionFileWarning), text, BoxIcon::Warning,
                 BoxButtons::YesNoDefaultNo);
}

std::string WithNameBelow(std::string text, const std::string& name) {
  if (!name.empty()) text += Tools::TextConstants::CrLf + Cp1252::FromUtf8(name);
  return text;
}

int HandleException(const std::exception& e, int module, int function) {
  // The program's exception is told apart by its type, not by a name.
  const auto* tour = dynamic_cast<const ETour*>(&e);
  const std::string message = WithFileName(e.what(), tour);
  if (tour != nullptr && tour->errorClass() == ErrorClasses::LogOnly) {
    LogDetected(module, function, message);
    return NoBox;
  }
  std::string classText, raiser, operation, text;
  if (tour != nullptr && SplitErrorText(e.what(), classText, raiser, operation, text)) {
    // The box takes its class from the exception, not from the text's
    // caption field; the log entry names the catcher, not the raiser.
    const int result = MessageBox(tour->errorClass(), WithFileName(text, tour));
    if (tour->errorClass() == ErrorClasses::Software) LogDetected(module, function, message);
    return result;
  }
  Platform::UiServices& ui = Platform::CurrentUi();
  ui.plainBox(message);
  LogDetected(module, function, message);
  ui.setWaitCursor(false);
  return NoBox;
}

int HandleException(std::exception_ptr caught, int module, int function) {
  if (!caught) return NoBox;
  try {
    std::rethrow_exception(caught);
  } catch (const std::exception& e) {
    return HandleException(e, module, function);
  } catch (...) {
    return ReportLastWin32Error(module, function);
  }
}

int ReportSoftwareError(int module, int function, int message) {
  return ReportError(ErrorClasses::Software, module, function, message);
}

int ReportOperatorError(int module, int function, int message) {
  return ReportError(ErrorClasses::Operator, module, function, message);
}

std::string LastWin32ErrorText(int module, int function) {
  const int code = errno;  // before anything below can change it
  try {
    std::string description = Tools::LoadText(TextId::SystemCallFailed);
    if (code != 0) {
      description = Tools::LoadText(TextId::SystemErrorCode) + std::to_string(code) +
                    Tools::TextConstants::Dot + Tools::TextConstants::CrLf +
                    Cp1252::FromUtf8(std::system_category().message(code));
    }
    std::string text = LogText(module, function, description);
    GlobalErrorLog().Log(text);
    return text;
  } catch (...) {
    return Tools::LoadText(TextId::FatalErrorWillTerminate);
  }
}

int ReportLastWin32Error(int module, int function) {
  return MessageBox(ErrorClasses::Operator, LastWin32ErrorText(module, function));
}

}  // namespace ToolsGUI
