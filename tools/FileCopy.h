#pragma once
// The whole-file copy behind Backup, Save Copy As and the ".bak" copy of the
// tournament file.

#include <filesystem>

namespace Tools {

// How a whole-file copy ended, for a caller that tells the director why.
enum class CopyResult {
  Copied,
  SameFile,        // the destination is the source itself: nothing written
  FolderReadOnly,  // the destination's folder may not be written
  Failed,          // anything else: no source, a source in use, a failed write
};

// Copies the whole source file to destination. Never throws. A missing
// source, a source that another opener holds, and a destination that is the
// source itself (the same file by identity, whatever its name) fail before
// anything is written. The copy goes to a temporary file beside destination
// and is renamed into place, so a failed copy leaves an old destination as
// it was.
CopyResult CopyWholeFile(const std::filesystem::path& source,
                         const std::filesystem::path& destination) noexcept;

// The same copy: 1 when done, 0 otherwise (the caller reports a 0).
int CopyFileByStreams(const std::filesystem::path& source, const std::filesystem::path& destination) noexcept;

}  // namespace Tools
