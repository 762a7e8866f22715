/*
 * Implements the text pieces the writers share and the TextFile base. Add stores each line as a
 * converted QString, Write runs the virtual WriteHeader and then WriteLine once per record, and
 * Commit turns the lines back into 1252 text joined by CR LF and passes it to the whole-file save.
 * Every failure, whether out of memory or a file that cannot be read or written, becomes an ETour
 * through Throw.
 */
#include "textfiles/TextFile.h"

#include "prefs/Paths.h"
#include "tools/BinaryFile.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <new>
#include <system_error>
#include <vector>

namespace TextSmith {

void Throw(ErrorClass cls, std::int16_t function, std::int16_t message) {
  ToolsGUI::ThrowTour(cls, TextId::ModuleTextSmith, function, message);
}

std::string ColourLetter(signed char colour) {
  if (colour == -1) return "b";
  if (colour == 1) return "w";
  return std::string();
}

std::string ResultSign(signed char result) {
  if (result == -1) return "-";
  if (result == 1) return "+";
  return "o";
}

std::optional<Tools::ShownCodes> ReadCodeFile(const char* name, int noFileMessage,
                                              const Tools::SCodeList& list) {
  // If the existence check itself fails (error is set), the file counts as missing: the message is
  // shown and no codes are returned, rather than raising an error.
  const std::filesystem::path file = AppPath(name);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    ToolsGUI::MessageBox(ErrorClasses::Operator, Tools::LoadText(noFileMessage));
    return std::nullopt;
  }
  std::vector<std::string> lines;
  if (!Cp1252::ReadOutsideTextLines(file, lines)) {
    Throw(ErrorClasses::Operator, TextId::FunctionTextFile, TextId::MessageCannotOpenFile);
  }
  QStringList pairs;
  pairs.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) pairs.append(Tools::ToAnsi(line));
  return Tools::ShownCodes::FromPairs(pairs, list);
}

std::filesystem::path WithExtension(const std::filesystem::path& file, const char* extension) {
  // Only the file's own name goes through RemoveExtension. The folder is joined back unchanged.
  return file.parent_path() / (Tools::RemoveExtension(file.filename().string()) + extension);
}

}  // namespace TextSmith

TextFile::TextFile(std::filesystem::path fileName, GTourMaster* tour)
    : fileName_(std::move(fileName)), tour_(tour) {}

TextFile::~TextFile() = default;

void TextFile::Add(const std::string& line) {
  try {
    lines_.append(Tools::ToAnsi(line));
  } catch (const std::bad_alloc&) {
    TextSmith::Throw(ErrorClasses::Operator, TextId::FunctionTextFileAdd, TextId::MessageNotEnoughMemory);
  }
}

void TextFile::WriteHeader() {}

void TextFile::WriteLine(int) {}

void TextFile::Write(int count) {
  WriteHeader();
  for (int i = 0; i < count; ++i) WriteLine(i);
}

std::string TextFile::Text() const {
  std::string text;
  for (const QString& line : lines_) {
    text += Tools::ToStd(line);
    text += Tools::TextConstants::CrLf;
  }
  return text;
}

void TextFile::Commit() {
  if (fileName_.empty()) return;
  std::string text;
  try {
    text = Text();
  } catch (const std::bad_alloc&) {
    TextSmith::Throw(ErrorClasses::Operator, TextId::FunctionTextFile, TextId::MessageNotEnoughMemory);
  }
  // The whole text goes to the whole-file save in one call. Any result other than Ok, including
  // read-only and in use, raises the same cannot-write error.
  if (Tools::SaveFileSafely(fileName_, text) != Tools::FileResult::Ok) {
    TextSmith::Throw(ErrorClasses::Operator, TextId::FunctionTextFile, TextId::MessageCannotWriteFile);
  }
}
