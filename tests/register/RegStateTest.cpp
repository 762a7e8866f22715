// Registration toggles, the round status of an edited player and the writes
// of his record: what each leaves in memory and in the tournament file, and
// that a write that fails leaves both as they were.

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/BinaryFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::ReadFileBytes;
namespace ChangeCodes = RegMaster::ChangeCodes;
namespace WriteResults = RegMaster::WriteResults;

// A player of the master's rounds with every text set.
GPlayer MakePlayer(int number, const char* name, PlayerState state, GradeCode grade) {
  GPlayer player(number, TheTourMaster.rules.rounds);
  player.state = state;
  player.name = name;
  player.grade = grade;
  player.entryScore = grade;
  player.score = grade;
  player.club = TheTourMaster.ClubCode("Leeds");
  player.country = TheTourMaster.LandCode("England");
  player.group = "  ";
  player.note = "note";
  return player;
}

// The tournament file read back into a tournament of its own.
GTour Reload() {
  GTour tour;
  EXPECT_TRUE(Tours::Load(TheTourMaster.fileName, tour));
  return tour;
}

// Every test starts from a fresh master in the given state, saved as a
// tournament file of three rounds, with boxes answered by the fake.
class RegState : public testing::Test {
 protected:
  void SetUp() override {
    ResetTheTourMaster();
    TheTourMaster.New(TourStates::Registering);
    TheTourMaster.fileName = (TestSupport::TestFolder() / "state.kpf").string();
  }

  // Adds the players, recounts and writes the whole file.
  void Save(const std::vector<GPlayer>& players) {
    for (const GPlayer& player : players) TheTourMaster.AddPlayer(player);
    TheTourMaster.NextNumber = static_cast<int>(players.size()) + 1;
    TheTourMaster.Recount();
    ASSERT_TRUE(TheTourMaster.SaveTournament());
  }

  // Round 1 drawn: Ann (slot 1, Black) meets Bob (slot 2) on board 1, both
  // without results; Cal (slot 3) sits the round out, Dee (slot 4) is due
  // to join it.
  void SaveDrawnRound(TourState state) {
    GPlayer ann = MakePlayer(1, "Ash,Ann", PlayerStates::OnBoard, -8);
    GPlayer bob = MakePlayer(2, "Bell,Bob", PlayerStates::OnBoard, -12);
    GPlayer cal = MakePlayer(3, "Cole,Cal", PlayerStates::OutOfDraw, -16);
    GPlayer dee = MakePlayer(4, "Dorn,Dee", PlayerStates::OutOfDraw, -20);
    ann.games[0] = GGame{1, 2, 0, 0, -1, 0, ResultCodes::NoResult};
    bob.games[0] = GGame{1, 1, 0, 0, +1, 0, ResultCodes::NoResult};
    cal.games[0].result = ResultCodes::NotPlaying;
    TheTourMaster.state = state;
    TheTourMaster.currentRound = 1;
    TheTourMaster.latestRound = 1;
    Save({ann, bob, cal, dee});
  }

  TestSupport::FakeUiServices ui_;
};

// --- Registration toggle -----------------------------------------------------------

TEST_F(RegState, ToggleRegistersAndUnregistersAndWritesTheRecord) {
  GPlayer odd = MakePlayer(3, "Cole,Cal", PlayerStates::ResultEntered, 0);
  Save({MakePlayer(1, "Ash,Ann", PlayerStates::Listed, 0),
        MakePlayer(2, "Bell,Bob", PlayerStates::Registered, 0), odd});
  struct Case {
    int row;
    int expected;  // the toggle's result
    PlayerState state;
  };
  const Case cases[] = {
      {1, 1, PlayerStates::Registered},  // listed becomes registered
      {1, 0, PlayerStates::Listed},      // and back
      {2, 0, PlayerStates::Listed},      // registered becomes listed
      {3, 0, PlayerStates::Listed},      // any other state too
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegMaster::toggle_registration(c.row), c.expected) << c.row;
    EXPECT_EQ(TheTourMaster.GetPlayer(c.row)->state, c.state) << c.row;
    EXPECT_EQ(Reload().PlayerAt(c.row)->state, c.state) << c.row;
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(RegState, ToggleIsRefusedOnceRegistrationClosesAndOnAnEmptyRecord) {
  Save(
      {MakePlayer(1, "Ash,Ann", PlayerStates::Listed, 0), MakePlayer(2, "Bell,Bob", PlayerStates::Empty, 0)});
  const std::string fileBefore = ReadFileBytes(TheTourMaster.fileName);

  EXPECT_EQ(RegMaster::toggle_registration(2), WriteResults::Failed);
  // The new-player row holds the blank spare record.
  EXPECT_EQ(RegMaster::toggle_registration(3), WriteResults::Failed);
  for (int state = ToByte(TourStates::RegistrationClosed); state <= ToByte(TourStates::Last); ++state) {
    TheTourMaster.state = FromByte<TourState>(static_cast<std::uint8_t>(state));
    EXPECT_EQ(RegMaster::toggle_registration(1), WriteResults::Failed) << state;
  }
  EXPECT_EQ(TheTourMaster.GetPlayer(1)->state, PlayerStates::Listed);
  EXPECT_EQ(TheTourMaster.GetPlayer(2)->state, PlayerStates::Empty);
  EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), fileBefore);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(RegState, ToggleWhoseWriteFailsKeepsTheStateAndTheFile) {
  Save({MakePlayer(1, "Ash,Ann", PlayerStates::Listed, 0)});
  const std::string fileBefore = ReadFileBytes(TheTourMaster.fileName);
  {
    // Another opener holds the file: it is in use.
    Tools::BinaryFile holder;
    ASSERT_EQ(holder.Open(TheTourMaster.fileName, Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
    EXPECT_EQ(RegMaster::toggle_registration(1), WriteResults::Failed);
  }
  EXPECT_EQ(TheTourMaster.GetPlayer(1)->state, PlayerStates::Listed);
  EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), fileBefore);
  EXPECT_EQ(ui_.boxes().size(), 1u);
}

// --- Round status of an edited player ---------------------------------------------

TEST_F(RegState, CompareRoundStatusGivesTheChangeCodes) {
  SaveDrawnRound(TourStates::EnteringResults);
  struct Case {
    const char* what;
    PlayerState oldState;
    ResultCode oldResult;
    PlayerState newState;
    ResultCode newResult;
    int pending;  // forced edits counted before the edit
    int code;
    TourState tourState;
  };
  const ResultCode none = ResultCodes::NoResult;
  const ResultCode out = ResultCodes::NotPlaying;
  const PlayerState outOfDraw = PlayerStates::OutOfDraw;
  const PlayerState onBoard = PlayerStates::OnBoard;
  const TourState entering = TourStates::EnteringResults;
  const TourState waiting = TourStates::WaitingToEditDraw;
  const Case cases[] = {
      {"same result", onBoard, none, onBoard, none, 0, ChangeCodes::None, entering},
      {"a result typed", onBoard, none, onBoard, ResultCodes::Win, 0, ChangeCodes::None, entering},
      {"joins", outOfDraw, out, outOfDraw, none, 0, ChangeCodes::Joining, waiting},
      {"leaves", onBoard, none, onBoard, out, 0, ChangeCodes::Leaving, waiting},
      {"join undone", outOfDraw, none, outOfDraw, out, 2, ChangeCodes::Restored, entering},
      {"only join undone", outOfDraw, none, outOfDraw, out, 1, ChangeCodes::AllRestored, entering},
      {"leave undone", onBoard, out, onBoard, none, 2, ChangeCodes::Restored, entering},
      {"only leave undone", onBoard, out, onBoard, none, 1, ChangeCodes::AllRestored, entering},
  };
  for (const Case& c : cases) {
    TheTourMaster.state = entering;
    TheTourMaster.ForcedEdits = c.pending;
    GPlayer oldCopy = *TheTourMaster.PlayerAt(1);
    oldCopy.state = c.oldState;
    oldCopy.games[0].result = c.oldResult;
    GPlayer newCopy = oldCopy;
    newCopy.state = c.newState;
    newCopy.games[0].result = c.newResult;
    int code = -9;
    RegMaster::compare_round_status(oldCopy, newCopy, code);
    EXPECT_EQ(code, c.code) << c.what;
    EXPECT_EQ(TheTourMaster.state, c.tourState) << c.what;
  }
}

TEST_F(RegState, UndoneLeaveTakesTheMirrorOfTheOpponentsResult) {
  SaveDrawnRound(TourStates::EnteringResults);
  // Bob, left alone on the board, was given the game.
  TheTourMaster.PlayerAt(2)->games[0].result = ResultCodes::WonByDefault;
  GPlayer oldCopy = *TheTourMaster.PlayerAt(1);
  oldCopy.games[0].result = ResultCodes::NotPlaying;
  GPlayer newCopy = oldCopy;
  newCopy.games[0].result = ResultCodes::NoResult;
  int code = ChangeCodes::None;
  RegMaster::compare_round_status(oldCopy, newCopy, code);
  EXPECT_EQ(newCopy.games[0].result, ResultCodes::LostByDefault);
}

TEST_F(RegState, ReplacePlayerWritesHimWithTheCodeListsWhenANewClubComesIntoUse) {
  Save({MakePlayer(1, "Ash,Ann", PlayerStates::Registered, 0),
        MakePlayer(2, "Bell,Bob", PlayerStates::Listed, 0)});
  const GPlayer oldCopy = *TheTourMaster.GetPlayer(2);
  GPlayer newCopy = oldCopy;
  newCopy.name = "Bell,Bobby";
  newCopy.club = TheTourMaster.ClubCode("York");

  int code = ChangeCodes::None;
  EXPECT_EQ(RegMaster::replace_player(oldCopy, newCopy, 2, code), WriteResults::Saved);
  EXPECT_EQ(code, ChangeCodes::None);
  EXPECT_EQ(TheTourMaster.GetPlayer(2)->name, "Bell,Bobby");
  EXPECT_EQ(TheTourMaster.ClubsInUse, 2);

  GTour file = Reload();
  EXPECT_EQ(file.PlayerAt(2)->name, "Bell,Bobby");
  EXPECT_EQ(file.ClubName(file.PlayerAt(2)->club), "York");
}

TEST_F(RegState, UndoingTheOnlyPendingJoinRecountsRestoresTheStateAndRebuildsTheBoards) {
  SaveDrawnRound(TourStates::WaitingToEditDraw);
  ASSERT_EQ(TheTourMaster.ForcedEdits, 1);  // Dee, due to join
  ASSERT_TRUE(TheTourMaster.Boards.empty());
  const GPlayer oldCopy = *TheTourMaster.PlayerAt(4);
  GPlayer newCopy = oldCopy;
  newCopy.games[0].result = ResultCodes::NotPlaying;

  int code = ChangeCodes::None;
  RegMaster::compare_round_status(oldCopy, newCopy, code);
  EXPECT_EQ(code, ChangeCodes::AllRestored);
  EXPECT_EQ(RegMaster::replace_player(oldCopy, newCopy, 4, code), WriteResults::Saved);
  EXPECT_EQ(code, ChangeCodes::AllRestored);

  // Counted with Dee's new copy: nobody joins, Ann and Bob play and lack results.
  EXPECT_EQ(TheTourMaster.ForcedEdits, 0);
  EXPECT_EQ(TheTourMaster.PlayingNow, 2);
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  ASSERT_EQ(TheTourMaster.Boards.size(), 2u);
  EXPECT_EQ(TheTourMaster.Boards[1].black, 1);
  EXPECT_EQ(TheTourMaster.Boards[1].white, 2);

  GTour file = Reload();
  EXPECT_EQ(file.state, TourStates::DrawCompleted);
  EXPECT_EQ(file.PlayerAt(4)->games[0].result, ResultCodes::NotPlaying);
}

TEST_F(RegState, ReplacePlayerWhoseWriteFailsLeavesTheTournamentAsItWas) {
  SaveDrawnRound(TourStates::WaitingToEditDraw);
  const std::string fileBefore = ReadFileBytes(TheTourMaster.fileName);
  const GPlayer oldCopy = *TheTourMaster.PlayerAt(4);
  GPlayer newCopy = oldCopy;
  newCopy.games[0].result = ResultCodes::NotPlaying;
  newCopy.club = TheTourMaster.ClubCode("York");

  int code = ChangeCodes::None;
  {
    Tools::BinaryFile holder;
    ASSERT_EQ(holder.Open(TheTourMaster.fileName, Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
    EXPECT_EQ(RegMaster::replace_player(oldCopy, newCopy, 4, code), WriteResults::Failed);
  }
  EXPECT_EQ(code, ChangeCodes::NotWritten);
  EXPECT_EQ(ui_.boxes().size(), 1u);

  const GPlayer& dee = *TheTourMaster.PlayerAt(4);
  EXPECT_EQ(dee.games[0].result, ResultCodes::NoResult);
  EXPECT_EQ(dee.club, oldCopy.club);
  EXPECT_EQ(TheTourMaster.state, TourStates::WaitingToEditDraw);
  EXPECT_EQ(TheTourMaster.ForcedEdits, 1);
  EXPECT_EQ(TheTourMaster.ClubsInUse, 1);
  EXPECT_TRUE(TheTourMaster.Boards.empty());
  EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), fileBefore);
}

// --- Entry scores -------------------------------------------------------------------

TEST_F(RegState, LateEntryScoreCountsAPointForEveryWholePairOfEarlierRounds) {
  TheTourMaster.rules.rounds = 6;
  struct Case {
    std::uint32_t latest;
    QuarterPoints score;
  };
  // A 5 kyu under the default bars: entry score -20.
  const Case cases[] = {{0, -20}, {1, -20}, {2, -20}, {3, -16}, {4, -16}, {5, -12}, {6, -12}};
  for (const Case& c : cases) {
    TheTourMaster.latestRound = c.latest;
    TheTourMaster.currentRound = c.latest;
    TheTourMaster.state = c.latest == 0 ? TourStates::RegistrationClosed : TourStates::DrawCompleted;
    GPlayer player = MakePlayer(1, "Ash,Ann", PlayerStates::Registered, -20);
    player.games[0].result = ResultCodes::Win;
    RegMaster::set_late_entry_mms(player);
    EXPECT_EQ(player.entryScore, -20) << c.latest;
    EXPECT_EQ(player.score, c.score) << c.latest;
    // Once a round is drawn he waits outside its draw; his games stay.
    EXPECT_EQ(player.state, c.latest == 0 ? PlayerStates::Registered : PlayerStates::OutOfDraw) << c.latest;
    EXPECT_EQ(player.games[0].result, ResultCodes::Win) << c.latest;
  }
}

TEST_F(RegState, RefreshPlayerMmsReportsAChangedEntryScoreOnlyWhenNothingElseIs) {
  TheTourMaster.state = TourStates::EnteringResults;
  TheTourMaster.currentRound = 1;
  TheTourMaster.latestRound = 1;
  GPlayer oldCopy = MakePlayer(1, "Ash,Ann", PlayerStates::OnBoard, 8);  // 3 dan, below the 4 dan bar
  oldCopy.games[0].result = ResultCodes::Win;
  struct Case {
    const char* group;
    int codeBefore;
    int code;
    QuarterPoints score;
  };
  const Case cases[] = {
      {"  ", ChangeCodes::None, ChangeCodes::None, 12},         // entry 8 as before, plus the win
      {"0:", ChangeCodes::None, ChangeCodes::MmsAdjusted, 16},  // the top group starts at the bar
      {"0:", ChangeCodes::Joining, ChangeCodes::Joining, 16},   // an earlier code stands
  };
  for (const Case& c : cases) {
    GPlayer newCopy = oldCopy;
    newCopy.group = c.group;
    int code = c.codeBefore;
    RegMaster::refresh_player_mms(oldCopy, newCopy, code);
    EXPECT_EQ(code, c.code) << c.group;
    EXPECT_EQ(newCopy.score, c.score) << c.group;
  }
}

}  // namespace
