// The Reg tick box and the games grid of the Edit Player form: the tick
// toggles before the first draw and not after; the Playing cells that may
// change toggle by click or letter, and the viewed round's toggles turn the
// Reg mark into the joining or leaving mark.

#include "common/FakeUiServices.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/RegisterFixture.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerTube.h"
#include "playereditor/FakeFieldOwner.h"
#include "playereditor/GameGrid.h"
#include "tools/ErrorLog.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using PlayerEditGUI::GGameGrid;
using PlayerEditGUI::GTickBox;
namespace Marks = PlayerMaster::TickMarks;
namespace Columns = PlayerMaster::GameColumns;

constexpr std::uint32_t Bit(int field) { return 1U << field; }
constexpr int Rounds = 6;

class GameGridTest : public testing::Test {
 protected:
  // A tournament of eight registered players and six rounds, drawn rounds
  // of them drawn and played, viewing the latest; player 1 in the tube.
  void Build(int drawn) {
    TestSupport::BuildRegister(8, 0);
    TheTourMaster.rules.rounds = Rounds;
    for (int row = 1; row <= 8; ++row) TheTourMaster.GetPlayer(row)->games.resize(Rounds);
    if (drawn > 0) TestSupport::PlayRounds(drawn);
    owner_.tube.SelectPlayer(1);

    form_ = std::make_unique<QGroupBox>(QStringLiteral("Player Details"));
    // The form's font: 11 pixels high.
    QFont font = form_->font();
    font.setPixelSize(11);
    form_->setFont(font);
    auto* panel = new QFrame(form_.get());
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    tick_ = new GTickBox(panel, &owner_);
    grid_ = new GGameGrid(form_.get(), &owner_, tick_);
    auto* layout = new QVBoxLayout(form_.get());
    layout->addWidget(panel, 0, Qt::AlignLeft);
    layout->addWidget(grid_);
    tick_->SetMark(owner_.tube.RegMark);
    grid_->LayoutGrid();
    grid_->FillGames();
    tick_->show();
    grid_->show();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  // Views round viewed, the grid rebuilt as the form does for a player.
  void View(int viewed) {
    TheTourMaster.currentRound = static_cast<decltype(TheTourMaster.currentRound)>(viewed);
    owner_.tube.UpdateRounds();
    grid_->LayoutGrid();
    grid_->FillGames();
  }

  void TearDown() override { form_.reset(); }

  void ClickPlaying(int row) {
    const QRect cell = grid_->CellRect(Columns::Playing, row);
    ASSERT_FALSE(cell.isEmpty()) << "row " << row;
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cell.center());
  }
  std::string Playing(int row) const { return grid_->Cell(Columns::Playing, row); }

  TestSupport::FakeUiServices ui_;
  TestSupport::FakeFieldOwner owner_;
  std::unique_ptr<QGroupBox> form_;
  GTickBox* tick_ = nullptr;
  GGameGrid* grid_ = nullptr;
};

TEST_F(GameGridTest, BeforeTheFirstDrawTheTickTogglesByClickOrKeyAndEscPutsTheMarkBackThenCloses) {
  Build(0);
  ASSERT_EQ(owner_.tube.RegMark, Marks::Registered);
  QTest::mouseClick(tick_, Qt::LeftButton);
  EXPECT_EQ(tick_->Mark(), Marks::NotRegistered);
  EXPECT_EQ(owner_.changed, Bit(PlayerEditGUI::EditFields::Reg));
  EXPECT_EQ(owner_.lastEdited, tick_);
  QTest::keyClick(tick_, Qt::Key_Space);
  EXPECT_EQ(tick_->Mark(), Marks::Registered);
  EXPECT_EQ(owner_.changed, 0U);
  QTest::keyClick(tick_, Qt::Key_R);
  EXPECT_EQ(tick_->Mark(), Marks::NotRegistered);
  QTest::keyClick(tick_, Qt::Key_R, Qt::ShiftModifier);
  EXPECT_EQ(tick_->Mark(), Marks::NotRegistered);
  owner_.fieldError = PlayerMaster::CheckCodes::RegMark;
  QTest::keyClick(tick_, Qt::Key_Escape);
  EXPECT_EQ(tick_->Mark(), Marks::Registered);
  EXPECT_EQ(owner_.changed, 0U);
  EXPECT_EQ(owner_.fieldError, 0);
  EXPECT_FALSE(owner_.Called("CloseOnEscape"));
  // Nothing left to put back: the next Esc closes the form.
  QTest::keyClick(tick_, Qt::Key_Escape);
  EXPECT_TRUE(owner_.Called("CloseOnEscape"));
  QTest::keyClick(tick_, Qt::Key_Return);
  EXPECT_TRUE(owner_.Called("ClickSave"));

  // Before any draw every round of a registered player shows a tick.
  for (int row = 1; row <= Rounds; ++row) EXPECT_EQ(Playing(row), "Y") << "round " << row;

  // Entering with a pending error of another field shows it, and the click
  // then changes nothing.
  grid_->setFocus();
  owner_.showsPendingError = true;
  QTest::mouseClick(tick_, Qt::LeftButton);
  EXPECT_TRUE(owner_.Called("ShowPendingError 1"));
  EXPECT_EQ(tick_->Mark(), Marks::Registered);
}

TEST_F(GameGridTest, AfterTheFirstDrawTheTickRefuses) {
  Build(1);
  ASSERT_EQ(tick_->Mark(), Marks::Registered);
  QTest::mouseClick(tick_, Qt::LeftButton);
  QTest::keyClick(tick_, Qt::Key_Space);
  EXPECT_EQ(tick_->Mark(), Marks::Registered);
  EXPECT_EQ(owner_.changed, 0U);
}

TEST_F(GameGridTest, OnlyTheViewedRoundAndWhileItIsTheLatestTheRoundsAfterItToggle) {
  Build(2);
  struct Case {
    int viewed;
    std::vector<int> toggling;
  };
  for (const Case& c : {Case{2, {2, 3, 4, 5, 6}}, Case{1, {1}}}) {
    View(c.viewed);
    for (int row = 1; row <= Rounds; ++row) {
      const std::string before = Playing(row);
      ClickPlaying(row);
      const bool toggles = std::find(c.toggling.begin(), c.toggling.end(), row) != c.toggling.end();
      EXPECT_EQ(Playing(row) != before, toggles) << "viewing " << c.viewed << ", round " << row;
    }
  }
  EXPECT_TRUE(owner_.Called("RecomputeMMS 9"));
}

TEST_F(GameGridTest, TogglingTheViewedRoundGivesTheLeavingOrJoiningMarkAndTheRoundsChangeBit) {
  Build(2);
  ASSERT_EQ(owner_.tube.ViewedRound, 2);
  ASSERT_EQ(tick_->Mark(), Marks::Registered);
  ASSERT_EQ(Playing(2), "Y");
  ClickPlaying(2);
  EXPECT_EQ(Playing(2), "...");
  EXPECT_EQ(tick_->Mark(), Marks::Leaving);
  EXPECT_EQ(owner_.changed, Bit(PlayerEditGUI::EditFields::Rounds));
  EXPECT_EQ(owner_.lastEdited, grid_);
  ClickPlaying(2);
  EXPECT_EQ(tick_->Mark(), Marks::Registered);
  EXPECT_EQ(owner_.changed, 0U);
  // A later round leaves the mark alone.
  ClickPlaying(4);
  EXPECT_EQ(tick_->Mark(), Marks::Registered);
  std::vector<bool> marks(Rounds);
  grid_->StoreMarks(marks);
  EXPECT_EQ(marks, std::vector<bool>({true, true, true, false, true, true}));
  ClickPlaying(4);

  // A player shown as joining whose viewed round is toggled away from the
  // stored mark shows the registered mark.
  owner_.tube.RegMark = Marks::Joining;
  tick_->SetMark(Marks::Joining);
  ClickPlaying(2);
  EXPECT_EQ(tick_->Mark(), Marks::Registered);
}

TEST_F(GameGridTest, ArrowsMoveWithoutTogglingLettersToggleEscRestoresTheCellThenClosesEnterSaves) {
  Build(2);
  ClickPlaying(3);
  ASSERT_EQ(Playing(3), "...");
  QTest::keyClick(grid_, Qt::Key_Down);
  EXPECT_EQ(grid_->Row(), 4);
  EXPECT_EQ(Playing(4), "Y");
  QTest::keyClick(grid_, Qt::Key_X);
  EXPECT_EQ(Playing(4), "...");
  QTest::keyClick(grid_, Qt::Key_7);
  EXPECT_EQ(Playing(4), "Y");
  QTest::keyClick(grid_, Qt::Key_X);
  QTest::keyClick(grid_, Qt::Key_Escape);
  EXPECT_EQ(Playing(4), "Y");
  EXPECT_EQ(Playing(3), "...");
  EXPECT_FALSE(owner_.Called("CloseOnEscape"));
  // The cell shows the model's text: Esc closes the form.
  QTest::keyClick(grid_, Qt::Key_Escape);
  EXPECT_TRUE(owner_.Called("CloseOnEscape"));
  QTest::keyClick(grid_, Qt::Key_Return);
  EXPECT_TRUE(owner_.Called("ClickSave"));
  // A pending error of another field: the click changes nothing and leaves
  // no cell selected.
  owner_.showsPendingError = true;
  ClickPlaying(5);
  EXPECT_EQ(Playing(5), "Y");
  EXPECT_EQ(grid_->Row(), -1);
}

// Nothing a handler throws leaves it: the failure is reported under the
// player editor's module and the function of the control's handlers.
TEST_F(GameGridTest, AFailureInAHandlerIsReportedUnderThePlayerEditor) {
  Build(2);
  ToolsGUI::GlobalErrorLog().Start("Edit Player", "failures.txt");
  owner_.saveFails = true;
  const struct {
    QWidget* control;
    int function;
  } cases[] = {{tick_, TextId::FunctionToggleRegistration}, {grid_, TextId::FunctionGridEvent}};
  for (const auto& c : cases) {
    QTest::keyClick(c.control, Qt::Key_Return);
    EXPECT_TRUE(TestSupport::FakeFieldOwner::Reported(c.function)) << c.control->objectName().toStdString();
  }
}

TEST_F(GameGridTest, SixRoundsFitWithoutAScrollBarAndTheOpponentColumnFillsTheRest) {
  Build(2);
  EXPECT_EQ(grid_->RowCount(), Rounds + 1);
  EXPECT_FALSE(grid_->verticalScrollBar()->isVisible());
  int others = 0;
  for (int column = 0; column < Columns::Count; ++column)
    others += column == Columns::Opponent ? 0 : grid_->ColWidth(column);
  EXPECT_EQ(grid_->ColWidth(Columns::Opponent), grid_->ClientWidth() - others - 8);
  // The layout widens the grid: the Opponent column follows.
  form_->resize(form_->width() + 60, form_->height());
  ASSERT_TRUE(TestSupport::WindowsSettled());
  EXPECT_EQ(grid_->ColWidth(Columns::Opponent), grid_->ClientWidth() - others - 8);
  EXPECT_EQ(grid_->Cell(Columns::Round, 6), "6");
  EXPECT_NE(grid_->Cell(Columns::Opponent, 1), "...");

  ClickPlaying(4);
  grid_->FocusViewedRound();
  const auto file = TestSupport::ScreenshotFile("edit-player-games.png");
  ASSERT_TRUE(form_->grab().save(QString::fromStdString(file.string())));
}

}  // namespace
