// The popup menus of the register, draw and results grids and the Tools
// menu, through the real main window.

#include "dialogs/MonitorForm.h"
#include "dialogs/PairForm.h"
#include "guisupport/HelpKey.h"
#include "guisupport/Screenshots.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/ResultGrid.h"
#include "model/BoardList.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"

#include <gtest/gtest.h>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace {

using RegGUI::RegColumns::Id;
using RegGUI::RegColumns::Name;

// Adds helpers that open a grid's popup menu by a context-menu event, read each item's enabled
// state by object name, click items, and answer modal forms opened from a menu; timedOut_ is
// filled by the modal watcher and checked in TearDown.
class PopupTest : public TestSupport::MainWindowFixture {
 protected:
  // Twelve players, one round played and the next drawn without results,
  // re-opened by the window; in the draw mode given.
  void StartWithDrawnRound(DrawMode mode) {
    TestSupport::BuildRegister(12, 0, "popups.kpf");
    TestSupport::PlayRounds(1);
    TestSupport::DrawRound();
    // Set after the draw, which a training mode may leave incomplete.
    TheTourMaster.pairing.SetDrawMode(mode);
    // The draw mode is saved into the file before the window starts over from it, so the reopened
    // tournament carries that mode; a failed save stops the setup here.
    ASSERT_TRUE(TheTourMaster.SaveTournament());
    StartOverTheFile();
  }

  // A right click on a cell of grid: the menu that popped up, or null.
  QMenu* RightClick(ToolsGUI::GGrid& grid, int column, int row) const {
    const QRect cell = grid.CellRect(column, row);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function returning a value; the
    // click still goes to the centre of the empty rectangle and the caller's null check on the
    // menu ends the test.
    EXPECT_FALSE(cell.isEmpty()) << "cell " << column << "," << row << " not in view";
    return RightClickAt(grid, cell.center());
  }
  static QMenu* RightClickAt(ToolsGUI::GGrid& grid, const QPoint& local) {
    // The event carries the local point and the same point mapped to the screen from the viewport,
    // so code reading either position sees one place.
    QContextMenuEvent click(QContextMenuEvent::Mouse, local, grid.viewport()->mapToGlobal(local));
    QApplication::sendEvent(grid.viewport(), &click);
    // The menu is found as the application's active popup; when no popup is open, or it is not a
    // QMenu, the result is null.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // The enabled state of every item of menu by its name.
  static std::map<std::string, bool> Enabled(const QMenu& menu) {
    std::map<std::string, bool> items;
    for (QAction* item : menu.actions()) {
      // Separators are skipped. Items are keyed by object name, so two items sharing a name
      // collapse to one entry.
      if (!item->isSeparator()) items[item->objectName().toStdString()] = item->isEnabled();
    }
    return items;
  }
  // A click on an item of the open menu, as the director makes it.
  static void Choose(QMenu& menu, const char* item) {
    QAction* action = TestSupport::Child<QAction>(menu, item);
    // A disabled item stops the test here instead of sending a click that would do nothing.
    ASSERT_TRUE(action->isEnabled()) << item;
    // The click lands at the item's place inside the menu, so the action is triggered as a mouse
    // would trigger it.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
  }
  // The Tools menu opened from the menu bar.
  QMenu& ToolsMenu() const {
    QMenu* tools = nullptr;
    for (QAction* item : window_->menuBar()->actions()) {
      // Matched on the visible text with its mnemonic ampersand; if several items matched, the
      // last one would win.
      if (item->text() == QStringLiteral("&Tools")) tools = item->menu();
    }
    EXPECT_NE(tools, nullptr);
    // Popped at the window's top-left corner so the menu is shown and Choose can click its items
    // by their geometry.
    tools->popup(window_->mapToGlobal(QPoint(0, 0)));
    return *tools;
  }
  // Once a modal form of type Form shows, look is called on it and the
  // form closed; a form that never shows fails the test.
  template <typename Form>
  void OnModal(std::function<void(Form&)> look) {
    // Must be armed before the click that opens the form, as every caller does, because a modal
    // form keeps the click from returning until it closes.
    timers_.WhenModalShows<Form>(
        [look = std::move(look)](Form* shown) {
          look(*shown);
          // Rejecting after look returns control to the click that opened the form.
          shown->reject();
        },
        timedOut_);
  }
  void TearDown() override {
    // Checked before the base teardown, so a form that never appeared fails the test even when the
    // body passed.
    EXPECT_FALSE(timedOut_);
    MainWindowFixture::TearDown();
  }
  PairGUI::GPairGrid& Draw() const { return *Child<PairGUI::GPairGrid>("PairGrid"); }
  static std::string Text(int id) { return Tools::LoadText(id); }

  bool timedOut_ = false;
};

TEST_F(PopupTest, RegisterItemsFollowTheCellAndTheSelection) {
  StartWithRegister(8, 0, "register.kpf");
  // The last grid row is the new-player row.
  const int newRow = Grid().RowCount() - 1;
  struct Case {
    const char* what;
    int column;
    int row;
    bool newPlayer;
    bool edit;
    bool group;
    bool del;
  };
  // Each case names a cell and the expected enabled state of New, Edit, Group and Delete; row 0 is
  // the header.
  for (const Case& c : {Case{"a player", Name, 3, false, true, true, true},
                        Case{"the new-player row", Name, newRow, true, false, false, false},
                        Case{"the header", Name, 0, false, false, false, false}}) {
    SCOPED_TRACE(c.what);
    QMenu* menu = RightClick(Grid(), c.column, c.row);
    ASSERT_NE(menu, nullptr);
    // Every pass writes the same file, so the picture left is the one from the last case.
    menu->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("RegPopup.png").string()));
    // The whole map is compared, so an item added, removed or renamed fails the case as well as a
    // wrong state.
    EXPECT_EQ(Enabled(*menu), (std::map<std::string, bool>{{"RegPopupNew", c.newPlayer},
                                                           {"RegPopupEdit", c.edit},
                                                           {"RegPopupGroup", c.group},
                                                           {"RegPopupDelete", c.del},
                                                           {"RegPopupHelp", true}}));
    // The header row is not made current, so the current row is checked only for player rows.
    if (c.row > 0) {
      EXPECT_EQ(Grid().Row(), c.row) << "the cell clicked is current";
    }
    // Closed before the next right click so the active popup found next is the new menu.
    menu->close();
  }
  // Below the rows counts as the new-player row.
  const QRect last = Grid().CellRect(Name, newRow);
  // Only tried when the viewport has at least ten pixels free below the last row; the click goes
  // eight pixels below it.
  if (last.bottom() + 10 < Grid().viewport()->height()) {
    QMenu* menu = RightClickAt(Grid(), QPoint(last.center().x(), last.bottom() + 8));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Enabled(*menu)["RegPopupNew"]);
    EXPECT_EQ(Grid().Row(), newRow);
    menu->close();
  }
  // A range of rows offers Delete and Help; one reaching the new-player row
  // only Help, with a beep.
  ClickGridCell(Id, 2);
  // Shift-click extends the selection from row 2 to row 4, a range of three players.
  ClickGridCell(Id, 4, Qt::ShiftModifier);
  Press(Qt::Key_Menu);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "the menu key pops the menu";
  EXPECT_EQ(Enabled(*menu), (std::map<std::string, bool>{{"RegPopupNew", false},
                                                         {"RegPopupEdit", false},
                                                         {"RegPopupGroup", false},
                                                         {"RegPopupDelete", true},
                                                         {"RegPopupHelp", true}}));
  menu->close();
  // A click never reaches the new-player row with a range; the keys do.
  ClickGridCell(Id, newRow - 1);
  // Shift+Down from the row above stretches the range onto the new-player row.
  Press(Qt::Key_Down, Qt::ShiftModifier);
  // The beep count is taken before the menu key so exactly one new beep is expected.
  const int beeps = ui_.beeps();
  Press(Qt::Key_F10, Qt::ShiftModifier);
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "Shift+F10 pops the menu";
  EXPECT_EQ(ui_.beeps(), beeps + 1);
  EXPECT_FALSE(Enabled(*menu)["RegPopupDelete"]);
  EXPECT_TRUE(Enabled(*menu)["RegPopupHelp"]);
  menu->close();
}

TEST_F(PopupTest, InFastRegistrationOnlyHelpIsOffered) {
  StartWithRegister(6, 2, "fast.kpf");
  // The second argument of StartWithRegister is passed as 2 here and the mode is entered through
  // its button before any menu is opened.
  QTest::mouseClick(Child<QWidget>("FastRegBtn"), Qt::LeftButton);
  ASSERT_EQ(Grid().Mode, RegGUI::RegModes::FastReg);
  QMenu* menu = RightClick(Grid(), Name, 2);
  ASSERT_NE(menu, nullptr);
  // Every item except Help must be disabled, whatever items the menu holds.
  for (const auto& [item, enabled] : Enabled(*menu)) EXPECT_EQ(enabled, item == "RegPopupHelp") << item;
  menu->close();
}

TEST_F(PopupTest, HelpOpensEachMenusTopic) {
  TestSupport::InstallHelpPage(FileNames::MainHelpFile);
  StartWithDrawnRound(DrawModes::Normal);
  struct Case {
    ToolsGUI::GGrid* grid;
    const char* item;
    int context;
  };
  for (const Case& c : {Case{&Grid(), "RegPopupHelp", MainHelp::RegisterPopup},
                        Case{&Draw(), "PairPopupHelp", MainHelp::ResultGrids},
                        Case{&Results(), "PairPopupHelp", MainHelp::ResultGrids}}) {
    SCOPED_TRACE(c.grid->objectName().toStdString());
    QMenu* menu = RightClick(*c.grid, 2, 1);
    ASSERT_NE(menu, nullptr);
    // The viewer is closed before each choice, so its visibility afterwards comes from this choice
    // alone.
    ToolsGUI::CloseHelpViewer();
    Choose(*menu, c.item);
    ASSERT_TRUE(ToolsGUI::HelpViewerVisible());
    // The help topic is read from the fragment of the viewer's source address; both the draw and
    // the results grid expect ResultGrids.
    EXPECT_EQ(ToolsGUI::HelpViewerSource().fragment().toInt(), c.context);
  }
}

TEST_F(PopupTest, EditOpensThePlayerAndDeleteAsksThenDeletes) {
  StartWithRegister(8, 0, "edit.kpf");
  QMenu* menu = RightClick(Grid(), Name, 5);
  ASSERT_NE(menu, nullptr);
  Choose(*menu, "RegPopupEdit");
  EXPECT_TRUE(EditForm().isVisible());
  EXPECT_EQ(TheEditTube.RegisterRow, 5);
  EditForm().close();

  // The main window is made active again after the form closes so the next right click is taken by
  // its grid.
  QApplication::setActiveWindow(window_.get());
  menu = RightClick(Grid(), Name, 6);
  ASSERT_NE(menu, nullptr);
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  // The name is looked up through order before the delete, since the register row maps to a player
  // only through that list.
  const std::string deleted = TheTourMaster.PlayerAt(TheTourMaster.order[6])->name;
  Choose(*menu, "RegPopupDelete");
  ASSERT_FALSE(ui_.boxes().empty()) << "the director is asked first";
  EXPECT_EQ(TheTourMaster.playerCount, 7U);
  GTourMaster saved;
  TestSupport::ReadBack(saved);
  EXPECT_EQ(saved.playerCount, 7U);
  for (std::uint32_t row = 1; row <= saved.playerCount; ++row)
    EXPECT_NE(saved.PlayerAt(saved.order[row])->name, deleted);
}

// The popup's Delete never saves a changed player on the way: it asks
// for the edit to be finished, and deletes nobody; an unchanged form is
// closed and the delete goes on.
TEST_F(PopupTest, DeleteWaitsForAChangedPlayerToBeFinished) {
  StartWithRegister(8, 0, "pending.kpf");
  window_->EditPlayer(2);
  // Marks the form as changed without typing into it.
  EditForm().ChangedFields = 1;
  QApplication::setActiveWindow(window_.get());
  QMenu* menu = RightClick(Grid(), Name, 6);
  ASSERT_NE(menu, nullptr);
  // Cleared so the box count below counts only this delete.
  ui_.clear();
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Choose(*menu, "RegPopupDelete");
  // Exactly one box: the request to finish the edit, with no delete confirmation after it.
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_NE(ui_.boxes()[0].text.find("Please OK or Cancel your edit before deleting any player."),
            std::string::npos)
      << ui_.boxes()[0].text;
  EXPECT_EQ(TheTourMaster.playerCount, 8U);
  EXPECT_TRUE(EditForm().isVisible());
  EXPECT_EQ(EditForm().ChangedFields, 1U);

  // With no changes left, the same delete must close the form and go through.
  EditForm().ChangedFields = 0;
  QApplication::setActiveWindow(window_.get());
  menu = RightClick(Grid(), Name, 6);
  ASSERT_NE(menu, nullptr);
  ui_.clear();
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Choose(*menu, "RegPopupDelete");
  EXPECT_FALSE(EditForm().isVisible());
  EXPECT_EQ(TheTourMaster.playerCount, 7U);
}

// The grey level of the darkest pixel of a picture (the arrows of a spin
// box whose text is hidden).
int Darkest(const QImage& picture) {
  // Grey levels run from 0 for black to 255 for white; an empty picture gives 255.
  int darkest = 255;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
  }
  return darkest;
}

TEST_F(PopupTest, BlackAndWhiteDetailsShowTheBoardsPlayers) {
  StartWithDrawnRound(DrawModes::Normal);
  // Board 2 is copied before any form opens, for the player numbers compared in each pass.
  const GBoard board = TheTourMaster.Boards[2];
  for (const int colour : {-1, +1}) {
    SCOPED_TRACE(colour);
    // Both passes click the Black column; the item chosen decides the colour, not the column.
    QMenu* menu = RightClick(Draw(), PairGUI::Columns::Black, 2);
    ASSERT_NE(menu, nullptr);
    Choose(*menu, colour < 0 ? "PairPopupBlack" : "PairPopupWhite");
    ASSERT_TRUE(EditForm().isVisible());
    EXPECT_EQ(TheEditTube.Player.number,
              TheTourMaster.PlayerAt(colour < 0 ? board.black : board.white)->number);
    EXPECT_TRUE(EditForm().ViewOnly);
    EXPECT_TRUE(EditForm().windowTitle().startsWith(
        Tools::ToAnsi(Text(colour < 0 ? TextId::CaptionBlackPlayer : TextId::CaptionWhitePlayer))));
    // The Initial MMS arrows may not be used, and look it, as the fields
    // beside them do.
    auto* spin = TestSupport::Child<QSpinBox>(EditForm(), "MMSpin");
    EXPECT_FALSE(spin->isEnabled());
    // The darkest pixel is taken disabled and then enabled; the disabled arrows must be over 40
    // grey levels lighter, and the box is disabled again after.
    const int viewOnly = Darkest(spin->grab().toImage());
    spin->setEnabled(true);
    const int inUse = Darkest(spin->grab().toImage());
    spin->setEnabled(false);
    EXPECT_GT(viewOnly, inUse + 40) << "the arrows look the same in use and not";
    if (colour < 0) {
      // Pending events are handled before the grab so the picture shows the form as painted.
      QApplication::processEvents();
      ASSERT_TRUE(EditForm().grab().save(
          QString::fromStdString(TestSupport::ScreenshotFile("black-details.png").string())));
    }
    EditForm().close();
    QApplication::setActiveWindow(window_.get());
  }
  // The header row names no player.
  QMenu* menu = RightClick(Draw(), PairGUI::Columns::Black, 0);
  ASSERT_NE(menu, nullptr);
  menu->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("PairPopup.png").string()));
  Choose(*menu, "PairPopupBlack");
  // Choosing Black on the header row shows a message box instead of a form.
  ASSERT_FALSE(ui_.boxTexts().empty());
  EXPECT_EQ(ui_.boxTexts().back(), Text(TextId::MessageSelectPlayerField));
}

TEST_F(PopupTest, PairDetailsOpenForTheBoardUnderThePointerInEitherGrid) {
  StartWithDrawnRound(DrawModes::Normal);
  for (ToolsGUI::GGrid* grid :
       {static_cast<ToolsGUI::GGrid*>(&Draw()), static_cast<ToolsGUI::GGrid*>(&Results())}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    // The results grid places boards on its own rows, so board 3's row is looked up; in the draw
    // grid row 3 is board 3.
    const int row = grid == &Results() ? Results().RowOfBoard(3) : 3;
    QMenu* menu = RightClick(*grid, 2, row);
    ASSERT_NE(menu, nullptr);
    std::string caption;
    OnModal<TPairFrm>([&caption](TPairFrm& shown) {
      caption = TestSupport::Child<QLabel>(shown, "BoardRndLbl")->text().toStdString();
    });
    Choose(*menu, "PairPopupPair");
    // rfind from position 0 tests that the caption starts with the board text followed by "3".
    EXPECT_EQ(caption.rfind(Text(TextId::PairDetailsBoard) + "3", 0), 0U) << caption;
    EXPECT_EQ(Status(0), Text(TextId::StatusViewReady));
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(PopupTest, ResultsAreSimulatedAndClearedOnlyInATrainingMode) {
  StartWithDrawnRound(DrawModes::Normal);
  QMenu* menu = RightClick(Results(), 2, Results().RowOfBoard(1));
  ASSERT_NE(menu, nullptr);
  // In the normal draw mode both training items are disabled in the popup and in the Tools menu.
  EXPECT_FALSE(Enabled(*menu)["PairPopupSimulate"]);
  EXPECT_FALSE(Enabled(*menu)["PairPopupClear"]);
  menu->close();
  QMenu& tools = ToolsMenu();
  EXPECT_FALSE(Child<QAction>("ToolsSimulate")->isEnabled());
  EXPECT_FALSE(Child<QAction>("ToolsClear")->isEnabled());
  // Groups stays enabled, so the menu itself is active and only the training items are off.
  EXPECT_TRUE(Child<QAction>("ToolsGroups")->isEnabled()) << "a McMahon tournament";
  tools.close();
}

TEST_F(PopupTest, SimulateFillsTheRoundsResultsAndClearTakesThemBack) {
  StartWithDrawnRound(DrawModes::Model);
  // The count of missing results is kept so Clear can be checked to restore exactly that many.
  const int missing = TheTourMaster.ResultsMissing;
  ASSERT_GT(missing, 0);
  // From the results grid's menu.
  QMenu* menu = RightClick(Results(), 2, Results().RowOfBoard(1));
  ASSERT_NE(menu, nullptr);
  Choose(*menu, "PairPopupSimulate");
  EXPECT_EQ(TheTourMaster.ResultsMissing, 0);
  // Memory and file bytes match, so the simulated results were written to the file.
  EXPECT_EQ(TestSupport::FileBytes(), TestSupport::MemoryBytes()) << "the results are in the file";
  EXPECT_NE(Results().Cell(ResGUI::ResultColumns::BlackResult, Results().RowOfBoard(1)),
            ResultLayout::MissingText);
  EXPECT_EQ(Status(0), Text(TextId::MessageReady));

  // From the Tools menu.
  QMenu& tools = ToolsMenu();
  // Clear is chosen from the Tools menu, so both menus' routes are exercised.
  Choose(tools, "ToolsClear");
  EXPECT_EQ(TheTourMaster.ResultsMissing, missing);
  EXPECT_EQ(Results().Cell(ResGUI::ResultColumns::BlackResult, Results().RowOfBoard(1)),
            ResultLayout::MissingText);
  EXPECT_EQ(TestSupport::FileBytes(), TestSupport::MemoryBytes());
  EXPECT_EQ(Status(0), Text(TextId::MessageReady));
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(PopupTest, PairingReportShowsTheLastDrawsCounts) {
  StartWithDrawnRound(DrawModes::Normal);
  QMenu& tools = ToolsMenu();
  QString title;
  OnModal<TMonitorFrm>([&title](TMonitorFrm& shown) { title = shown.windowTitle(); });
  Choose(tools, "ToolsPerformance");
  // Only the start of the title is compared, since the caption is followed by more text.
  EXPECT_TRUE(title.startsWith(Tools::ToAnsi(Text(TextId::CaptionPairingReport)))) << title.toStdString();
  EXPECT_TRUE(ui_.boxes().empty());
}

}  // namespace
