/*
 * Implements the ETour exception and the tilde-separated error text around it. ErrorText and
 * LogText build texts from string-table numbers; ThrowTour builds one, writes it to the global
 * error log when the class is software, then throws. SplitErrorText reads such a text back through
 * NextTildeField, which moves a cursor from one tilde to the next.
 */
#include "tools/ETour.h"

#include "tools/ErrorLog.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <utility>

namespace ToolsGUI {
namespace {

// The caption of an error class: string 111 + class (empty for 4 and 7,
// which have no text).
std::string ClassCaption(ErrorClass cls) { return Tools::LoadText(TextId::CaptionSoftwareError + cls); }

}  // namespace

ETour::ETour(ErrorClass cls, const std::string& text, std::string fileName)
    : std::runtime_error(text), errorClass_(cls) {
  // An empty name leaves the pointer null, which fileName() reports as no file.
  if (!fileName.empty()) fileName_ = std::make_shared<const std::string>(std::move(fileName));
}

const std::string& ETour::fileName() const noexcept {
  // A static empty string lets the method return a reference that stays valid when no file is
  // held.
  static const std::string none;
  return fileName_ ? *fileName_ : none;
}

std::string ErrorText(ErrorClass cls, int module, int function, int message) {
  using Tools::TextConstants::Tilde;
  // The leading tilde is what SplitErrorText checks first; each field is closed by its own tilde.
  return Tilde + ClassCaption(cls) + Tilde + Tools::LoadText(module) + Tilde + Tools::LoadText(function) +
         Tilde + Tools::LoadText(message) + Tilde;
}

std::string LogText(int module, int function, const std::string& text) {
  using Tools::TextConstants::CrLf;
  using Tools::TextConstants::Tilde;
  return Tilde + Tools::LoadText(TextId::Detected) + Tilde + Tools::LoadText(module) + Tilde +
         Tools::LoadText(function) + Tilde + CrLf + text + CrLf;
}

void ThrowTour(ErrorClass cls, int module, int function, int message) {
  const std::string text = ErrorText(cls, module, function, message);
  // A software error goes into the log before anyone can catch it, so it is
  // recorded even when the catcher fails to report it.
  if (cls == ErrorClasses::Software) GlobalErrorLog().Log(text);
  throw ETour(cls, text);
}

bool SplitErrorText(const std::string& message, std::string& classText, std::string& module,
                    std::string& function, std::string& text) {
  classText = Tools::LoadText(TextId::CaptionUnknownError);
  module.clear();
  function.clear();
  text.clear();
  // The outputs are set to the unknown caption and empty fields before any early return, so a
  // failure leaves them in that state.
  if (message.empty() || message.front() != Tools::CharConstants::Tilde) return false;
  std::string fields[4];
  // Starts at 1 to step over the opening tilde.
  std::string::size_type cursor = 1;
  for (std::string& field : fields) {
    field = Tools::NextTildeField(message, cursor, message.size());
    // An empty field fails the whole split: "~a~~c~d~" stops at the second field.
    if (field.empty()) return false;
  }
  classText = fields[0];
  module = fields[1];
  function = fields[2];
  text = fields[3];
  return true;
}

}  // namespace ToolsGUI

namespace Tools {

std::string NextTildeField(const std::string& text, std::string::size_type& cursor,
                           std::string::size_type end) {
  end = std::min(end, text.size());
  // A cursor at or past end gives an empty field and stays where it is.
  if (cursor >= end) return {};
  const auto found = text.find(CharConstants::Tilde, cursor);
  // A tilde at or past end does not count, so end bounds the search.
  if (found == std::string::npos || found >= end) return {};
  // For "~A~B~" with the cursor at 1, the field is "A" and the cursor moves to 3.
  std::string field = text.substr(cursor, found - cursor);
  cursor = found + 1;
  return field;
}

}  // namespace Tools
