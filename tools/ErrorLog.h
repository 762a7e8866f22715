#pragma once
// The error log "TarnelLOG.txt" beside the program: it keeps the errors of
// one run, each under its date and time, and the log of the run before it is
// kept beside it ("TarnelLOG.old.txt"), so that the errors of a run that
// crashed are still there once the program has been started again. The file
// is open only while one entry is written.

#include "tools/BinaryFile.h"

#include <filesystem>
#include <string>

namespace ToolsGUI {

// The log file's name in the start folder.
inline constexpr const char* ErrorLogFileName = "TarnelLOG.txt";
// The header text the main window starts the log with.
inline constexpr const char* ErrorLogHeader = "Version 6.5.1";
// The most entries written in one run; later entries are dropped.
inline constexpr int MaxErrorLogEntries = 32;

// Writes the error log; the one instance is GlobalErrorLog().
class ErrorLog {
 public:
  // Starts the log fileName in the start folder with the header line (date
  // and time, a blank, header); the entry count starts at 0. The log is this
  // run's for as long as the run lasts (a lock file beside it, as a
  // tournament has). A log left by an earlier run is first renamed to its
  // previous name (PreviousLogPath), replacing the one there; one that
  // cannot be renamed is written on at its end. A log that another running
  // copy of the program holds is left as it stands: this run then keeps no
  // log (path empty, every entry dropped). Throws std::runtime_error with
  // string 122 when the file cannot be written or another process holds the
  // file itself locked (writing an entry); the log is then left as it is.
  void Start(const std::string& header, const std::string& fileName);

  // Appends the date-and-time line and text (1252) while fewer than 32
  // entries stand in the file. A failed write (log not started, file gone
  // or locked, disk full) is dropped silently and not counted.
  void Log(const std::string& text);

  // Forgets the file and the count and lets go of the log, as before Start
  // (tests).
  void Reset();

  // Entries written since Start, 0 to MaxErrorLogEntries.
  int count() const { return count_; }
  // The log file; empty until Start, and when another running copy holds it.
  const std::filesystem::path& path() const { return path_; }

 private:
  int count_ = 0;
  std::filesystem::path path_;
  Tools::FileLock runLock_;  // held while this run owns the log
};

// The name the log of the run before is kept under: log's name with ".old"
// before its extension ("TarnelLOG.old.txt").
std::filesystem::path PreviousLogPath(const std::filesystem::path& log);

// The one error log of the program.
ErrorLog& GlobalErrorLog();

// The date-and-time text of the log: dd/mm/yyyy hh:mm:ss.
std::string LogDateTime();

}  // namespace ToolsGUI
