#include "prefs/Paths.h"

#include "tools/ErrorReport.h"
#include "tools/Platform.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <system_error>

namespace {

namespace fs = std::filesystem;

// Records the start folder while the program is still being initialised,
// before any window or file chooser can change the current folder.
[[maybe_unused]] const bool startFolderRecorded = !Platform::StartFolder().empty();

// folder joined with name as text is joined: an absolute name is appended
// below folder rather than replacing it.
fs::path Below(const fs::path& folder, const fs::path& name) { return folder / name.relative_path(); }

}  // namespace

const fs::path& TheStartFolder() { return Platform::StartFolder(); }

fs::path AppPath(const fs::path& name) { return Below(TheStartFolder(), name); }

fs::path ToursPath(const fs::path& name) { return Below(AppPath(FileNames::ToursFolder), name); }

fs::path HelpPath(const fs::path& name) { return Below(AppPath(FileNames::HelpFolder), name); }

fs::path StartToursDirectory() {
  const fs::path folder = AppPath(FileNames::ToursFolder);
  try {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
      fs::create_directory(folder, error);
      if (!fs::is_directory(folder, error)) {
        ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::ModuleTarnelGUI,
                            TextId::FunctionStartToursDirectory, TextId::MessageCannotCreateToursFolder);
      }
    }
  } catch (const std::exception& e) {
    ToolsGUI::HandleException(e, TextId::ModuleTarnelGUI, TextId::FunctionStartToursDirectory);
  }
  return folder;
}

fs::path SettledBackupFolder(const fs::path& chosen) {
  std::error_code error;
  if (!chosen.empty() && fs::is_directory(chosen, error)) return chosen;
  const fs::path folder = AppPath(FileNames::BackupFolder);
  if (!fs::is_directory(folder, error)) fs::create_directory(folder, error);
  return folder;
}
