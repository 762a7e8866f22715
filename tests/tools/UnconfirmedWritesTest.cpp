// A whole-file save whose folder refuses its sync after the rename: every
// writer of the file layer takes it as done, and the doubt reaches the note
// of the work that saved, and no other.

#include "tools/UnconfirmedWrites.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/UnsyncedFolders.h"
#include "tools/BinaryFile.h"
#include "tools/ErrorReport.h"
#include "tools/FileCopy.h"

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
    const Tools::UnconfirmedWrites note;
    {
      const TestSupport::UnsyncedFolders unsynced;
      EXPECT_TRUE(writer.write(file));
      EXPECT_TRUE(writer.write(folder / "second.txt"));
    }
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(file)));
    EXPECT_TRUE(note.Any());
    EXPECT_FALSE(note.FailureShown());
    EXPECT_EQ(note.Folders(), std::vector<fs::path>{folder}) << "two files in one folder name it once";
  }
}

TEST(UnconfirmedWritesTest, TheNewestNoteAloneHearsAndASaveOutsideEveryNoteIsToldToNobody) {
  const TestSupport::UnsyncedFolders unsynced;
  const fs::path file = TestFolder() / "prefs.txt";
  // No work to tell: done, and nothing is kept for a later note.
  EXPECT_EQ(Tools::SaveFileSafely(file, "outside"), Tools::FileResult::Ok);
  const Tools::UnconfirmedWrites outer;
  EXPECT_FALSE(outer.Any());
  {
    const Tools::UnconfirmedWrites inner;
    EXPECT_EQ(Tools::SaveFileSafely(file, "inner"), Tools::FileResult::Ok);
    Tools::UnconfirmedWrites::NoteFailureShown();
    EXPECT_TRUE(inner.Any());
    EXPECT_TRUE(inner.FailureShown());
  }
  EXPECT_FALSE(outer.Any());
  EXPECT_FALSE(outer.FailureShown());
  // The outer note hears again once the inner one is gone.
  EXPECT_EQ(Tools::SaveFileSafely(file, "outer"), Tools::FileResult::Ok);
  EXPECT_TRUE(outer.Any());
}

// A failure is any box but a warning, an information or a question.
TEST(UnconfirmedWritesTest, AnErrorBoxIsAFailureShownAndAWarningIsNot) {
  TestSupport::FakeUiServices ui;
  struct Case {
    ErrorClass cls;
    bool failure;
  };
  for (const Case c : {Case{ErrorClasses::Software, true}, Case{ErrorClasses::Operator, true},
                       Case{ErrorClasses::Warning, false}, Case{ErrorClasses::Information, false}}) {
    const Tools::UnconfirmedWrites note;
    ToolsGUI::MessageBox(c.cls, "text");
    EXPECT_EQ(note.FailureShown(), c.failure) << int{c.cls};
  }
  const Tools::UnconfirmedWrites note;
  ToolsGUI::WarningBox("text");
  EXPECT_FALSE(note.FailureShown());
  ToolsGUI::HandleException(std::make_exception_ptr(std::runtime_error("plain")), 0, 0);
  EXPECT_TRUE(note.FailureShown()) << "a plain error box too";
}

}  // namespace
