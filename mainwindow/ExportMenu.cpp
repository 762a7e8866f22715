#include "mainwindow/ExportMenu.h"

#include "commands/Exports.h"
#include "dialogs/GoRForm.h"
#include "dialogs/GoRTube.h"
#include "model/TourMaster.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/UiServices.h"

#include <filesystem>

namespace ExportMenu {

namespace {

using ExportMaster::ExportKind;
using ExportMaster::ExportOutcome;

// Leaves the closing message of a written file; a failure has thrown before.
void ShowOutcome(const ExportOutcome& outcome) {
  if (outcome.written && outcome.status != 0) TheTourMaster.SetPendingStatus(outcome.status);
}

// The rank list or web results export: write fills the file chosen.
void ExportRanked(const ExportKind& kind, GoRGUI::ExportDialog& dialog,
                  ExportOutcome (*write)(const std::filesystem::path&)) {
  ToolsGUI::ReportFailures(kind.function, kind.function, [&] {
    if (Refusals::ShowIfRefused(ExportMaster::ExportRefusal(TheTourMaster.state))) return;
    dialog.filter = ExportMaster::ExportFilter(kind);
    dialog.fileName = ExportMaster::ProposedFile(kind);
    dialog.title = ExportMaster::ExportTitle(kind.title);
    const std::filesystem::path chosen = dialog.Execute();
    if (chosen.empty()) return;
    // The chooser asked only about the name it was given; another file that
    // the extension leads to is not replaced unasked.
    const std::filesystem::path file = ExportMaster::FinalFile(kind, chosen);
    if (ExportMaster::ReplacesUnasked(chosen, file) &&
        ToolsGUI::ConfirmOverwrite(Cp1252::FromUtf8(file.string())) != Platform::BoxResult::Yes)
      return;
    ExportOutcome outcome;
    {
      const Platform::WaitCursor wait;
      outcome = write(file);
    }
    ShowOutcome(outcome);
  });
}

}  // namespace

void RankExport(GoRGUI::ExportDialog& dialog) {
  ExportRanked(ExportMaster::RankList, dialog, &ExportMaster::WriteRankList);
}

void WebExport(GoRGUI::ExportDialog& dialog) {
  ExportRanked(ExportMaster::WebResults, dialog, &ExportMaster::WriteWebList);
}

void RatingsExport(QWidget* owner, GoRGUI::ExportDialog& dialog) {
  const ExportKind& kind = ExportMaster::RatingFile;
  ToolsGUI::ReportFailures(kind.function, kind.function, [&] {
    if (Refusals::ShowIfRefused(ExportMaster::ExportRefusal(TheTourMaster.state))) return;
    ExportMaster::RatingDraft draft;
    {
      const Platform::WaitCursor wait;
      draft = ExportMaster::DraftRatingFile();
    }
    // The dialog's Save As asks with the rating export's own title, not
    // the one an earlier export of the run left in the chooser.
    dialog.title = ExportMaster::ExportTitle(kind.title);
    GoRGUI::GoRTube tube(draft);
    {
      TGoRFrm form(owner, &tube, &dialog);
      form.setWindowTitle(Tools::ToAnsi(ExportMaster::ExportTitle(kind.title)));
      if (form.exec() != QDialog::Accepted) tube.ClearPath();
    }
    ShowOutcome(ExportMaster::WriteRatingFile(tube.path, *tube.lines));
  });
}

}  // namespace ExportMenu
