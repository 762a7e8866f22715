#include "tools/FileCopy.h"

#include "tools/BinaryFile.h"

#include <vector>

namespace Tools {
namespace {

namespace fs = std::filesystem;

// Big enough that a tournament file goes in a few reads.
constexpr std::size_t CopyBlock = 64 * 1024;

// Copies from the current position of in to the end into out.
bool CopyRest(BinaryFile& in, BinaryFile& out) {
  std::vector<char> block(CopyBlock);
  for (;;) {
    const std::size_t got = in.Read(block.data(), block.size());
    if (in.LastError() != 0) return false;
    if (got == 0) return true;
    if (out.Write(block.data(), got) != got) return false;
  }
}

}  // namespace

CopyResult CopyWholeFile(const fs::path& source, const fs::path& destination) noexcept {
  try {
    std::error_code error;
    if (!fs::is_regular_file(source, error)) return CopyResult::Failed;
    // Creating the destination would empty the source: refuse before any
    // open. A missing destination is simply not the same file.
    if (fs::equivalent(source, destination, error)) return CopyResult::SameFile;
    BinaryFile in;
    if (in.Open(source, BinaryFile::Mode::ReadOnly) != FileResult::Ok) return CopyResult::Failed;
    const FileResult copied =
        SaveFileSafely(destination, [&in](BinaryFile& out) { return CopyRest(in, out); });
    if (copied == FileResult::Ok) return CopyResult::Copied;
    // A read-only old copy in a folder that may be written is no fault of
    // the folder's.
    if (copied == FileResult::ReadOnly && !IsWritableFolderOf(destination)) return CopyResult::FolderReadOnly;
    return CopyResult::Failed;
  } catch (...) {
    // Only an allocation can throw here; the copy has then simply failed.
    return CopyResult::Failed;
  }
}

int CopyFileByStreams(const fs::path& source, const fs::path& destination) noexcept {
  return CopyWholeFile(source, destination) == CopyResult::Copied ? 1 : 0;
}

}  // namespace Tools
