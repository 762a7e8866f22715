// The exports without a window: the names they propose and write, the file
// each writes (the writer's own lines, whole), the rating file built from
// its code file, and a failed write that leaves the earlier file.

#include "commands/Exports.h"

#include "common/FakeUiServices.h"
#include "common/FullDisk.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "textfiles/RatingFile.h"
#include "textfiles/WebFile.h"
#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;
using ToolsGUI::ETour;

// Each test starts from a ten-player register saved as cup.kpf with two rounds played, and ui_
// collects the boxes the exports would show instead of a window.
class ExportsTest : public testing::Test {
 protected:
  // Ten players, two rounds played.
  void SetUp() override {
    TestSupport::BuildRegister(10, 0, "cup.kpf");
    // ASSERT_NO_FATAL_FAILURE ends SetUp if playing the rounds failed an assertion, so no test
    // runs on a half-built tournament.
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
  }
  void TearDown() override {
    // The locked folder must get its write permission back before remove_all can empty it, since
    // the failed-write test leaves it read-only; the rating code file is removed so the next test
    // starts without one.
    fs::permissions(TestFolder() / "locked", fs::perms::owner_all, ignored_);
    fs::remove_all(TestFolder() / "locked", ignored_);
    fs::remove(AppPath(FileNames::RatingClubCodeFile), ignored_);
  }

  // What writer makes of the tournament as it stands.
  template <typename Writer>
  static std::string WriterText() {
    // Only Text() is read, so the comparison with the exported file shows the export wrote this
    // writer's text byte for byte, whatever name the writer is given.
    Writer writer("aside", &TheTourMaster);
    writer.BuildRankList();
    return writer.Text();
  }

  TestSupport::FakeUiServices ui_;
  // Receives the errors of the cleanup calls, so a folder or file that was never made does not
  // fail TearDown.
  std::error_code ignored_;
};

TEST_F(ExportsTest, NamesProposedAndWritten) {
  using ExportMaster::FinalFile;
  // The proposed name keeps the tournament file's folder and stem and takes the export's
  // extension: cup.kpf gives cup.rnk, cup.web and cup.h9.
  EXPECT_EQ(ExportMaster::ProposedFile(ExportMaster::RankList), TestFolder() / "cup.rnk");
  EXPECT_EQ(ExportMaster::ProposedFile(ExportMaster::WebResults), TestFolder() / "cup.web");
  EXPECT_EQ(ExportMaster::ProposedFile(ExportMaster::RatingFile), TestFolder() / "cup.h9");
  // A typed extension is replaced by the export's own, and a name without one gets it added.
  EXPECT_EQ(FinalFile(ExportMaster::RankList, "/t/results.txt"), fs::path("/t/results.rnk"));
  EXPECT_EQ(FinalFile(ExportMaster::RankList, "/t/results"), fs::path("/t/results.rnk"));
  // Only a dot in the last part counts: the dot of the folder club.2026 is kept and spring becomes
  // spring.web.
  EXPECT_EQ(FinalFile(ExportMaster::WebResults, "/t/club.2026/spring"), fs::path("/t/club.2026/spring.web"));

  EXPECT_EQ(ExportMaster::ExportFilter(ExportMaster::RankList), "Standard Rank List(*.rnk)");
  EXPECT_EQ(ExportMaster::ExportFilter(ExportMaster::RatingFile), "Results for Rating(*.h9)");
  EXPECT_EQ(ExportMaster::ExportTitle(TextId::TitleWebExport),
            Tools::LoadText(TextId::TitleWebExport) + TheTourMaster.Title());

  // Only another name that exists is replaced unasked.
  WriteFileBytes(TestFolder() / "taken.rnk", "old");
  // Replaced unasked means the final name differs from the chosen one and already exists; a name
  // kept as typed, or a final file not yet there, does not count.
  EXPECT_TRUE(ExportMaster::ReplacesUnasked(TestFolder() / "taken.txt", TestFolder() / "taken.rnk"));
  EXPECT_FALSE(ExportMaster::ReplacesUnasked(TestFolder() / "taken.rnk", TestFolder() / "taken.rnk"));
  EXPECT_FALSE(ExportMaster::ReplacesUnasked(TestFolder() / "free.txt", TestFolder() / "free.rnk"));
}

// "Nothing to Export", with no way out, until players can be registered.
TEST_F(ExportsTest, NothingToExportBeforeRegistration) {
  using Refusals::Refusal;
  const Refusal nothing{TextId::MessageNothingToExport, {}};
  const struct {
    TourState state;
    Refusal refusal;
  } cases[] = {
      {TourStates::NoTournament, nothing},   {TourStates::WaitingToRegister, nothing},
      {TourStates::Registering, {}},         {TourStates::PastRound, {}},
      {TourStates::TournamentCompleted, {}},
  };
  // The state is passed in, so the fixture's own tournament state plays no part.
  for (const auto& c : cases) EXPECT_EQ(ExportMaster::ExportRefusal(c.state), c.refusal) << c.state;
}

TEST_F(ExportsTest, RankAndWebListsAreTheWritersFilesWhole) {
  const fs::path rank = TestFolder() / "out.rnk";
  const fs::path web = TestFolder() / "out.web";
  const ExportMaster::ExportOutcome rankDone = ExportMaster::WriteRankList(rank);
  EXPECT_TRUE(rankDone.written);
  EXPECT_EQ(rankDone.status, TextId::MessageRankFileCreated);
  EXPECT_EQ(ReadFileBytes(rank), WriterText<StdRankFile>());
  EXPECT_EQ(ExportMaster::WriteWebList(web).status, TextId::MessageWebListCreated);
  EXPECT_EQ(ReadFileBytes(web), WriterText<WebRankFile>());
  // The two files differ, so neither equality above can come from both writers giving the same
  // text.
  EXPECT_NE(ReadFileBytes(rank), ReadFileBytes(web));
}

TEST_F(ExportsTest, RatingFileIsBuiltWithTheRatingClubCodesAndWrittenAsEdited) {
  // Without its code file there is nothing to build on.
  EXPECT_THROW(ExportMaster::DraftRatingFile(), ETour);

  // One tab-separated code line ended by CRLF; the writer built for comparison gets the same line
  // without its line end.
  WriteFileBytes(AppPath(FileNames::RatingClubCodeFile), "R1\tNo such club\r\n");
  ExportMaster::RatingDraft draft = ExportMaster::DraftRatingFile();
  EXPECT_EQ(draft.path, TestFolder() / "cup.h9");
  GoRRankFile writer({}, &TheTourMaster);
  const QStringList clubs = {QStringLiteral("R1\tNo such club")};
  writer.SetRatingClubs(&clubs);
  writer.BuildRankList();
  EXPECT_EQ(draft.lines, writer.Lines());
  // The draft holds the writer's lines unwritten, so they can be edited before WriteRatingFile.
  EXPECT_FALSE(fs::exists(draft.path)) << "nothing is written before the director saves";

  // The second line is replaced to show that WriteRatingFile writes the lines it is given, not a
  // fresh build.
  draft.lines[1] = QStringLiteral(";EV[Cup]");
  EXPECT_EQ(ExportMaster::WriteRatingFile(draft.path, draft.lines).status, TextId::MessageRatingFileCreated);
  const std::string text = ReadFileBytes(draft.path);
  // 18 bytes are the first line's 6 characters plus CRLF (8) and the edited line's 8 plus CRLF
  // (10).
  EXPECT_EQ(text.substr(0, 18), ";CL[X]\r\n;EV[Cup]\r\n");
  // An empty list still writes a file, empty, and is reported as created.
  EXPECT_EQ(ExportMaster::WriteRatingFile(TestFolder() / "empty.h9", {}).status,
            TextId::MessageRatingFileCreated);
  EXPECT_EQ(ReadFileBytes(TestFolder() / "empty.h9"), "");

  // A cancelled dialog: no path, nothing written, no message.
  const ExportMaster::ExportOutcome cancelled = ExportMaster::WriteRatingFile({}, draft.lines);
  EXPECT_FALSE(cancelled.written);
  EXPECT_EQ(cancelled.status, 0);
}

TEST_F(ExportsTest, AFailedWriteThrowsAndLeavesTheEarlierFile) {
  const fs::path full = TestFolder() / "full.rnk";
  WriteFileBytes(full, "earlier");
  {
    const TestSupport::FullDisk disk;
    // Both writers throw ETour when the disk is full and leave the earlier bytes, and no .tmp file
    // stays beside them.
    EXPECT_THROW(ExportMaster::WriteRankList(full), ETour);
    EXPECT_THROW(ExportMaster::WriteRatingFile(full, {QStringLiteral("x")}), ETour);
  }
  EXPECT_EQ(ReadFileBytes(full), "earlier");
  EXPECT_FALSE(fs::exists(full.string() + ".tmp"));

  // A folder marked read-only, and a read-only file in it.
  const fs::path folder = TestFolder() / "locked";
  fs::create_directory(folder);
  WriteFileBytes(folder / "old.web", "earlier");
  // First a read-only file in a writable folder, then the folder made read-only, so even a new
  // name cannot be created there.
  fs::permissions(folder / "old.web", fs::perms::owner_read);
  EXPECT_THROW(ExportMaster::WriteWebList(folder / "old.web"), ETour);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(ExportMaster::WriteWebList(folder / "new.web"), ETour);
  EXPECT_EQ(ReadFileBytes(folder / "old.web"), "earlier");
  EXPECT_FALSE(fs::exists(folder / "new.web"));
}

}  // namespace
