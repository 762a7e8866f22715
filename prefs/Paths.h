#pragma once
// The start folder and the files and folders found beside the program. Every
// file the program keeps for itself (preferences, known players, code lists,
// print files, error log) and the two folders "Tours" and "Help" are resolved
// against the one start folder, recorded when the program starts, so that a
// file chooser changing the current folder later moves none of them.

#include "tools/ErrorLog.h"

#include <filesystem>

// The names of the files and folders beside the program.
namespace FileNames {
// The folder of the tournament files, below the start folder.
inline constexpr const char* ToursFolder = "Tours";
// The default backup folder, below the start folder: a folder of its own,
// since a backup into the tournaments' folder would copy the tournament
// file onto itself.
inline constexpr const char* BackupFolder = "Backup";
// The folder of the help files, below the start folder.
inline constexpr const char* HelpFolder = "Help";
// The main window's caption while no tournament is open.
inline constexpr const char* ProgramCaption = "Tarnel";
// The start of the main window's caption; the tournament's title follows.
inline constexpr const char* CaptionPrefix = "Tarnel - ";
// The main help file, in the help folder.
inline constexpr const char* MainHelpFile = "Tarnel.hlp";
// The preferences file.
inline constexpr const char* PrefsFile = "TarnelINI.kpi";
// The list of tournament names the New Tournament dialog offers.
inline constexpr const char* TourNamesFile = "Mirvals.kpi";
// The country code file.
inline constexpr const char* LandCodeFile = "GoLandCode.kpi";
// The club code file.
inline constexpr const char* ClubCodeFile = "GoClubCode.kpi";
// The club codes of the rating file.
inline constexpr const char* RatingClubCodeFile = "GoClubCodeR.kpi";
// The known-players file.
inline constexpr const char* KnownPlayersFile = "GoPlayers.kpi";
// The error log and the version text of its header line (and the About box).
inline constexpr const char* ErrorLogFile = ToolsGUI::ErrorLogFileName;
inline constexpr const char* VersionText = ToolsGUI::ErrorLogHeader;
// The extensions of the rank list, web results and rating file exports.
inline constexpr const char* RankExtension = ".rnk";
inline constexpr const char* WebExtension = ".web";
inline constexpr const char* RatingExtension = ".h9";
// The print files of the register, draw, results, rank list, prize list and
// player cards.
inline constexpr const char* RegisterPrintFile = "RegPRI.txt";
inline constexpr const char* DrawPrintFile = "DrawPRI.txt";
inline constexpr const char* ResultsPrintFile = "ResPRI.txt";
inline constexpr const char* RankPrintFile = "RankPRI.txt";
inline constexpr const char* PrizePrintFile = "PrizePRI.txt";
inline constexpr const char* CardsPrintFile = "CardsPRI.txt";
// Appended to the tournament file's full name for the copy made before a
// draw, a draw edit and an import ("x.kpf" gives "x.kpf.bak").
inline constexpr const char* BackupExtension = ".bak";
}  // namespace FileNames

// The folder that was current when the program started (Platform::StartFolder,
// which tests point at their temporary folder); never empty once recorded.
const std::filesystem::path& TheStartFolder();

// The start folder joined with name, which may hold a sub-folder. A name that
// begins with "/" stays below the start folder instead of replacing it. No
// check that the file exists.
std::filesystem::path AppPath(const std::filesystem::path& name);

// name in the "Tours" folder below the start folder.
std::filesystem::path ToursPath(const std::filesystem::path& name);

// name in the "Help" folder below the start folder.
std::filesystem::path HelpPath(const std::filesystem::path& name);

// The "Tours" folder below the start folder, created (one level) when
// missing. A folder that cannot be created is reported in an operator error
// box (module "TarnelGUI", "StartToursDirectory"); the start-up goes on and
// the path is returned all the same, for the file choosers to start in.
std::filesystem::path StartToursDirectory();

// The backup folder to keep: chosen when it names an existing folder, else
// the "Backup" folder below the start folder, created (one level) when
// missing. A folder that cannot be created is returned all the same; Backup
// then reports that the path does not exist.
std::filesystem::path SettledBackupFolder(const std::filesystem::path& chosen);
