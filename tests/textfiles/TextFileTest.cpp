/*
 * Checks the base writer TextFile. Lines gathered by Add, or by Write (which calls WriteHeader
 * once and WriteLine once per index), reach the disk only on Commit, each byte unchanged and each
 * line ended by CR LF. CountingFile is the smallest subclass that shows that order. Other cases
 * cover no lines, an empty file name, a writer that is never committed, a target that is locked or
 * in a missing folder, and the ColourLetter and ResultSign helpers.
 */
#include "textfiles/TextFile.h"

#include "common/TestFolder.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A writer of one header line and one line per record.
class CountingFile : public TextFile {
 public:
  using TextFile::TextFile;

 protected:
  void WriteHeader() override { Add("head"); }
  void WriteLine(int index) override { Add("line " + std::to_string(index)); }
};

std::filesystem::path OutFile(const char* name) { return TestSupport::TestFolder() / name; }

}  // namespace

TEST(TextFile, WriteAddsHeaderThenRecordsInOrder) {
  struct Case {
    int count;
    std::string text;
  };
  // A count of zero or below still writes the header, but no records.
  const std::vector<Case> cases = {
      {3, "head\r\nline 0\r\nline 1\r\nline 2\r\n"},
      {0, "head\r\n"},
      {-2, "head\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const auto file = OutFile("count.txt");
    CountingFile writer(file, &TheTourMaster);
    writer.Write(c.count);
    writer.Commit();
    EXPECT_EQ(TestSupport::ReadFileBytes(file), c.text);
  }
}

TEST(TextFile, LinesAreWrittenByteForByteWithCrLfAfterEach) {
  const auto file = OutFile("bytes.txt");
  TextFile writer(file, &TheTourMaster);
  // TAB, the fraction signs, a byte 1252 leaves undefined, an empty line.
  const std::string odd = "a\tb\xBD\xBC\x81\xFF";
  writer.Add(odd);
  writer.Add("");
  writer.Add("last");
  writer.Commit();
  EXPECT_EQ(TestSupport::ReadFileBytes(file), odd + "\r\n\r\nlast\r\n");
}

TEST(TextFile, NoLinesWritesAnEmptyFile) {
  const auto file = OutFile("empty.txt");
  // Commit with no lines cuts the old content down to an empty file rather than leaving it.
  TestSupport::WriteFileBytes(file, "old content");
  TextFile writer(file, &TheTourMaster);
  writer.Commit();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST(TextFile, EmptyFileNameWritesNothing) {
  // The entries of the test folder are counted before and after, so any file that appears,
  // temporary or not, would show.
  const auto before = std::distance(std::filesystem::directory_iterator(TestSupport::TestFolder()), {});
  TextFile writer("", &TheTourMaster);
  for (int i = 0; i < 50; ++i) writer.Add("line");
  EXPECT_NO_THROW(writer.Commit());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TestSupport::TestFolder()), {}), before);
}

// The file is written only on Commit: a writer given up half-way, or left
// by an exception, leaves the earlier file as it was.
TEST(TextFile, NothingIsWrittenWithoutCommit) {
  const auto file = OutFile("kept.txt");
  TestSupport::WriteFileBytes(file, "earlier\r\n");
  try {
    CountingFile writer(file, &TheTourMaster);
    writer.Write(5);
    // The writer is destroyed while the exception unwinds, without a Commit.
    throw std::runtime_error("failure while building");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(TestSupport::ReadFileBytes(file), "earlier\r\n");
  // No temporary file from a safe save is left behind either.
  EXPECT_FALSE(std::filesystem::exists(Tools::SafeSaveTempPath(file)));
}

TEST(TextFile, FileInUseRaisesOperatorErrorAndKeepsTheOldFile) {
  const auto file = OutFile("busy.txt");
  TestSupport::WriteFileBytes(file, "earlier\r\n");
  Tools::BinaryFile holder;
  // A read-only handle held on the file is expected to keep Commit from replacing it.
  ASSERT_EQ(holder.Open(file, Tools::BinaryFile::Mode::ReadOnly), Tools::FileResult::Ok);
  CountingFile writer(file, &TheTourMaster);
  writer.Write(2);
  try {
    writer.Commit();
    FAIL() << "no error raised";
  } catch (const ToolsGUI::ETour& e) {
    EXPECT_EQ(e.errorClass(), ErrorClasses::Operator);
    // The text is made of parts separated by "~": the caption, TextSmith, TextFile and the
    // message.
    EXPECT_EQ(std::string(e.what()),
              "~OPERATOR ERROR~TextSmith~TextFile~Cannot write to file.\nIt may be in use by another "
              "application.~");
  }
  holder.Close();
  EXPECT_EQ(TestSupport::ReadFileBytes(file), "earlier\r\n");
}

TEST(TextFile, MissingFolderRaisesOperatorError) {
  // The folder does not exist, and Commit raises an ETour rather than creating it.
  TextFile writer(OutFile("no-such-folder") / "x.txt", &TheTourMaster);
  writer.Add("line");
  EXPECT_THROW(writer.Commit(), ToolsGUI::ETour);
}

TEST(TextFile, ColourLetterAndResultSign) {
  struct Case {
    signed char value;
    const char* colour;
    const char* sign;
  };
  // Only -1 and 1 are colours; every other value, up to the signed char limits, gives no letter
  // and the sign "o".
  const std::vector<Case> cases = {
      {-1, "b", "-"}, {1, "w", "+"},  {0, "", "o"},    {2, "", "o"},
      {-2, "", "o"},  {127, "", "o"}, {-128, "", "o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.value));
    EXPECT_EQ(TextSmith::ColourLetter(c.value), c.colour);
    EXPECT_EQ(TextSmith::ResultSign(c.value), c.sign);
  }
}
