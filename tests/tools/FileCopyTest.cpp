/*
 * Tests copying a file whole. CopyFileByStreams answers 1 on success and 0 otherwise, and
 * CopyWholeFile answers a CopyResult that also says why a copy failed. The tests check three
 * things: the destination gets exactly the source's bytes; a refused or failed copy leaves an old
 * destination as it was, with no file left at SafeSaveTempPath of the destination; and a copy onto
 * the same file under any spelling of its path is refused. Failures are forced with a missing file
 * or folder, a file held open, read-only rights and a file size limit, all inside TestFolder.
 */
#include "tools/FileCopy.h"

#include "common/FileSizeLimit.h"
#include "common/ReadOnlyFolder.h"
#include "common/TestFolder.h"
#include "tools/BinaryFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestSupport::FileSizeLimit;
using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;
using Tools::BinaryFile;
using Tools::CopyFileByStreams;
using Tools::CopyResult;

// Larger than one copy block, so the copy takes several reads and writes.
std::string LargeContent() {
  std::string bytes;
  // Since 7 is odd, i * 7 % 256 runs through all 256 byte values every 256 bytes (i = 37 gives 259
  // % 256 = 3), so NUL and bytes above 127 are copied too.
  for (int i = 0; i < 100000; ++i) bytes += static_cast<char>(i * 7 % 256);
  return bytes;
}

TEST(FileCopyTest, ReplacesTheWholeDestination) {
  const std::string content = LargeContent();
  const fs::path source = TestFolder() / "tour.kpf";
  const fs::path destination = TestFolder() / "tour.kpf.bak";
  WriteFileBytes(source, content);
  // The old destination is twice as long as the source, so a copy that wrote over it without
  // cutting it short would leave a tail of 'x'.
  WriteFileBytes(destination, std::string(200000, 'x'));
  EXPECT_EQ(CopyFileByStreams(source, destination), 1);
  EXPECT_EQ(ReadFileBytes(destination), content) << "whole content, nothing of the longer old file";
  EXPECT_EQ(ReadFileBytes(source), content);
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(destination)));

  const fs::path empty = TestFolder() / "empty.kpf";
  // An empty source is still a success and cuts the destination down to 0 bytes.
  WriteFileBytes(empty, "");
  EXPECT_EQ(CopyFileByStreams(empty, destination), 1);
  EXPECT_EQ(fs::file_size(destination), 0u);
}

TEST(FileCopyTest, MissingSourceGivesZeroAndNoDestination) {
  const fs::path destination = TestFolder() / "never.bak";
  EXPECT_EQ(CopyFileByStreams(TestFolder() / "missing.kpf", destination), 0);
  // No destination appears, so nothing is created when the source is missing or is a folder.
  EXPECT_FALSE(fs::exists(destination));
  EXPECT_EQ(CopyFileByStreams(TestFolder(), destination), 0) << "a folder is no file";
  EXPECT_FALSE(fs::exists(destination));
}

TEST(FileCopyTest, CopyOntoItselfIsRefusedAndTheSourceKept) {
  const fs::path source = TestFolder() / "self.kpf";
  WriteFileBytes(source, "precious");
  const fs::path hardLink = TestFolder() / "self-link.kpf";
  fs::create_hard_link(source, hardLink);
  // Four spellings of one file: the same path, a path through ".", a hard link that names the same
  // file, and a path relative to the working folder. Each must be refused, and the source must
  // keep its content.
  for (const fs::path& destination :
       {source, TestFolder() / "." / "self.kpf", hardLink, fs::relative(source, fs::current_path())}) {
    EXPECT_EQ(CopyFileByStreams(source, destination), 0) << destination;
    EXPECT_EQ(ReadFileBytes(source), "precious") << destination;
  }
}

TEST(FileCopyTest, SourceHeldByAnotherOpenerGivesZero) {
  const fs::path source = TestFolder() / "held.kpf";
  const fs::path destination = TestFolder() / "held.bak";
  WriteFileBytes(source, "in use");
  WriteFileBytes(destination, "old backup");
  BinaryFile holder;
  // ASSERT stops the test if the holder could not open the source, since the refusal below would
  // then prove nothing.
  ASSERT_EQ(holder.Open(source, BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
  EXPECT_EQ(CopyFileByStreams(source, destination), 0);
  EXPECT_EQ(ReadFileBytes(destination), "old backup");
}

TEST(FileCopyTest, DestinationInAMissingFolderGivesZero) {
  const fs::path source = TestFolder() / "any.kpf";
  WriteFileBytes(source, "content");
  EXPECT_EQ(CopyFileByStreams(source, TestFolder() / "no-such-folder" / "any.bak"), 0);
}

// The reason a copy failed, for the callers that tell the director what to
// do: only a folder that may not be written is the folder's fault.
TEST(FileCopyTest, AFailedCopySaysWhetherTheFolderCannotBeWritten) {
  const fs::path source = TestFolder() / "reason.kpf";
  WriteFileBytes(source, "content");
  const TestSupport::ReadOnlyFolder locked(TestFolder() / "read-only");
  const fs::path readOnlyCopy = TestFolder() / "read-only-copy.kpf";
  WriteFileBytes(readOnlyCopy, "old copy");
  // Only the file loses its write right, so a copy over it fails while its folder may still be
  // written, and the expected reason is Failed rather than FolderReadOnly.
  fs::permissions(readOnlyCopy, fs::perms::owner_read);
  const struct {
    const char* name;
    fs::path source, destination;
    CopyResult expected;
  } cases[] = {
      {"a fresh copy", source, TestFolder() / "reason-copy.kpf", CopyResult::Copied},
      {"onto itself", source, source, CopyResult::SameFile},
      {"into a read-only folder", source, locked.Path() / "reason.kpf", CopyResult::FolderReadOnly},
      {"over a read-only copy in a folder that may be written", source, readOnlyCopy, CopyResult::Failed},
      {"into a missing folder", source, TestFolder() / "no-such-folder" / "reason.kpf", CopyResult::Failed},
      {"from a missing file", TestFolder() / "missing.kpf", TestFolder() / "reason-copy.kpf",
       CopyResult::Failed},
  };
  for (const auto& c : cases) {
    // Both functions run on every row, and CopyFileByStreams must give 1 exactly where
    // CopyWholeFile gives Copied.
    EXPECT_EQ(Tools::CopyWholeFile(c.source, c.destination), c.expected) << c.name;
    EXPECT_EQ(CopyFileByStreams(c.source, c.destination), c.expected == CopyResult::Copied ? 1 : 0) << c.name;
  }
  // After all the attempts, nothing has appeared in the read-only folder and the read-only copy
  // still has its content.
  EXPECT_FALSE(fs::exists(locked.Path() / "reason.kpf"));
  EXPECT_EQ(ReadFileBytes(readOnlyCopy), "old copy");
  // Gives the owner back the rights that were taken from this file above.
  fs::permissions(readOnlyCopy, fs::perms::owner_all);
}

TEST(FileCopyTest, FailureHalfWayLeavesTheOldDestination) {
  const fs::path source = TestFolder() / "big.kpf";
  const fs::path destination = TestFolder() / "big.bak";
  WriteFileBytes(source, LargeContent());
  WriteFileBytes(destination, "old backup");
  {
    // The limit lives in its own block, so it ends before the checks below. At 4096 bytes it is
    // far below the 100000 of the source, so the copy fails after it has begun writing.
    const FileSizeLimit limit(4096);
    EXPECT_EQ(CopyFileByStreams(source, destination), 0);
  }
  EXPECT_EQ(ReadFileBytes(destination), "old backup");
  // A copy that fails halfway must also leave no temporary file behind.
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(destination)));
}

}  // namespace
