/*
 * Drives GPaneModel, the draw editor's model of boards and a side list of unplaced player slots,
 * without a window. Most tests start the model from a board copy whose entry 0 is unused, plus a
 * list. They then feed it clicks (a pick, then a target) or drags (Drop). Each test checks the
 * boards, list, marked row and mode, and the list edits and cleared rows each outcome reports. A
 * long random run checks that no sequence of actions loses or duplicates a player. Fixtures built
 * on the global TheTourMaster check StartEdit, SaveEdit, StartManual and CommitManual against the
 * tournament and its file.
 */
#include "mainwindow/PaneModel.h"

#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "draw/DrawDriver.h"
#include "model/PairPars.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using PaneGUI::GListEdit;
using PaneGUI::GMoveOutcome;
using PaneGUI::GPaneModel;
using PaneGUI::GPlace;
using PaneGUI::GSaveOutcome;
namespace Col = PaneGUI::PairColumns;
using Modes = PaneGUI::PaneModes;

// Boards as pairs of slots, board 1 first.
using Boards = std::vector<std::pair<int, int>>;

// Entry 0 gets a default GBoard, so board n sits at index n, matching how the model's Copy() is
// indexed.
std::vector<GBoard> MakeCopy(const Boards& boards) {
  std::vector<GBoard> copy(1);
  for (const auto& [black, white] : boards) copy.push_back({black, white});
  return copy;
}

// This is the inverse of MakeCopy: it skips entry 0 and turns each remaining board back into a
// (black, white) pair.
Boards BoardsOf(const GPaneModel& model) {
  Boards boards;
  for (std::size_t n = 1; n < model.Copy().size(); ++n)
    boards.emplace_back(model.Copy()[n].black, model.Copy()[n].white);
  return boards;
}

// B and W name the Black or White cell of a row, and the row equals the board number. Item names a
// list position counted from 0.
GPlace B(int row) { return GPlace::Cell(Col::Black, row); }
GPlace W(int row) { return GPlace::Cell(Col::White, row); }
GPlace Item(int index) { return GPlace::Item(index); }

// Boards 1 {1, 2}, 2 {3, 4}, 3 {5, -} and 4 empty; players 6 and 7 listed.
const Boards Start = {{1, 2}, {3, 4}, {5, 0}, {0, 0}};
const std::vector<int> StartList = {6, 7};

// Each case starts from the same boards and list, picks one place, then clicks a second one.
TEST(PaneModelTest, PickAndPlaceFollowsTheTable) {
  struct Case {
    const char* name;
    GPlace picked;
    GPlace target;
    GMoveOutcome::Kind kind;
    Boards boards;
    std::vector<int> list;
    int marked;
  };
  // For example, take Black 1 of board 1 onto White 4 of board 2. Player 4 leaves board 2 to face
  // player 1 on board 1, and board 1's old White 2 is appended to the list. Board 1, the picked
  // player's board, is marked.
  const std::vector<Case> cases = {
      {"same cell drops the pick", B(1), B(1), GMoveOutcome::SamePlace, Start, StartList, 0},
      {"Black onto his own White changes nothing", B(1), W(1), GMoveOutcome::Moved, Start, StartList, 1},
      {"Black onto another board's player",
       B(1),
       W(2),
       GMoveOutcome::Moved,
       {{1, 4}, {3, 0}, {5, 0}, {0, 0}},
       {6, 7, 2},
       1},
      {"Black onto a lone player: no former White",
       B(3),
       B(1),
       GMoveOutcome::Moved,
       {{0, 2}, {3, 4}, {5, 1}, {0, 0}},
       {6, 7},
       3},
      {"White onto his own Black swaps",
       W(1),
       B(1),
       GMoveOutcome::Moved,
       {{2, 1}, {3, 4}, {5, 0}, {0, 0}},
       StartList,
       1},
      {"White onto another board's player",
       W(1),
       B(2),
       GMoveOutcome::Moved,
       {{2, 3}, {0, 4}, {5, 0}, {0, 0}},
       {6, 7, 1},
       1},
      {"listed onto Black: the Black turns White",
       Item(0),
       B(2),
       GMoveOutcome::Moved,
       {{1, 2}, {6, 3}, {5, 0}, {0, 0}},
       {4, 7},
       2},
      {"listed onto Black of a board without White",
       Item(0),
       B(3),
       GMoveOutcome::Moved,
       {{1, 2}, {3, 4}, {6, 5}, {0, 0}},
       {7},
       3},
      {"listed onto White: the Black goes to the list",
       Item(1),
       W(2),
       GMoveOutcome::Moved,
       {{1, 2}, {7, 4}, {5, 0}, {0, 0}},
       {6, 3},
       2},
      {"Black onto a listed player",
       B(1),
       Item(1),
       GMoveOutcome::Moved,
       {{1, 7}, {3, 4}, {5, 0}, {0, 0}},
       {6, 2},
       1},
      {"White onto a listed player becomes Black",
       W(1),
       Item(0),
       GMoveOutcome::Moved,
       {{2, 6}, {3, 4}, {5, 0}, {0, 0}},
       {1, 7},
       1},
      {"a lone player onto a listed one",
       B(3),
       Item(0),
       GMoveOutcome::Moved,
       {{1, 2}, {3, 4}, {5, 6}, {0, 0}},
       {7},
       3},
      {"listed onto the same item drops the pick", Item(1), Item(1), GMoveOutcome::SamePlace, Start,
       StartList, 0},
      {"two listed go to the first board with room",
       Item(1),
       Item(0),
       GMoveOutcome::Moved,
       {{1, 2}, {3, 4}, {7, 6}, {0, 0}},
       {5},
       3},
      {"an empty target cell does nothing", B(1), W(3), GMoveOutcome::Ignored, Start, StartList, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GPaneModel model;
    model.StartWith(MakeCopy(Start), StartList);
    // The first click in every case is on an occupied cell or a list item, so it must register as
    // a pick. Only the second click is under test.
    ASSERT_EQ(model.Click(c.picked).kind, GMoveOutcome::Picked);
    EXPECT_EQ(model.Mode(), Modes::Picked);
    const GMoveOutcome out = model.Click(c.target);
    EXPECT_EQ(out.kind, c.kind);
    EXPECT_EQ(BoardsOf(model), c.boards);
    EXPECT_EQ(model.List(), c.list);
    EXPECT_EQ(model.MarkedRow(), c.marked);
    // The row the outcome asks the view to update is the row the model marks. It is 0 when nothing
    // moved.
    EXPECT_EQ(out.updateRow, c.marked);
    // A move leaves the Moved mode. An ignored target keeps the pick waiting in Picked, and
    // clicking the picked place again returns to Ready.
    const Modes mode = c.kind == GMoveOutcome::Moved     ? Modes::Moved
                       : c.kind == GMoveOutcome::Ignored ? Modes::Picked
                                                         : Modes::Ready;
    EXPECT_EQ(model.Mode(), mode);
    // Consistent is the model's own integrity check, run after every case.
    EXPECT_TRUE(model.Consistent());
  }
}

TEST(PaneModelTest, TheListEditsRepeatTheListsChangeInOrder) {
  // The list box is kept in step by replaying the edits: replaying them on
  // the old list must give the new one, for every kind of move.
  const std::vector<std::pair<GPlace, GPlace>> moves = {
      {Item(1), Item(0)}, {B(1), W(2)}, {Item(0), W(2)}, {W(1), Item(0)}};
  for (const auto& [picked, target] : moves) {
    GPaneModel model;
    model.StartWith(MakeCopy(Start), StartList);
    std::vector<int> replayed = model.List();
    model.Click(picked);
    // Edits are applied in the order given. A Set or Remove index refers to the list as the
    // earlier edits left it, so replaying them out of order would give a different list.
    for (const GListEdit& edit : model.Click(target).listEdits) {
      if (edit.kind == GListEdit::Append) replayed.push_back(edit.slot);
      // at() throws on an index past the end, which fails the test instead of writing outside the
      // list.
      if (edit.kind == GListEdit::Set) replayed.at(static_cast<std::size_t>(edit.index)) = edit.slot;
      if (edit.kind == GListEdit::Remove) replayed.erase(replayed.begin() + edit.index);
    }
    EXPECT_EQ(replayed, model.List());
  }
}

// Complete needs both an empty list and no board holding a single player. Board {0, 3} has a lone
// White, so it is not complete.
TEST(PaneModelTest, CompleteWithNoListedPlayerAndNoLonePlayer) {
  GPaneModel model;
  model.StartWith(MakeCopy({{1, 2}, {0, 0}}), {});
  EXPECT_TRUE(model.Complete());
  model.StartWith(MakeCopy({{1, 2}, {0, 3}}), {});
  EXPECT_FALSE(model.Complete());
  model.StartWith(MakeCopy({{1, 2}, {0, 0}}), {3});
  EXPECT_FALSE(model.Complete());
}

// With the only board full, two listed players have nowhere to go. The target is ignored and the
// model returns to Ready, unlike the ignored targets in the table test, which keep the pick. The
// list stays as it was.
TEST(PaneModelTest, TwoListedPlayersWithNoRoomLeftMoveNobody) {
  GPaneModel model;
  model.StartWith(MakeCopy({{1, 2}}), {3, 4});
  model.Click(Item(0));
  EXPECT_EQ(model.Click(Item(1)).kind, GMoveOutcome::Ignored);
  EXPECT_EQ(model.Mode(), Modes::Ready);
  EXPECT_EQ(model.List(), (std::vector<int>{3, 4}));
}

TEST(PaneModelTest, AMoveMarksItsRowUntilTheNextPickAndEscapeKeepsTheMark) {
  GPaneModel model;
  model.StartWith(MakeCopy(Start), StartList);
  model.Click(W(1));
  model.Click(B(1));
  EXPECT_EQ(model.MarkedRow(), 1);
  // The next pick starts afresh: the mark goes.
  model.Click(B(2));
  EXPECT_EQ(model.MarkedRow(), 0);
  // AbandonPick returns true only when a pick was waiting. A second call finds none and returns
  // false.
  EXPECT_TRUE(model.AbandonPick());
  EXPECT_EQ(model.Mode(), Modes::Ready);
  EXPECT_FALSE(model.AbandonPick());
  // A pick abandoned right after a move keeps that move's mark.
  model.Click(W(1));
  model.Click(B(1));
  ASSERT_EQ(model.Mode(), Modes::Moved);
  // Right after a move the mode is Moved, not Picked, so there is nothing to abandon, and the
  // move's mark stays on row 1.
  EXPECT_FALSE(model.AbandonPick());
  EXPECT_EQ(model.MarkedRow(), 1);
}

// Unlike a click, a drop puts the player exactly where he lands. For example, Black 1 dropped on
// White 4 leaves board 1 without a Black, and 4 goes to the list. clearedRows then names both
// board rows, 1 and 2, for redrawing.
TEST(PaneModelTest, DropsPlaceThePlayerInExactlyTheCellDroppedOn) {
  struct Case {
    const char* name;
    GPlace source;
    GPlace target;
    GMoveOutcome::Kind kind;
    Boards boards;
    std::vector<int> list;
    std::vector<int> cleared;
  };
  const std::vector<Case> cases = {
      {"cell onto an occupied cell",
       B(1),
       W(2),
       GMoveOutcome::Moved,
       {{0, 2}, {3, 1}, {5, 0}, {0, 0}},
       {6, 7, 4},
       {1, 2}},
      {"cell onto an empty cell",
       W(1),
       W(4),
       GMoveOutcome::Moved,
       {{1, 0}, {3, 4}, {5, 0}, {0, 2}},
       StartList,
       {1, 4}},
      {"cell onto the list",
       B(2),
       Item(0),
       GMoveOutcome::Moved,
       {{1, 2}, {0, 4}, {5, 0}, {0, 0}},
       {6, 7, 3},
       {2}},
      {"listed onto an empty cell: the last item fills the gap",
       Item(0),
       W(3),
       GMoveOutcome::Moved,
       {{1, 2}, {3, 4}, {5, 6}, {0, 0}},
       {7},
       {3}},
      {"listed onto an occupied cell: swapped with the list",
       Item(1),
       B(2),
       GMoveOutcome::Moved,
       {{1, 2}, {7, 4}, {5, 0}, {0, 0}},
       {6, 3},
       {2}},
      {"cell onto itself", B(1), B(1), GMoveOutcome::Ignored, Start, StartList, {}},
      {"listed onto the list", Item(0), Item(1), GMoveOutcome::Ignored, Start, StartList, {}},
      {"from an empty cell", W(3), B(1), GMoveOutcome::Ignored, Start, StartList, {}},
      {"onto the H+K column",
       B(1),
       GPlace::Cell(Col::Handicap, 2),
       GMoveOutcome::Ignored,
       Start,
       StartList,
       {}},
      {"onto the number column",
       B(1),
       GPlace::Cell(Col::Number, 2),
       GMoveOutcome::Ignored,
       Start,
       StartList,
       {}},
      {"onto the header row", B(1), W(0), GMoveOutcome::Ignored, Start, StartList, {}},
      {"onto a row past the boards", B(1), W(9), GMoveOutcome::Ignored, Start, StartList, {}},
      {"from past the list", Item(5), B(1), GMoveOutcome::Ignored, Start, StartList, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GPaneModel model;
    model.StartWith(MakeCopy(Start), StartList);
    // A pick waiting: a drop replaces it, an invalid one leaves it.
    model.Click(B(2));
    const GMoveOutcome out = model.Drop(c.source, c.target);
    EXPECT_EQ(out.kind, c.kind);
    // A valid drop ends in Ready, not Moved as a click does. An ignored drop leaves the pick on
    // B(2) waiting.
    EXPECT_EQ(model.Mode(), c.kind == GMoveOutcome::Ignored ? Modes::Picked : Modes::Ready);
    EXPECT_EQ(BoardsOf(model), c.boards);
    EXPECT_EQ(model.List(), c.list);
    EXPECT_EQ(out.clearedRows, c.cleared);
    EXPECT_TRUE(model.Consistent());
  }
}

TEST(PaneModelTest, AnyRunOfMovesKeepsEveryPlayerExactlyOnce) {
  // The fixed seed makes every run replay the same steps, so a failing step number can be
  // reproduced.
  std::mt19937 random(20261215);
  GPaneModel model;
  // Eleven players in all. Boards 3 and 4 each hold a lone player, board 5 is empty, and three
  // players are listed.
  model.StartWith(MakeCopy({{1, 2}, {3, 4}, {5, 0}, {0, 6}, {0, 0}, {7, 8}}), {9, 10, 11});
  const auto everyone = [&model] {
    std::vector<int> slots = model.List();
    for (const auto& [black, white] : BoardsOf(model)) {
      if (black != 0) slots.push_back(black);
      if (white != 0) slots.push_back(white);
    }
    std::sort(slots.begin(), slots.end());
    return slots;
  };
  const std::vector<int> players = everyone();
  // A quarter of the draws (6 of 24) give a list position from 0 to 5, which includes positions
  // past the three listed players. The rest give any of five columns and rows 0 to 7, which covers
  // the header row and rows past the six boards.
  const auto anyPlace = [&random] {
    const int pick = static_cast<int>(random() % 24);
    if (pick < 6) return Item(pick);
    return GPlace::Cell(static_cast<int>(random() % 5), static_cast<int>(random() % 8));
  };
  // About a third of the steps are drops and the rest clicks. After each step the sorted slots of
  // everyone, on boards or listed, must equal the starting set.
  for (int step = 0; step < 5000; ++step) {
    if (random() % 3 == 0) {
      model.Drop(anyPlace(), anyPlace());
    } else {
      model.Click(anyPlace());
    }
    ASSERT_TRUE(model.Consistent()) << "step " << step;
    ASSERT_EQ(everyone(), players) << "step " << step;
  }
}

// A tournament of 10 players with round 1 drawn, opened for editing.
class PaneModelSaveTest : public ::testing::Test {
 protected:
  // The state is set to EditingDraw before StartEdit, and the file bytes are captured so tests can
  // prove nothing is written before a save.
  void SetUp() override {
    TestSupport::BuildRegister(10, 0);
    TestSupport::PlayRounds(1);
    TheTourMaster.state = TourStates::EditingDraw;
    fileBefore_ = TestSupport::ReadFileBytes(TheTourMaster.fileName);
    ASSERT_TRUE(model_.StartEdit());
  }

  // The comparison is byte for byte, so any rewrite of the file counts as a change, even one with
  // the same content.
  bool FileUnchanged() const { return TestSupport::ReadFileBytes(TheTourMaster.fileName) == fileBefore_; }

  GPaneModel model_;
  std::string fileBefore_;
};

// StartEdit copies the round's boards with the same indexing and starts with an empty list.
// ListCapacity is 10 here, the tournament's ten players.
TEST_F(PaneModelSaveTest, EditOpensOnTheRoundsBoards) {
  ASSERT_EQ(model_.Copy().size(), TheTourMaster.Boards.size());
  for (std::size_t n = 1; n < model_.Copy().size(); ++n) {
    EXPECT_EQ(model_.Copy()[n].black, TheTourMaster.Boards[n].black);
    EXPECT_EQ(model_.Copy()[n].white, TheTourMaster.Boards[n].white);
  }
  EXPECT_TRUE(model_.List().empty());
  EXPECT_EQ(model_.ListCapacity(), 10);
  EXPECT_EQ(model_.Mode(), Modes::Ready);
}

TEST_F(PaneModelSaveTest, SaveWritesTheEditedRoundAndNoMoveWritesBeforeIt) {
  const GBoard first = model_.Copy()[1];
  const GBoard second = model_.Copy()[2];
  // Board 1's colours swapped, board 2's White dragged to the list and back.
  model_.Click(W(1));
  model_.Click(B(1));
  model_.Drop(W(2), Item(0));
  // Complete is false while board 2's White waits in the list.
  EXPECT_FALSE(model_.Complete());
  model_.Drop(Item(0), W(2));
  // Moves change only the model, so the file must still hold its original bytes.
  EXPECT_TRUE(FileUnchanged());

  // An empty handicap list is passed here. A successful save ends editing.
  ASSERT_EQ(model_.SaveEdit({}).kind, GSaveOutcome::Saved);
  EXPECT_FALSE(model_.Editing());
  GTourMaster saved;
  // ReadBack loads the written file into a fresh master, so the checks below see what reached the
  // disk rather than the in-memory state.
  TestSupport::ReadBack(saved);
  ASSERT_GE(saved.Boards.size(), 3U);
  EXPECT_EQ(saved.Boards[1].black, first.white);
  EXPECT_EQ(saved.Boards[1].white, first.black);
  EXPECT_EQ(saved.Boards[2].black, second.black);
  EXPECT_EQ(saved.Boards[2].white, second.white);
  // The player who is now Black on board 1 has colour -1 recorded for his round-1 game.
  EXPECT_EQ(saved.PlayerAt(first.white)->RoundGame(1)->colour, -1);
  // Saving moves the tournament out of EditingDraw.
  EXPECT_NE(saved.state, TourStates::EditingDraw);
}

TEST_F(PaneModelSaveTest, SaveIsRefusedWhileAPlayerIsUnplacedOrAHandicapIsBad) {
  // A player dragged to the list is unplaced, so the save is refused with Unplaced and editing
  // continues.
  model_.Drop(B(1), Item(0));
  EXPECT_EQ(model_.SaveEdit({}).kind, GSaveOutcome::Unplaced);
  EXPECT_TRUE(model_.Editing());
  model_.Drop(Item(0), B(1));
  ASSERT_TRUE(model_.Complete());

  // Handicap texts are indexed by board number, so entry 2 belongs to board 2. Blanks are removed
  // before the check, "12+" fails with NoKomi, and the outcome reports the board row.
  const GSaveOutcome bad = model_.SaveEdit({"", "", " 12+ "});
  EXPECT_EQ(bad.kind, GSaveOutcome::BadHandicap);
  EXPECT_EQ(bad.row, 2);
  EXPECT_EQ(bad.code, DrawMaster::HandicapCodes::NoKomi);
  EXPECT_TRUE(model_.Editing());
  // Refused saves write nothing.
  EXPECT_TRUE(FileUnchanged());

  // The accepted text is written into the game of board 2's Black, and that game's stones field is
  // checked after reading back.
  ASSERT_EQ(model_.SaveEdit({"", "", " 3+5 "}).kind, GSaveOutcome::Saved);
  GTourMaster saved;
  TestSupport::ReadBack(saved);
  const GGame* game = saved.PlayerAt(saved.Boards[2].black)->RoundGame(1);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->stones, 12);
}

TEST_F(PaneModelSaveTest, APlayerLeavingTheRoundLosesHisBoardAndJoinersAreListed) {
  // The edit is left so the round's results can be changed and the edit started again on the new
  // state.
  model_.Leave();
  const GBoard first = TheTourMaster.Boards[1];
  // Marking Black 1 NotPlaying for round 1 makes the next StartEdit take him off board 1. His
  // opponent stays alone on the board, row 1 is reported as taken off, and the leaver is not
  // listed.
  TheTourMaster.PlayerAt(first.black)->games[0].result = ResultCodes::NotPlaying;
  ASSERT_TRUE(model_.StartEdit());
  EXPECT_EQ(model_.Copy()[1].black, 0);
  EXPECT_EQ(model_.Copy()[1].white, first.white);
  EXPECT_EQ(model_.TakenOffRows(), std::vector<int>{1});
  EXPECT_TRUE(model_.List().empty());
  EXPECT_FALSE(model_.Complete());
}

TEST(PaneModelJoinTest, PlayersJoiningTheRoundGetRoomAndStandInTheList) {
  // Two players sat round 1 out; the register now lets them join it.
  TestSupport::BuildRegister(12, 0);
  TestSupport::SitOut(11, {1});
  TestSupport::SitOut(12, {1});
  TestSupport::PlayRounds(1);
  std::vector<int> joiners;
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot) {
    GPlayer& player = *TheTourMaster.PlayerAt(slot);
    if (player.number < 11) continue;
    player.state = PlayerStates::OutOfDraw;
    player.games[0].result = ResultCodes::NoResult;
    joiners.push_back(static_cast<int>(slot));
  }
  TheTourMaster.Recount();
  ASSERT_EQ(TheTourMaster.Boards.size(), 6U);
  GPaneModel model;
  ASSERT_TRUE(model.StartEdit());
  // Room for half of the players to pair, the extra board empty.
  ASSERT_EQ(model.Copy().size(), static_cast<std::size_t>(TheTourMaster.PlayingNow / 2 + 1));
  EXPECT_EQ(BoardsOf(model).back(), std::make_pair(0, 0));
  EXPECT_EQ(model.List(), joiners);
  // The two joiners paired with each other fill it.
  model.Click(Item(0));
  // Pairing two listed players puts them on the first board with room, board 6 here, and the
  // outcome reports it in shownBoard.
  EXPECT_EQ(model.Click(Item(1)).shownBoard, 6);
  EXPECT_TRUE(model.Complete());
}

TEST(PaneModelJoinTest, AManualPairingListsTheRoundInRankOrderAndCommitsWholeBoards) {
  // Eight players with registration closed. NextRound and PrepareDraw set up a round with no
  // pairing, and the state is then switched to ManualDraw.
  TestSupport::BuildRegister(8, 0);
  TheTourMaster.state = TourStates::RegistrationClosed;
  TheTourMaster.Recount();
  DrawMaster::NextRound();
  PairMaster::PairCount counts;
  DrawMaster::PrepareDraw(counts);
  TheTourMaster.state = TourStates::ManualDraw;
  const std::string fileBefore = TestSupport::ReadFileBytes(TheTourMaster.fileName);

  GPaneModel model;
  ASSERT_TRUE(model.StartManual());
  // StartManual gives four empty boards plus entry 0, and lists all eight players in
  // TheTourMaster.order, starting from order[1].
  EXPECT_EQ(model.Copy().size(), 5U);
  ASSERT_EQ(model.List().size(), 8U);
  for (std::size_t i = 0; i < model.List().size(); ++i)
    EXPECT_EQ(model.List()[i], static_cast<int>(TheTourMaster.order[i + 1]));

  const int black = model.List()[0];
  const int white = model.List()[1];
  // The first two clicks pair list items 0 and 1 on board 1, with the picked one as Black, and
  // remove them from the list. The next two clicks then pair the new first two players on board 2.
  model.Click(Item(0));
  model.Click(Item(1));
  model.Click(Item(0));
  model.Click(Item(1));
  // A third player alone on a board is passed over.
  model.Drop(Item(0), B(3));
  int paired = 0;
  // The refused call still sets paired to 2, for board 1's two players, because board 2's text "x"
  // fails after board 1. The next call, with text "2" for board 2, brings paired to 4. The lone
  // player on board 3 is never counted.
  const GSaveOutcome bad = model.CommitManual({"", "", "x"}, paired);
  EXPECT_EQ(bad.kind, GSaveOutcome::BadHandicap);
  EXPECT_EQ(bad.row, 2);
  EXPECT_EQ(paired, 2);
  ASSERT_EQ(model.CommitManual({"", "2"}, paired).kind, GSaveOutcome::Saved);
  EXPECT_EQ(paired, 4);
  const GGame* game = TheTourMaster.PlayerAt(black)->RoundGame(1);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->opponent, white);
  EXPECT_EQ(game->colour, -1);
  EXPECT_EQ(game->stones, 8);
  EXPECT_FALSE(model.Editing());
  // The file is the End Manual command's to write.
  EXPECT_EQ(TestSupport::ReadFileBytes(TheTourMaster.fileName), fileBefore);
}

}  // namespace
