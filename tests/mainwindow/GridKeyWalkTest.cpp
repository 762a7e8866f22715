// The grids' own ways to a command, which no state can disable as it
// disables a menu item: a result key, the register's R, Delete and Enter,
// and a drop in the draw grid, each tried in every tournament state through
// the real main window. Each either runs its command or is refused in an
// OPERATOR ERROR box or the status line, the file untouched; none ever
// shows or logs a SOFTWARE ERROR.

#include "commands/Commands.h"
#include "common/TestFolder.h"
#include "mainwindow/DragPlayer.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PairCells.h"
#include "mainwindow/PaneModel.h"
#include "model/TourMaster.h"
#include "playereditor/GameGrid.h"
#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QMimeData>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace Reg = RegGUI::RegColumns;
using TestSupport::ReadFileBytes;

enum class GridKey { Result, RegisterR, RegisterDelete, RegisterEnter, DrawDrop };

struct KeyCase {
  const char* name;
  GridKey key;
  MainCommands::Command command;  // the command the key runs; None: it runs none of its own
};

const KeyCase Keys[] = {
    {"result key 1", GridKey::Result, MainCommands::Results},
    {"register R", GridKey::RegisterR, MainCommands::SavePlayer},
    {"register Delete", GridKey::RegisterDelete, MainCommands::RegisterEdit},
    {"register Enter", GridKey::RegisterEnter, MainCommands::None},
    {"drop in the draw grid", GridKey::DrawDrop, MainCommands::None},
};

class GridKeyTest : public TestSupport::MainWindowFixture {
 protected:
  // Twelve players, round 1 played and round 2 drawn without results, the
  // window over it in state; in the past round state round 1 is chosen in
  // the round box.
  void StartIn(TourState state) {
    TestSupport::BuildRegister(12, 0, "keys.kpf");
    TestSupport::PlayRounds(1);
    TestSupport::DrawRound();
    ASSERT_TRUE(TheTourMaster.SaveTournament());
    StartOverTheFile();
    ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
    QApplication::setActiveWindow(window_.get());
    if (state == TourStates::PastRound) {
      RoundBox().setFocus();
      QTest::keyClick(&RoundBox(), Qt::Key_Up);
      ASSERT_EQ(TheTourMaster.state, TourStates::PastRound);
      return;
    }
    TheTourMaster.state = state;
    window_->EnableCommands();
  }

  // The window and the tournament gone, as before a start of the program.
  void StartAfresh() {
    window_.reset();
    ResetTheTourMaster();
    GTour::SetSortTour(nullptr);
    ResetEditTubes();
    ThePrefs.Reset();
    std::filesystem::remove(TestSupport::TestFolder() / "keys.kpf");
  }

  void PressKey(GridKey key) {
    switch (key) {
      case GridKey::Result: {
        ResGUI::GResGrid& grid = Results();
        const QRect cell = grid.CellRect(ResGUI::ResultColumns::BlackResult, grid.RowOfBoard(1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          cell.isEmpty() ? grid.viewport()->rect().center() : cell.center());
        Press('1');
        return;
      }
      case GridKey::RegisterR:
        Grid().GoToCell(Reg::Reg, 1);
        Grid().setFocus();
        Press(Qt::Key_R);
        return;
      case GridKey::RegisterDelete:
        Grid().GoToCell(Reg::Name, 1);
        Grid().setFocus();
        // The question before a delete is declined: the key's way to its
        // command is what is walked.
        ui_.setNextAnswer(Platform::BoxResult::No);
        Press(Qt::Key_Delete);
        return;
      case GridKey::RegisterEnter:
        Grid().GoToCell(Reg::Name, 1);
        Grid().setFocus();
        Press(Qt::Key_Return);
        return;
      case GridKey::DrawDrop: {
        auto* draw = Child<ToolsGUI::GGrid>("PairGrid");
        // Qt delivers a drop only to a widget that takes drops: the grid
        // takes them while its draw is edited.
        if (!draw->viewport()->acceptDrops()) return;
        const PaneGUI::GPlace source = PaneGUI::GPlace::Cell(PairCells::Columns::Black, 1);
        const std::unique_ptr<QMimeData> data(
            PaneGUI::GDragPlayer::Carry(source, TheTourMaster.Boards[1].black));
        ASSERT_NE(data, nullptr);
        const QPoint point = draw->CellRect(PairCells::Columns::White, 2).center();
        QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(draw->viewport(), &enter);
        QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(draw->viewport(), &drop);
        return;
      }
    }
  }

  bool AnyBox(const char* caption) const {
    for (const auto& box : ui_.boxes()) {
      if (box.caption == caption) return true;
    }
    return false;
  }
};

class GridKeyWalkTest : public GridKeyTest, public testing::WithParamInterface<int> {};

TEST_P(GridKeyWalkTest, EachKeyRunsItsCommandOrIsRefusedAsTheStateTableSays) {
  const auto state = static_cast<TourState>(GetParam());
  for (const KeyCase& c : Keys) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartIn(state));
    const std::string file = ReadFileBytes(TheTourMaster.fileName);
    const std::string log = ReadFileBytes(AppPath(FileNames::ErrorLogFile));
    Child<ToolsGUI::StatusLine>("StatusBar")->SetPanelText(0, {});
    ui_.clear();

    PressKey(c.key);

    EXPECT_FALSE(AnyBox("SOFTWARE ERROR")) << testing::PrintToString(ui_.boxTexts());
    EXPECT_EQ(ReadFileBytes(AppPath(FileNames::ErrorLogFile)), log);
    if (c.command != MainCommands::None && !CommandAllowed(c.command, state)) {
      EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName) == file) << "a refused key changed the file";
      EXPECT_TRUE(ui_.boxes().empty() || AnyBox("OPERATOR ERROR")) << testing::PrintToString(ui_.boxTexts());
    }
    if (c.key == GridKey::DrawDrop) {
      EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName) == file) << "a drop writes nothing before Save";
    }
    // Where results may be typed, the key stores Black's win on board 1.
    if (c.key == GridKey::Result && CommandAllowed(c.command, state) && state != TourStates::PastRound) {
      EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
      EXPECT_EQ(Results().Cell(ResGUI::ResultColumns::BlackResult, Results().RowOfBoard(1)), "1");
      EXPECT_FALSE(ReadFileBytes(TheTourMaster.fileName) == file);
    }
    StartAfresh();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryState, GridKeyWalkTest, testing::Range(0, ToByte(TourStates::Last) + 1),
                         [](const testing::TestParamInfo<int>& param) {
                           return "State" + std::to_string(param.param);
                         });

// A player who leaves the drawn round leaves the tournament waiting for the
// draw to be edited; a result typed then is refused with what to do.
TEST_F(GridKeyTest, AResultWhileTheDrawWaitsToBeEditedSaysWhatToDo) {
  ASSERT_NO_FATAL_FAILURE(StartIn(TourStates::WaitingToEditDraw));
  const std::string file = ReadFileBytes(TheTourMaster.fileName);
  ui_.clear();
  PressKey(GridKey::Result);
  ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text, Refusals::TextOf(StateRefusal(TourStates::WaitingToEditDraw)));
  EXPECT_NE(ui_.boxes()[0].text.find("Waiting to edit draw"), std::string::npos);
  EXPECT_NE(ui_.boxes()[0].text.find(Tools::LoadText(TextId::HintWaitingToEditDraw)), std::string::npos);
  EXPECT_EQ(Results().Cell(ResGUI::ResultColumns::BlackResult, Results().RowOfBoard(1)), "_");
  EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName) == file);
}

// A player withdrawn from the drawn round in the Edit Player form leaves
// the draw waiting to be edited, with eleven players in the round: R on a
// Reg cell says what a click on it says, and it and Edit each name ways
// out that lead somewhere: registration is closed for good, so the rounds
// a player plays are changed by the Playing cells.
TEST_F(GridKeyTest, AWithdrawalFromTheDrawnRoundIsFollowedByRefusalsThatNameTheWaysOut) {
  ASSERT_NO_FATAL_FAILURE(StartIn(TourStates::DrawCompleted));
  Grid().GoToCell(Reg::Name, 1);
  Grid().setFocus();
  Press(Qt::Key_Return);
  ASSERT_TRUE(EditForm().isVisible());
  auto* rounds = EditForm().findChild<PlayerEditGUI::GGameGrid*>();
  ASSERT_NE(rounds, nullptr);
  const QRect drawn = rounds->CellRect(PlayerMaster::GameColumns::Playing, 2);
  ASSERT_FALSE(drawn.isEmpty());
  QTest::mouseClick(rounds->viewport(), Qt::LeftButton, {}, drawn.center());
  TestSupport::Child<QPushButton>(EditForm(), "OKBtn")->click();
  ASSERT_EQ(TheTourMaster.state, TourStates::WaitingToEditDraw);
  ASSERT_EQ(TheTourMaster.PlayingNow % 2, 1);
  const std::string file = ReadFileBytes(TheTourMaster.fileName);

  const std::string playingCells = "\n\n" + Tools::LoadText(TextId::WayOutPlayingCells);
  ui_.clear();
  PressKey(GridKey::RegisterR);
  ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageCannotRegisterAfterClose) + playingCells);
  ui_.clear();
  ClickGridCell(Reg::Reg, 2);
  ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageCannotRegisterAfterClose) + playingCells);

  ui_.clear();
  QTest::mouseClick(Child<QPushButton>("EditBtn"), Qt::LeftButton);
  ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageUnevenThisRound) + "\n\n" +
                                     Tools::LoadText(TextId::WayOutRestorePlayers) + "\n\n" +
                                     Tools::LoadText(TextId::WayOutEvenRound) + playingCells);
  EXPECT_EQ(TheTourMaster.state, TourStates::WaitingToEditDraw);
  EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName) == file);

  // Restore, the first way out, takes the tournament back to its draw.
  QTest::mouseClick(Child<QPushButton>("RestoreBtn"), Qt::LeftButton);
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
}

}  // namespace
