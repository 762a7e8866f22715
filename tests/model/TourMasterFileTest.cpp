// The tournament master's new, open and seed operations and its saves: what
// each leaves in memory and in the file, and that a failed load or save
// leaves the open tournament, its file and every other file as they were.

#include "TourFileFixtures.h"

#include "common/FakeUiServices.h"
#include "common/FileSizeLimit.h"
#include "common/LegacyFixture.h"
#include "common/PlantedLeftovers.h"
#include "common/TestFolder.h"
#include "common/UnsyncedFolders.h"
#include "model/ByteStream.h"
#include "model/Ranking.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;

// Every test starts from a freshly built master.
class TourMasterFile : public testing::Test {
 protected:
  void SetUp() override { ResetTheTourMaster(); }
};

std::string PathOf(const std::string& name) { return (TestFolder() / name).string(); }

// Writes a sample tournament file and returns its path.
std::string WriteSample(const std::string& name, std::uint32_t count, int rounds, unsigned seed) {
  GTour sample = TourFileTest::SampleTour(count, rounds, seed, PathOf(name));
  TourFileTest::SaveWhole(sample);
  return sample.fileName;
}

// What the master keeps beside the stored tournament, for checks that a
// failed operation changed nothing.
std::string MasterState(const GTourMaster& master) {
  std::string state = TourFileTest::Dump(master);
  state += "next " + std::to_string(master.NextNumber) + " boards " + std::to_string(master.Boards.size()) +
           " registered " + std::to_string(master.Registered) + " clubs " + std::to_string(master.ClubsInUse);
  for (const std::uint32_t slot : master.order) state += ' ' + std::to_string(slot);
  return state;
}

// --- New, Load, Seed --------------------------------------------------------

TEST_F(TourMasterFile, LoadSetsNextNumberTieValuesBoardsAndRegisterOrder) {
  // Numbers run down while slots run up, so player-number order is visible.
  GTour sample = TourFileTest::SampleTour(7, 4, 11, PathOf("load.kpf"));
  for (std::uint32_t slot = 1; slot <= 7; ++slot)
    sample.PlayerAt(slot)->number = static_cast<std::int32_t>(30 - slot);
  TourFileTest::SaveWhole(sample);
  TheTourMaster.sortColumn = 2;
  TheTourMaster.sortDirection = -1;

  ASSERT_TRUE(TheTourMaster.Load(sample.fileName));
  GTourMaster& m = TheTourMaster;
  EXPECT_EQ(m.fileName, sample.fileName);
  EXPECT_EQ(m.NextNumber, 30);
  EXPECT_EQ(m.sortColumn, 0);
  EXPECT_EQ(m.sortDirection, 1);
  EXPECT_EQ(m.order, (std::vector<std::uint32_t>{0, 7, 6, 5, 4, 3, 2, 1}));

  // The file carries no tie values; the load works them out.
  bool anyTieValue = false;
  for (std::uint32_t slot = 1; slot <= 7; ++slot) {
    const GPlayer& player = *m.PlayerAt(slot);
    EXPECT_EQ(player.tieValue1, Tours::TieValue(m, m.rules.tieBreak1, slot)) << slot;
    EXPECT_EQ(player.tieValue2, Tours::TieValue(m, m.rules.tieBreak2, slot)) << slot;
    anyTieValue = anyTieValue || player.tieValue1 != 0;
  }
  EXPECT_TRUE(anyTieValue);

  // Every player seated in the viewed round sits on his board in his colour.
  ASSERT_GE(m.Boards.size(), 2u);
  int seated = 0;
  for (std::uint32_t slot = 1; slot <= 7; ++slot) {
    const GGame& game = m.PlayerAt(slot)->games[m.currentRound - 1];
    if (game.board == 0) continue;
    ++seated;
    const GBoard& board = m.Boards.at(static_cast<std::size_t>(game.board));
    EXPECT_EQ(game.colour < 0 ? board.black : board.white, static_cast<std::int32_t>(slot));
  }
  EXPECT_EQ(seated, 6);
  EXPECT_GT(m.ClubsInUse, 0) << "recounted";

  // A file without players gives the number 1.
  m.New(TourStates::WaitingToRegister);
  m.SaveAs(PathOf("empty.kpf"));
  m.NextNumber = 9;
  ASSERT_TRUE(m.Load(PathOf("empty.kpf")));
  EXPECT_EQ(m.NextNumber, 1);
  EXPECT_TRUE(m.Boards.empty());
}

TEST_F(TourMasterFile, NewGivesAnEmptyTournamentWithTheDefaultRules) {
  ASSERT_TRUE(TheTourMaster.Load(WriteSample("busy.kpf", 9, 5, 3)));
  GTourMaster& m = TheTourMaster;
  m.rules.unresolvedScore = 4;
  m.rules.supergroupDisplacement = 12;
  m.DrawEditsApplied = 1;

  m.New(TourStates::WaitingToRegister);
  EXPECT_EQ(m.state, TourStates::WaitingToRegister);
  EXPECT_EQ(m.playerCount, 0u);
  EXPECT_EQ(m.fileName, "");
  EXPECT_EQ(m.name, std::string(24, ' '));
  EXPECT_EQ(m.year, 2000u);
  EXPECT_EQ(m.currentRound, 0u);
  EXPECT_EQ(m.NextNumber, 1);
  EXPECT_EQ(m.DrawEditsApplied, 0);
  EXPECT_TRUE(m.Boards.empty());
  EXPECT_TRUE(m.ClubCounts.empty());
  EXPECT_EQ(m.ClubsInUse + m.Registered + m.PlayingNow + m.McMahonBarPopulation + m.NoviceBarPopulation, 0);
  EXPECT_EQ(m.clubs.entries, (std::vector<std::string>{Tours::NoClubEntry, Tours::LastClubEntry}));

  const RulesRecord& r = m.rules;
  EXPECT_EQ(r.legacy, 0);
  EXPECT_EQ(r.rounds, 3);
  EXPECT_EQ(r.tieBreak1, TieBreaks::Sos);
  EXPECT_EQ(r.tieBreak2, TieBreaks::None);
  EXPECT_EQ(r.drawSystem, DrawSystems::McMahon);
  EXPECT_EQ(r.ruleSet, 0);
  EXPECT_EQ(r.segregation, 0);
  EXPECT_EQ(r.mcmahonBar, 12);
  EXPECT_EQ(r.topBar, 76);
  EXPECT_EQ(r.noviceBar, -120);
  EXPECT_EQ(r.handicapBar, -40);
  EXPECT_EQ(r.handicapAdjustment, -4);
  EXPECT_EQ(r.komiPerStone, 60);
  EXPECT_EQ(r.prizeThreshold, 12);
  EXPECT_EQ(r.unresolvedScore, 4) << "kept";
  EXPECT_EQ(r.supergroupDisplacement, 12) << "kept";
  EXPECT_EQ(m.pairing.ToImage(), PairPars().ToImage());
}

TEST_F(TourMasterFile, SeedOfACompletedTournamentOf40Players) {
  GTour seed = TourFileTest::SampleTour(40, 5, 21, PathOf("seed.kpf"));
  seed.state = TourStates::TournamentCompleted;
  seed.currentRound = seed.latestRound = 5;
  seed.rules.drawSystem = DrawSystems::McMahon;
  TourFileTest::SaveWhole(seed);
  // The entry scores come from the seed's rules, state and games once the
  // group is gone: a strong player who sat a round out stays a step below
  // the bar.
  std::vector<QuarterPoints> entries;
  int differFromGrade = 0;
  for (std::uint32_t slot = 1; slot <= 40; ++slot) {
    GPlayer copy = *seed.PlayerAt(slot);
    copy.group = "  ";
    RegMaster::set_mcmahon_grade(seed, copy);
    entries.push_back(copy.entryScore);
    differFromGrade += copy.entryScore != copy.grade ? 1 : 0;
  }
  ASSERT_GT(differFromGrade, 0);

  GTourMaster& m = TheTourMaster;
  ASSERT_TRUE(Tours::Load(seed.fileName, m));
  m.Seed();

  EXPECT_EQ(m.playerCount, 40u);
  EXPECT_EQ(m.NextNumber, 41);
  EXPECT_EQ(m.state, TourStates::Registering);
  EXPECT_EQ(m.currentRound, 0u);
  EXPECT_EQ(m.latestRound, 0u);
  EXPECT_EQ(m.sortColumn, 0);
  EXPECT_EQ(m.sortDirection, 1);
  EXPECT_EQ(m.reserved, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(m.rules.legacy, 0);
  EXPECT_EQ(m.pairing.ToImage(), PairPars().ToImage());
  EXPECT_TRUE(m.Boards.empty());
  EXPECT_EQ(m.Registered, 0) << "recounted: everyone is listed, nobody registered";
  EXPECT_GT(m.ClubsInUse, 0);

  // Kept: rules but the legacy flag, code lists, rooms, name, year, file name.
  GTour expected = seed;
  expected.rules.legacy = 0;
  EXPECT_EQ(m.rules.mcmahonBar, expected.rules.mcmahonBar);
  EXPECT_EQ(m.rules.supergroupDisplacement, expected.rules.supergroupDisplacement);
  EXPECT_EQ(m.rules.tieBreak1, expected.rules.tieBreak1);
  EXPECT_EQ(m.clubs.entries, TourFileTest::LoadWhole(seed.fileName).clubs.entries);
  EXPECT_EQ(m.boardsPerRoom, seed.boardsPerRoom);
  EXPECT_EQ(m.name, seed.name);
  EXPECT_EQ(m.year, seed.year);
  EXPECT_EQ(m.fileName, seed.fileName);

  for (std::uint32_t slot = 1; slot <= 40; ++slot) {
    const GPlayer& p = *m.PlayerAt(slot);
    const GPlayer& old = *seed.PlayerAt(slot);
    SCOPED_TRACE(slot);
    EXPECT_EQ(p.number, static_cast<std::int32_t>(slot));
    EXPECT_EQ(p.state, PlayerStates::Listed);
    EXPECT_EQ(p.name, old.name);
    EXPECT_EQ(p.club, old.club);
    EXPECT_EQ(p.grade, old.grade);
    EXPECT_EQ(p.group, "  ");
    EXPECT_EQ(p.note, "");
    EXPECT_EQ(p.entryScore, entries[slot - 1]);
    EXPECT_EQ(p.score, p.entryScore);
    EXPECT_EQ(p.colourBalance + p.floatBalance + p.floatCount + p.place + p.tieValue1 + p.tieValue2, 0);
    EXPECT_EQ(p.marks, GPlayer().marks);
    ASSERT_EQ(p.games.size(), 5u);
    for (const GGame& game : p.games) {
      EXPECT_EQ(game.board + game.opponent + game.komi + game.stones + game.colour + game.floatMark, 0);
      EXPECT_EQ(game.result, ResultCodes::NoResult);
    }
  }
}

// --- Saving -----------------------------------------------------------------

TEST_F(TourMasterFile, SaveAsWritesTheWholeTournamentUnderTheNewName) {
  GTourMaster& m = TheTourMaster;
  static_cast<GTour&>(m) = TourFileTest::SampleTour(12, 6, 5, PathOf("old name.kpf"));
  const std::string path = PathOf("Spring Open 2024.kpf");
  m.SaveAs(path);
  EXPECT_EQ(m.fileName, path);
  EXPECT_FALSE(std::filesystem::exists(Tools::SafeSaveTempPath(path)));
  EXPECT_FALSE(std::filesystem::exists(PathOf("old name.kpf")));
  GTour back;
  ASSERT_TRUE(Tours::Load(path, back));
  EXPECT_EQ(TourFileTest::Dump(back), TourFileTest::Dump(m));

  // A name that cannot be written: the error passes on, the name stays.
  EXPECT_THROW(m.SaveAs(PathOf("no such folder/x.kpf")), std::exception);
  EXPECT_EQ(m.fileName, path);
}

// Every form of save, each a whole-file write.
const std::vector<std::pair<const char*, std::function<bool(GTourMaster&)>>>& SaveForms() {
  static const std::vector<std::pair<const char*, std::function<bool(GTourMaster&)>>> forms = {
      {"header", [](GTourMaster& m) { return m.SaveHeader(); }},
      {"one record", [](GTourMaster& m) { return m.SavePlayer(1); }},
      {"records",
       [](GTourMaster& m) {
         return m.SavePlayers({1, 3});
       }},
      {"record with header", [](GTourMaster& m) { return m.SavePlayerWithHeader(1, true); }},
      {"whole tournament", [](GTourMaster& m) { return m.SaveTournament(); }},
  };
  return forms;
}

// A save the file refuses, in any way and at any step, is reported as the
// file error it is, leaves the file as it was and the names the record
// writer would cut as they were; the caller's memory agrees with the file.
// The work that saved has failed.
TEST_F(TourMasterFile, EverySaveTheFileRefusesLeavesTheFileAsItWasAndNamesTheFileError) {
  struct Fault {
    const char* name;
    Tools::FileStep step;  // where the system refuses
    int error;             // with what
    int message;           // what the director is told
  };
  const std::vector<Fault> faults = {
      {"full disk", Tools::FileStep::Write, ENOSPC, TextId::MessageCannotWriteFile},
      {"I/O error", Tools::FileStep::Write, EIO, TextId::MessageCannotWriteFile},
      {"failed sync", Tools::FileStep::Sync, EIO, TextId::MessageCannotWriteFile},
      {"refused rename", Tools::FileStep::Rename, EACCES, TextId::MessageCannotWriteFile},
  };
  GTourMaster& m = TheTourMaster;
  ASSERT_TRUE(m.Load(WriteSample("refused.kpf", 5, 3, 8)));
  const std::string longName(50, 'N');
  m.PlayerAt(1)->name = longName;
  m.name = Tools::PadRight("Changed", GTour::NameLength);
  const std::string before = MasterState(m);
  const std::string fileBefore = ReadFileBytes(m.fileName);
  for (const Fault& fault : faults) {
    for (const auto& [form, save] : SaveForms()) {
      SCOPED_TRACE(std::string(fault.name) + ", " + form);
      TestSupport::FakeUiServices ui;
      Tools::UnconfirmedWrites note;  // written into by the save
      Tools::SetFileFaultHook([&](Tools::FileStep step) { return step == fault.step ? fault.error : 0; });
      EXPECT_FALSE(save(m));
      Tools::SetFileFaultHook({});
      EXPECT_TRUE(note.Failed()) << "a failed save is the failure of the work that saved";
      ASSERT_EQ(ui.boxes().size(), 1u);
      EXPECT_EQ(ui.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
      EXPECT_EQ(ui.boxes()[0].text, Tools::LoadText(fault.message));
      EXPECT_EQ(MasterState(m), before) << "the over-long name is not cut by a save that failed";
      EXPECT_EQ(ReadFileBytes(m.fileName), fileBefore);
      EXPECT_FALSE(std::filesystem::exists(m.fileName + ".tmp"));
    }
  }

  // A file size limit (a full quota) stops the write half way.
  {
    TestSupport::FakeUiServices ui;
    const TestSupport::FileSizeLimit limit(static_cast<rlim_t>(fileBefore.size() / 2));
    EXPECT_FALSE(m.SaveTournament());
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, Tools::LoadText(TextId::MessageCannotWriteFile));
  }
  EXPECT_EQ(ReadFileBytes(m.fileName), fileBefore);

  // Free again: the save writes everything memory holds.
  EXPECT_TRUE(m.SaveHeader());
  const GTour back = TourFileTest::LoadWhole(m.fileName);
  EXPECT_EQ(back.name, m.name);
  EXPECT_EQ(back.PlayerAt(1)->name, m.PlayerAt(1)->name);
  EXPECT_EQ(m.PlayerAt(1)->name, longName.substr(0, 44) + "XXX");
}

// A folder that refuses its sync after the rename: the change is in the
// file and in memory, no failure; the save is noted for the work that saved
// to tell, and the model shows nothing itself.
TEST_F(TourMasterFile, AFolderThatRefusesItsSyncIsNotedAndTheChangeKept) {
  GTourMaster& m = TheTourMaster;
  ASSERT_TRUE(m.Load(WriteSample("unsynced.kpf", 5, 3, 8)));
  m.name = Tools::PadRight("Changed", GTour::NameLength);
  TestSupport::FakeUiServices ui;
  {
    Tools::UnconfirmedWrites note;
    const TestSupport::UnsyncedFolders unsynced;
    EXPECT_TRUE(m.SaveTournament()) << "nothing to roll back: the new file is in place";
    EXPECT_TRUE(note.Any());
  }
  EXPECT_TRUE(ui.boxes().empty()) << testing::PrintToString(ui.boxTexts());
  EXPECT_EQ(TourFileTest::LoadWhole(m.fileName).name, m.name);
  EXPECT_FALSE(std::filesystem::exists(m.fileName + ".tmp"));

  // A save the disk confirms leaves no note.
  Tools::UnconfirmedWrites note;
  ASSERT_TRUE(m.SaveTournament());
  EXPECT_FALSE(note.Any());
}

TEST_F(TourMasterFile, AFileHeldByAnotherOpenerOrReadOnlyIsNeverReplaced) {
  GTourMaster& m = TheTourMaster;
  ASSERT_TRUE(m.Load(WriteSample("held.kpf", 5, 3, 8)));
  m.name = Tools::PadRight("Changed", GTour::NameLength);
  const std::string fileBefore = ReadFileBytes(m.fileName);
  {
    TestSupport::FakeUiServices ui;
    Tools::BinaryFile other;
    ASSERT_EQ(other.Open(m.fileName, Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
    for (const auto& [form, save] : SaveForms()) EXPECT_FALSE(save(m)) << form;
    ASSERT_EQ(ui.boxes().size(), SaveForms().size());
    for (const TestSupport::RecordedBox& box : ui.boxes()) {
      EXPECT_EQ(box.text, Tools::LoadText(TextId::MessageCannotOpenFile));
    }
  }
  EXPECT_EQ(ReadFileBytes(m.fileName), fileBefore);

  // Made read-only while open: no save replaces it, whoever runs the program.
  std::filesystem::permissions(m.fileName,
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  {
    TestSupport::FakeUiServices ui;
    for (const auto& [form, save] : SaveForms()) EXPECT_FALSE(save(m)) << form;
    ASSERT_EQ(ui.boxes().size(), SaveForms().size());
    for (const TestSupport::RecordedBox& box : ui.boxes()) {
      EXPECT_EQ(box.text, Tools::LoadText(TextId::MessageFileReadOnly));
    }
  }
  EXPECT_EQ(ReadFileBytes(m.fileName), fileBefore);
  EXPECT_EQ(std::filesystem::status(m.fileName).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
}

// A record that cannot be encoded (a group code of the wrong width) fails
// the whole save, whichever form asked for it: nobody is cut, nothing written.
TEST_F(TourMasterFile, ARecordThatCannotBeWrittenFailsTheWholeSave) {
  GTourMaster& m = TheTourMaster;
  ASSERT_TRUE(m.Load(WriteSample("cut.kpf", 4, 3, 6)));
  const std::string longName(50, 'L');
  const std::string longNote(20, 'n');
  m.PlayerAt(1)->name = longName;
  m.PlayerAt(3)->note = longNote;
  m.PlayerAt(3)->group = "ABC";
  const std::string fileBefore = ReadFileBytes(m.fileName);
  for (const auto& [form, save] : SaveForms()) {
    SCOPED_TRACE(form);
    TestSupport::FakeUiServices ui;
    EXPECT_FALSE(save(m));
    EXPECT_EQ(m.PlayerAt(1)->name, longName);
    EXPECT_EQ(m.PlayerAt(3)->note, longNote);
    EXPECT_EQ(ReadFileBytes(m.fileName), fileBefore);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, Tools::LoadText(TextId::MessageBytesOverflow));
  }
}

TEST_F(TourMasterFile, EverySaveWritesTheWholeTournament) {
  GTourMaster& m = TheTourMaster;
  ASSERT_TRUE(m.Load(WriteSample("records.kpf", 4, 3, 12)));
  const auto size = std::filesystem::file_size(m.fileName);
  for (const auto& [form, save] : SaveForms()) {
    SCOPED_TRACE(form);
    for (std::uint32_t slot = 1; slot <= 4; ++slot) m.PlayerAt(slot)->group = form[0] == 'h' ? "Q+" : "R-";
    m.year = form[0] == 'h' ? 1999 : 2001;
    ASSERT_TRUE(save(m));
    const GTour back = TourFileTest::LoadWhole(m.fileName);
    EXPECT_EQ(TourFileTest::Dump(back), TourFileTest::Dump(m));
    EXPECT_EQ(std::filesystem::file_size(m.fileName), size);
  }
}

// Files that saves cut short by a crash left beside the tournament file,
// under every name a save once took in turn, never stop a save and are
// never touched.
TEST_F(TourMasterFile, FilesLeftByEarlierSavesNeverStopASave) {
  GTourMaster& m = TheTourMaster;
  ASSERT_TRUE(m.Load(WriteSample("left.kpf", 4, 3, 12)));
  const TestSupport::PlantedLeftovers planted(m.fileName);
  for (const auto& [form, save] : SaveForms()) {
    SCOPED_TRACE(form);
    m.year = form[0] == 'h' ? 1999 : 2001;
    ASSERT_TRUE(save(m));
    EXPECT_EQ(TourFileTest::Dump(TourFileTest::LoadWhole(m.fileName)), TourFileTest::Dump(m));
  }
  EXPECT_EQ(planted.Changed(), std::vector<std::string>{});
}

TEST_F(TourMasterFile, NewPlayerExtendsTheFileAndBringsHisClubIntoTheCodesArea) {
  GTourMaster& m = TheTourMaster;
  m.New(TourStates::WaitingToRegister);
  m.SaveAs(PathOf("register.kpf"));
  m.state = TourStates::Registering;
  for (int i = 1; i <= 3; ++i) {
    GPlayer player(i, m.rules.rounds);
    player.state = PlayerStates::Registered;
    player.name = "Player,N" + std::to_string(i);
    player.note.clear();
    player.group = "  ";
    player.club = m.ClubCode(i == 3 ? "Zagreb Go" : "Leeds");
    player.country = m.LandCode("England");
    m.AddPlayer(player);
    ++m.NextNumber;
    const bool codesChanged = m.UpdatePlayer(GPlayer(), player);
    EXPECT_EQ(codesChanged, i != 2) << i;
    ASSERT_TRUE(m.SavePlayerWithHeader(i, codesChanged)) << i;
    EXPECT_EQ(std::filesystem::file_size(m.fileName), TourFile::FileSize(i, 3)) << i;
  }
  m.PlayerAt(1)->note = "paid";
  ASSERT_TRUE(m.SavePlayerWithHeader(1, false));

  ASSERT_TRUE(m.Load(m.fileName));
  EXPECT_EQ(m.playerCount, 3u);
  EXPECT_EQ(m.state, TourStates::Registering);
  EXPECT_EQ(m.ClubName(m.PlayerAt(3)->club), "Zagreb Go");
  EXPECT_EQ(m.ClubName(m.PlayerAt(1)->club), "Leeds");
  EXPECT_EQ(m.PlayerAt(1)->note, "paid");
  EXPECT_EQ(m.PlayerAt(3)->name, "Player,N3");
  EXPECT_EQ(m.NextNumber, 4);
}

// The register's save of a new player writes his record, the codes area and
// the header: when the codes area refuses his club after his record went in,
// the file is cut back, so it still opens and holds what it held.
TEST_F(TourMasterFile, NewPlayerWhoseClubDoesNotFitLeavesTheFileAsItWas) {
  TestSupport::FakeUiServices ui;
  GTourMaster& m = TheTourMaster;
  m.New(TourStates::Registering);
  m.fileName = PathOf("full.kpf");
  // Club entries of 250 characters take 251 bytes each: with the country's
  // 11, 32 of them fit in the 8192 bytes and a 33rd does not.
  const auto addPlayer = [&m](int i) {
    const std::string code =
        std::string("C") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
    m.clubs.entries.push_back(code + "=" + std::string(246, static_cast<char>('a' + i % 26)));
    GPlayer player(i + 1, m.rules.rounds);
    player.state = PlayerStates::Registered;
    player.name = "Member,M";
    player.note.clear();
    player.group = "  ";
    player.club = code;
    player.country = "XX";
    m.AddPlayer(player);
  };
  for (int i = 0; i < 32; ++i) addPlayer(i);
  m.SaveAs(m.fileName);
  const std::string fileBefore = ReadFileBytes(m.fileName);

  addPlayer(32);
  EXPECT_FALSE(m.SavePlayerWithHeader(33, true));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, Tools::LoadText(TextId::MessageCodesAreaFull));
  EXPECT_EQ(ReadFileBytes(m.fileName), fileBefore);
  EXPECT_EQ(TourFileTest::LoadWhole(m.fileName).playerCount, 32u);
}

// A new club goes into the codes area before the new player's record; when
// the record cannot be written (the disk takes no more bytes) the codes area
// goes back as it was, so the file does not list a club nobody in it has.
TEST_F(TourMasterFile, NewPlayerWhoseRecordCannotBeWrittenLeavesTheCodesAreaAsItWas) {
  TestSupport::FakeUiServices ui;
  GTourMaster& m = TheTourMaster;
  const std::string path = WriteSample("grow.kpf", 4, 3, 0);
  ASSERT_TRUE(m.Load(path));
  const std::string fileBefore = ReadFileBytes(path);

  GPlayer player(5, m.rules.rounds);
  player.state = PlayerStates::Registered;
  player.name = "Newcomer,N";
  player.note.clear();
  player.group = "  ";
  player.club = m.ClubCode("Quite New Club");
  player.country = m.players.front().country;
  m.AddPlayer(player);
  {
    const TestSupport::FileSizeLimit limit(static_cast<rlim_t>(fileBefore.size()));
    EXPECT_FALSE(m.SavePlayerWithHeader(5, true));
  }
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ReadFileBytes(path) == fileBefore) << "the file changed";
}

// --- One program at a time on a tournament --------------------------------------

TEST_F(TourMasterFile, AnOpenTournamentIsLockedUntilAnotherIsOpenedOrItIsClosed) {
  GTourMaster& m = TheTourMaster;
  const std::string first = WriteSample("first.kpf", 4, 3, 1);
  const std::string second = WriteSample("second.kpf", 5, 3, 2);
  ASSERT_TRUE(m.Load(first));
  EXPECT_TRUE(m.HoldsFileLock());
  ASSERT_TRUE(m.Load(first)) << "opening the open file again is no conflict";

  // Another program (here: another master) is told the file is in use and
  // keeps what it had.
  GTourMaster other;
  ASSERT_TRUE(other.Load(second));
  const std::string otherBefore = MasterState(other);
  TourFileTest::ExpectRefusal([&] { other.Load(first); }, TextId::ModuleTour, TextId::FunctionLoad,
                              TextId::MessageCannotOpenFile, first);
  EXPECT_EQ(MasterState(other), otherBefore);
  EXPECT_EQ(other.fileName, second);
  TourFileTest::ExpectError([&] { m.SaveAs(second); }, ErrorClasses::Operator, TextId::ModuleTour,
                            TextId::FunctionLoad, TextId::MessageCannotOpenFile);
  EXPECT_EQ(m.fileName, first);

  // A look at an open file takes no lock and leaves the lock where it is.
  GTourMaster look;
  ASSERT_TRUE(look.LoadAside(first));
  EXPECT_FALSE(look.HoldsFileLock());

  // Saved under a new name: the new file is the locked one, the old is free.
  const std::string renamed = PathOf("renamed.kpf");
  m.SaveAs(renamed);
  EXPECT_TRUE(other.Load(first));
  TourFileTest::ExpectRefusal([&] { other.Load(renamed); }, TextId::ModuleTour, TextId::FunctionLoad,
                              TextId::MessageCannotOpenFile, renamed);
  // Closed: free for the other.
  m.New(TourStates::NoTournament);
  EXPECT_FALSE(m.HoldsFileLock());
  EXPECT_TRUE(other.Load(renamed));
  EXPECT_FALSE(std::filesystem::exists(Tools::LockFilePath(first))) << "the lock file goes with the lock";
}

// Another name of the open file is the same tournament: a second program
// that opened it would write over the first one's changes.
TEST_F(TourMasterFile, EveryNameOfAnOpenTournamentIsRefusedUntilItIsClosed) {
  namespace fs = std::filesystem;
  GTourMaster& m = TheTourMaster;
  const std::string open = WriteSample("open.kpf", 4, 3, 1);
  const fs::path elsewhere = TestFolder() / "elsewhere";
  fs::create_directory(elsewhere);
  fs::create_hard_link(open, elsewhere / "linked.kpf");
  fs::create_symlink(open, elsewhere / "symbolic.kpf");
  ASSERT_TRUE(m.Load(open));

  GTourMaster other;
  const auto expectInUse = [&](const fs::path& name, const std::string& what) {
    SCOPED_TRACE(what);
    TourFileTest::ExpectRefusal([&] { other.Load(name.string()); }, TextId::ModuleTour, TextId::FunctionLoad,
                                TextId::MessageCannotOpenFile, name.string());
    EXPECT_FALSE(other.HoldsFileLock());
  };
  expectInUse(elsewhere / "linked.kpf", "a hard link in another folder");
  expectInUse(elsewhere / "symbolic.kpf", "a symbolic link");
  expectInUse(elsewhere / ".." / "open.kpf", "a path through another folder");

  // Each save puts a new file under the name; the lock stays with it.
  ASSERT_TRUE(m.SaveTournament());
  EXPECT_TRUE(m.HoldsFileLock());
  expectInUse(open, "the same name after a save");
  fs::create_hard_link(open, elsewhere / "later.kpf");
  expectInUse(elsewhere / "later.kpf", "a hard link made after a save");
  expectInUse(elsewhere / "symbolic.kpf", "a symbolic link after a save");

  // A file that a save under a new name makes is locked under every name.
  const std::string renamed = PathOf("renamed.kpf");
  m.SaveAs(renamed);
  fs::create_hard_link(renamed, elsewhere / "renamed-link.kpf");
  expectInUse(elsewhere / "renamed-link.kpf", "a hard link of a file saved under a new name");

  m.New(TourStates::NoTournament);
  EXPECT_TRUE(other.Load((elsewhere / "renamed-link.kpf").string()));
  EXPECT_TRUE(other.HoldsFileLock());
}

TEST_F(TourMasterFile, AReadOnlyTournamentIsRefusedAtOpenWithItsOwnMessage) {
  GTourMaster& m = TheTourMaster;
  const std::string open = WriteSample("open.kpf", 4, 3, 1);
  ASSERT_TRUE(m.Load(open));
  const std::string before = MasterState(m);
  const std::string path = WriteSample("readonly.kpf", 4, 3, 2);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  TourFileTest::ExpectRefusal([&] { m.Load(path); }, TextId::ModuleTour, TextId::FunctionLoad,
                              TextId::MessageFileReadOnly, path);
  EXPECT_EQ(MasterState(m), before);
  EXPECT_EQ(m.fileName, open);
  EXPECT_FALSE(std::filesystem::exists(Tools::LockFilePath(path)));
}

// A lock file the disk fails to make is a disk error, not a file in use; a
// folder marked read-only is respected whoever runs the program.
TEST_F(TourMasterFile, ALockThatCannotBeMadeIsReportedForWhatItIs) {
  GTourMaster& m = TheTourMaster;
  const std::string open = WriteSample("open.kpf", 4, 3, 1);
  ASSERT_TRUE(m.Load(open));
  const std::string before = MasterState(m);
  const std::string other = WriteSample("other.kpf", 4, 3, 2);
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Lock ? ENOSPC : 0; });
  TourFileTest::ExpectRefusal([&] { m.Load(other); }, TextId::ModuleTour, TextId::FunctionLoad,
                              TextId::MessageCannotWriteFile, other);
  Tools::SetFileFaultHook({});

  const std::filesystem::path folder = TestFolder() / "sealed";
  std::filesystem::create_directory(folder);
  const std::string sealed = (folder / "sealed.kpf").string();
  std::filesystem::copy_file(other, sealed);
  const std::string sealedBefore = ReadFileBytes(sealed);
  std::filesystem::permissions(folder,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  TourFileTest::ExpectRefusal([&] { m.Load(sealed); }, TextId::ModuleTour, TextId::FunctionLoad,
                              TextId::MessageFileReadOnly, sealed);
  TourFileTest::ExpectError([&] { m.SaveAs(sealed); }, ErrorClasses::Operator, TextId::ModuleTour,
                            TextId::FunctionLoad, TextId::MessageFileReadOnly);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadFileBytes(sealed), sealedBefore);
  EXPECT_EQ(MasterState(m), before);
  EXPECT_EQ(m.fileName, open);
}

// --- Failed loads -----------------------------------------------------------

TEST_F(TourMasterFile, ANameThatIsALinkLoopIsAFileThatCannotBeOpened) {
  GTourMaster& m = TheTourMaster;
  const std::string open = WriteSample("open.kpf", 4, 3, 1);
  ASSERT_TRUE(m.Load(open));
  const std::string before = MasterState(m);
  const std::string loop = PathOf("self.kpf");
  std::filesystem::create_symlink("self.kpf", loop);
  TourFileTest::ExpectRefusal([&] { m.Load(loop); }, TextId::ModuleTour, TextId::FunctionLoad,
                              TextId::MessageCannotOpenFile, loop);
  EXPECT_EQ(MasterState(m), before);
  EXPECT_EQ(m.fileName, open);
  EXPECT_TRUE(m.HoldsFileLock());
  std::filesystem::remove(loop);
}

TEST_F(TourMasterFile, FailedLoadLeavesTheOpenTournamentAndEveryFileAsTheyWere) {
  TestSupport::FakeUiServices ui;
  GTourMaster& m = TheTourMaster;
  const std::string open = WriteSample("open.kpf", 6, 4, 1);
  ASSERT_TRUE(m.Load(open));
  const std::string good = ReadFileBytes(WriteSample("other.kpf", 5, 3, 2));

  std::string shortFile = good;
  shortFile.pop_back();
  std::string newerVersion = good;
  newerVersion[TourFile::StampLength + TourFile::VersionLength - 1] = '9';
  std::string badCodes = good;
  badCodes.replace(TourFile::CodesOffset, 3, std::string("\x03=X", 3));
  // The last record is read after everything else has been taken in: its
  // first game's opponent is no player.
  std::string badOpponent = good;
  TourFileTest::Set(badOpponent, TourFile::FileSize(4, 3) + TourFile::PlayerFixedSize + 4, 99, 4);
  std::string cutLegacy = TestSupport::OneRoundLegacyBytes("CUT.95");
  cutLegacy.pop_back();

  struct Case {
    const char* name;
    std::string bytes;
    ErrorClass cls;
    int module;
    int function;
    int message;
  };
  const std::vector<Case> cases = {
      {"Round~2.kpf", shortFile, ErrorClasses::Operator, TextId::ModuleTourStream,
       TextId::FunctionLoadFileStamp, TextId::MessageFileSizeTampered},
      {"newer.kpf", newerVersion, ErrorClasses::Operator, TextId::ModuleTourStream,
       TextId::FunctionLoadFileStamp, TextId::MessageFileIncompatible},
      {"codes~.kpf", badCodes, ErrorClasses::Operator, TextId::ModuleTourStream, TextId::FunctionLoadCodes,
       TextId::MessageFileCorrupt},
      {"opponent.kpf", badOpponent, ErrorClasses::Operator, TextId::ModuleTourStream,
       TextId::FunctionLoadPlayer, TextId::MessageFileCorrupt},
      {"other~.txt", good, ErrorClasses::Operator, TextId::ModuleTour, TextId::FunctionLoad,
       TextId::MessageBadFileExtension},
      {"RENAMED.95", TestSupport::OneRoundLegacyBytes("SPRING.95"), ErrorClasses::Operator,
       TextId::ModuleTour, TextId::FunctionLoadOldHeader, TextId::MessageFileCorrupt},
      {"CUT.95", cutLegacy, ErrorClasses::Operator, TextId::ModuleTour, TextId::FunctionLoadPlayerGames,
       TextId::MessageFileCorrupt},
  };
  const std::string before = MasterState(m);
  const std::string openBytes = ReadFileBytes(open);
  // A "~" ends a field of an error text: in the folder's name or the file's
  // it must not cut the name short.
  const std::filesystem::path folder = TestFolder() / "spring~open";
  std::filesystem::create_directory(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / c.name).string();
    WriteFileBytes(path, c.bytes);
    // A refused file is the director's to mend: the error names it whole.
    try {
      m.Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const ToolsGUI::ETour& error) {
      EXPECT_EQ(error.errorClass(), c.cls);
      EXPECT_EQ(error.what(), ToolsGUI::ErrorText(c.cls, c.module, c.function, c.message));
      EXPECT_EQ(error.fileName(), path);
    }
    EXPECT_EQ(MasterState(m), before);
    EXPECT_EQ(ReadFileBytes(path), c.bytes);
    EXPECT_EQ(ReadFileBytes(open), openBytes);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "RENAMED_95.kpf")) << "a failed conversion writes nothing";

  // The next record save goes into the open tournament's own file.
  m.PlayerAt(2)->note = "after";
  ASSERT_TRUE(m.SavePlayer(2));
  EXPECT_EQ(TourFileTest::LoadWhole(open).PlayerAt(2)->note, "after");
  EXPECT_TRUE(ui.boxes().empty());
}

// A refusal is raised again naming its file; a fault of ours passes unnamed,
// and a refusal that an inner step named keeps the file that refused.
TEST(NamingRefusedFile, NamesARefusalOnceAndPassesAFaultAsItWas) {
  const std::string file = "spring~open/Round~2.kpf";
  const std::string refusal = ToolsGUI::ErrorText(ErrorClasses::Operator, TextId::ModuleTour,
                                                  TextId::FunctionLoad, TextId::MessageFileCorrupt);
  const std::string fault = ToolsGUI::ErrorText(ErrorClasses::Software, TextId::ModuleTour,
                                                TextId::FunctionLoad, TextId::MessageFileCorrupt);
  const struct {
    const char* name;
    ToolsGUI::ETour raised;
    std::string named;
  } cases[] = {
      {"refusal", ToolsGUI::ETour(ErrorClasses::Operator, refusal), file},
      {"refusal named inside", ToolsGUI::ETour(ErrorClasses::Operator, refusal, "inner~.kpf"), "inner~.kpf"},
      {"fault of ours", ToolsGUI::ETour(ErrorClasses::Software, fault), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Tours::NamingRefusedFile(file, [&c] { throw c.raised; });
      ADD_FAILURE() << "nothing raised";
    } catch (const ToolsGUI::ETour& error) {
      EXPECT_EQ(error.errorClass(), c.raised.errorClass());
      EXPECT_STREQ(error.what(), c.raised.what());
      EXPECT_EQ(error.fileName(), c.named);
    }
  }
}

// --- Legacy files -------------------------------------------------------------

TEST_F(TourMasterFile, LegacyFileIsConvertedSavedBesideItAndOpened) {
  TestSupport::FakeUiServices ui;
  const std::string legacy = PathOf("SPRING.95");
  const std::string converted = PathOf("SPRING_95.kpf");
  const std::string legacyBytes = TestSupport::OneRoundLegacyBytes("SPRING.95");
  WriteFileBytes(legacy, legacyBytes);
  GTourMaster& m = TheTourMaster;

  ASSERT_TRUE(m.Load(legacy));
  EXPECT_TRUE(ui.boxes().empty()) << "nothing to replace, nothing asked";
  EXPECT_EQ(ReadFileBytes(legacy), legacyBytes);
  EXPECT_EQ(m.fileName, converted);
  EXPECT_EQ(m.name, Tools::PadRight("SPRING", GTour::NameLength));
  EXPECT_EQ(m.rules.legacy, 1);
  EXPECT_EQ(m.NextNumber, 3);
  ASSERT_EQ(m.Boards.size(), 2u);
  EXPECT_EQ(m.Boards[1].black, 1);
  EXPECT_EQ(m.Boards[1].white, 2);
  const GTour written = TourFileTest::LoadWhole(converted);
  EXPECT_EQ(written.playerCount, 2u);
  EXPECT_EQ(written.PlayerAt(1)->name, "Lee,Ann ");
  EXPECT_EQ(written.ClubName(written.PlayerAt(2)->club), "Leeds");
  EXPECT_EQ(written.PlayerAt(2)->games[0].opponent, 1);
  EXPECT_EQ(written.rules.legacy, 1);

  // Converting again would overwrite the file the director has played on
  // since: declined, nothing is opened (the legacy file may even be held)
  // and nothing changes.
  m.PlayerAt(1)->note = "since";
  ASSERT_TRUE(m.SavePlayer(1));
  const std::string convertedBytes = ReadFileBytes(converted);
  ASSERT_TRUE(m.Load(WriteSample("elsewhere.kpf", 3, 3, 4)));
  const std::string before = MasterState(m);
  {
    Tools::BinaryFile held;
    ASSERT_EQ(held.Open(legacy, Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
    ui.setNextAnswer(Platform::BoxResult::No);
    EXPECT_FALSE(m.Load(legacy));
  }
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].buttons, Platform::BoxButtons::YesNoDefaultNo);
  EXPECT_EQ(MasterState(m), before);
  EXPECT_EQ(ReadFileBytes(converted), convertedBytes);
  EXPECT_EQ(ReadFileBytes(legacy), legacyBytes);

  // Agreed, but the converted file is held by another opener: the
  // conversion cannot be written, so it is not taken over either (read
  // straight into the master, as File New reads a seed file).
  {
    Tools::BinaryFile held;
    ASSERT_EQ(held.Open(converted, Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
    ui.setNextAnswer(Platform::BoxResult::Yes);
    TourFileTest::ExpectRefusal([&] { Tours::Load(legacy, m); }, TextId::ModuleTour,
                                TextId::FunctionGTourStream, TextId::MessageCannotOpenFile, converted);
  }
  EXPECT_EQ(MasterState(m), before);
  EXPECT_EQ(ReadFileBytes(converted), convertedBytes);

  // Agreed: converted afresh over it.
  ui.setNextAnswer(Platform::BoxResult::Yes);
  ASSERT_TRUE(m.Load(legacy));
  EXPECT_EQ(m.fileName, converted);
  EXPECT_EQ(TourFileTest::LoadWhole(converted).PlayerAt(1)->note, "");
}

}  // namespace
