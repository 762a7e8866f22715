// The grid base on real widgets: the in-cell editor's life, the keyboard
// model at the edges, a refused click, a click on the first column, the
// wheel and the header's sort marks.

#include "common/FakeUiServices.h"
#include "tools/Text.h"
#include "widgets/Grid.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>
#include <string>

namespace {

using ToolsGUI::GEdit;
using ToolsGUI::GField;
using ToolsGUI::GGrid;

// An editor that edits the cell's text as it stands.
class TextField final : public GField {
 public:
  explicit TextField(GGrid* grid) : GField(grid) { Control = new GEdit(this); }
  ~TextField() override { delete Control; }
  TextField(const TextField&) = delete;
  TextField& operator=(const TextField&) = delete;

  void LoadEditor() override {
    Control->setText(Tools::ToAnsi(Grid->Cell(Column, Row)));
    Control->SelectAllText();
  }
  void StoreCell() override { Grid->SetCell(Column, Row, Tools::ToStd(Control->text())); }
  bool IsUnchanged() override { return Tools::ToStd(Control->text()) == SavedText; }
};

// A grid that counts what reaches its hooks.
class CountingGrid final : public GGrid {
 public:
  using GGrid::GGrid;
  int pastLastRow = 0;

 protected:
  void PastLastRow() override { ++pastLastRow; }
};

constexpr int kRows = 60;  // the header and 59 data rows

// A grid of four columns in a shown box; column 2 has a text editor.
class GridTest : public testing::Test {
 protected:
  void SetUp() override {
    box_ = std::make_unique<QWidget>();
    box_->resize(420, 300);
    auto* layout = new QVBoxLayout(box_.get());
    grid_ = new CountingGrid(box_.get(), 4, nullptr);
    layout->addWidget(grid_);
    grid_->SetRowCount(kRows);
    for (int row = 1; row < kRows; ++row) {
      for (int column = 0; column < 4; ++column)
        grid_->SetCell(column, row, "r" + std::to_string(row) + "c" + std::to_string(column));
    }
    field_ = std::make_unique<TextField>(grid_);
    grid_->Fields[2] = field_.get();
    grid_->show();
    box_->show();
    QApplication::setActiveWindow(box_.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box_.get()));
    grid_->SetColumns({{40, false}, {60, false}, {120, true}, {80, false}});
  }

  void TearDown() override {
    field_.reset();
    box_.reset();
  }

  void ClickCell(int column, int row, Qt::KeyboardModifiers modifiers = {}) {
    const QRect cell = grid_->CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << column << "," << row << " not in view";
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, modifiers, cell.center());
  }

  GEdit* Editor() const { return box_->findChild<GEdit*>(); }

  TestSupport::FakeUiServices ui_;
  std::unique_ptr<QWidget> box_;
  CountingGrid* grid_ = nullptr;
  std::unique_ptr<TextField> field_;
};

TEST_F(GridTest, EditorOpensOverItsCellAndStoresOnEnter) {
  ClickCell(2, 3);
  ASSERT_EQ(GField::ActiveField, field_.get());
  EXPECT_EQ(field_->State, GField::EditingShown);
  EXPECT_TRUE(Editor()->isVisible());
  EXPECT_EQ(Editor()->text().toStdString(), "r3c2");
  EXPECT_EQ(Editor()->selectedText().toStdString(), "r3c2");
  // The edit box lies over its cell.
  const QRect cell = grid_->CellRect(2, 3);
  EXPECT_EQ(Editor()->geometry().topLeft(), grid_->viewport()->mapTo(box_.get(), cell.topLeft()));

  QTest::keyClicks(Editor(), "new");
  QTest::keyClick(Editor(), Qt::Key_Return);
  EXPECT_EQ(grid_->Cell(2, 3), "new");
  EXPECT_EQ(field_->State, GField::Idle);
  EXPECT_EQ(GField::ActiveField, nullptr);
  EXPECT_FALSE(Editor()->isVisible());
}

TEST_F(GridTest, EscapeStoresThenPutsTheSavedTextBack) {
  // A subclass that stores in StoreCell sees the typed text first.
  ClickCell(2, 4);
  QTest::keyClicks(Editor(), "typed");
  QTest::keyClick(Editor(), Qt::Key_Escape);
  EXPECT_EQ(grid_->Cell(2, 4), "r4c2");
  EXPECT_EQ(field_->State, GField::Idle);
  EXPECT_EQ(GField::ActiveField, nullptr);
}

TEST_F(GridTest, UpAndDownMoveTheEditOnlyWhenUnchanged) {
  ClickCell(2, 5);
  QTest::keyClick(Editor(), Qt::Key_Down);
  EXPECT_EQ(grid_->Row(), 6);
  EXPECT_EQ(field_->Row, 6);
  EXPECT_EQ(GField::ActiveField, field_.get());
  EXPECT_EQ(Editor()->text().toStdString(), "r6c2");

  QTest::keyClicks(Editor(), "x");
  const int beeps = ui_.beeps();
  QTest::keyClick(Editor(), Qt::Key_Down);
  EXPECT_EQ(grid_->Row(), 6);
  EXPECT_EQ(ui_.beeps(), beeps + 1);
  EXPECT_EQ(Editor()->text().toStdString(), "x");
}

TEST_F(GridTest, ARefusedClickRecallsTheChangedEditor) {
  ClickCell(2, 3);
  QTest::keyClicks(Editor(), "half typed");
  const int beeps = ui_.beeps();
  ClickCell(1, 6);
  EXPECT_GT(ui_.beeps(), beeps);
  EXPECT_EQ(GField::ActiveField, field_.get());
  EXPECT_EQ(grid_->Col(), 2);
  EXPECT_EQ(grid_->Row(), 3);
  EXPECT_EQ(Editor()->text().toStdString(), "half typed");
  EXPECT_EQ(grid_->Cell(1, 6), "r6c1");

  // Unchanged, a click elsewhere drops the editor and starts on the new cell.
  QTest::keyClick(Editor(), Qt::Key_Escape);
  ClickCell(2, 3);
  ClickCell(1, 6);
  EXPECT_EQ(GField::ActiveField, nullptr);
  EXPECT_EQ(field_->State, GField::Idle);
  EXPECT_EQ(grid_->Row(), 6);
}

TEST_F(GridTest, EditorHidesWhileScrolledOutAndComesBack) {
  ClickCell(2, 2);
  QTest::keyClick(Editor(), Qt::Key_End);
  grid_->SetTopRow(30);
  EXPECT_EQ(field_->State, GField::EditingHidden);
  EXPECT_FALSE(Editor()->isVisible());
  EXPECT_TRUE(grid_->hasFocus()) << "the keys typed meanwhile reach the grid";
  // A key typed then brings the edited cell back and goes to the editor,
  // where it would have gone in view: after the text.
  QTest::keyClick(grid_, 'x');
  EXPECT_EQ(grid_->TopRow(), 2);
  EXPECT_EQ(field_->State, GField::EditingShown);
  EXPECT_TRUE(Editor()->hasFocus());
  EXPECT_EQ(Editor()->text().toStdString(), "r2c2x");

  // The end of a scroll with the bar gives the focus back to the editor,
  // its caret where it was.
  grid_->SetTopRow(1);
  grid_->setFocus();
  grid_->verticalScrollBar()->setSliderDown(true);
  grid_->verticalScrollBar()->setSliderDown(false);
  EXPECT_TRUE(Editor()->hasFocus());
  EXPECT_EQ(Editor()->cursorPosition(), 5);
  EXPECT_FALSE(Editor()->hasSelectedText());
}

// A key typed into another grid while an editor is active (a click on that
// grid's scroll bar gave it the focus) goes to the editor as if typed
// there; with the editor's grid hidden it only beeps.
TEST_F(GridTest, AKeyTypedIntoAnotherGridGoesToTheActiveEditorOrBeeps) {
  auto* other = new CountingGrid(box_.get(), 4, nullptr);
  box_->layout()->addWidget(other);
  other->show();
  ClickCell(2, 3);
  QTest::keyClick(Editor(), Qt::Key_End);
  const struct {
    const char* what;
    bool editorsGridShown;
    int beeps;
  } cases[] = {{"its grid shown", true, 0}, {"its grid hidden", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    grid_->setVisible(c.editorsGridShown);
    other->setFocus();
    const int beeps = ui_.beeps();
    QTest::keyClick(other, 'x');
    EXPECT_EQ(Editor()->text().toStdString(), "r3c2x");
    EXPECT_EQ(ui_.beeps(), beeps + c.beeps);
    EXPECT_EQ(GField::ActiveField, field_.get());
    EXPECT_EQ(QApplication::focusWidget() == Editor(), c.editorsGridShown);
  }
}

TEST_F(GridTest, KeyboardModelAtTheEdges) {
  grid_->GoToCell(1, 1);
  int beeps = ui_.beeps();
  QTest::keyClick(grid_, Qt::Key_Up);
  QTest::keyClick(grid_, Qt::Key_Left);
  EXPECT_EQ(ui_.beeps(), beeps + 2);
  EXPECT_EQ(grid_->Row(), 1);
  EXPECT_EQ(grid_->Col(), 1);

  // Page Up on the first page only beeps.
  beeps = ui_.beeps();
  QTest::keyClick(grid_, Qt::Key_PageUp);
  EXPECT_EQ(ui_.beeps(), beeps + 1);
  EXPECT_EQ(grid_->TopRow(), 1);

  // Page Down moves the view, not the current cell.
  QTest::keyClick(grid_, Qt::Key_PageDown);
  EXPECT_EQ(grid_->TopRow(), grid_->VisibleRows() + 1);
  EXPECT_EQ(grid_->Row(), 1);

  // With the current cell out of view the first Down only brings it to the top.
  QTest::keyClick(grid_, Qt::Key_Down);
  EXPECT_EQ(grid_->TopRow(), 1);
  EXPECT_EQ(grid_->Row(), 1);

  // Down on the last row beeps and reports it.
  grid_->GoToCell(3, kRows - 1);
  grid_->ScrollToCurrent();
  beeps = ui_.beeps();
  QTest::keyClick(grid_, Qt::Key_Down);
  QTest::keyClick(grid_, Qt::Key_Right);
  EXPECT_EQ(ui_.beeps(), beeps + 2);
  EXPECT_EQ(grid_->pastLastRow, 1);
  EXPECT_EQ(grid_->Row(), kRows - 1);
}

TEST_F(GridTest, PageUpOnTheFirstPageLeavesAnOpenEditorAlone) {
  ClickCell(2, 2);
  QTest::keyClicks(Editor(), "x");
  const QPoint place = Editor()->pos();
  Editor()->move(place + QPoint(5, 5));
  QTest::keyClick(Editor(), Qt::Key_PageUp);
  EXPECT_EQ(Editor()->pos(), place + QPoint(5, 5));
  EXPECT_EQ(grid_->TopRow(), 1);
}

TEST_F(GridTest, TheWheelNeverScrolls) {
  const QPoint centre = grid_->viewport()->rect().center();
  QWheelEvent wheel(centre, grid_->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -240), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid_->viewport(), &wheel);
  QApplication::sendEvent(grid_->verticalScrollBar(), &wheel);
  EXPECT_EQ(grid_->TopRow(), 1);
}

TEST_F(GridTest, HeaderClicksSetTheSortMarks) {
  // Not sortable: nothing changes.
  ClickCell(1, 0);
  EXPECT_EQ(grid_->SortMarks, (std::vector<int>{-2, -2, -2, -2}));

  grid_->Sortable = true;
  ClickCell(1, 0);
  EXPECT_EQ(grid_->SortMarks, (std::vector<int>{0, 1, 0, 0}));
  ClickCell(1, 0);
  EXPECT_EQ(grid_->SortMarks, (std::vector<int>{0, -1, 0, 0}));
  ClickCell(3, 0);
  EXPECT_EQ(grid_->SortMarks, (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(GridTest, AClickOnTheFirstColumnTakesItsRow) {
  // Without ranges: the row's cell in the current column becomes current.
  grid_->GoToCell(3, 2);
  ClickCell(0, 5);
  EXPECT_EQ(grid_->Row(), 5);
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_FALSE(grid_->HasRangeSelection());

  // With ranges: the whole row, and Shift takes every row from the first.
  grid_->AllowRangeSelection = true;
  ClickCell(0, 4);
  EXPECT_EQ(grid_->Selection(), (ToolsGUI::GridRect{1, 4, 3, 4}));
  ClickCell(0, 7, Qt::ShiftModifier);
  EXPECT_EQ(grid_->Selection(), (ToolsGUI::GridRect{1, 4, 3, 7}));
  // A row selection is no click on a cell: no editor opens.
  EXPECT_EQ(GField::ActiveField, nullptr);
}

TEST_F(GridTest, ACursorInViewStaysInViewAsThePaneShrinks) {
  const int lastShown = grid_->TopRow() + grid_->VisibleRowCount() - 1;
  grid_->GoToCell(1, lastShown);
  box_->resize(420, 150);
  QApplication::processEvents();
  EXPECT_TRUE(grid_->CurrentVisible());
  EXPECT_EQ(grid_->Row(), lastShown);
}

TEST_F(GridTest, ColumnsFillThePaneAndFollowIt) {
  const auto total = [&] {
    int sum = 0;
    for (int column = 0; column < grid_->ColCount(); ++column) sum += grid_->ColWidth(column) + 1;
    return sum;
  };
  EXPECT_EQ(total(), grid_->ClientWidth());
  box_->resize(600, 300);
  QApplication::processEvents();
  EXPECT_EQ(total(), grid_->ClientWidth());
  EXPECT_GT(grid_->ColWidth(2), 120);
  // Data rows and a header that takes what is left over.
  EXPECT_EQ(grid_->GetRowHeight(1) + 1, grid_->RowHeight);
  EXPECT_EQ(grid_->GetRowHeight(0) + 1 + grid_->VisibleRows() * grid_->RowHeight, grid_->ClientHeight());
}

}  // namespace

namespace {

// Hooks that note what reaches them; drags carry nothing (a real drag loop
// cannot run offscreen) and every data cell but column 2's takes a drop.
struct HookLog {
  std::vector<std::pair<int, int>> clicks;
  std::vector<std::pair<int, int>> dragStarts;
  std::vector<std::pair<int, int>> drops;
};

ToolsGUI::GridDragHooks LoggingHooks(HookLog& log) {
  ToolsGUI::GridDragHooks hooks;
  hooks.dragData = [&log](int column, int row) -> QMimeData* {
    log.dragStarts.emplace_back(column, row);
    return nullptr;
  };
  hooks.clicked = [&log](int column, int row) { log.clicks.emplace_back(column, row); };
  hooks.accepts = [](const QMimeData&, int column, int) { return column != 2; };
  hooks.dropped = [&log](const QMimeData&, int column, int row) { log.drops.emplace_back(column, row); };
  return hooks;
}

QMimeData* GridDragData() {
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(ToolsGUI::GridDragMime), "x");
  return data;
}

}  // namespace

TEST_F(GridTest, WithDragHooksAPressIsAClickOrADragByTheSystemsDistance) {
  HookLog log;
  grid_->AllowRangeSelection = true;
  grid_->InstallDragHooks(LoggingHooks(log));
  const QPoint start = grid_->CellRect(1, 3).center();
  QTest::mousePress(grid_->viewport(), Qt::LeftButton, {}, start);
  // Still within the distance: no drag, and no range either.
  QTest::mouseMove(grid_->viewport(), start + QPoint(QApplication::startDragDistance(), 0));
  QTest::mouseRelease(grid_->viewport(), Qt::LeftButton, {}, start);
  EXPECT_EQ(log.clicks, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_TRUE(log.dragStarts.empty());
  EXPECT_EQ(grid_->Row(), 3);
  EXPECT_EQ(grid_->Col(), 1);

  QTest::mousePress(grid_->viewport(), Qt::LeftButton, {}, start);
  // Qt's test move carries no buttons; a real one does.
  QMouseEvent move(QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 1),
                   grid_->viewport()->mapToGlobal(start), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(grid_->viewport(), &move);
  QTest::mouseRelease(grid_->viewport(), Qt::LeftButton, {}, start);
  EXPECT_EQ(log.dragStarts, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(log.clicks.size(), 1U);
  EXPECT_FALSE(grid_->HasRangeSelection());

  // Without the hooks the grid's own range selection by dragging is back.
  grid_->RemoveDragHooks();
  QTest::mousePress(grid_->viewport(), Qt::LeftButton, {}, grid_->CellRect(1, 2).center());
  QMouseEvent extend(QEvent::MouseMove, grid_->CellRect(3, 4).center(),
                     grid_->viewport()->mapToGlobal(grid_->CellRect(3, 4).center()), Qt::NoButton,
                     Qt::LeftButton, {});
  QApplication::sendEvent(grid_->viewport(), &extend);
  QTest::mouseRelease(grid_->viewport(), Qt::LeftButton, {}, grid_->CellRect(3, 4).center());
  EXPECT_TRUE(grid_->HasRangeSelection());
}

TEST_F(GridTest, DropsReachTheHooksOnlyWhereTheyAreTakenAndEdgesScroll) {
  HookLog log;
  const std::unique_ptr<QMimeData> data(GridDragData());
  // A drag over the grid as Qt delivers it: it enters, then moves.
  const auto dragMove = [this, &data](const QPoint& point) {
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(grid_->viewport(), &enter);
    QDragMoveEvent move(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(grid_->viewport(), &move);
    return move.isAccepted();
  };
  const auto drop = [this, &data, &dragMove](const QPoint& point) {
    dragMove(point);
    QDropEvent event(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(grid_->viewport(), &event);
    return event.isAccepted();
  };
  // Nothing is taken before the hooks are installed.
  EXPECT_FALSE(drop(grid_->CellRect(1, 2).center()));
  grid_->InstallDragHooks(LoggingHooks(log));
  EXPECT_TRUE(dragMove(grid_->CellRect(3, 2).center()));
  EXPECT_FALSE(dragMove(grid_->CellRect(2, 2).center()));
  EXPECT_FALSE(drop(grid_->CellRect(2, 2).center()));
  EXPECT_TRUE(drop(grid_->CellRect(3, 2).center()));
  EXPECT_EQ(log.drops, (std::vector<std::pair<int, int>>{{3, 2}}));

  // A drag held below the grid pages it down by itself; once going, another
  // direction does not turn it, leaving the grid does not stop it, and the
  // pointer back over the grid does. Over the header row and column 0 the
  // grid stays still.
  grid_->GoToCell(1, 1);
  dragMove(QPoint(2, 2));
  EXPECT_EQ(grid_->DragScrollRows(), 0);
  EXPECT_EQ(grid_->DragScrollColumns(), 0);
  grid_->DragScrollBeyond(1, 0);
  EXPECT_EQ(grid_->DragScrollRows(), 1);
  grid_->DragScrollBeyond(0, -1);
  EXPECT_EQ(grid_->DragScrollRows(), 1);
  EXPECT_EQ(grid_->DragScrollColumns(), 0);
  QDragLeaveEvent leave;
  QApplication::sendEvent(grid_->viewport(), &leave);
  const int top = grid_->TopRow();
  // The page turns on the band's timer: waited for, not timed.
  EXPECT_TRUE(QTest::qWaitFor([this, top] { return grid_->TopRow() > top; }, 10000));
  EXPECT_EQ(grid_->DragScrollRows(), 1);
  dragMove(grid_->CellRect(1, grid_->TopRow() + 1).center());
  EXPECT_EQ(grid_->DragScrollRows(), 0);
  // A drag always ends: Qt keeps the widget under it until it leaves, and
  // this grid is gone after the test.
  QApplication::sendEvent(grid_->viewport(), &leave);
  grid_->RemoveDragHooks();
}
