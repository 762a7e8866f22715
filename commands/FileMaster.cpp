#include "commands/FileMaster.h"

#include "commands/DrawPanelMaster.h"

#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "tools/ETour.h"
#include "tools/FileCopy.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <array>
#include <system_error>
#include <utility>

namespace FileMaster {

namespace {

// The tournament held now is the one the next start opens.
void RememberForNextStart() {
  ThePrefs.AutostartFile = TheTourMaster.fileName;
  ThePrefs.Save();
}

// The files beside the program that Backup copies, in this order. The error
// log and the print files are remade by the program and are left out.
constexpr std::array<const char*, 6> BackedUpFiles = {
    FileNames::PrefsFile,          FileNames::TourNamesFile, FileNames::ClubCodeFile,
    FileNames::RatingClubCodeFile, FileNames::LandCodeFile,  FileNames::KnownPlayersFile,
};

// A backup stopped before the six files: the device failure and status.
CopyOutcome Aborted() { return {{}, TextId::MessageBackupDeviceNotReady, TextId::MessageBackupAborted}; }

// A backup into folder refused before the six files: refusal and status.
CopyOutcome BackupRefused(int refusal) {
  return {Refusals::Refusal(refusal), 0, TextId::MessageBackupAborted};
}

}  // namespace

void CreateTournament(const NewTournament& request) {
  GTourMaster fresh;
  // A new tournament keeps these two rules of the one open before.
  fresh.rules.unresolvedScore = TheTourMaster.rules.unresolvedScore;
  fresh.rules.supergroupDisplacement = TheTourMaster.rules.supergroupDisplacement;
  try {
    if (request.seedFile.empty()) {
      fresh.New(TourStates::WaitingToRegister);
    } else {
      if (!Tours::Load(request.seedFile, fresh)) {
        ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::ModuleFileMUI, TextId::FunctionFileNew,
                            TextId::MessageCannotCreateTournament);
      }
      fresh.Seed();
    }
    fresh.name = request.name;
    fresh.year = static_cast<std::uint32_t>(request.year);
    fresh.SaveAs(request.newFile);
  } catch (...) {
    ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::ModuleFileMUI, TextId::FunctionFileNew,
                        TextId::MessageCannotCreateTournament);
  }
  // What belongs to the running command stays with it.
  fresh.PendingStatus = TheTourMaster.PendingStatus;
  fresh.SavedSortColumn = TheTourMaster.SavedSortColumn;
  fresh.SavedSortDirection = TheTourMaster.SavedSortDirection;
  TheTourMaster = std::move(fresh);
  GTour::SetSortTour(&TheTourMaster);
  RememberForNextStart();
  TheTourMaster.SetPendingStatus(TextId::MessageReadyEnterPlayer);
}

bool OpenTournamentFile(const std::string& fileName) {
  // Load takes the file over only when it is read whole.
  if (!TheTourMaster.Load(fileName)) return false;
  RememberForNextStart();
  TheTourMaster.PendingStatus =
      TheTourMaster.state == TourStates::PastRound ? TextId::MessageReadyPastRound : TextId::MessageReady;
  return true;
}

void CloseTournament() {
  DrawPanelMaster::ForgetManualRound();
  ThePrefs.ClearAutostart();
  TheTourMaster.New(TourStates::NoTournament);
  TheTourMaster.Recount();
  TheTourMaster.PendingStatus = TextId::MessageTournamentClosed;
}

std::string CloseWarning(TourState state) {
  int lost = 0;
  if (state == TourStates::EditingDraw) lost = TextId::MessageCloseLosesDrawEdits;
  if (state == TourStates::ManualDraw) lost = TextId::MessageCloseLosesManualPairings;
  if (lost == 0) return {};
  return Tools::LoadText(lost) + Tools::LoadText(TextId::MessageCloseChoose);
}

std::string ExitLosses(TourState state, bool playerEdited) {
  const std::string lead = Tools::LoadText(TextId::MessageExitLoses);
  std::string text;
  if (playerEdited) text += lead + Tools::LoadText(TextId::MessageExitLosesRegisterEdit);
  if (state == TourStates::EditingDraw) text += lead + Tools::LoadText(TextId::MessageExitLosesDrawEdit);
  if (state == TourStates::ManualDraw) text += lead + Tools::LoadText(TextId::MessageExitLosesManualPairings);
  if (text.empty()) return {};
  return text + Tools::LoadText(TextId::MessageExitChoose);
}

Refusals::Refusal BackupRefusal(TourState state, const std::filesystem::path& folder) {
  if (state == TourStates::NoTournament) return Refusals::Refusal(TextId::MessageNothingToBackup);
  std::error_code error;
  return Refusals::RefusedIf(folder.empty() || !std::filesystem::is_directory(folder, error),
                             TextId::MessageBackupPathMissing);
}

CopyOutcome BackupTo(const std::filesystem::path& folder) {
  try {
    if (TheTourMaster.state != TourStates::NoTournament) {
      const std::filesystem::path tourFile = TheTourMaster.fileName;
      const std::filesystem::path copy = folder / tourFile.filename();
      // A tournament opened from the backup folder has no copy to make
      // there; the director must be told so, not that a device failed.
      std::error_code error;
      if (std::filesystem::equivalent(tourFile, copy, error))
        return BackupRefused(TextId::MessageBackupTourInBackupFolder);
      // Without the tournament file the backup is worth nothing: stop here.
      const Tools::CopyResult copied = Tools::CopyWholeFile(tourFile, copy);
      if (copied == Tools::CopyResult::FolderReadOnly)
        return BackupRefused(TextId::MessageBackupFolderReadOnly);
      if (copied != Tools::CopyResult::Copied) return Aborted();
    }
    // The code and player files are optional: one that is not there has
    // nothing to back up and is no failure.
    bool allCopied = true;
    for (const char* name : BackedUpFiles) {
      const std::filesystem::path source = AppPath(name);
      std::error_code error;
      if (!std::filesystem::exists(source, error) && !error) continue;
      if (Tools::CopyFileByStreams(source, folder / name) == 0) allCopied = false;
    }
    return {{}, 0, allCopied ? TextId::MessageBackedUp : TextId::MessageBackupSomeFileFailed};
  } catch (...) {
    // Whatever stopped it, the director is told the same: the backup is
    // incomplete and nothing after the failure was copied.
    return Aborted();
  }
}

CopyOutcome SaveCopyTo(const std::filesystem::path& file) {
  switch (Tools::CopyWholeFile(TheTourMaster.fileName, file)) {
    case Tools::CopyResult::Copied:
      return {{}, 0, TextId::MessageFileSavedOk};
    case Tools::CopyResult::SameFile:
      return {Refusals::Refusal(TextId::MessageCopyIsTheOpenTourFile), 0, 0};
    case Tools::CopyResult::FolderReadOnly:
      return {Refusals::Refusal(TextId::MessageCopyFolderReadOnly), 0, 0};
    case Tools::CopyResult::Failed:
      break;
  }
  return {{}, TextId::MessageCannotCopyTourFile, 0};
}

std::filesystem::path ProposedCopyName(const CopyNames& names, const std::filesystem::path& tourFile) {
  std::error_code error;
  const bool sameTournament =
      !names.tourFile.empty() &&
      (names.tourFile == tourFile || std::filesystem::equivalent(names.tourFile, tourFile, error));
  return sameTournament ? names.chosen : tourFile;
}

}  // namespace FileMaster
