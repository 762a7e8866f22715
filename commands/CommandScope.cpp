#include "commands/CommandScope.h"

#include "model/TourFile.h"
#include "tools/Text.h"

namespace MainCommands {

void ReportUnconfirmedSave(bool commandFailed) {
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [commandFailed] {
    if (Tours::TakeUnconfirmedSave() && !commandFailed)
      ToolsGUI::WarningBox(Tools::LoadText(TextId::MessageSaveNotConfirmed));
  });
}

}  // namespace MainCommands
