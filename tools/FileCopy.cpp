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

int CopyFileByStreams(const fs::path& source, const fs::path& destination) noexcept {
  try {
    std::error_code error;
    if (!fs::is_regular_file(source, error)) return 0;
    // Creating the destination would empty the source: refuse before any
    // open. A missing destination is simply not the same file.
    if (fs::equivalent(source, destination, error)) return 0;
    BinaryFile in;
    if (in.Open(source, BinaryFile::Mode::ReadOnly) != FileResult::Ok) return 0;
    const FileResult copied =
        SaveFileSafely(destination, [&in](BinaryFile& out) { return CopyRest(in, out); });
    return copied == FileResult::Ok ? 1 : 0;
  } catch (...) {
    // Only an allocation can throw here; the copy has then simply failed.
    return 0;
  }
}

}  // namespace Tools
