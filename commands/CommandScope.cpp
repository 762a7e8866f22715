/*
 * Warns the director once, at the end of the outermost piece of work, about saves the disk could
 * not confirm, naming each folder below the message.
 */
#include "commands/CommandScope.h"

#include "tools/Text.h"

#include <filesystem>
#include <string>
#include <utility>

namespace MainCommands {

void ReportUnconfirmedWrites(const Tools::UnconfirmedWrites& note) {
  // A nested piece of work, or one with nothing unconfirmed, shows no box.
  if (!note.Any() || !note.Outermost()) return;
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [&note] {
    std::string text = Tools::LoadText(TextId::MessageSaveNotConfirmed);
    for (const std::filesystem::path& folder : note.Folders())
      text = ToolsGUI::WithNameBelow(std::move(text), folder.string());
    ToolsGUI::WarningBox(text);
  });
}

}  // namespace MainCommands
