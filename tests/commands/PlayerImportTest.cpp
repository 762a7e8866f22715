// The player-list import without a window: the header and line checks and
// their error texts, the name layouts, duplicates, the Reg mark before and
// after the close of registration, a list from a spreadsheet in UTF-8, and
// that a refusal or a failed write leaves memory and file as they were
// while an import leaves memory as the file reads back.

#include "commands/PlayerImport.h"
#include "common/FakeUiServices.h"
#include "common/HelpSection.h"
#include "common/ImportListFixture.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/ByteStream.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using RegListsMaster::ImportOutcome;
using TestSupport::ReadFileBytes;

// The bytes a whole-file save of tour writes: every stored field.
std::string StoredBytes(const GTour& tour) {
  GTour copy = tour;
  copy.fileName = (TestSupport::TestFolder() / "stored.kpf").string();
  Tours::Save(copy);
  return ReadFileBytes(copy.fileName);
}

// What an import may change in memory: every stored field, the code lists
// (a new club stays in its list even while no player carries it) and the
// counters.
auto MemoryNow() {
  const GTourMaster& master = TheTourMaster;
  return std::make_tuple(StoredBytes(master), master.clubs.entries, master.countries.entries,
                         master.NextNumber, master.Registered, master.ClubsInUse);
}

const GPlayer& PlayerNumbered(int number) {
  for (const GPlayer& player : TheTourMaster.players)
    if (player.number == number) return player;
  ADD_FAILURE() << "no player numbered " << number;
  return TheTourMaster.players.front();
}

// Ten players in registration (every fourth listed), saved and open.
class PlayerImportTest : public testing::Test {
 protected:
  void SetUp() override { TestSupport::BuildRegister(10, 4, "import.kpf"); }

  // Imports lines (the header first) written as list.txt.
  static ImportOutcome Import(const std::vector<std::string>& lines, bool byteOrderMark = false) {
    return RegListsMaster::ImportPlayerList(TestSupport::WritePlayerList("list.txt", lines, byteOrderMark));
  }

  // An import of lines refused with message at line (0 for none): memory
  // and the file are as they were.
  static ImportOutcome ExpectRefused(const std::vector<std::string>& lines, int message, int line) {
    const auto memory = MemoryNow();
    const std::string file = ReadFileBytes(TheTourMaster.fileName);
    const ImportOutcome outcome = Import(lines);
    EXPECT_EQ(outcome.refusal.text, message) << Refusals::TextOf(outcome.refusal);
    EXPECT_TRUE(outcome.refusal.waysOut.empty());
    EXPECT_EQ(outcome.line, line);
    EXPECT_EQ(outcome.imported, 0);
    EXPECT_TRUE(MemoryNow() == memory) << "memory changed";
    EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName) == file) << "the tournament file changed";
    return outcome;
  }

  TestSupport::FakeUiServices ui_;
};

TEST_F(PlayerImportTest, HeaderChecks) {
  struct Row {
    const char* name;
    const char* header;
    int message;  // 0: accepted
  };
  const Row rows[] = {
      {"LowerCaseWithTrailingTab", "name\tgrade\tclub\t", 0},
      {"EveryKeyword", "ID\tReg\tFamily\tGiven\tGrade\tClub\tCountry\tRounds\tGroup\tNote\tRating", 0},
      {"BlanksInsteadOfTabs", "NAME GRADE CLUB", TextId::ImportTooFewFields},
      {"FifteenFields", "ID\tREG\tNAME\tGRADE\tCLUB\tCOUNTRY\tROUNDS\tGROUP\tNOTE\tRATING\tA\tB\tC\tD\tE",
       TextId::ImportTooManyFields},
      {"UnknownKeyword", "NAME\tGRADE\tCLUB\tSTRENGTH", TextId::ImportHeaderUnidentified},
      {"NoName", "GRADE\tCLUB\tNOTE", TextId::ImportNameMandatory},
      {"GivenWithoutFamily", "GIVEN\tGRADE\tCLUB", TextId::ImportGivenWithoutFamily},
      {"NameAndNameFG", "NAME\tNAME-FG\tGRADE\tCLUB", TextId::ImportBadNamePair},
      {"GivenFamilyAndName", "GIVEN\tFAMILY\tNAME\tGRADE\tCLUB", TextId::ImportTooManyNameFields},
      {"NoGrade", "NAME\tCLUB\tCOUNTRY", TextId::ImportGradeMandatory},
      {"NoClub", "NAME\tGRADE\tCOUNTRY", TextId::ImportClubMandatory},
      {"NoClubTestedBeforeGrade", "NAME\tNOTE\tCOUNTRY", TextId::ImportClubMandatory},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.message == 0) {
      // A header alone with a blank line: nothing to add, but accepted.
      const ImportOutcome outcome = Import({row.header, ""});
      EXPECT_TRUE(outcome.Imported()) << outcome.refusal.filled;
      EXPECT_EQ(outcome.imported, 0);
      continue;
    }
    const ImportOutcome outcome = ExpectRefused({row.header, "Hart Anna\t3d\tBath"}, row.message, 0);
    EXPECT_NE(outcome.refusal.filled.find(Tools::LoadText(row.message)), std::string::npos);
  }
  // The shown header is the one read, every blank made visible.
  const ImportOutcome outcome = ExpectRefused({"Name Grade Club"}, TextId::ImportFileEmpty, 0);
  EXPECT_TRUE(outcome.refusal.filled.empty());
  const std::string list = (TestSupport::TestFolder() / "list.txt").string();
  EXPECT_EQ(ExpectRefused({"Name Grade Club", ""}, TextId::ImportTooFewFields, 0).refusal.filled,
            "ERROR IN HEADER FOR FILE " + list + "\r\n\r\n<NAME:GRADE:CLUB>\r\n\r\n" +
                "Minimum fields required are NAME GRADE CLUB.\n\n" +
                "Please press Help for the format of the header.\n");
}

TEST_F(PlayerImportTest, AnUnknownKeywordIsNamedWithoutAdviceOnEncodings) {
  const ImportOutcome outcome =
      ExpectRefused({"NAME\tGRADE\tCLUB\tSTRENGTH\t\tRATNG", "Anna Hart\t3d\tBath\t1\t\t2"},
                    TextId::ImportHeaderUnidentified, 0);
  EXPECT_NE(outcome.refusal.filled.find("<NAME~GRADE~CLUB~STRENGTH~~RATNG>\r\n\r\nNot understood: <STRENGTH> "
                                        "<RATNG>\r\n\r\nSome header fields are unidentified"),
            std::string::npos)
      << outcome.refusal.filled;
  // The list is read as UTF-8 with or without a byte-order mark: no advice
  // to save it otherwise.
  for (const char* gone : {"Notepad", "ANSI", ":::", "UTF-8"})
    EXPECT_EQ(outcome.refusal.filled.find(gone), std::string::npos) << gone;
}

TEST_F(PlayerImportTest, TheFileItselfRefused) {
  EXPECT_EQ(RegListsMaster::ImportPlayerList(TestSupport::TestFolder() / "missing.txt").refusal,
            Refusals::Refusal(TextId::MessageCannotOpenFile));
  ExpectRefused({}, TextId::ImportFileEmpty, 0);
  ExpectRefused({"NAME\tGRADE\tCLUB"}, TextId::ImportFileEmpty, 0);
  ExpectRefused({"   ", "Anna Hart\t3d\tBath"}, TextId::ImportNoHeader, 0);
  // A refusal of the file itself is its number alone, told as the string
  // table has it.
  EXPECT_EQ(ExpectRefused({"  ", ""}, TextId::ImportNoHeader, 0).refusal,
            Refusals::Refusal(TextId::ImportNoHeader));
}

TEST_F(PlayerImportTest, LineChecksCountSkippedLines) {
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    int message;
    int line;
  };
  const std::string header = "NAME\tGRADE\tCLUB\tNOTE";
  const Row rows[] = {
      {"OnePieceShort",
       {header, "", "   ", "\t\t", "Anna Hart\t3d\tBath"},
       TextId::ImportFieldCountDiffers,
       5},
      {"EmptyName", {header, "Anna Hart\t3d\tBath\t", "\t3d\tBath\tx"}, TextId::ImportNameMandatory, 3},
      {"NameSyntax", {header, "Anna 2Hart\t3d\tBath\t"}, TextId::ImportNameSyntax, 2},
      {"EmptyGrade", {header, "\t\t", "Anna Hart\t\tBath\tx"}, TextId::ImportGradeMandatory, 3},
      {"EmptyClub", {header, "Anna Hart\t3d\t \tx"}, TextId::ImportClubMandatory, 2},
      {"BadGrade", {header, "Anna Hart\t3x\tBath\t"}, RegMaster::FieldMessageBase + 3, 2},
      {"BadClub", {header, "Anna Hart\t3d\tBath 2\t"}, RegMaster::FieldMessageBase + 4, 2},
      {"InRegisterInAnyCase",
       {header, "Anna Hart\t3d\tBath\t", "alan ABBOT\t2k\tYork\t"},
       TextId::ImportDuplicateInRegister,
       3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectRefused(row.lines, row.message, row.line);
  }
  // The texts name the line, show it and the message; a duplicate of the
  // register with the name as the list writes it.
  const std::string list = (TestSupport::TestFolder() / "list.txt").string();
  EXPECT_EQ(
      ExpectRefused({header, "", "Anna Hart\t3d\tBath"}, TextId::ImportFieldCountDiffers, 3).refusal.filled,
      "PLAYER ERROR AT LINE 3\r\n\r\n" + list + "\r\n\r\n<Anna:Hart~3d~Bath>\r\n\r\n" +
          "Player field count not same as header fields.\n\n\r\n\r\n" +
          "Please press Help for player format.\n\n");
  const ImportOutcome duplicate = ExpectRefused({"GIVEN\tFAMILY\tGRADE\tCLUB", "alan\tabbot\t2k\tYork"},
                                                TextId::ImportDuplicateInRegister, 2);
  EXPECT_NE(duplicate.refusal.filled.find("Imported player abbot,alan is duplicated in existing register.\n\n"
                                          "Please press Help"),
            std::string::npos)
      << duplicate.refusal.filled;
}

TEST_F(PlayerImportTest, NameLayouts) {
  struct Row {
    const char* name;
    const char* header;
    const char* cells;
    const char* stored;
  };
  const Row rows[] = {
      {"Name", "NAME\tGRADE\tCLUB", "anna  mae hart", "Hart,Anna Mae"},
      {"NameGF", "NAME-GF\tGRADE\tCLUB", "anna mae hart", "Hart,Anna Mae"},
      {"NameFG", "NAME-FG\tGRADE\tCLUB", "hart anna mae", "Hart,Anna Mae"},
      {"GivenAndFamily", "GIVEN\tFAMILY\tGRADE\tCLUB", "anna\thart", "Hart,Anna"},
      {"FamilyWithoutGiven", "GIVEN\tFAMILY\tGRADE\tCLUB", "\thart", "Hart"},
      {"FamilyAlone", "FAMILY\tGRADE\tCLUB", "o'hart-smith", "O'Hart-Smith"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestSupport::BuildRegister(10, 4, "import.kpf");
    const ImportOutcome outcome = Import({row.header, std::string(row.cells) + "\t3d\tBath"});
    ASSERT_TRUE(outcome.Imported()) << outcome.refusal.filled;
    EXPECT_EQ(PlayerNumbered(11).name, row.stored);
  }
  // FAMILY alone takes one word only.
  ExpectRefused({"FAMILY\tGRADE\tCLUB", "hart smith\t3d\tBath"}, TextId::ImportNameSyntax, 2);
}

// The example list the Help shows with the list's format, its cells joined
// by TABs as a spreadsheet saves them, imports as it stands.
TEST_F(PlayerImportTest, TheHelpsExampleListImports) {
  constexpr int ImportTopic = 15400;  // the list's format on the main help page
  const TestSupport::HelpSection help = TestSupport::ReadHelpSection("Tarnel.html", ImportTopic);
  ASSERT_EQ(help.heading, "Importing a player list");
  std::vector<std::string> lines;
  for (const std::vector<std::string>& cells : help.rows) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "NAME-FG\tGRADE\tCLUB\tCOUNTRY\tROUNDS");

  const ImportOutcome outcome = Import(lines);
  ASSERT_TRUE(outcome.Imported()) << Refusals::TextOf(outcome.refusal);
  EXPECT_EQ(outcome.imported, 2);
  EXPECT_EQ(PlayerNumbered(11).name, "Smith,Adam");
  EXPECT_EQ(PlayerNumbered(12).name, "Lee,Ann");
  EXPECT_FALSE(PlayerNumbered(12).PlaysInRound(1));
  EXPECT_TRUE(PlayerNumbered(12).PlaysInRound(3));
}

TEST_F(PlayerImportTest, AnAccentedNameIsRefusedAtItsLine) {
  // Names hold ASCII letters only; the list in UTF-8 is read as 1252, so
  // the accented letter is one character of the line shown.
  const std::vector<std::string> lines = {"NAME\tGRADE\tCLUB", "Anna Hart\t3d\tBath",
                                          "Zo\xC3\xAB Hart\t3d\tBath"};
  const auto memory = MemoryNow();
  const ImportOutcome outcome = Import(lines, true);
  EXPECT_EQ(outcome.refusal.text, TextId::ImportNameSyntax);
  EXPECT_EQ(outcome.line, 3);
  EXPECT_NE(outcome.refusal.filled.find("<Zo::Hart~3d~Bath>"), std::string::npos) << outcome.refusal.filled;
  EXPECT_TRUE(MemoryNow() == memory);
}

TEST_F(PlayerImportTest, TheSameNameTwiceInTheListIsReportedAtTheLaterLine) {
  const ImportOutcome outcome =
      ExpectRefused({"GIVEN\tFAMILY\tGRADE\tCLUB", "Anna\tHart\t3d\tBath", "Ben\tWood\t1k\tBath", "", "",
                     "Cara\tLamb\t2k\tYork", "ANNA\thart\t5k\tYork"},
                    TextId::ImportDuplicateInFile, 7);
  EXPECT_NE(outcome.refusal.filled.find(
                "<ANNA~hart~5k~York>\r\n\r\nPlayer HART,ANNA is duplicated in import file."),
            std::string::npos)
      << outcome.refusal.filled;
  // Every line is checked before the duplicates.
  ExpectRefused({"NAME\tGRADE\tCLUB", "Anna Hart\t3d\tBath", "anna hart\t3d\tBath", "Bad 9\t3d\tBath"},
                TextId::ImportNameSyntax, 4);
}

// Every field is checked against what the tournament file keeps, the name
// as the file cuts it: a refusal names the line and the field.
TEST_F(PlayerImportTest, FieldsTheFileCannotKeepAreRefusedAtTheirLine) {
  const std::string header = "NAME-FG\tGRADE\tCLUB\tCOUNTRY\tGROUP\tNOTE";
  // Line text of a player with these club, country, group and note.
  const auto line = [](const std::string& name, const std::string& club, const std::string& country,
                       const std::string& group, const std::string& note) {
    return name + "\t3k\t" + club + "\t" + country + "\t" + group + "\t" + note;
  };
  // Two names alike in the 44 characters the file keeps before its cut mark.
  const std::string longName = "Hart Annabel" + std::string(40, 'a');
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    int message;
    int line;
  };
  const Row rows[] = {
      {"ClubOfTheFuzzedList",
       {"NAME-FG\tGRADE\tCLUB\tCOUNTRY", "Lee,Ann\t3k\t" + std::string(254, 'C') + "\tDE"},
       TextId::ImportClubTooLong,
       2},
      {"ClubOneOverItsEntry",
       {header, line("Lee Ann", "Bath", "UK", "", ""), line("Lee Bob", std::string(251, 'c'), "UK", "", "")},
       TextId::ImportClubTooLong,
       3},
      {"CountryOneOverItsEntry",
       {header, line("Lee Ann", "Bath", std::string(252, 'd'), "", "")},
       TextId::ImportCountryTooLong,
       2},
      {"GroupOfThree", {header, line("Lee Ann", "Bath", "UK", "A* x", "")}, TextId::ImportGroupTooLong, 2},
      {"NoteOfSeventeen",
       {header, line("Lee Ann", "Bath", "UK", "", std::string(17, 'n'))},
       TextId::ImportNoteTooLong,
       2},
      {"TwoNamesAlikeUpToTheCut",
       {header, line(longName + "x", "Bath", "UK", "", ""), line(longName + "y", "York", "UK", "", "")},
       TextId::ImportDuplicateInFile,
       3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectRefused(row.lines, row.message, row.line);
  }

  // At the limits everything is kept, and the list imported once cannot be
  // imported again under names cut alike.
  const ImportOutcome outcome = Import(
      {header, line(longName + "x", std::string(250, 'c'), std::string(251, 'd'), "", std::string(16, 'n'))});
  ASSERT_TRUE(outcome.Imported()) << outcome.refusal.filled;
  const GPlayer& player = PlayerNumbered(11);
  EXPECT_EQ(TheTourMaster.ClubName(player.club).size(), 250u);
  EXPECT_EQ(TheTourMaster.LandName(player.country).size(), 251u);
  EXPECT_EQ(player.note, std::string(16, 'n'));
  EXPECT_TRUE(ui_.boxes().empty());
  const ImportOutcome again = ExpectRefused({header, line(longName + "y", "Bath", "UK", "", "")},
                                            TextId::ImportDuplicateInRegister, 2);
  EXPECT_NE(again.refusal.filled.find("<Hart:Annabel"), std::string::npos) << again.refusal.filled;
}

TEST_F(PlayerImportTest, TheLineWhoseNewClubTheCodesAreaCannotHoldIsRefused) {
  // Every new club takes 255 bytes of the area; the country is in use.
  std::list<std::string> inUse;
  TheTourMaster.CodesInUse(inUse);
  std::size_t bytes = 0;
  for (const std::string& entry : inUse) bytes += entry.size() + 1;
  const int fitting = static_cast<int>((TourFile::CodesSize - bytes) / 255);
  std::vector<std::string> lines = {"NAME\tGRADE\tCLUB\tCOUNTRY"};
  for (int i = 0; i <= fitting; ++i) {
    const std::string letters = {static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
    lines.push_back("Anna Hart" + letters + "\t3d\t" + std::string(248, 'c') + letters + "\tWales");
  }
  const ImportOutcome outcome = ExpectRefused(lines, TextId::MessageCodesAreaFull, fitting + 2);
  EXPECT_NE(outcome.refusal.filled.find(Tools::LoadText(TextId::MessageCodesAreaFull)), std::string::npos);
  lines.pop_back();
  EXPECT_TRUE(Import(lines).Imported());
}

TEST_F(PlayerImportTest, CountryAndRegistrationBeforeTheClose) {
  TheTourMaster.state = TourStates::WaitingToRegister;
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  const ImportOutcome outcome = Import({"REG\tNAME\tGRADE\tCLUB\tNOTE", " r \tAnna Hart\t3d\tBath\t",
                                        "\tBen Wood\t1k\tBath\tlate", "R\tCara Lamb\t12k\tWest Surrey\t"});
  ASSERT_TRUE(outcome.Imported()) << outcome.refusal.filled;
  EXPECT_EQ(outcome.imported, 3);
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_EQ(PlayerNumbered(11).state, PlayerStates::Registered);
  EXPECT_EQ(PlayerNumbered(12).state, PlayerStates::Listed);
  EXPECT_EQ(PlayerNumbered(12).note, "late");
  EXPECT_EQ(TheTourMaster.ClubName(PlayerNumbered(13).club), "West Surrey");
  for (const int number : {11, 12, 13}) {
    EXPECT_EQ(TheTourMaster.LandName(PlayerNumbered(number).country), "UK");
    EXPECT_TRUE(PlayerNumbered(number).PlaysAllRounds());
  }
  EXPECT_EQ(TheTourMaster.NextNumber, 14);

  ExpectRefused({"REG\tNAME\tGRADE\tCLUB", "X\tDora Lamb\t3d\tBath"}, TextId::MessageIllegalRegistration, 2);
  ExpectRefused({"NAME\tGRADE\tCLUB\tCOUNTRY", "Dora Lamb\t3d\tBath\t"}, RegMaster::FieldMessageBase + 5, 2);
}

TEST_F(PlayerImportTest, AfterTheCloseEveryImportedPlayerIsRegistered) {
  struct Row {
    const char* name;
    int rounds;         // rounds drawn before the import
    PlayerState state;  // what every imported player gets
    int scoreQuarters;  // his McMahon score over his entry score
  };
  for (const Row& row : {Row{"RegistrationClosed", 0, PlayerStates::Registered, 0},
                         Row{"AfterOneRound", 1, PlayerStates::OutOfDraw, 0},
                         Row{"AfterThreeRounds", 3, PlayerStates::OutOfDraw, 4}}) {
    SCOPED_TRACE(row.name);
    TestSupport::BuildRegister(10, 0, "closed.kpf");
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(row.rounds));
    const ImportOutcome outcome =
        Import({"REG\tNAME\tGRADE\tCLUB", "\tAnna Hart\t3d\tBath", "X\tBen Wood\t1k\tBath"});
    ASSERT_TRUE(outcome.Imported()) << outcome.refusal.filled;
    for (const int number : {11, 12}) {
      const GPlayer& player = PlayerNumbered(number);
      EXPECT_EQ(player.state, row.state);
      EXPECT_EQ(player.score - player.entryScore, row.scoreQuarters);
      for (int round = 1; round <= 3; ++round)
        EXPECT_EQ(player.PlaysInRound(round), round > row.rounds) << "round " << round;
    }
  }
}

TEST_F(PlayerImportTest, ASpreadsheetListInUtf8IsImportedAndMemoryIsWhatTheFileReadsBack) {
  const std::vector<std::string> lines = TestSupport::PlayerListLines(200);
  const ImportOutcome outcome = Import(lines, true);
  ASSERT_TRUE(outcome.Imported()) << outcome.refusal.filled;
  EXPECT_EQ(outcome.imported, 200);
  const GTourMaster& master = TheTourMaster;
  EXPECT_EQ(master.playerCount, 210u);
  // In file order, numbered on from the register.
  EXPECT_EQ(PlayerNumbered(11).name, "Archer,Amy");
  EXPECT_EQ(PlayerNumbered(12).name, "Bishop,Amy");
  EXPECT_EQ(master.ClubName(PlayerNumbered(12).club), "Stratford-Upon-Avon");
  EXPECT_EQ(master.LandName(PlayerNumbered(13).country), "Ireland");
  EXPECT_EQ(PlayerNumbered(11).note, "late arrival");
  EXPECT_EQ(PlayerNumbered(11).state, PlayerStates::Registered);
  EXPECT_EQ(PlayerNumbered(12).state, PlayerStates::Listed);
  // The register is in number order.
  for (std::uint32_t row = 1; row <= master.playerCount; ++row)
    EXPECT_EQ(master.order[row], row) << "row " << row;

  GTourMaster onDisk;
  ASSERT_NO_FATAL_FAILURE(TestSupport::ReadBack(onDisk));
  GTour::SetSortTour(&TheTourMaster);
  EXPECT_TRUE(StoredBytes(master) == StoredBytes(onDisk)) << "memory differs from the file";
  EXPECT_EQ(std::make_tuple(master.NextNumber, master.Registered, master.ClubsInUse, master.CountriesInUse,
                            master.clubs.entries),
            std::make_tuple(onDisk.NextNumber, onDisk.Registered, onDisk.ClubsInUse, onDisk.CountriesInUse,
                            onDisk.clubs.entries));
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(PlayerImportTest, AWriteThatFailsLeavesMemoryAndFileAsTheyWere) {
  const auto memory = MemoryNow();
  const std::string file = ReadFileBytes(TheTourMaster.fileName);
  const fs::path list = TestSupport::WritePlayerList("list.txt", TestSupport::PlayerListLines(20));
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  EXPECT_THROW(RegListsMaster::ImportPlayerList(list), ToolsGUI::ETour);
  Tools::SetFileFaultHook({});
  EXPECT_TRUE(MemoryNow() == memory) << "memory changed";
  EXPECT_EQ(TheTourMaster.playerCount, 10u);
  EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName) == file) << "the tournament file changed";
  EXPECT_TRUE(TheTourMaster.HoldsFileLock());
}

}  // namespace
