// A whole-file save whose folder refuses its sync after the rename: every
// writer of the file layer takes it as done, and the doubt reaches the note
// of the work that saved, and no other.

#include "tools/UnconfirmedWrites.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/UnsyncedFolders.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/ErrorReport.h"
#include "tools/FileCopy.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;

// Each way the file layer writes a whole file, writing "new" into file.
struct Writer {
  const char* name;
  std::function<bool(const fs::path& file)> write;  // true when it says done
};

std::vector<Writer> Writers() {
  return {
      {"content",
       [](const fs::path& file) { return Tools::SaveFileSafely(file, "new") == Tools::FileResult::Ok; }},
      {"writer",
       [](const fs::path& file) {
         return Tools::SaveFileSafely(file, [](Tools::BinaryFile& out) { return out.Write("new") == 3; }) ==
                Tools::FileResult::Ok;
       }},
      {"copy",
       [](const fs::path& file) {
         const fs::path source = TestFolder() / "source.txt";
         WriteFileBytes(source, "new");
         return Tools::CopyWholeFile(source, file) == Tools::CopyResult::Copied;
       }},
      {"copy by streams",
       [](const fs::path& file) {
         const fs::path source = TestFolder() / "source.txt";
         WriteFileBytes(source, "new");
         return Tools::CopyFileByStreams(source, file) == 1;
       }},
  };
}

TEST(UnconfirmedWritesTest, EveryWriterTakesTheSaveAsDoneAndNotesItsFolderOnce) {
  const fs::path folder = TestFolder() / "unsynced";
  fs::create_directory(folder);
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const fs::path file = folder / "out.txt";
    WriteFileBytes(file, "old");
    Tools::UnconfirmedWrites note;
    {
      const TestSupport::UnsyncedFolders unsynced;
      EXPECT_TRUE(writer.write(file));
      EXPECT_TRUE(writer.write(folder / "second.txt"));
    }
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(file)));
    EXPECT_TRUE(note.Any());
    EXPECT_FALSE(note.Failed());
    EXPECT_EQ(note.Folders(), std::vector<fs::path>{folder}) << "two files in one folder name it once";
  }
}

// While an inner note lives it alone hears; when it ends it hands its
// folders to the note it ran in, each once beside the outer's own, so that
// the outermost tells them all; a failed inner piece keeps its doubt, and
// its failure stays its own.
TEST(UnconfirmedWritesTest, AnInnerNoteHandsItsFoldersOutUnlessItFailed) {
  const TestSupport::UnsyncedFolders unsynced;
  const fs::path first = TestFolder() / "first";
  const fs::path second = TestFolder() / "second";
  fs::create_directory(first);
  fs::create_directory(second);
  // No work to tell: done, and nothing is kept for a later note.
  EXPECT_EQ(Tools::SaveFileSafely(first / "outside.txt", "outside"), Tools::FileResult::Ok);
  Tools::UnconfirmedWrites outer;
  EXPECT_TRUE(outer.Outermost());
  EXPECT_FALSE(outer.Any());
  {
    Tools::UnconfirmedWrites inner;
    EXPECT_FALSE(inner.Outermost());
    {
      Tools::UnconfirmedWrites innermost;
      EXPECT_EQ(Tools::SaveFileSafely(second / "a.txt", "innermost"), Tools::FileResult::Ok);
    }
    EXPECT_EQ(Tools::SaveFileSafely(first / "a.txt", "inner"), Tools::FileResult::Ok);
    EXPECT_EQ(inner.Folders(), (std::vector<fs::path>{second, first}));
    EXPECT_FALSE(outer.Any()) << "the newest note alone hears";
  }
  EXPECT_TRUE(outer.Any());
  EXPECT_EQ(Tools::SaveFileSafely(first / "b.txt", "outer"), Tools::FileResult::Ok);
  EXPECT_EQ(outer.Folders(), (std::vector<fs::path>{second, first}));
  {
    Tools::UnconfirmedWrites failing;
    EXPECT_EQ(Tools::SaveFileSafely(TestFolder() / "c.txt", "failing"), Tools::FileResult::Ok);
    Tools::UnconfirmedWrites::NoteFailure();
    EXPECT_TRUE(failing.Failed());
  }
  EXPECT_FALSE(outer.Failed());
  EXPECT_EQ(outer.Folders(), (std::vector<fs::path>{second, first}));
}

// The reports of an error mark the work failed; a box that only tells (a
// refusal, a message, a question) does not, whatever its class.
TEST(UnconfirmedWritesTest, AReportedErrorIsAFailureAndABoxAloneIsNot) {
  TestSupport::FakeUiServices ui;
  const std::string text =
      ToolsGUI::ErrorText(ErrorClasses::Operator, 501, 505, TextId::MessageCannotWriteFile);
  struct Case {
    const char* name;
    std::function<void()> show;
    bool failure;
  };
  const Case cases[] = {
      {"software box", [] { ToolsGUI::MessageBox(ErrorClasses::Software, "text"); }, false},
      {"operator box", [] { ToolsGUI::MessageBox(ErrorClasses::Operator, "text"); }, false},
      {"refusal", [] { ToolsGUI::OperatorBox(TextId::MessageCannotDeletePlayersNow); }, false},
      {"question", [] { ToolsGUI::Confirm(TextId::MessageEditPendingBeforeDelete); }, false},
      {"information", [] { ToolsGUI::InfoBox(TextId::MessageReady); }, false},
      {"warning", [] { ToolsGUI::WarningBox("text"); }, false},
      {"program's exception",
       [&] { ToolsGUI::HandleException(ToolsGUI::ETour(ErrorClasses::Operator, text), 0, 0); }, true},
      {"exception only logged",
       [&] { ToolsGUI::HandleException(ToolsGUI::ETour(ErrorClasses::LogOnly, text), 0, 0); }, true},
      {"plain exception",
       [] { ToolsGUI::HandleException(std::make_exception_ptr(std::runtime_error("plain")), 0, 0); }, true},
      {"anything thrown", [] { ToolsGUI::HandleException(std::make_exception_ptr(42), 0, 0); }, true},
      {"software error", [] { ToolsGUI::ReportSoftwareError(0, 0, TextId::MessageCannotWriteFile); }, true},
      {"operator error", [] { ToolsGUI::ReportOperatorError(0, 0, TextId::MessageCannotWriteFile); }, true},
      {"system error", [] { ToolsGUI::ReportLastWin32Error(0, 0); }, true},
  };
  for (const Case& c : cases) {
    Tools::UnconfirmedWrites note;
    c.show();
    EXPECT_EQ(note.Failed(), c.failure) << c.name;
  }
}

}  // namespace
