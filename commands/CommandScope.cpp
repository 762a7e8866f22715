#include "commands/CommandScope.h"

#include "tools/Cp1252.h"
#include "tools/Text.h"

#include <filesystem>
#include <string>

namespace MainCommands {

void ReportUnconfirmedWrites(const Tools::UnconfirmedWrites& note, bool workFailed) {
  if (!note.Any() || workFailed || note.FailureShown()) return;
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [&note] {
    std::string text = Tools::LoadText(TextId::MessageSaveNotConfirmed);
    for (const std::filesystem::path& folder : note.Folders())
      text += Tools::TextConstants::CrLf + Cp1252::FromUtf8(folder.string());
    ToolsGUI::WarningBox(text);
  });
}

}  // namespace MainCommands
