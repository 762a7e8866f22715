#include "tools/BinaryFile.h"

#include "common/PlantedLeftovers.h"
#include "common/TestFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;
using Tools::BinaryFile;
using Tools::FileResult;

fs::path FreshFile(const std::string& name, const std::string& bytes) {
  const fs::path file = TestFolder() / name;
  WriteFileBytes(file, bytes);
  return file;
}

TEST(BinaryFileTest, AHeldLockIsReportedAsInUse) {
  const fs::path file = FreshFile("held.kpf", "old content");
  BinaryFile holder;
  ASSERT_EQ(holder.Open(file, BinaryFile::Mode::ReadWrite), FileResult::Ok);
  for (auto mode : {BinaryFile::Mode::ReadOnly, BinaryFile::Mode::ReadWrite, BinaryFile::Mode::Create}) {
    BinaryFile second;
    EXPECT_EQ(second.Open(file, mode), FileResult::InUse);
    EXPECT_FALSE(second.IsOpen());
  }
  // Create must not have emptied the file it could not lock.
  EXPECT_EQ(ReadFileBytes(file), "old content");
  ASSERT_TRUE(holder.Close());
  {
    BinaryFile after;
    EXPECT_EQ(after.Open(file, BinaryFile::Mode::ReadOnly), FileResult::Ok) << "closing releases the lock";
  }

  // A lock the fault hook refuses is a held file to every opener and every
  // save alike, and cuts nothing either.
  Tools::SetFileFaultHook(
      [](Tools::FileStep step) { return step == Tools::FileStep::Hold ? EWOULDBLOCK : 0; });
  BinaryFile refused;
  EXPECT_EQ(refused.Open(file, BinaryFile::Mode::Create), FileResult::InUse);
  EXPECT_EQ(Tools::SaveFileSafely(file, "new"), FileResult::InUse);
  Tools::SetFileFaultHook({});
  EXPECT_EQ(ReadFileBytes(file), "old content");
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(file)));
}

TEST(BinaryFileTest, OtherOpenFailuresAreNotInUse) {
  BinaryFile file;
  EXPECT_EQ(file.Open(TestFolder() / "missing.kpf", BinaryFile::Mode::ReadOnly), FileResult::NotFound);
  EXPECT_EQ(file.Open(TestFolder() / "no-folder" / "x.kpf", BinaryFile::Mode::Create), FileResult::Failed);
  EXPECT_EQ(file.Open(TestFolder(), BinaryFile::Mode::ReadOnly), FileResult::Failed) << "a folder";
  EXPECT_NE(file.LastError(), 0);
}

TEST(BinaryFileTest, LittleEndianFieldsRoundTripWithExactBytes) {
  std::string buffer;
  Tools::LittleEndian::Put8(buffer, 0xAB);
  Tools::LittleEndian::Put16(buffer, 0x1234);
  Tools::LittleEndian::Put32(buffer, 0x89ABCDEF);
  Tools::LittleEndian::Put16(buffer, static_cast<std::uint16_t>(-2));
  Tools::LittleEndian::Put32(buffer, static_cast<std::uint32_t>(-3));
  Tools::LittleEndian::PutDouble(buffer, 1.5);
  Tools::LittleEndian::PutBytes(buffer, "Tour", 4);
  const std::string expected(
      "\xAB"
      "\x34\x12"
      "\xEF\xCD\xAB\x89"
      "\xFE\xFF"
      "\xFD\xFF\xFF\xFF"
      "\x00\x00\x00\x00\x00\x00\xF8\x3F"
      "Tour",
      25);
  EXPECT_EQ(buffer, expected);

  std::vector<unsigned char> vector;
  Tools::LittleEndian::Put32(vector, 0x89ABCDEF);
  EXPECT_EQ(vector, (std::vector<unsigned char>{0xEF, 0xCD, 0xAB, 0x89}));

  const fs::path path = TestFolder() / "fields.bin";
  {
    BinaryFile out;
    ASSERT_EQ(out.Open(path, BinaryFile::Mode::Create), FileResult::Ok);
    ASSERT_EQ(out.Write(buffer), buffer.size());
    ASSERT_TRUE(out.Close());
  }
  EXPECT_EQ(ReadFileBytes(path), expected);

  BinaryFile in;
  ASSERT_EQ(in.Open(path, BinaryFile::Mode::ReadOnly), FileResult::Ok);
  std::string read(buffer.size(), '\0');
  ASSERT_EQ(in.Read(read.data(), read.size()), read.size());
  Tools::ByteReader reader(read);
  std::uint8_t u8 = 0;
  std::uint16_t u16 = 0;
  std::uint32_t u32 = 0;
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  double real = 0;
  char stamp[4] = {};
  ASSERT_TRUE(reader.Get8(u8) && reader.Get16(u16) && reader.Get32(u32) && reader.Get16(i16) &&
              reader.Get32(i32) && reader.GetDouble(real) && reader.GetBytes(stamp, 4));
  EXPECT_EQ(u8, 0xAB);
  EXPECT_EQ(u16, 0x1234);
  EXPECT_EQ(u32, 0x89ABCDEFu);
  EXPECT_EQ(i16, -2);
  EXPECT_EQ(i32, -3);
  EXPECT_EQ(real, 1.5);
  EXPECT_EQ(std::string(stamp, 4), "Tour");
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(BinaryFileTest, ReadingPastTheBlockFailsAndMovesNothing) {
  const std::string block("\x01\x02\x03", 3);
  Tools::ByteReader reader(block);
  std::uint32_t value = 7;
  EXPECT_FALSE(reader.Get32(value));
  EXPECT_EQ(value, 7u);
  EXPECT_EQ(reader.Position(), 0u);
  std::uint16_t half = 0;
  EXPECT_TRUE(reader.Get16(half));
  EXPECT_EQ(half, 0x0201);
  char bytes[2];
  EXPECT_FALSE(reader.GetBytes(bytes, 2));
  EXPECT_EQ(reader.Remaining(), 1u);
}

TEST(BinaryFileTest, SeekSizeAndSetSize) {
  BinaryFile file;
  ASSERT_EQ(file.Open(TestFolder() / "sized.bin", BinaryFile::Mode::Create), FileResult::Ok);
  ASSERT_EQ(file.Write(std::string("0123456789")), 10u);
  EXPECT_EQ(file.Size(), 10);
  EXPECT_EQ(file.Position(), 10);
  EXPECT_EQ(file.Seek(-3, Tools::SeekFrom::End), 7);
  EXPECT_EQ(file.Seek(-1), -1) << "before the start";
  EXPECT_NE(file.LastError(), 0);
  ASSERT_TRUE(file.SetSize(4));
  EXPECT_EQ(file.Size(), 4);
  EXPECT_EQ(file.Seek(0), 0);
  std::string rest(10, '\0');
  EXPECT_EQ(file.Read(rest.data(), rest.size()), 4u) << "a short read at the end";
  EXPECT_EQ(file.LastError(), 0);
  EXPECT_EQ(rest.substr(0, 4), "0123");
}

TEST(BinaryFileTest, CreateEmptiesAnExistingFile) {
  const fs::path path = FreshFile("longer.bin", "a much longer old content");
  {
    BinaryFile file;
    ASSERT_EQ(file.Open(path, BinaryFile::Mode::Create), FileResult::Ok);
    ASSERT_EQ(file.Write(std::string("new")), 3u);
  }
  EXPECT_EQ(ReadFileBytes(path), "new");
}

// The files in the test folder, by name.
std::vector<std::string> FolderFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(TestFolder()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BinaryFileTest, SafeSaveReplacesTheWholeFile) {
  const fs::path path = FreshFile("whole.kpf", "old and longer content");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  // A torn temporary file left by a crash must not leak into the new file.
  WriteFileBytes(Tools::SafeSaveTempPath(path), "torn remains of an earlier save");
  const std::vector<std::string> before = FolderFiles();
  EXPECT_EQ(Tools::SaveFileSafely(path, "new"), FileResult::Ok);
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(FolderFiles(), before);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_EQ(Tools::SaveFileSafely(TestFolder() / "fresh.kpf", "first"), FileResult::Ok);
  EXPECT_EQ(ReadFileBytes(TestFolder() / "fresh.kpf"), "first");
}

TEST(BinaryFileTest, FailedSafeSaveLeavesTheOldFile) {
  const fs::path path = FreshFile("kept.kpf", "old content");
  const auto halfThenFail = [](BinaryFile& out) {
    out.Write(std::string("half of the new"));
    return false;
  };
  EXPECT_EQ(Tools::SaveFileSafely(path, halfThenFail), FileResult::Failed);
  EXPECT_EQ(ReadFileBytes(path), "old content");
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(path)));

  BinaryFile holder;
  ASSERT_EQ(holder.Open(path, BinaryFile::Mode::ReadWrite), FileResult::Ok);
  EXPECT_EQ(Tools::SaveFileSafely(path, "new"), FileResult::InUse);
  EXPECT_EQ(ReadFileBytes(path), "old content");
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(path)));
}

TEST(BinaryFileTest, SafeSaveThroughALinkKeepsTheLink) {
  const fs::path real = FreshFile("real.kpf", "old");
  const fs::path link = TestFolder() / "link.kpf";
  fs::create_symlink(real, link);
  EXPECT_EQ(Tools::SaveFileSafely(link, "new"), FileResult::Ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(real), "new");
}

// A link under a temporary file's name (planted, or left by anything) is
// never followed: the file it points at is never written or cut.
TEST(BinaryFileTest, ALinkUnderTheTemporaryNameIsNotFollowed) {
  const fs::path path = FreshFile("linked.kpf", "old");
  const fs::path victim = FreshFile("victim.txt", "must stay");
  fs::create_symlink(victim, Tools::SafeSaveTempPath(path));
  EXPECT_EQ(Tools::SaveFileSafely(path, "new"), FileResult::Ok);
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(ReadFileBytes(victim), "must stay");
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(path)));
}

// Files under the names a save tries or once tried for its temporary file
// ("keep.pdf.tmp", "keep.pdf.1.tmp" ... "keep.pdf.100.tmp"), the director's
// own or left by saves a crash cut short, are never touched and never stop
// a save: a probe, a save and a save that fails each leave them as they
// are, and leave nothing of their own.
TEST(BinaryFileTest, FilesUnderTheTemporaryNamesAreNeverTouched) {
  const fs::path kept = FreshFile("keep.pdf", "old");
  const TestSupport::PlantedLeftovers planted(kept);
  const std::vector<std::string> before = FolderFiles();
  const auto expectNotesKept = [&] {
    EXPECT_EQ(planted.Changed(), std::vector<std::string>{});
    EXPECT_EQ(FolderFiles(), before);
  };

  EXPECT_EQ(Tools::ProbeSaveFileSafely(kept), FileResult::Ok);
  expectNotesKept();
  const auto failing = [](BinaryFile& out) {
    out.Write(std::string("half"));
    return false;
  };
  EXPECT_EQ(Tools::SaveFileSafely(kept, failing), FileResult::Failed);
  Tools::SetFileFaultHook([](Tools::FileStep at) { return at == Tools::FileStep::Rename ? EIO : 0; });
  EXPECT_EQ(Tools::SaveFileSafely(kept, "new"), FileResult::Failed);
  Tools::SetFileFaultHook({});
  EXPECT_EQ(ReadFileBytes(kept), "old");
  expectNotesKept();
  for (const char* content : {"new", "newer", "newest"}) {
    EXPECT_EQ(Tools::SaveFileSafely(kept, content), FileResult::Ok);
    EXPECT_EQ(ReadFileBytes(kept), content);
    expectNotesKept();
  }
}

// A name that leaves no room for a temporary name's ending once a leftover
// has "<name>.tmp" is saved through a short temporary name in its folder.
TEST(BinaryFileTest, ALongNameWithALeftoverBesideItIsSaved) {
  const fs::path kept = FreshFile(std::string(246, 'n') + ".pdf", "old");
  WriteFileBytes(Tools::SafeSaveTempPath(kept), "left by a save");
  const std::vector<std::string> before = FolderFiles();
  EXPECT_EQ(Tools::ProbeSaveFileSafely(kept), FileResult::Ok);
  EXPECT_EQ(Tools::SaveFileSafely(kept, "new"), FileResult::Ok);
  EXPECT_EQ(ReadFileBytes(kept), "new");
  EXPECT_EQ(ReadFileBytes(Tools::SafeSaveTempPath(kept)), "left by a save");
  EXPECT_EQ(FolderFiles(), before);
}

// A file-size limit on the program fails the write that passes it (EFBIG),
// to be told like any failed save, once the program has set itself up as
// it does at its start; without that the signal would end it. Run in a
// child with the signal's own action, as a program starts.
TEST(BinaryFileTest, AFileSizeLimitFailsTheSaveAndDoesNotEndTheProgram) {
  const fs::path kept = FreshFile("limited.pdf", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    Tools::LetOversizedWritesFail();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    int failure = 0;
    const FileResult result = Tools::SaveFileSafely(kept, std::string(10000, 'x'), &failure);
    std::_Exit(result == FileResult::Failed && failure == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with EFBIG";
  EXPECT_EQ(ReadFileBytes(kept), "old");
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(kept)));
}

TEST(BinaryFileTest, AReadOnlyFileIsNeverReplaced) {
  const fs::path path = FreshFile("readonly.kpf", "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(Tools::IsWritableFile(path));
  EXPECT_EQ(Tools::SaveFileSafely(path, "new"), FileResult::ReadOnly);
  EXPECT_EQ(ReadFileBytes(path), "old");
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(Tools::IsWritableFile(path));
  EXPECT_FALSE(Tools::IsWritableFile(TestFolder() / "missing.kpf"));
}

// A folder whose bits all say read-only keeps its files, also for a user
// (root) whom the system would let write there.
TEST(BinaryFileTest, AReadOnlyFolderIsRespected) {
  const fs::path folder = TestFolder() / "sealed";
  fs::create_directory(folder);
  const fs::path path = folder / "kept.kpf";
  WriteFileBytes(path, "old");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Tools::IsWritableFile(path));
  EXPECT_EQ(Tools::SaveFileSafely(path, "new"), FileResult::ReadOnly);
  EXPECT_EQ(Tools::SaveFileSafely(folder / "new.kpf", "new"), FileResult::ReadOnly);
  Tools::FileLock lock;
  EXPECT_EQ(lock.Acquire(path), FileResult::ReadOnly);
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_FALSE(fs::exists(folder / "new.kpf"));
  EXPECT_FALSE(fs::exists(Tools::LockFilePath(path)));
  EXPECT_TRUE(Tools::IsWritableFile(path));
}

// A probe makes a save up to where the content would be written and drops
// it: what the save would meet is found, the file is never touched, and no
// temporary file is left. A save that fails says which errno stopped it.
TEST(BinaryFileTest, AProbeFindsWhatASaveWouldMeetAndTouchesNothing) {
  const fs::path kept = FreshFile("kept.pdf", "old");
  const auto written = fs::last_write_time(kept);
  WriteFileBytes(TestFolder() / "plain.txt", "a file, not a folder");
  fs::create_directory(TestFolder() / "folder.pdf");
  const struct {
    const char* name;
    fs::path file;
    FileResult result;
    int failure;
  } cases[] = {
      {"an existing file", kept, FileResult::Ok, 0},
      {"a new file", TestFolder() / "new.pdf", FileResult::Ok, 0},
      {"a folder part that is a file", TestFolder() / "plain.txt" / "x.pdf", FileResult::Failed, ENOTDIR},
      {"a missing folder", TestFolder() / "missing" / "x.pdf", FileResult::Failed, ENOENT},
      {"a folder under the name", TestFolder() / "folder.pdf", FileResult::Failed, EISDIR},
      {"a name too long", TestFolder() / (std::string(300, 'n') + ".pdf"), FileResult::Failed, ENAMETOOLONG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int failure = -1;
    EXPECT_EQ(Tools::ProbeSaveFileSafely(c.file, &failure), c.result);
    EXPECT_EQ(failure, c.failure);
    std::error_code unnamable;  // the name too long is no file's
    EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(c.file), unnamable));
  }
  EXPECT_EQ(ReadFileBytes(kept), "old");
  EXPECT_EQ(fs::last_write_time(kept), written);
  EXPECT_FALSE(fs::exists(TestFolder() / "new.pdf"));

  fs::permissions(kept, fs::perms::owner_read);
  int failure = 0;
  EXPECT_EQ(Tools::ProbeSaveFileSafely(kept, &failure), FileResult::ReadOnly);
  EXPECT_EQ(failure, EACCES);
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);

  // A full disk as the content is written, and a folder that refuses the
  // rename: the save fails with that errno, the old file kept.
  for (const auto& [step, error] :
       {std::pair{Tools::FileStep::Write, ENOSPC}, std::pair{Tools::FileStep::Rename, EIO}}) {
    Tools::SetFileFaultHook(
        [step = step, error = error](Tools::FileStep at) { return at == step ? error : 0; });
    failure = 0;
    EXPECT_EQ(Tools::SaveFileSafely(kept, "new"), FileResult::Failed);
    EXPECT_EQ(Tools::SaveFileSafely(kept, "new", &failure), FileResult::Failed);
    EXPECT_EQ(failure, error);
    Tools::SetFileFaultHook({});
    EXPECT_EQ(ReadFileBytes(kept), "old");
    EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(kept)));
  }
}

// Only a file that was written to is synced at close: reading never waits
// for (or fails on) the disk.
TEST(BinaryFileTest, OnlyAWrittenFileIsSyncedAtClose) {
  const fs::path path = FreshFile("synced.kpf", "content");
  int syncs = 0;
  Tools::SetFileFaultHook([&](Tools::FileStep step) {
    if (step == Tools::FileStep::Sync) ++syncs;
    return step == Tools::FileStep::Sync ? EIO : 0;
  });
  for (auto mode : {BinaryFile::Mode::ReadOnly, BinaryFile::Mode::ReadWrite}) {
    BinaryFile file;
    ASSERT_EQ(file.Open(path, mode), FileResult::Ok);
    char bytes[4];
    EXPECT_EQ(file.Read(bytes, sizeof bytes), sizeof bytes);
    EXPECT_TRUE(file.Close());
  }
  EXPECT_EQ(syncs, 0);
  BinaryFile written;
  ASSERT_EQ(written.Open(path, BinaryFile::Mode::ReadWrite), FileResult::Ok);
  ASSERT_EQ(written.Write(std::string("x")), 1u);
  EXPECT_FALSE(written.Close()) << "a sync that fails is reported";
  EXPECT_EQ(written.LastError(), EIO);
  EXPECT_EQ(syncs, 1);
  Tools::SetFileFaultHook({});
}

TEST(BinaryFileTest, FileLockIsHeldUntilReleasedAndTakesOverAStaleLockFile) {
  const fs::path path = FreshFile("locked.kpf", "content");
  // A lock file left by a program that died holds no lock.
  WriteFileBytes(Tools::LockFilePath(path), "");
  Tools::FileLock first;
  ASSERT_EQ(first.Acquire(path), FileResult::Ok);
  EXPECT_TRUE(first.Held());
  Tools::FileLock second;
  EXPECT_EQ(second.Acquire(path), FileResult::InUse);
  EXPECT_FALSE(second.Held());
  // The file itself stays free for the short opens of loading and saving.
  EXPECT_EQ(Tools::SaveFileSafely(path, "saved while locked"), FileResult::Ok);
  first.Release();
  EXPECT_FALSE(fs::exists(Tools::LockFilePath(path)));
  EXPECT_EQ(second.Acquire(path), FileResult::Ok);

  // A folder that may not be written gives no lock file: read-only.
  const fs::path folder = TestFolder() / "sealed";
  fs::create_directory(folder);
  WriteFileBytes(folder / "t.kpf", "x");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  Tools::FileLock sealed;
  const FileResult result = sealed.Acquire(folder / "t.kpf");
  fs::permissions(folder, fs::perms::owner_all);
  if (::geteuid() != 0) {
    EXPECT_EQ(result, FileResult::ReadOnly);
  }
}

// A hard link is the same file under another name, in any folder: its
// opener is refused as long as the names share the file, also after the
// holder's saves have put new files under its name.
TEST(BinaryFileTest, FileLockHoldsEveryNameOfTheFileThroughItsSaves) {
  const fs::path path = FreshFile("named.kpf", "content");
  const fs::path elsewhere = TestFolder() / "elsewhere";
  fs::create_directory(elsewhere);
  // A lock file left by a program that died holds no lock.
  WriteFileBytes(Tools::SameFileLockPath(path), "");
  Tools::FileLock holder;
  ASSERT_EQ(holder.Acquire(path), FileResult::Ok);

  const auto expectRefused = [](const fs::path& name, const char* what) {
    Tools::FileLock second;
    EXPECT_EQ(second.Acquire(name), FileResult::InUse) << what;
    EXPECT_FALSE(second.Held()) << what;
    EXPECT_FALSE(fs::exists(Tools::LockFilePath(name))) << what << ": its lock file goes with the refusal";
  };
  fs::create_hard_link(path, elsewhere / "linked.kpf");
  expectRefused(elsewhere / "linked.kpf", "a hard link");
  fs::create_symlink(path, elsewhere / "symbolic.kpf");
  expectRefused(elsewhere / "symbolic.kpf", "a symbolic link");

  for (const char* content : {"first save", "second save"}) {
    ASSERT_EQ(Tools::SaveFileSafely(path, content), FileResult::Ok);
    EXPECT_TRUE(holder.Held());
    Tools::FileLock sameName;
    EXPECT_EQ(sameName.Acquire(path), FileResult::InUse) << content;
    const fs::path later = elsewhere / (std::string(content) + ".kpf");
    fs::create_hard_link(path, later);
    expectRefused(later, "a hard link made after a save");
    expectRefused(elsewhere / "symbolic.kpf", "a symbolic link after a save");
  }

  const fs::path sameFileLock = Tools::SameFileLockPath(path);
  holder.Release();
  EXPECT_FALSE(fs::exists(Tools::LockFilePath(path)));
  EXPECT_FALSE(fs::exists(sameFileLock)) << "the lock files go with the lock";
  Tools::FileLock next;
  EXPECT_EQ(next.Acquire(elsewhere / "second save.kpf"), FileResult::Ok);
}

// Two copies of the program started with different TMPDIR values still
// meet at the lock of every name of one file.
TEST(BinaryFileTest, TheLockOfEveryNameIsTheSameWhateverTmpdirSays) {
  const fs::path path = FreshFile("shared.kpf", "content");
  const fs::path linked = TestFolder() / "linked.kpf";
  fs::create_hard_link(path, linked);
  std::optional<std::string> tmpdir;
  if (const char* value = std::getenv("TMPDIR")) tmpdir = value;
  const auto pointTmpdirAt = [](const char* name) {
    const fs::path folder = TestFolder() / name;
    fs::create_directory(folder);
    ::setenv("TMPDIR", folder.c_str(), 1);
  };
  pointTmpdirAt("first-tmp");
  Tools::FileLock first;
  const FileResult firstResult = first.Acquire(path);
  pointTmpdirAt("second-tmp");
  Tools::FileLock second;
  const FileResult secondResult = second.Acquire(linked);
  if (tmpdir) {
    ::setenv("TMPDIR", tmpdir->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_EQ(firstResult, FileResult::Ok);
  EXPECT_EQ(secondResult, FileResult::InUse);
  EXPECT_EQ(Tools::SameFileLockPath(path).parent_path(), fs::path("/tmp"));
}

}  // namespace
