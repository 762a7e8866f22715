#pragma once
// The program's one exception and its error text. Every failing operation
// throws ETour through ThrowTour; the text names the error class, the module,
// the operation and the message, each a string-table text by number:
//   ~caption~module~operation~message~

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// The class of an error: 0 software, 1 operator, 2 warning, 3 information,
// 4 log only, 5 file warning, 6 syntax, 8 unknown; 7 is never raised.
using ErrorClass = std::uint8_t;

namespace ErrorClasses {
inline constexpr ErrorClass Software = 0;
inline constexpr ErrorClass Operator = 1;
inline constexpr ErrorClass Warning = 2;
inline constexpr ErrorClass Information = 3;
inline constexpr ErrorClass LogOnly = 4;
inline constexpr ErrorClass FileWarning = 5;
inline constexpr ErrorClass Syntax = 6;
inline constexpr ErrorClass Unknown = 8;
}  // namespace ErrorClasses

namespace ToolsGUI {

// The program's exception: a message (as a rule an error text, but a few
// raisers put a plain text into a class 1 exception), the error class, and
// the file the error is about, when it names one.
class ETour : public std::runtime_error {
 public:
  // fileName is a native path, kept apart from the text: a path may hold
  // "~", which in the text would end a field.
  ETour(ErrorClass cls, const std::string& text, std::string fileName = {});

  // The error class the exception was raised with (any byte value).
  ErrorClass errorClass() const noexcept { return errorClass_; }

  // The file the error names, whole and native (UTF-8); empty when none.
  const std::string& fileName() const noexcept;

 private:
  ErrorClass errorClass_;
  // Shared, so that copying the exception, as throwing does, cannot fail.
  std::shared_ptr<const std::string> fileName_;
};

// "~" caption "~" module "~" function "~" message "~"; a number without a
// text, and the caption of classes 4 and 7, give an empty field.
std::string ErrorText(ErrorClass cls, int module, int function, int message);

// "~DETECTED~" module "~" function "~" CRLF text CRLF: the log entry of a
// handler that caught an exception (text is as a rule its whole message).
std::string LogText(int module, int function, const std::string& text);

// Builds the error text, logs it when cls is 0 (before anything can catch
// it), and throws ETour of class cls with that text.
[[noreturn]] void ThrowTour(ErrorClass cls, int module, int function, int message);

// Takes an error text apart into its four fields; false (class text
// "UNKNOWN ERROR", other fields empty) when message does not start with "~"
// or any of the four fields is empty or unclosed. Text after the fifth "~"
// is ignored.
bool SplitErrorText(const std::string& message, std::string& classText, std::string& module,
                    std::string& function, std::string& text);

}  // namespace ToolsGUI

namespace Tools {

// The characters of text from cursor up to the next "~" before end; the cursor then
// stands just past that "~". With no "~" left: empty, cursor unchanged.
std::string NextTildeField(const std::string& text, std::string::size_type& cursor,
                           std::string::size_type end);

}  // namespace Tools
