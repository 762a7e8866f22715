// A whole-file save whose folder refuses its sync after the rename: every
// writer of the file layer takes it as done, and the doubt reaches the note
// of the work that saved, and no other; a piece of work fails by what ends
// it, not by a box.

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
#include <string>
#include <utility>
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

// A folder reached by a spelling with "." or ".." steps is named as the
// director would type it, and once with its plain spelling.
TEST(UnconfirmedWritesTest, AFolderIsNamedWithoutItsDotSteps) {
  const TestSupport::UnsyncedFolders unsynced;
  const fs::path folder = TestFolder() / "nops";
  fs::create_directories(folder / "sub");
  Tools::UnconfirmedWrites note;
  for (const fs::path& file : {folder / "." / "a.txt", folder / "sub" / ".." / "b.txt", folder / "c.txt"})
    EXPECT_EQ(Tools::SaveFileSafely(file, "new"), Tools::FileResult::Ok) << file;
  EXPECT_EQ(note.Folders(), std::vector<fs::path>{folder});
}

// While an inner note lives it alone hears; when it ends it hands its
// folders to the note it ran in, each once beside the outer's own, so that
// the outermost tells them all. A piece that failed keeps the doubt of its
// own saves, but not of the saves of a piece run inside it that did not
// fail: those were made, and are told whatever fails around them.
TEST(UnconfirmedWritesTest, AnInnerNoteHandsOnWhatWasMadeAndAFailureDropsOnlyItsOwnSaves) {
  const TestSupport::UnsyncedFolders unsynced;
  const fs::path first = TestFolder() / "first";
  const fs::path second = TestFolder() / "second";
  const fs::path third = TestFolder() / "third";
  for (const fs::path& folder : {first, second, third}) fs::create_directory(folder);
  const auto save = [](const fs::path& file) {
    EXPECT_EQ(Tools::SaveFileSafely(file, "saved"), Tools::FileResult::Ok) << file;
  };
  // No work to tell: done, and nothing is kept for a later note.
  save(first / "outside.txt");
  Tools::UnconfirmedWrites outer;
  EXPECT_TRUE(outer.Outermost());
  EXPECT_FALSE(outer.Any());
  {
    Tools::UnconfirmedWrites inner;
    EXPECT_FALSE(inner.Outermost());
    {
      Tools::UnconfirmedWrites innermost;
      save(second / "a.txt");
    }
    save(first / "a.txt");
    EXPECT_EQ(inner.Folders(), (std::vector<fs::path>{second, first}));
    EXPECT_FALSE(outer.Any()) << "the newest note alone hears";
  }
  EXPECT_TRUE(outer.Any());
  save(first / "b.txt");
  EXPECT_EQ(outer.Folders(), (std::vector<fs::path>{second, first}));

  // A failing piece: its own save is dropped, its inner piece's is handed on.
  {
    Tools::UnconfirmedWrites failing;
    {
      Tools::UnconfirmedWrites made;
      save(third / "made.txt");
    }
    save(TestFolder() / "own.txt");
    Tools::UnconfirmedWrites::NoteFailure();
    EXPECT_TRUE(failing.Failed());
    EXPECT_EQ(failing.Folders(), std::vector<fs::path>{third});
  }
  EXPECT_FALSE(outer.Failed());
  EXPECT_EQ(outer.Folders(), (std::vector<fs::path>{second, first, third}));

  // The outer piece fails at last: what its inner pieces made is still told,
  // its own save in a folder of theirs too, since that folder is named for
  // them all the same; its own save elsewhere is not.
  save(TestFolder() / "outer.txt");
  Tools::UnconfirmedWrites::NoteFailure();
  EXPECT_TRUE(outer.Failed());
  EXPECT_TRUE(outer.Any());
  EXPECT_EQ(outer.Folders(), (std::vector<fs::path>{second, first, third}));
}

// A piece of work fails by what ends it, never by a box shown on its way:
// no box or report of an error, whatever its class, marks it failed.
TEST(UnconfirmedWritesTest, NoBoxOrReportIsAFailure) {
  TestSupport::FakeUiServices ui;
  const std::string text =
      ToolsGUI::ErrorText(ErrorClasses::Operator, 501, 505, TextId::MessageCannotWriteFile);
  const std::vector<std::pair<const char*, std::function<void()>>> shown = {
      {"software box", [] { ToolsGUI::MessageBox(ErrorClasses::Software, "text"); }},
      {"refusal", [] { ToolsGUI::OperatorBox(TextId::MessageCannotDeletePlayersNow); }},
      {"question", [] { ToolsGUI::Confirm(TextId::MessageEditPendingBeforeDelete); }},
      {"warning", [] { ToolsGUI::WarningBox("text"); }},
      {"program's exception",
       [&] { ToolsGUI::HandleException(ToolsGUI::ETour(ErrorClasses::Operator, text), 0, 0); }},
      {"exception only logged",
       [&] { ToolsGUI::HandleException(ToolsGUI::ETour(ErrorClasses::LogOnly, text), 0, 0); }},
      {"anything thrown", [] { ToolsGUI::HandleException(std::make_exception_ptr(42), 0, 0); }},
      {"software error", [] { ToolsGUI::ReportSoftwareError(0, 0, TextId::MessageCannotWriteFile); }},
      {"operator error", [] { ToolsGUI::ReportOperatorError(0, 0, TextId::MessageCannotWriteFile); }},
      {"system error", [] { ToolsGUI::ReportLastWin32Error(0, 0); }},
  };
  for (const auto& [name, show] : shown) {
    Tools::UnconfirmedWrites note;
    show();
    EXPECT_FALSE(note.Failed()) << name;
  }
}

// Work of the event loop's own that runs while a piece of work waits (a
// save from a timer under a command's modal dialog) is heard by no note, as
// outside every piece of work; a note made inside it tells for itself; once
// it is over the waiting note hears again.
TEST(UnconfirmedWritesTest, WorkWithNotesSuspendedIsHeardByNoNote) {
  const TestSupport::UnsyncedFolders unsynced;
  const fs::path other = TestFolder() / "other";
  fs::create_directory(other);
  Tools::UnconfirmedWrites waiting;
  {
    const Tools::NotesSuspended suspended;
    EXPECT_EQ(Tools::SaveFileSafely(other / "timer.txt", "saved"), Tools::FileResult::Ok);
    Tools::UnconfirmedWrites ownWork;
    EXPECT_TRUE(ownWork.Outermost());
    EXPECT_EQ(Tools::SaveFileSafely(other / "own.txt", "saved"), Tools::FileResult::Ok);
    EXPECT_EQ(ownWork.Folders(), std::vector<fs::path>{other});
  }
  EXPECT_FALSE(waiting.Any());
  EXPECT_EQ(Tools::SaveFileSafely(TestFolder() / "command.txt", "saved"), Tools::FileResult::Ok);
  EXPECT_EQ(waiting.Folders(), std::vector<fs::path>{TestFolder()});
}

}  // namespace
