// The register grid on real widgets over a tournament file: reload, the Reg
// toggle by click and key checked in the file, sorting with the edited
// player kept, Fast-Reg, Delete with its questions and refusals, and a
// picture of a full register.

#include "commands/Commands.h"
#include "common/FakeUiServices.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/RegisterFixture.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

using RegGUI::GRegGrid;
using namespace RegGUI::RegColumns;

// The state of a player of the file on disk, found by his number.
PlayerState FileState(int number) {
  // A separate GTourMaster is filled from the file, so the answer reflects what the grid saved
  // rather than what TheTourMaster holds in memory.
  GTourMaster aside;
  TestSupport::ReadBack(aside);
  // Slots run from 1 to playerCount inclusive; a number found in no slot gives Empty, which is how
  // a deleted player reads.
  for (std::uint32_t slot = 1; slot <= aside.playerCount; ++slot) {
    if (aside.PlayerAt(slot)->number == number) return aside.PlayerAt(slot)->state;
  }
  return PlayerStates::Empty;
}

// Each test builds its own widget tree; the three fakes handed to the grid write their calls into
// the shared log_, which the tests query with Called.
class RegGridTest : public testing::Test {
 protected:
  // A register of players in a shown box with its Fast-Reg button and a
  // status bar.
  void Build(int players, int listedEvery = 4, QSize size = QSize(700, 420)) {
    // Every listedEvery-th player is left listed and the rest are registered: Build(8) lists
    // players 4 and 8, so six are registered and toggling player 4 makes seven.
    TestSupport::BuildRegister(players, listedEvery);
    box_ = std::make_unique<QWidget>();
    box_->resize(size);
    auto* layout = new QVBoxLayout(box_.get());
    button_ = new QPushButton(Tools::ToAnsi(Tools::LoadText(TextId::CaptionStartFastReg)), box_.get());
    status_ = new ToolsGUI::StatusLine(box_.get());
    // The grid gets the Fast-Reg button and the status line so it can relabel the one and write to
    // the other, and it gets the three fakes for its calls outward.
    grid_ = new GRegGrid(box_.get(), button_, status_, {&commands_, &editor_, &panel_});
    layout->addWidget(grid_, 1);
    layout->addWidget(button_);
    layout->addWidget(status_);
    // The tag is set before Reload so the first fill already allows editing; a test later sets
    // Locked to see clicks refused.
    grid_->Tag = RegGUI::RegTags::Editable;
    grid_->show();
    box_->show();
    // Clicks and keys go through Qt's event delivery, so the box must be active and exposed before
    // any ClickCell or Key.
    QApplication::setActiveWindow(box_.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box_.get()));
    // Reload fills row 0 with headers, rows 1 to n with the players and row n+1 with the
    // new-player row, so 10 players give 12 rows.
    grid_->Reload();
  }

  // Resetting box_ deletes the grid, button and status line through Qt parenting while the fakes
  // they call are still alive.
  void TearDown() override { box_.reset(); }

  // Row 0 is the header and is clicked where it is; a player row whose rect is empty lies outside
  // the viewport.
  void ClickCell(int column, int row, Qt::KeyboardModifiers modifiers = {}) {
    if (row > 0 && grid_->CellRect(column, row).isEmpty()) {
      // The cursor is moved to that row and scrolled to, so the click lands on a visible cell;
      // column 0 is raised to 1 for the move.
      grid_->GoToCell(std::max(column, 1), row);
      grid_->ScrollToCurrent();
    }
    const QRect cell = grid_->CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << column << "," << row << " not in view";
    // Clicking the viewport at the cell centre runs the grid's own mouse handling; Shift here
    // extends the selection.
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, modifiers, cell.center());
  }

  void Key(int key) { QTest::keyClick(grid_, static_cast<Qt::Key>(key)); }

  // Gives an empty string when no box was shown, so a comparison fails with a readable value
  // instead of calling back() on an empty list.
  std::string LastBox() const { return ui_.boxes().empty() ? std::string() : ui_.boxes().back().text; }

  TestSupport::FakeUiServices ui_;
  // log_ is declared before the fakes that take it by reference, so it is constructed first and
  // destroyed last.
  TestSupport::CallLog log_;
  TestSupport::FakeCommandHost commands_{log_};
  TestSupport::FakePlayerEditor editor_{log_};
  TestSupport::FakeRegPanel panel_{log_};
  std::unique_ptr<QWidget> box_;
  QPushButton* button_ = nullptr;
  ToolsGUI::StatusLine* status_ = nullptr;
  GRegGrid* grid_ = nullptr;
};

TEST_F(RegGridTest, ReloadShowsEveryPlayerAndTheNewPlayerRow) {
  Build(10);
  // Ten players plus the header row and the new-player row.
  ASSERT_EQ(grid_->RowCount(), 12);
  EXPECT_EQ(grid_->Cell(Id, 1), "0001 ");
  EXPECT_EQ(grid_->Cell(Reg, 1), "R");
  EXPECT_EQ(grid_->Cell(Reg, 4), "");
  EXPECT_EQ(grid_->Cell(Name, 2), "Baker,Alan");
  EXPECT_EQ(grid_->Cell(Grade, 1), "30k");
  EXPECT_EQ(grid_->Cell(Club, 2), "York");
  EXPECT_EQ(grid_->Cell(Rounds, 3), "1 2 3");
  EXPECT_EQ(grid_->Cell(Note, 1), "vegetarian");
  // The new-player row: placeholders, the rounds a new player would play.
  EXPECT_EQ(grid_->Cell(Id, 11), "");
  EXPECT_EQ(grid_->Cell(Name, 11), "Name");
  EXPECT_EQ(grid_->Cell(Note, 11), "Note");
  EXPECT_EQ(grid_->Cell(Rounds, 11), "1 2 3");
  EXPECT_TRUE(log_.Called("FillEditIdList"));
  EXPECT_TRUE(grid_->Selection().Empty());
  EXPECT_EQ(grid_->RowLabel(2), "0002     Baker,Alan");
  EXPECT_EQ(grid_->RowLabel(11), "0011");
}

TEST_F(RegGridTest, AnEmptyRegisterHasOnlyItsNewPlayerRowAndCannotDeleteIt) {
  Build(0);
  // Zero players leave only the header and the new-player row.
  ASSERT_EQ(grid_->RowCount(), 2);
  ClickCell(Name, 1);
  Key(Qt::Key_Delete);
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageCannotDeleteLastRow));
}

TEST_F(RegGridTest, RegClickAndKeyToggleTheRecordInTheFile) {
  Build(8);
  // With listedEvery 4, player 4 starts listed.
  ASSERT_EQ(FileState(4), PlayerStates::Listed);
  ClickCell(Reg, 4);
  EXPECT_EQ(FileState(4), PlayerStates::Registered);
  EXPECT_EQ(grid_->Cell(Reg, 4), "R");
  // Six of the eight were registered; registering player 4 makes seven.
  EXPECT_EQ(TheTourMaster.Registered, 7);
  // Before the file is written the editor is asked to close any pending edit, and the save runs
  // between StartCommand and FinishCommand.
  EXPECT_TRUE(log_.Called("CloseEdit", TextId::MessageEditPendingBeforeMove));
  EXPECT_TRUE(log_.Called("StartCommand", MainCommands::SavePlayer));
  EXPECT_TRUE(log_.Called("FinishCommand", MainCommands::SavePlayer));

  Key(Qt::Key_R);
  EXPECT_EQ(FileState(4), PlayerStates::Listed);
  EXPECT_EQ(grid_->Cell(Reg, 4), "");

  // The new-player row has no registration to toggle.
  ClickCell(Reg, 9);
  Key(Qt::Key_R);
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(grid_->RowCount(), 10);

  // The Edit Player form keeps its pending change: nothing is toggled.
  editor_.closeEditAnswer = false;
  ClickCell(Reg, 3);
  EXPECT_EQ(FileState(3), PlayerStates::Registered);
}

// After the close a click on a Reg cell and R on it say the same: why, and
// that Re Open is the way back to registering.
TEST_F(RegGridTest, RegistrationCannotChangeAfterTheClose) {
  Build(6);
  TheTourMaster.state = TourStates::RegistrationClosed;
  ClickCell(Reg, 4);
  const std::string clicked = LastBox();
  // The refusal and the way out are joined by a blank line into one box.
  EXPECT_EQ(clicked, Tools::LoadText(TextId::MessageCannotRegisterAfterClose) + "\n\n" +
                         Tools::LoadText(TextId::WayOutReOpen));
  ui_.clear();
  Key(Qt::Key_R);
  // The key gives exactly one box, with the same text as the click.
  ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text, clicked);
  EXPECT_EQ(FileState(4), PlayerStates::Listed);
  Key(Qt::Key_Delete);
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageCannotDeletePlayersNow));
}

TEST_F(RegGridTest, ClicksThatMayNotEditAreRefused) {
  Build(6);
  // Viewing round 1 while round 2 is the latest: the new-player row, row 7 for six players,
  // refuses a new player.
  TheTourMaster.currentRound = 1;
  TheTourMaster.latestRound = 2;
  ClickCell(Name, 7);
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageNoNewPlayerInPastRound));
  grid_->Tag = RegGUI::RegTags::Locked;
  ClickCell(Name, 2);
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageCannotEditRegisterNow));
  // Each following refusal is reached with a stricter condition, and no edit is ever opened for
  // player 2.
  TheTourMaster.state = TourStates::NoTournament;
  ClickCell(Name, 2);
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageNoTournamentToEdit));
  EXPECT_FALSE(log_.Called("EditPlayerFocus 2"));
}

TEST_F(RegGridTest, EnterOpensThePlayerAndArrowsOnlyMove) {
  Build(8);
  ClickCell(Grade, 3);
  EXPECT_TRUE(log_.Called("EditPlayerFocus 3"));
  // A click on a Grade cell opens the editor on that field and puts the grid in Editing mode.
  EXPECT_EQ(grid_->Mode, RegGUI::RegModes::Editing);
  EXPECT_EQ(editor_.editField, Grade);
  log_.calls.clear();
  Key(Qt::Key_Down);
  EXPECT_EQ(grid_->Row(), 4);
  // Down only moves the cursor, making no call to the editor.
  EXPECT_TRUE(log_.calls.empty());
  editor_.editedRow = 3;
  Key(Qt::Key_Return);
  EXPECT_TRUE(log_.Called("ValidateEditField"));
  // Return validates the field being edited and then edits the current row, with the editor still
  // on row 3 while the cursor is on 4.
  EXPECT_TRUE(log_.Called("EditCurrentRow"));
}

TEST_F(RegGridTest, HeaderClickSortsAndKeepsTheEditedPlayerInView) {
  // 40 players in a 260-pixel box, so only part of the register is in view at once.
  Build(40, 4, QSize(700, 260));
  ClickCell(Name, 5);
  ASSERT_EQ(grid_->Mode, RegGUI::RegModes::Editing);
  editor_.editedRow = 5;
  const std::uint32_t slot = TheTourMaster.order[5];

  ClickCell(Id, 0);  // Id is the sort column: its mark flips to descending
  EXPECT_EQ(grid_->SortMarks[Id], -1);
  EXPECT_EQ(grid_->Cell(Id, 1), "0040 ");
  // Descending by Id, row r holds player 41 - r, so player 5 moves from row 5 to row 36; the
  // cursor, the editor and the view all follow him there.
  EXPECT_EQ(grid_->Row(), 36);
  EXPECT_EQ(grid_->Col(), Name);
  EXPECT_EQ(TheTourMaster.order[36], slot);
  EXPECT_EQ(editor_.editedRow, 36);
  EXPECT_TRUE(log_.Called("FollowEditedPlayer 36"));
  EXPECT_FALSE(grid_->CellRect(Name, 36).isEmpty());

  ClickCell(Grade, 0);  // another column starts ascending
  // Grade is index 3 of the nine marks; the Id mark returns to 0 and Grade shows 1 for ascending.
  EXPECT_EQ(grid_->SortMarks, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(TheTourMaster.sortColumn, Grade);
  // The cursor stays on the same player after the second sort.
  EXPECT_EQ(TheTourMaster.order[static_cast<std::size_t>(grid_->Row())], slot);
}

TEST_F(RegGridTest, FastRegWalksTheUnregisteredPlayers) {
  Build(8);  // players 4 and 8 listed
  grid_->ToggleFastReg();
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageFastRegStarted));
  EXPECT_EQ(grid_->Mode, RegGUI::RegModes::FastReg);
  // Fast-Reg begins on the first unregistered player, 4, in the Reg column.
  EXPECT_EQ(grid_->Row(), 4);
  EXPECT_EQ(grid_->Col(), Reg);
  EXPECT_TRUE(log_.Called("DisableRegPanel"));
  EXPECT_EQ(button_->text().toStdString(), "End Fast-Reg");

  // No sorting meanwhile, and a click elsewhere explains the mode.
  ClickCell(Grade, 0);
  // Header clicks are ignored during Fast-Reg: Id stays the sort column.
  EXPECT_EQ(TheTourMaster.sortColumn, Id);
  ClickCell(Name, 2);
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageFastRegOnlyReg));
  // The cursor is put back on player 4's Reg cell before R is pressed.
  grid_->GoToCell(Reg, 4);

  Key(Qt::Key_R);
  EXPECT_EQ(FileState(4), PlayerStates::Registered);
  // After registering player 4 the cursor jumps to the next unregistered player, 8.
  EXPECT_EQ(grid_->Row(), 8);
  Key(Qt::Key_R);
  EXPECT_EQ(FileState(8), PlayerStates::Registered);
  // Everybody registered: Fast-Reg ends by itself.
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageAllNowRegistered));
  EXPECT_EQ(grid_->Mode, RegGUI::RegModes::Normal);
  EXPECT_EQ(button_->text().toStdString(), "Start Fast-Reg");
  EXPECT_EQ(status_->PanelText(0), Tools::LoadText(TextId::MessageNormalEditingRestored));
  EXPECT_TRUE(log_.Called("EnableRegPanel"));

  // Starting Fast-Reg with everyone registered only shows a box and leaves Normal mode.
  grid_->ToggleFastReg();
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageAllAlreadyRegistered));
  EXPECT_EQ(grid_->Mode, RegGUI::RegModes::Normal);
}

TEST_F(RegGridTest, FastRegAtTheEndOfTheRegisterAsksWhetherToGoOn) {
  Build(7, 3);  // players 3 and 6 listed
  grid_->ToggleFastReg();
  ASSERT_EQ(grid_->Row(), 3);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  // Three Downs from row 3 reach row 6, the other listed player.
  ASSERT_EQ(grid_->Row(), 6);
  // Only player 3, above the cursor, is left after row 6.
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  // With no unregistered row after the cursor, the grid asks; Ok wraps back to player 3 and the
  // call returns true.
  EXPECT_TRUE(grid_->NextUnregistered());
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageFastRegEndReached));
  EXPECT_EQ(grid_->Row(), 3);

  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  // Cancel to the same question ends Fast-Reg and makes the call return false.
  EXPECT_FALSE(grid_->NextUnregistered());
  EXPECT_EQ(grid_->Mode, RegGUI::RegModes::Normal);

  // Esc in the Reg column ends Fast-Reg as well.
  grid_->ToggleFastReg();
  ASSERT_EQ(grid_->Mode, RegGUI::RegModes::FastReg);
  Key(Qt::Key_Escape);
  EXPECT_EQ(grid_->Mode, RegGUI::RegModes::Normal);
  // Leaving Fast-Reg makes the header sortable again.
  EXPECT_TRUE(grid_->Sortable);
}

TEST_F(RegGridTest, DeleteAsksAndTakesThePlayersOutOfTheFile) {
  Build(10, 0);
  ClickCell(Name, 3);
  ClickCell(Name, 5, Qt::ShiftModifier);
  ASSERT_EQ(grid_->Selection().top, 3);
  ASSERT_EQ(grid_->Selection().bottom, 5);

  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  Key(Qt::Key_Delete);
  const std::string question =
      Tools::LoadText(TextId::MessageDeleteSelectedPlayers) + "Number of players to delete: 3\n\n" +
      Tools::LoadText(TextId::MessageDeleteChooseOk) + Tools::LoadText(TextId::MessageDeleteChooseCancel);
  ASSERT_FALSE(ui_.boxes().empty());
  EXPECT_EQ(ui_.boxes().back().text, question);
  EXPECT_EQ(ui_.boxes().back().caption, "WARNING");
  // Cancel leaves all 10 players in the file and 12 rows.
  EXPECT_EQ(TestSupport::FileNumbers().size(), 10u);
  EXPECT_EQ(grid_->RowCount(), 12);

  ClickCell(Name, 3);
  ClickCell(Name, 5, Qt::ShiftModifier);
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Key(Qt::Key_Delete);
  // Ok removes players 3 to 5: 7 players remain, with the header and new-player rows making 9.
  EXPECT_EQ(TestSupport::FileNumbers(), (std::set<int>{1, 2, 6, 7, 8, 9, 10}));
  EXPECT_EQ(grid_->RowCount(), 9);
  EXPECT_EQ(status_->PanelText(0), Tools::LoadText(TextId::MessagePlayersDeleted));
  EXPECT_TRUE(log_.Called("StartCommand", MainCommands::RegisterEdit));
  EXPECT_TRUE(log_.Called("FinishCommand", MainCommands::RegisterEdit));
  EXPECT_TRUE(log_.Called("ShowPopulation"));
  EXPECT_TRUE(log_.Called("ShowBarLabels"));

  // From a player down to the new-player row: every player from there on;
  // from the first row that is all of them.
  ClickCell(Name, 1);
  ClickCell(Name, 8, Qt::ShiftModifier);
  // After deletion row 8 is the new-player row; the Shift range stops at row 7.
  ASSERT_EQ(grid_->Selection().bottom, 7);  // the new-player row is never selected with others
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Key(Qt::Key_Delete);
  // A range from row 1 over every player asks the all-players question rather than the
  // selected-players one, and empties the file.
  EXPECT_EQ(ui_.boxes().back().text.substr(0, 20),
            Tools::LoadText(TextId::MessageDeleteAllPlayers).substr(0, 20));
  EXPECT_TRUE(TestSupport::FileNumbers().empty());
  EXPECT_EQ(grid_->RowCount(), 2);
  EXPECT_EQ(status_->PanelText(0), Tools::LoadText(TextId::MessageAllPlayersDeleted));
}

TEST_F(RegGridTest, DeleteRefusesWithoutASelectionAndPlayersOfADraw) {
  Build(6, 0);
  grid_->ClearSelection();
  // With nothing selected the call returns false and asks for a selection.
  EXPECT_FALSE(grid_->DeleteSelectedPlayers());
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageSelectPlayersToDelete));

  // Once registration is closed every player is in the draw (the register
  // popup may still ask).
  TheTourMaster.state = TourStates::RegistrationClosed;
  ClickCell(Name, 2);
  ClickCell(Name, 3, Qt::ShiftModifier);
  EXPECT_FALSE(grid_->DeleteSelectedPlayers());
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageCannotDeleteDrawnPlayer));
  // The refusal moves the cursor to the Reg cell of the selection's top row, and the file keeps
  // all six players.
  EXPECT_EQ(grid_->Col(), Reg);
  EXPECT_EQ(grid_->Row(), 2);
  EXPECT_EQ(TestSupport::FileNumbers().size(), 6u);
}

TEST_F(RegGridTest, RefreshRewritesOnlyTheRoundsOrGroupColumn) {
  Build(5, 0);
  GPlayer& second = *TheTourMaster.GetPlayer(2);
  // games[1] is the second round, shown as "_" in the rounds text.
  second.games[1].result = ResultCodes::NotPlaying;
  second.group = "A*";
  second.name = "Changed,Name";
  grid_->RefreshRounds();
  EXPECT_EQ(grid_->Cell(Rounds, 2), "1 _ 3");
  EXPECT_EQ(grid_->Cell(Group, 2), "");
  grid_->RefreshGroups();
  EXPECT_EQ(grid_->Cell(Group, 2), "A*");
  // RefreshGroups rewrites only the group column; the name shown is still the old one.
  EXPECT_EQ(grid_->Cell(Name, 2), "Baker,Alan");
  // The new-player row follows a round that is viewed: he plays only later rounds.
  TheTourMaster.currentRound = 1;
  grid_->RefreshRounds();
  // Row 6 is the new-player row for five players; with currentRound 1 its first round shows "_".
  EXPECT_EQ(grid_->Cell(Rounds, 6), "_ 2 3");
}

TEST_F(RegGridTest, PictureOfAFullRegister) {
  Build(60, 4, QSize(800, 520));
  // A few players joining and leaving a drawn round, for every glyph.
  TheTourMaster.currentRound = TheTourMaster.latestRound = 1;
  // Slots 5, 16, 27, 38 and 49 join the drawn round and the slot after each leaves it, giving the
  // J and L glyphs.
  for (int slot = 5; slot < 60; slot += 11) {
    GPlayer& joining = *TheTourMaster.PlayerAt(slot);
    joining.state = PlayerStates::OutOfDraw;
    joining.games[0].result = ResultCodes::NoResult;
    GPlayer& leaving = *TheTourMaster.PlayerAt(slot + 1);
    leaving.state = PlayerStates::OnBoard;
    leaving.games[0].result = ResultCodes::NotPlaying;
  }
  // Reload is needed because the states were changed behind the grid's back.
  grid_->Reload();
  EXPECT_EQ(grid_->Cell(Reg, 5), "J");
  EXPECT_EQ(grid_->Cell(Reg, 6), "L");
  grid_->GoToCell(Name, 3);
  // The windows must have finished painting before the box is grabbed for the picture.
  ASSERT_TRUE(TestSupport::WindowsSettled());
  const QImage picture = box_->grab().toImage();
  const auto file = TestSupport::ScreenshotFile("register-grid.png");
  ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
  // Checks that the header texts are drawn without being cut off.
  TestSupport::ExpectHeadersWhole(*grid_);
}

}  // namespace
