/*
 * Holds the proposed file and the draft's lines for the rating dialog and asks for another file
 * through the shared chooser. Save and SaveAs both end in Apply, which stores the path in the tube
 * and the edited lines in the draft.
 */
#include "dialogs/GoRTube.h"

#include "prefs/Paths.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/UiServices.h"

#include <system_error>

namespace GoRGUI {

std::filesystem::path ExportDialog::Execute() const {
  const std::filesystem::path folder =
      fileName.empty() ? AppPath(FileNames::ToursFolder) : fileName.parent_path();
  return Platform::CurrentUi().saveFileName(title, filter, folder,
                                            Cp1252::FromUtf8(fileName.filename().string()));
}

GoRTube::GoRTube(ExportMaster::RatingDraft& draft) : path(draft.path), lines(&draft.lines) {}

void GoRTube::Apply(const std::filesystem::path& file, const QStringList& edited) {
  path = file;
  *lines = edited;
}

void GoRTube::ClearPath() { path.clear(); }

bool GoRTube::Save(const QStringList& edited) {
  std::error_code error;
  // With an error code, exists gives false when the check fails or the path is empty, so no
  // question is asked then.
  if (std::filesystem::exists(path, error) &&
      ToolsGUI::ConfirmOverwrite(Cp1252::FromUtf8(path.string())) != Platform::BoxResult::Yes)
    return false;
  Apply(path, edited);
  return true;
}

bool GoRTube::SaveAs(ExportDialog& dialog, const QStringList& edited) {
  // The chooser keeps this file and filter after it returns, even when cancelled; only the tube
  // stays unchanged.
  dialog.fileName = path;
  dialog.filter = ExportMaster::ExportFilter(ExportMaster::RatingFile);
  const std::filesystem::path chosen = dialog.Execute();
  if (chosen.empty()) return false;
  Apply(chosen, edited);
  return true;
}

}  // namespace GoRGUI
