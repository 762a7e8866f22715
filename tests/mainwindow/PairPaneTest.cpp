// The draw-editing pane in the real main window: players moved by clicks on
// the draw grid, by drops sent as Qt delivers them, Escape, and saving.

#include "common/TestFolder.h"
#include "guisupport/Screenshots.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/DragPlayer.h"
#include "mainwindow/FileMenu.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairPane.h"
#include "mainwindow/RegisterFixture.h"
#include "mainwindow/UpsetList.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QMimeData>

#include <memory>

namespace {

using PaneGUI::GPlace;
namespace Col = PaneGUI::PairColumns;

class PairPaneTest : public TestSupport::MainWindowFixture {
 protected:
  // The window over a tournament of count players with round 1 drawn and
  // played, its draw opened for editing as the Edit command leaves it.
  void StartEditing(int count) {
    TestSupport::BuildRegister(count, 0, "pane.kpf");
    TestSupport::PlayRounds(1);
    const std::string file = TheTourMaster.fileName;
    TheTourMaster.New(TourStates::NoTournament);
    Start();
    ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
    window_->FillDrawGrid();
    TheTourMaster.state = TourStates::EditingDraw;
    window_->EnableCommands();
    fileBefore_ = TestSupport::ReadFileBytes(file);
    ASSERT_TRUE(Pane().StartEdit());
  }

  // The pane the draw grid edits through.
  PaneGUI::GPairPane& Pane() const {
    auto* pane = dynamic_cast<PaneGUI::GPairPane*>(Child<PairGUI::GPairGrid>("PairGrid")->Pane());
    EXPECT_NE(pane, nullptr);
    return *pane;
  }
  PairGUI::GPairGrid& Draw() const { return *Child<PairGUI::GPairGrid>("PairGrid"); }
  UpsetGUI::GUpsetList& List() const { return *Child<UpsetGUI::GUpsetList>("UpsetList"); }
  GBoard Board(int n) const { return Pane().Model().Copy().at(static_cast<std::size_t>(n)); }
  std::string Name(int slot) const { return PaneGUI::PaneNameText(slot); }
  bool FileUnchanged() const { return TestSupport::ReadFileBytes(TheTourMaster.fileName) == fileBefore_; }

  void ClickDrawCell(int column, int row) const {
    const QRect cell = Draw().CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << column << "," << row << " not in view";
    QTest::mouseClick(Draw().viewport(), Qt::LeftButton, {}, cell.center());
  }

  // A drag of the player at source let go at point of target, as Qt
  // delivers it: enter, move, drop. Whether the drop was taken.
  bool DropAt(const GPlace& source, QWidget* target, const QPoint& point) const {
    const std::unique_ptr<QMimeData> data(PaneGUI::GDragPlayer::Carry(source, Pane().Model().SlotAt(source)));
    if (!data) return false;
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
  bool DropOnCell(const GPlace& source, int column, int row) const {
    return DropAt(source, Draw().viewport(), Draw().CellRect(column, row).center());
  }
  bool DropOnList(const GPlace& source) const {
    return DropAt(source, List().viewport(), List().viewport()->rect().center());
  }

  std::string fileBefore_;
};

TEST_F(PairPaneTest, ClicksOnTheGridPickAndPlacePlayers) {
  StartEditing(10);
  const GBoard first = Board(1);
  const GBoard second = Board(2);
  EXPECT_TRUE(List().isVisible());
  EXPECT_EQ(List().count(), 0);

  // White, then his own Black: they change colours.
  ClickDrawCell(Col::White, 1);
  EXPECT_EQ(Pane().Mode(), PaneGUI::PaneModes::Picked);
  EXPECT_EQ(Draw().PickedColumn(), Col::White);
  ClickDrawCell(Col::Black, 1);
  EXPECT_EQ(Board(1).black, first.white);
  EXPECT_EQ(Draw().Cell(Col::Black, 1), Name(first.white));
  EXPECT_EQ(Draw().Cell(Col::White, 1), Name(first.black));
  EXPECT_EQ(Draw().MarkedRow(), 1);

  // Black of board 1, then White of board 2: the former White of board 1
  // goes to the list and board 2's White place is empty.
  ClickDrawCell(Col::Black, 1);
  ClickDrawCell(Col::White, 2);
  EXPECT_EQ(Board(1).white, second.white);
  EXPECT_EQ(Board(2).white, 0);
  EXPECT_EQ(Draw().Cell(Col::White, 2), "");
  ASSERT_EQ(List().count(), 1);
  EXPECT_EQ(List().SlotAt(0), first.black);
  EXPECT_EQ(Tools::ToStd(List().item(0)->text()), Name(first.black));

  // Picking the same cell twice is refused with a box.
  ClickDrawCell(Col::Black, 3);
  ClickDrawCell(Col::Black, 3);
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageWhiteSameAsBlack));
  EXPECT_EQ(Pane().Mode(), PaneGUI::PaneModes::Ready);
  EXPECT_TRUE(FileUnchanged());
}

TEST_F(PairPaneTest, DropsMovePlayersBetweenTheGridAndTheList) {
  StartEditing(10);
  const GBoard first = Board(1);
  const GBoard second = Board(2);
  // Black of board 1 onto White of board 2: the White there goes to the
  // list, both rows lose their handicap and comment.
  ASSERT_TRUE(DropOnCell(GPlace::Cell(Col::Black, 1), Col::White, 2));
  EXPECT_EQ(Board(1).black, 0);
  EXPECT_EQ(Board(2).white, first.black);
  EXPECT_EQ(Draw().Cell(Col::White, 2), Name(first.black));
  EXPECT_EQ(Draw().Cell(Col::Black, 1), "");
  EXPECT_EQ(Draw().Cell(Col::Comment, 1), "");
  ASSERT_EQ(List().count(), 1);
  EXPECT_EQ(List().SlotAt(0), second.white);

  // A drop on the H+K column or the number column is no drop at all.
  EXPECT_FALSE(DropOnCell(GPlace::Cell(Col::White, 1), Col::Handicap, 3));
  EXPECT_FALSE(DropAt(GPlace::Cell(Col::White, 1), Draw().viewport(), Draw().CellRect(0, 3).center()));
  EXPECT_EQ(Board(1).white, first.white);

  // The listed player onto the empty cell; the grid's player onto the list.
  ASSERT_TRUE(DropOnCell(GPlace::Item(0), Col::Black, 1));
  EXPECT_EQ(Board(1).black, second.white);
  EXPECT_EQ(List().count(), 0);
  ASSERT_TRUE(DropOnList(GPlace::Cell(Col::White, 1)));
  EXPECT_EQ(Board(1).white, 0);
  ASSERT_EQ(List().count(), 1);
  EXPECT_EQ(List().SlotAt(0), first.white);
  // From the list onto the list is nothing.
  EXPECT_FALSE(DropOnList(GPlace::Item(0)));
  EXPECT_TRUE(Pane().Model().Consistent());
  EXPECT_TRUE(FileUnchanged());
}

TEST(DragBandsTest, EachBandBesideTheGridScrollsItsWay) {
  // A group box of 200 x 300, the grid from (10, 50) to (190, 200), the
  // list from 210 down.
  const QRect group(0, 0, 200, 300);
  const QRect grid(10, 50, 180, 150);
  struct Case {
    const char* where;
    QPoint point;
    PaneGUI::ScrollBand band;
  };
  const Case cases[] = {
      {"above the grid", {100, 20}, {-1, 0}},
      {"above, in the box's corner", {2, 2}, {-1, 0}},
      {"between the grid and the list", {100, 205}, {1, 0}},
      {"left of the grid", {5, 100}, {0, -1}},
      {"on the grid's left edge", {10, 100}, {0, -1}},
      {"right of the grid", {195, 120}, {0, 1}},
      {"below the list's top", {100, 250}, {0, 0}},
      {"outside the box", {250, 20}, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PaneGUI::BandAt(group, grid, 210, c.point), c.band)
        << c.where << ": " << PaneGUI::BandAt(group, grid, 210, c.point).rows << ","
        << PaneGUI::BandAt(group, grid, 210, c.point).columns;
}

// A player dragged above the draw grid, inside its group box, pages the
// grid up until the pointer is back over the grid or over the list.
TEST_F(PairPaneTest, ADragAboveTheGridPagesUpUntilItComesBack) {
  StartEditing(100);
  Draw().GoToCell(Col::Black, Draw().RowCount() - 1);
  Draw().ScrollToCurrent();
  const int top = Draw().TopRow();
  ASSERT_GT(top, 1);
  const GPlace source = GPlace::Cell(Col::Black, Draw().RowCount() - 1);
  const std::unique_ptr<QMimeData> data(PaneGUI::GDragPlayer::Carry(source, Pane().Model().SlotAt(source)));
  ASSERT_TRUE(data);
  const auto moveOver = [&data](QWidget* widget, const QPoint& point) {
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
    return move.isAccepted();
  };
  QWidget* group = Draw().parentWidget();
  const QPoint above(Draw().geometry().center().x(), Draw().geometry().top() - 4);
  EXPECT_FALSE(moveOver(group, above)) << "nothing is dropped beside the grid";
  EXPECT_EQ(Draw().DragScrollRows(), -1);
  QTRY_VERIFY_WITH_TIMEOUT(Draw().TopRow() < top, 5000);

  moveOver(Draw().viewport(), Draw().CellRect(Col::Black, Draw().TopRow()).center());
  EXPECT_EQ(Draw().DragScrollRows(), 0);

  // Beside the grid on the left: a column at a time, stopped over the list.
  moveOver(group, QPoint(Draw().geometry().left() - 1, Draw().geometry().center().y()));
  EXPECT_EQ(Draw().DragScrollColumns(), -1);
  ASSERT_TRUE(List().isVisible());
  moveOver(List().viewport(), List().viewport()->rect().center());
  EXPECT_EQ(Draw().DragScrollColumns(), 0);
  // A drag always ends: Qt keeps the widget under it until it leaves, and
  // this list is gone after the test.
  QDragLeaveEvent leave;
  QApplication::sendEvent(List().viewport(), &leave);
  EXPECT_TRUE(FileUnchanged());
}

TEST_F(PairPaneTest, EscapeAbandonsAPickInTheGridAndInTheList) {
  StartEditing(10);
  ClickDrawCell(Col::White, 1);
  ClickDrawCell(Col::Black, 1);
  ClickDrawCell(Col::Black, 2);
  ASSERT_EQ(Pane().Mode(), PaneGUI::PaneModes::Picked);
  Draw().setFocus();
  QTest::keyClick(&Draw(), Qt::Key_Escape);
  EXPECT_EQ(Pane().Mode(), PaneGUI::PaneModes::Ready);
  EXPECT_EQ(Draw().PickedColumn(), 0);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessagePairEditAbandoned));

  ASSERT_TRUE(DropOnList(GPlace::Cell(Col::White, 3)));
  const QRect item = List().visualItemRect(List().item(0));
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, item.center());
  ASSERT_EQ(Pane().Mode(), PaneGUI::PaneModes::Picked);
  EXPECT_TRUE(Pane().Model().PickedPlace().inList);
  List().setFocus();
  QTest::keyClick(&List(), Qt::Key_Escape);
  EXPECT_EQ(Pane().Mode(), PaneGUI::PaneModes::Ready);
  EXPECT_TRUE(List().selectedItems().isEmpty());
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessagePairEditAbandoned));

  // A click on the list below its items picks nobody.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, QPoint(5, List().viewport()->height() - 3));
  EXPECT_EQ(Pane().Mode(), PaneGUI::PaneModes::Ready);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageSelectPlayerFromList));
}

TEST_F(PairPaneTest, SaveIsRefusedWhileAPlayerIsUnplacedThenWritesTheRound) {
  StartEditing(10);
  const GBoard first = Board(1);
  ASSERT_TRUE(DropOnList(GPlace::Cell(Col::Black, 1)));
  EXPECT_FALSE(Pane().SaveEdit());
  EXPECT_TRUE(List().isVisible());
  EXPECT_TRUE(FileUnchanged());

  // Back on his board as White, his opponent Black.
  ASSERT_TRUE(DropOnCell(GPlace::Item(0), Col::Black, 1));
  ClickDrawCell(Col::White, 1);
  ClickDrawCell(Col::Black, 1);
  EXPECT_TRUE(FileUnchanged());
  ASSERT_TRUE(Pane().SaveEdit());
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(Pane().Mode(), PaneGUI::PaneModes::Idle);
  EXPECT_FALSE(Draw().DragHooksInstalled());

  GTourMaster saved;
  TestSupport::ReadBack(saved);
  EXPECT_EQ(saved.Boards.at(1).black, first.white);
  EXPECT_EQ(saved.Boards.at(1).white, first.black);
  Pane().ShowDraw();
  EXPECT_EQ(Draw().Cell(Col::Black, 1), Name(first.white));
}

TEST_F(PairPaneTest, ABadHandicapTextStopsTheSave) {
  StartEditing(10);
  Draw().SetCell(Col::Handicap, 2, "5+");
  EXPECT_FALSE(Pane().SaveEdit());
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::HandicapEditNoKomi));
  EXPECT_EQ(Draw().Row(), 2);
  EXPECT_EQ(Draw().Col(), Col::Handicap);
  EXPECT_TRUE(FileUnchanged());
}

TEST_F(PairPaneTest, PictureOfADrawBeingEditedAtTheSmallestSize) {
  StartEditing(40);
  for (int row = 1; row <= 4; ++row) ASSERT_TRUE(DropOnList(GPlace::Cell(Col::White, row)));
  ClickDrawCell(Col::White, 5);
  window_->showNormal();
  window_->resize(1, 1);
  ASSERT_TRUE(TestSupport::WindowsSettled());
  const QWidget* results = Child<QWidget>("ResGrid");
  EXPECT_FALSE(results->isVisible());
  EXPECT_EQ(List().geometry(), results->geometry());
  EXPECT_GT(List().height(), 0);
  const QImage picture = window_->grab().toImage();
  ASSERT_TRUE(
      picture.save(QString::fromStdString(TestSupport::ScreenshotFile("draw-edit-smallest.png").string())));
  TestSupport::ExpectNothingCut(*window_);
  // Every listed name fits the list's width.
  for (int i = 0; i < List().count(); ++i)
    EXPECT_LE(List().fontMetrics().horizontalAdvance(List().item(i)->text()), List().viewport()->width());
}

TEST_F(PairPaneTest, APairedPlayerOpensViewOnlyUnderHisColour) {
  StartEditing(10);
  Pane().LeaveEdit();
  TheTourMaster.state = TourStates::EnteringResults;
  window_->EnableCommands();
  window_->EditPairedPlayer(+1, 3);
  EXPECT_TRUE(EditForm().isVisible());
  EXPECT_TRUE(EditForm().ViewOnly);
  EXPECT_EQ(TheEditTube.RegisterRow, 3);
  EXPECT_EQ(Tools::ToStd(EditForm().windowTitle()),
            Tools::LoadText(TextId::CaptionWhitePlayer) + TheEditTube.NameText);
}

}  // namespace
