#pragma once
// The error log "TarnelLOG.txt" beside the program: started afresh at every
// start, it keeps the errors of one run, each under its date and time. The
// file is open only while one entry is written.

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
  // Creates or empties fileName in the start folder and writes the header
  // line (date and time, a blank, header); the entry count starts at 0.
  // Throws std::runtime_error with string 122 when the file cannot be
  // written or another process holds it locked.
  void Start(const std::string& header, const std::string& fileName);

  // Appends the date-and-time line and text (1252) while fewer than 32
  // entries stand in the file. A failed write (log not started, file gone
  // or locked, disk full) is dropped silently and not counted.
  void Log(const std::string& text);

  // Forgets the file and the count, as before Start (tests).
  void Reset();

  // Entries written since Start, 0 to MaxErrorLogEntries.
  int count() const { return count_; }
  // The log file; empty until Start.
  const std::filesystem::path& path() const { return path_; }

 private:
  int count_ = 0;
  std::filesystem::path path_;
};

// The one error log of the program.
ErrorLog& GlobalErrorLog();

// The date-and-time text of the log: dd/mm/yyyy hh:mm:ss.
std::string LogDateTime();

}  // namespace ToolsGUI
