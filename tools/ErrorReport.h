#pragma once
// How the program speaks to the director when something goes wrong or needs
// an answer: boxes whose caption, icon and buttons follow the error class,
// the one handler for caught exceptions, and direct reports that log and
// show an error without throwing. Every box goes through
// Platform::CurrentUi(); every text is 1252 bytes.
// A report decides nothing about the work it is shown in: whether the work
// failed is decided by what ends it (Tools::UnconfirmedWrites), not by a
// box shown on its way.

#include "tools/ETour.h"
#include "tools/TextIds.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace ToolsGUI {

// The caption of class 0 boxes, fixed in the code so that a software error
// can be shown even when the string table cannot be read.
inline constexpr const char* SoftwareErrorCaption = "SOFTWARE ERROR";

// The most characters a box shows; a longer text is cut.
inline constexpr std::size_t MaxBoxText = 1024;

// What HandleException returns when it showed no box with a result.
inline constexpr int NoBox = -1;

// The texts that send the director to the Help, by number: their words vary
// ("see Help", "press Help", "see help"). Each is explained word for word
// under the main help's error messages, and a box that shows one of them,
// alone or within a longer report, has a Help button that opens that page
// at the text's own entry (anchored by the text's number).
inline constexpr int HelpAdvisedTexts[] = {
    TextId::NotEnoughMemoryHelp,           TextId::MessageFileCorrupt,
    TextId::MessageFileSizeTampered,       TextId::ImportSeeHeaderFormat,
    TextId::ImportSeePlayerFormat,         TextId::MessageNotEnoughMemory,
    TextId::MessagePrefsFileCorrupt,       TextId::MessagePairInternalError,
    TextId::MessageCannotCompleteManual,   TextId::MessageNoMemoryManual,
    TextId::MessageCannotCreateTournament, TextId::MessageCannotOpenTournament,
    TextId::MessageBackupAborted,          TextId::MessageBackupSomeFileFailed,
    TextId::MessageCannotCopyTourFile,     TextId::WarningSodosFlawed,
    TextId::MessageCannotDeleteResult,
};

// The number of the first of HelpAdvisedTexts that a box's text (1252)
// shows, where its Help opens; 0 when it shows none.
int AdvisedText(const std::string& text);

// Puts the default arrow back, then shows text (cut to 1024 characters) in
// the box of class cls: 0 "SOFTWARE ERROR" error icon OK; 1 "OPERATOR ERROR"
// warning OK; 2 "WARNING" warning OK and Cancel; 3 "INFORMATION"
// information OK; any other class as class 0. Returns the button pressed.
int MessageBox(ErrorClass cls, const std::string& text);

// A class 1 box with string-table text messageId; nothing is logged.
void OperatorBox(int messageId);

// Asks string-table text messageId in a class 2 box (OK and Cancel).
// Beware the sense: true when the director did NOT press OK (Cancel, or the
// box closed), false when he pressed OK. True means "declined".
bool Confirm(int messageId);

// A class 3 box with string-table text messageId.
void InfoBox(int messageId);

// A "WARNING" box with the warning icon and OK only; leaves the cursor.
int WarningBox(const std::string& text);

// Asks whether fileName may be overwritten ("FILE WARNING", Yes and No, No
// the default, so that Enter never replaces a file); leaves the cursor.
// Returns Platform::BoxResult::Yes or No.
int ConfirmOverwrite(const std::string& fileName);

// text (1252) with a file's or folder's native name (UTF-8) on a line of its
// own below it, as every box that names a file shows it; text alone when
// name is empty.
std::string WithNameBelow(std::string text, const std::string& name);

// Reports a caught exception. The catcher's module and function name the
// "DETECTED" log entry and nothing else. An ETour of class 4 is only logged;
// an ETour with an error text shows its message field in the box of its
// class (class 0 is logged as well); any other exception, or an ETour with a
// plain text, is shown whole in the plain box and logged. The file an ETour
// names stands on a line of its own below its text, in the box and in the
// log. Returns the button pressed, or NoBox when no class box was shown.
int HandleException(const std::exception& e, int module, int function);

// The same for whatever a catch (...) caught: a std::exception goes to the
// handler above; anything else is reported as the last system error.
int HandleException(std::exception_ptr caught, int module, int function);

// Runs work and reports whatever it throws under module and function: the
// body of every window event handler, from which nothing may escape.
template <typename Work>
void ReportFailures(int module, int function, Work&& work) {
  try {
    work();
  } catch (...) {
    HandleException(std::current_exception(), module, function);
  }
}

// Logs the class 0 error text of the three numbers and shows it whole in a
// class 0 box; returns the button pressed. Throws nothing.
int ReportSoftwareError(int module, int function, int message);

// The same with class 1.
int ReportOperatorError(int module, int function, int message);

// A "DETECTED" text naming the last system error (errno) and its
// description, appended to the log; string 125 when it cannot be built.
std::string LastWin32ErrorText(int module, int function);

// Shows LastWin32ErrorText in a class 1 box; returns the button pressed.
int ReportLastWin32Error(int module, int function);

}  // namespace ToolsGUI
