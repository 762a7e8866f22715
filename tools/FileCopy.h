#pragma once
// The whole-file copy behind Backup, Save Copy As and the ".bak" copy of the
// tournament file.

#include <filesystem>

namespace Tools {

// Copies the whole source file to destination: 1 when done, 0 otherwise
// (the caller reports a 0). Never throws. A missing source, a source that
// another opener holds, and a destination that is the source itself (the
// same file by identity, whatever its name) give 0 before anything is
// written. The copy goes to a temporary file beside destination and is
// renamed into place, so a failed copy leaves an old destination as it was.
int CopyFileByStreams(const std::filesystem::path& source, const std::filesystem::path& destination) noexcept;

}  // namespace Tools
