// Results on the boards of the current round: what entering, repeating and
// clearing a result leaves in memory and in the tournament file, that a
// write the file refuses leaves both as they were, the board list of a hand
// draw, the mirror of an opponent's result and the result texts.

#include "draw/BoardResults.h"

#include "DrawFixtures.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "draw/PairOps.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using DrawTest::Slot;
using TestSupport::ReadFileBytes;

constexpr ResultCode Loss = ResultCodes::Loss;
constexpr ResultCode Win = ResultCodes::Win;
constexpr ResultCode NoResult = ResultCodes::NoResult;

// Round `round` of `rounds` drawn for `players` and saved in its file: board
// b holds slot 2b - 1 (Black) against slot 2b; every earlier round was won by
// the odd slots, so the McMahon scores differ from the entry scores.
class BoardResultsTest : public testing::Test {
 protected:
  void Draw(int players, int round, int rounds) {
    DrawTest::PlainTour(players, round, rounds);
    GTourMaster& master = TheTourMaster;
    master.name = Tools::PadRight("Results", GTour::NameLength);
    master.NextNumber = players + 1;
    for (int r = 1; r < round; ++r) {
      for (int b = 1; b <= players / 2; ++b) DrawTest::PlayGame(r, 2 * b - 1, 2 * b, Win);
    }
    master.Boards = {{}};
    for (int b = 1; b <= players / 2; ++b) {
      Slot(2 * b - 1).score = Slot(2 * b - 1).McMahonScore(round - 1);
      Slot(2 * b).score = Slot(2 * b).McMahonScore(round - 1);
      PairOps::SetGame(b, 2 * b - 1, 2 * b, 0, 0);
      master.Boards.push_back({2 * b - 1, 2 * b});
    }
    master.state = TourStates::DrawCompleted;
    master.Recount();
    ASSERT_EQ(master.ResultsMissing, players);
    master.SaveAs(Path());
  }

  void TearDown() override { ResetTheTourMaster(); }

  static std::string Path() { return (TestSupport::TestFolder() / "results.kpf").string(); }

  // The tournament as its file holds it now.
  static GTourMaster Saved() {
    GTourMaster saved;
    EXPECT_TRUE(saved.LoadAside(Path()));
    return saved;
  }

  // What a result can change in memory, as one comparable text.
  static std::string ResultState(const GTourMaster& master) {
    std::string text =
        "state " + testing::PrintToString(master.state) + " missing " + std::to_string(master.ResultsMissing);
    for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
      const GPlayer& player = *master.PlayerAt(slot);
      text += " | " + testing::PrintToString(player.state) + " " + std::to_string(player.score) + " " +
              testing::PrintToString(player.games[master.currentRound - 1].result);
    }
    return text;
  }

  // The code of slot's game of the current round in tour.
  static ResultCode CodeOf(const GTour& tour, int slot) {
    return tour.PlayerAt(slot)->games[tour.currentRound - 1].result;
  }

  // The file holds the tournament state and the codes of board 1's players.
  static void ExpectSaved(TourState state, ResultCode black, ResultCode white) {
    const GTourMaster saved = Saved();
    EXPECT_EQ(saved.state, state);
    EXPECT_EQ(CodeOf(saved, 1), black);
    EXPECT_EQ(CodeOf(saved, 2), white);
  }

  // Stores the codes while another opener holds the file, so that any write
  // would fail and be shown: true without a box shows that nothing was written.
  void ExpectNothingWritten(int board, ResultCode black, ResultCode white) {
    Tools::BinaryFile held;
    ASSERT_EQ(held.Open(Path(), Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
    EXPECT_TRUE(DrawMaster::SetBoardResult(board, black, white));
    EXPECT_TRUE(ui_.boxes().empty());
  }

  TestSupport::FakeUiServices ui_;
};

TEST_F(BoardResultsTest, EnteringChangingRepeatingAndClearingAResult) {
  Draw(4, 2, 3);
  GTourMaster& master = TheTourMaster;
  const QuarterPoints blackBefore = Slot(1).score;
  const QuarterPoints whiteBefore = Slot(2).score;

  ASSERT_TRUE(DrawMaster::SetBoardResult(1, Win, Loss));
  EXPECT_EQ(Slot(1).state, PlayerStates::ResultEntered);
  EXPECT_EQ(Slot(2).state, PlayerStates::ResultEntered);
  EXPECT_EQ(Slot(1).score, blackBefore + 4);
  EXPECT_EQ(Slot(2).score, whiteBefore);
  EXPECT_EQ(master.ResultsMissing, 2);
  EXPECT_EQ(master.state, TourStates::EnteringResults);
  ExpectSaved(TourStates::EnteringResults, Win, Loss);

  // A result changed for another: the points move, nothing goes missing.
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, Loss, Win));
  EXPECT_EQ(Slot(1).score, blackBefore);
  EXPECT_EQ(Slot(2).score, whiteBefore + 4);
  EXPECT_EQ(master.ResultsMissing, 2);

  // The same codes again write nothing.
  ExpectNothingWritten(1, Loss, Win);

  // Clearing: the white code given is not used.
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, NoResult, Win));
  for (const int slot : {1, 2}) {
    EXPECT_EQ(Slot(slot).games[1].result, NoResult) << slot;
    EXPECT_EQ(Slot(slot).state, PlayerStates::OnBoard) << slot;
  }
  EXPECT_EQ(Slot(1).score, blackBefore);
  EXPECT_EQ(Slot(2).score, whiteBefore);
  EXPECT_EQ(master.ResultsMissing, 4);
  EXPECT_EQ(master.state, TourStates::DrawCompleted);
  ExpectSaved(TourStates::DrawCompleted, NoResult, NoResult);

  // Clearing a board without results writes nothing.
  ExpectNothingWritten(1, NoResult, NoResult);
  EXPECT_EQ(master.ResultsMissing, 4);
}

TEST_F(BoardResultsTest, EveryResultLeavesTheWholeFileAsMemoryAndTheLastResultCompletes) {
  Draw(6, 2, 2);
  GTourMaster& master = TheTourMaster;
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, Win, Loss));
  ASSERT_EQ(master.state, TourStates::EnteringResults);
  EXPECT_EQ(Saved().state, TourStates::EnteringResults);

  // The file is written whole, so whatever memory holds goes with a result,
  // a header field among it, whether or not the state changes.
  master.name = Tools::PadRight("Renamed", GTour::NameLength);
  ASSERT_TRUE(DrawMaster::SetBoardResult(2, Loss, Win));
  EXPECT_EQ(master.state, TourStates::EnteringResults);
  {
    const GTourMaster saved = Saved();
    EXPECT_EQ(saved.name, master.name);
    EXPECT_EQ(CodeOf(saved, 3), Loss);
    EXPECT_EQ(CodeOf(saved, 4), Win);
  }

  ASSERT_TRUE(DrawMaster::SetBoardResult(3, ResultCodes::Jigo, ResultCodes::Jigo));
  EXPECT_EQ(master.ResultsMissing, 0);
  EXPECT_EQ(master.state, TourStates::TournamentCompleted);
  const GTourMaster saved = Saved();
  EXPECT_EQ(saved.state, TourStates::TournamentCompleted);
  EXPECT_EQ(saved.name, master.name);
  EXPECT_EQ(CodeOf(saved, 5), ResultCodes::Jigo);
  EXPECT_EQ(CodeOf(saved, 6), ResultCodes::Jigo);
  EXPECT_EQ(saved.PlayerAt(5)->score, Slot(5).score);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(BoardResultsTest, AWriteTheFileRefusesRaisesItsErrorAndLeavesMemoryAndFileAsTheyWere) {
  struct Refusal {
    const char* name;
    Tools::FileStep step;  // where the system refuses; Rename with error 0: the file is held
    int error;
    int message;
  };
  const std::vector<Refusal> refusals = {
      {"file held by another opener", Tools::FileStep::Rename, 0, TextId::MessageCannotOpenFile},
      {"full disk", Tools::FileStep::Write, ENOSPC, TextId::MessageCannotWriteFile},
      {"sync failing after good writes", Tools::FileStep::Sync, EIO, TextId::MessageCannotWriteFile},
  };
  for (const Refusal& refusal : refusals) {
    for (const bool stateChanges : {true, false}) {
      SCOPED_TRACE(std::string(refusal.name) + (stateChanges ? ", first result" : ", later result"));
      ui_.clear();
      Draw(6, 1, 3);
      if (!stateChanges) {
        ASSERT_TRUE(DrawMaster::SetBoardResult(3, Win, Loss));
      }
      const std::string memoryBefore = ResultState(TheTourMaster);
      const std::string fileBefore = ReadFileBytes(Path());
      {
        Tools::BinaryFile held;
        if (refusal.error == 0) {
          ASSERT_EQ(held.Open(Path(), Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
        } else {
          Tools::SetFileFaultHook(
              [&](Tools::FileStep step) { return step == refusal.step ? refusal.error : 0; });
        }
        // The file's error goes to the command that reports it, unshown.
        std::string raised;
        try {
          DrawMaster::SetBoardResult(1, Win, Loss);
        } catch (const ToolsGUI::ETour& error) {
          raised = error.what();
        }
        Tools::SetFileFaultHook({});
        EXPECT_NE(raised.find("~" + Tools::LoadText(refusal.message) + "~"), std::string::npos) << raised;
      }
      EXPECT_TRUE(ui_.boxes().empty());
      EXPECT_EQ(ResultState(TheTourMaster), memoryBefore);
      EXPECT_EQ(ReadFileBytes(Path()), fileBefore);

      // Free again, the same result goes in as if nothing had happened.
      ASSERT_TRUE(DrawMaster::SetBoardResult(1, Win, Loss));
      EXPECT_EQ(CodeOf(Saved(), 1), Win);
      EXPECT_EQ(CodeOf(Saved(), 2), Loss);
      EXPECT_EQ(Saved().state, TheTourMaster.state);
    }
  }
}

TEST_F(BoardResultsTest, BoardsAndCountsThatTakeNoResult) {
  Draw(4, 1, 3);
  GTourMaster& master = TheTourMaster;
  master.Boards.push_back({3, 0});  // a board with an empty place
  const std::string before = ResultState(master);

  EXPECT_FALSE(DrawMaster::SetBoardResult(0, Win, Loss));
  EXPECT_FALSE(DrawMaster::SetBoardResult(4, Win, Loss));
  EXPECT_TRUE(DrawMaster::SetBoardResult(3, Win, Loss));

  // Counters that disagree with the games: the result is refused, not
  // counted below 0.
  master.ResultsMissing = 0;
  EXPECT_FALSE(DrawMaster::SetBoardResult(1, Win, Loss));
  EXPECT_EQ(master.ResultsMissing, 0);
  master.ResultsMissing = 4;
  EXPECT_EQ(ResultState(master), before);

  master.currentRound = 0;
  EXPECT_FALSE(DrawMaster::SetBoardResult(1, Win, Loss));
  master.currentRound = 1;
  EXPECT_EQ(ResultState(master), before);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST(BoardResultsMirror, EveryCodeAndItsMirror) {
  struct Row {
    ResultCode opponent;
    ResultCode mirrored;
  };
  const std::vector<Row> rows = {
      {ResultCodes::Loss, ResultCodes::Win},
      {ResultCodes::Jigo, ResultCodes::Jigo},
      {ResultCodes::Win, ResultCodes::Loss},
      {ResultCodes::Unresolved, ResultCodes::Unresolved},
      {ResultCodes::LostByDefault, ResultCodes::WonByDefault},
      {ResultCodes::WonByDefault, ResultCodes::LostByDefault},
      {ResultCodes::Void, ResultCodes::Void},
      {ResultCodes::NotPlaying, NoResult},
      {NoResult, NoResult},
      {FromByte<ResultCode>(1), NoResult},
      {FromByte<ResultCode>(3), NoResult},
      {FromByte<ResultCode>(255), NoResult},
  };
  for (const Row& row : rows)
    EXPECT_EQ(DrawMaster::MirroredResult(row.opponent), row.mirrored) << row.opponent;
}

TEST(BoardResultsMirror, APlayerTakesTheMirrorOfHisOpponentsResult) {
  DrawTest::PlainTour(6, 2, 3);
  PairOps::SetGame(1, 1, 2, 0, 0);
  Slot(2).games[1].result = ResultCodes::LostByDefault;
  DrawMaster::MirrorOpponentResult(Slot(1));
  EXPECT_EQ(Slot(1).games[1].result, ResultCodes::WonByDefault);

  // Without an opponent, or with one that names no player, there is nothing
  // to mirror.
  Slot(3).games[1].result = Win;
  DrawMaster::MirrorOpponentResult(Slot(3));
  EXPECT_EQ(Slot(3).games[1].result, NoResult);
  Slot(4).games[1].opponent = 99;
  Slot(4).games[1].result = Win;
  DrawMaster::MirrorOpponentResult(Slot(4));
  EXPECT_EQ(Slot(4).games[1].result, NoResult);

  // Outside the rules' rounds nothing changes.
  Slot(1).games[1].result = Win;
  for (const std::uint32_t round : {0u, 4u}) {
    TheTourMaster.currentRound = round;
    DrawMaster::MirrorOpponentResult(Slot(1));
    EXPECT_EQ(Slot(1).games[1].result, Win) << round;
  }
  ResetTheTourMaster();
}

TEST(BoardResultsMirror, RegisterChangesToTheDrawnRoundAreUndone) {
  DrawTest::PlainTour(6, 1, 3);
  PairOps::SetGame(1, 1, 2, 0, 0);
  PairOps::SetGame(2, 3, 4, 0, 0);
  // Slot 5 was made to join the round, slot 1 to leave it.
  Slot(5).state = PlayerStates::OutOfDraw;
  Slot(1).games[0].result = ResultCodes::NotPlaying;
  Slot(2).games[0].result = Win;

  EXPECT_EQ(DrawMaster::ApplyPlayerResult(Slot(5)), -1);
  EXPECT_EQ(Slot(5).games[0].result, ResultCodes::NotPlaying);
  EXPECT_EQ(DrawMaster::ApplyPlayerResult(Slot(1)), 1);
  EXPECT_EQ(Slot(1).games[0].result, Loss);
  EXPECT_EQ(DrawMaster::ApplyPlayerResult(Slot(3)), 0);
  EXPECT_EQ(Slot(3).games[0].result, NoResult);

  TheTourMaster.currentRound = 0;
  Slot(1).games[0].result = ResultCodes::NotPlaying;
  EXPECT_EQ(DrawMaster::ApplyPlayerResult(Slot(1)), 0);
  EXPECT_EQ(Slot(1).games[0].result, ResultCodes::NotPlaying);
  ResetTheTourMaster();
}

TEST(BoardResultsFromGames, HandPairsTakeTheirBoardsByColour) {
  // Ten players, two sit the round out: eight play, four boards, and at most
  // five boards for ten players.
  DrawTest::PlainTour(10, 1, 3);
  for (const int slot : {9, 10}) {
    Slot(slot).state = PlayerStates::OutOfDraw;
    Slot(slot).games[0].result = ResultCodes::NotPlaying;
  }
  GTourMaster& master = TheTourMaster;
  master.state = TourStates::ManualDraw;
  master.Recount();
  ASSERT_EQ(master.PlayingNow, 8);

  PairOps::SetGame(2, 1, 2, 0, 0);
  PairOps::SetGame(1, 4, 3, 0, 0);
  PairOps::SetGame(5, 5, 6, 0, 0);  // past the count, within what ten can fill
  PairOps::SetGame(3, 7, 8, 0, 0);
  Slot(8).games[0].colour = 0;  // a game without a colour empties its board
  // Board numbers no list can hold place nobody.
  Slot(9).games[0].board = 6;
  Slot(9).games[0].colour = -1;
  Slot(10).games[0].board = std::numeric_limits<std::int32_t>::max();
  Slot(10).games[0].colour = -1;

  master.Boards = {{}, {}, {}, {9, 10}, {9, 10}, {9, 10}, {9, 10}, {9, 10}};
  DrawMaster::BoardsFromGames();
  ASSERT_EQ(master.Boards.size(), 6u);
  EXPECT_EQ(master.Boards[1].black, 4);
  EXPECT_EQ(master.Boards[1].white, 3);
  EXPECT_EQ(master.Boards[2].black, 1);
  EXPECT_EQ(master.Boards[2].white, 2);
  // Black placed {7, 8}; White's game without a colour then emptied it.
  EXPECT_EQ(master.Boards[3].black, 0);
  EXPECT_EQ(master.Boards[3].white, 0);
  EXPECT_EQ(master.Boards[4].black, 9) << "a board no game names keeps what it held";
  EXPECT_EQ(master.Boards[5].black, 5);
  EXPECT_EQ(master.Boards[5].white, 6);

  Slot(1).games[0].board = -3;
  DrawMaster::BoardsFromGames();
  EXPECT_EQ(master.Boards.size(), 6u);
  ResetTheTourMaster();
}

TEST(BoardResultsTexts, PointsWinsAndSameClubGames) {
  DrawTest::PlainTour(6, 2, 4);
  DrawTest::PlayGame(1, 1, 2, Win);
  DrawTest::PlayGame(2, 1, 3, Win);
  Slot(1).games[2].result = Win;  // round 3 lies past the latest round
  DrawTest::PlayGame(1, 4, 5, ResultCodes::Jigo);
  DrawTest::PlayGame(2, 4, 3, ResultCodes::Jigo);
  for (const int round : {1, 2})
    Slot(6).games[static_cast<std::size_t>(round) - 1].result = ResultCodes::NotPlaying;
  for (const int slot : {1, 3}) {
    Slot(slot).club = "ABC";
    Slot(slot).country = "GB";
  }

  EXPECT_EQ(DrawMaster::ScoreText(&Slot(1)), "2");
  EXPECT_EQ(DrawMaster::ScoreText(&Slot(4)), "1");
  EXPECT_EQ(DrawMaster::ScoreText(&Slot(6)), "1") << "two rounds sat out count one point";
  EXPECT_EQ(DrawMaster::ScoreText(nullptr), "");
  EXPECT_EQ(DrawMaster::WinsText(&Slot(1)), "2");
  EXPECT_EQ(DrawMaster::WinsText(&Slot(5)), std::string("0") + Tools::FractionSigns[2]);
  EXPECT_EQ(DrawMaster::WinsText(nullptr), "");
  EXPECT_EQ(DrawMaster::SameClubOpponentsText(&Slot(1)), "1");
  EXPECT_EQ(DrawMaster::SameClubOpponentsText(&Slot(2)), "0");
  EXPECT_EQ(DrawMaster::SameClubOpponentsText(nullptr), "");

  TheTourMaster.latestRound = 0;
  EXPECT_EQ(DrawMaster::ScoreText(&Slot(1)), "0");
  ResetTheTourMaster();
}

}  // namespace
