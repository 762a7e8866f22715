/*
 * Tests the global error log. Start moves the previous run's log aside to PreviousLogPath and
 * writes a new header. Log appends entries in UTF-8 up to MaxErrorLogEntries. Reset stops the log,
 * after which Log writes nothing. HeldLock takes an exclusive flock to stand for another process
 * holding the file: while it is held, Log loses its entry and Start throws. Each test begins with
 * the fixture's started log under the fixed clock, so whole files are compared through Header and
 * Entry.
 */
#include "tools/ErrorLog.h"

#include "ErrorLogFixture.h"
#include "common/TestFolder.h"
#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ToolsGUI::GlobalErrorLog;
using ToolsGUI::MaxErrorLogEntries;

class ErrorLogTest : public TestSupport::StartedLogTest {};

// Another process holding the log, as far as flock can tell.
class HeldLock {
 public:
  // The flock must succeed at once, with LOCK_NB, while the log is started. So the started log
  // keeps no flock of its own on the file between writes.
  explicit HeldLock(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  // Closing the descriptor releases the flock, so the lock lasts exactly as long as the object's
  // scope.
  ~HeldLock() { ::close(fd_); }

 private:
  int fd_;
};

// The log of the run before, as the start folder keeps it.
std::string PreviousLog() {
  return TestSupport::ReadFileBytes(
      ToolsGUI::PreviousLogPath(Platform::StartFolder() / ToolsGUI::ErrorLogFileName));
}

TEST_F(ErrorLogTest, EachStartKeepsTheLogOfTheRunBeforeAside) {
  GlobalErrorLog().Log("crash of the first run");
  // A second Start on a log that is already started moves its file aside, writes a new header and
  // sets the count back to 0.
  GlobalErrorLog().Start(ToolsGUI::ErrorLogHeader, ToolsGUI::ErrorLogFileName);
  EXPECT_EQ(GlobalErrorLog().path(), Platform::StartFolder() / "TarnelLOG.txt");
  EXPECT_EQ(ToolsGUI::PreviousLogPath(GlobalErrorLog().path()),
            Platform::StartFolder() / "TarnelLOG.old.txt");
  EXPECT_EQ(LogFile(), Header());
  EXPECT_EQ(PreviousLog(), Header() + Entry("crash of the first run"));
  EXPECT_EQ(GlobalErrorLog().count(), 0);

  // One run back only: the next start replaces the kept log.
  GlobalErrorLog().Log("second run");
  GlobalErrorLog().Start(ToolsGUI::ErrorLogHeader, ToolsGUI::ErrorLogFileName);
  EXPECT_EQ(LogFile(), Header());
  EXPECT_EQ(PreviousLog(), Header() + Entry("second run"));
}

// A second copy of the program in the same folder, refused the tournament
// the first one has open, leaves the first one's log as it stands and keeps
// none of its own; once the first has ended, the next start keeps the
// first's log aside as usual.
TEST_F(ErrorLogTest, ALogHeldByAnotherRunningCopyIsLeftAsItStands) {
  // Reset first lets go of the fixture's log, so that the separate ErrorLog "first" can play the
  // copy that started earlier.
  GlobalErrorLog().Reset();
  ToolsGUI::ErrorLog first;
  first.Start(ToolsGUI::ErrorLogHeader, ToolsGUI::ErrorLogFileName);
  first.Log("the first copy's error");
  const std::string keptBefore = PreviousLog();
  const std::string firstLog = Header() + Entry("the first copy's error");
  // The lambda reads the first copy's file again on each call, so every check sees the file as it
  // stands at that moment.
  const auto firstsLog = [&first] { return TestSupport::ReadFileBytes(first.path()); };

  // While the first copy holds the log, Start does not throw. It leaves path empty, and the Log
  // calls after it, even the Shutdown text, write nothing and count nothing.
  GlobalErrorLog().Start(ToolsGUI::ErrorLogHeader, ToolsGUI::ErrorLogFileName);
  EXPECT_TRUE(GlobalErrorLog().path().empty());
  GlobalErrorLog().Log("the second copy's error");
  GlobalErrorLog().Log(Tools::LoadText(TextId::Shutdown));
  EXPECT_EQ(GlobalErrorLog().count(), 0);
  EXPECT_EQ(firstsLog(), firstLog);
  EXPECT_EQ(PreviousLog(), keptBefore);
  first.Log("the first copy's next error");
  EXPECT_EQ(firstsLog(), firstLog + Entry("the first copy's next error"));

  // Reset on the first copy releases its log, so the next Start can move that log aside as usual.
  first.Reset();
  GlobalErrorLog().Start(ToolsGUI::ErrorLogHeader, ToolsGUI::ErrorLogFileName);
  EXPECT_EQ(LogFile(), Header());
  EXPECT_EQ(PreviousLog(), firstLog + Entry("the first copy's next error"));
}

TEST_F(ErrorLogTest, ALogThatCannotBeMovedAsideIsWrittenOnAtItsEnd) {
  GlobalErrorLog().Log("kept");
  // A folder under the kept log's name, which a file cannot replace.
  std::filesystem::create_directories(ToolsGUI::PreviousLogPath(GlobalErrorLog().path()) / "in the way");
  GlobalErrorLog().Start(ToolsGUI::ErrorLogHeader, ToolsGUI::ErrorLogFileName);
  EXPECT_EQ(LogFile(), Header() + Entry("kept") + Header());
}

TEST_F(ErrorLogTest, EntriesAreWrittenInUtf8) {
  GlobalErrorLog().Log("caf\xE9 \x80");
  // Log is given 1252 bytes and writes them converted to UTF-8. The count counts the entry.
  EXPECT_EQ(LogFile(), Header() + Entry("caf\xC3\xA9 \xE2\x82\xAC"));
  EXPECT_EQ(GlobalErrorLog().count(), 1);
}

TEST_F(ErrorLogTest, AtMost32EntriesInARun) {
  std::string expected = Header();
  // Five entries beyond the limit are tried. Only the first MaxErrorLogEntries reach the file, and
  // once the limit is reached even the Shutdown text is not written.
  for (int i = 0; i < MaxErrorLogEntries + 5; ++i) {
    GlobalErrorLog().Log("entry " + std::to_string(i));
    if (i < MaxErrorLogEntries) expected += Entry("entry " + std::to_string(i));
  }
  GlobalErrorLog().Log(Tools::LoadText(TextId::Shutdown));
  EXPECT_EQ(LogFile(), expected);
  EXPECT_EQ(GlobalErrorLog().count(), MaxErrorLogEntries);
}

TEST_F(ErrorLogTest, FailedWriteIsLostAndNotCounted) {
  {
    // While the lock is held, the write fails. The entry is neither kept nor counted, and the next
    // Log after the lock ends writes as usual.
    HeldLock lock(GlobalErrorLog().path());
    GlobalErrorLog().Log("lost while locked");
  }
  GlobalErrorLog().Log("kept");
  EXPECT_EQ(LogFile(), Header() + Entry("kept"));
  EXPECT_EQ(GlobalErrorLog().count(), 1);
}

TEST_F(ErrorLogTest, DeletedLogTakesNoMoreEntries) {
  // Log does not create the file again once it has been deleted.
  std::filesystem::remove(GlobalErrorLog().path());
  GlobalErrorLog().Log("lost");
  EXPECT_FALSE(std::filesystem::exists(GlobalErrorLog().path()));
  EXPECT_EQ(GlobalErrorLog().count(), 0);
}

TEST_F(ErrorLogTest, LogBeforeStartWritesNothing) {
  // The file is removed before Reset so that the exists check below can show that Log, after
  // Reset, created nothing.
  std::filesystem::remove(GlobalErrorLog().path());
  GlobalErrorLog().Reset();
  GlobalErrorLog().Log("too early");
  EXPECT_EQ(GlobalErrorLog().count(), 0);
  EXPECT_FALSE(std::filesystem::exists(Platform::StartFolder() / ToolsGUI::ErrorLogFileName));
}

TEST_F(ErrorLogTest, StartThatCannotWriteThrowsAPlainError) {
  GlobalErrorLog().Log("before");
  const std::string before = LogFile();
  // Start's failure is a std::runtime_error with one fixed text and is not an ETour.
  auto expectStartFails = [](const std::string& fileName) {
    try {
      GlobalErrorLog().Start(ToolsGUI::ErrorLogHeader, fileName);
      ADD_FAILURE() << "Start succeeded on " << fileName;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Cannot start error log file");
      EXPECT_EQ(dynamic_cast<const ToolsGUI::ETour*>(&e), nullptr);
    }
  };
  {
    // A log that another process is writing is left as it stands.
    HeldLock lock(GlobalErrorLog().path());
    // With the current log locked, Start throws, the file keeps its bytes and nothing is moved
    // aside, as the two checks after this block show.
    expectStartFails(ToolsGUI::ErrorLogFileName);
  }
  EXPECT_EQ(LogFile(), before);
  EXPECT_FALSE(std::filesystem::exists(ToolsGUI::PreviousLogPath(GlobalErrorLog().path())));
  std::filesystem::create_directory(Platform::StartFolder() / "LogIsAFolder");
  // A folder under the log's file name cannot be opened as a file, so Start throws there too.
  expectStartFails("LogIsAFolder");
}

TEST_F(ErrorLogTest, DateAndTimeAreZeroPadded) {
  // The order is day/month/year with a space and then the time. Every field but the year is padded
  // to two digits, so 2 January at 3:04:05 gives "02/01/2024 03:04:05".
  Platform::SetFixedTime(Platform::LocalTime{2031, 12, 31, 23, 59, 58});
  EXPECT_EQ(ToolsGUI::LogDateTime(), "31/12/2031 23:59:58");
  Platform::SetFixedTime(Platform::LocalTime{2024, 1, 2, 3, 4, 5});
  EXPECT_EQ(ToolsGUI::LogDateTime(), "02/01/2024 03:04:05");
}

}  // namespace
