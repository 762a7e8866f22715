// Every menu item, panel button and box, and popup entry of the real main
// window, walked by its name: in each tournament state it is enabled exactly
// as one table says (the command-by-state table and the menus' own rules),
// the window has no item the table lacks and the table no item the window
// lacks; and each item, chosen in a state that allows it, runs its command.

#include "common/TestFolder.h"
#include "guisupport/HelpKey.h"
#include "guisupport/ScriptedPrinters.h"
#include "mainwindow/FileMenu.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PairGrid.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/Grid.h"
#include "widgets/HelpViewer.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using RegGUI::RegColumns::Name;

// Where an item lies. The register popup is told apart by the row it pops
// on, since its items follow the row.
enum class Place { MenuBar, RegPanel, DrawPanel, Bars, RegPopupOnPlayer, RegPopupOnNewRow, PairPopup };

const char* PlaceName(Place place) {
  switch (place) {
    case Place::MenuBar:
      return "menu bar";
    case Place::RegPanel:
      return "register panel";
    case Place::DrawPanel:
      return "draw panel";
    case Place::Bars:
      return "bars";
    case Place::RegPopupOnPlayer:
      return "register popup on a player";
    case Place::RegPopupOnNewRow:
      return "register popup on the new-player row";
    case Place::PairPopup:
      return "draw popup";
  }
  return "";
}

// What besides the state decides whether an item is enabled.
struct Scene {
  int state = 0;
  bool groupsSystem = false;  // McMahon or Bar Low: players have groups
  bool training = false;      // a training draw mode, whose results may be made up
  bool roundZero = false;     // no round viewed yet
  bool pastRound = false;     // an earlier round than the latest is viewed
  bool cellEditor = false;    // a grid cell is being typed in
  bool fastReg = false;       // fast registration runs
};

// The rule an item follows besides its states.
enum class Also {
  Nothing,
  GroupsSystem,  // and the draw system has groups
  Training,      // and a training mode, with no cell being typed in
  OrRoundZero,   // or players exist and no round is viewed yet
  NotPastRound,  // and not an earlier round viewed
};

struct Item {
  Place place;
  const char* name;
  const char* caption;  // as shown, without its underlined letter; null: not checked
  const char* states;   // one mark per state 0 to 12, '1' enabled
  Also also = Also::Nothing;
};

constexpr const char* Always = "1111111111111";
constexpr const char* Never = ".............";
// The rows of the command-by-state table the items follow.
constexpr const char* FileNewStates = "11111111.....";
constexpr const char* FileOpenStates = "111111111....";
constexpr const char* PlayerStates = ".11111111...1";  // a player saved; the grids editable
constexpr const char* RegisterEditStates = ".11..........";
constexpr const char* RegisteringStates = "..1..........";
constexpr const char* ReOpenStates = "...1.........";
constexpr const char* RestoreStates = "........1....";
constexpr const char* ResultStates = "....1111....1";  // results, view another round
constexpr const char* DrawStates = "...1..1....1.";
constexpr const char* ManualStates = "...1..1......";
constexpr const char* EditDrawStates = "....111111..1";
constexpr const char* SaveDrawStates = "..........1..";
constexpr const char* CancelStates = "....1....111.";  // a draw, a draw edit or a manual pairing
constexpr const char* FileCloseStates = "111111111.111";
constexpr const char* FindStates = "..11111111111";
constexpr const char* McMahonBarStates = ".111.........";
constexpr const char* OtherBarStates = ".111..1......";
constexpr const char* FileImportStates = ".11.111......";
constexpr const char* GroupStates = "..111111.....";  // a player's groups edited from the register

using enum Place;

const std::vector<Item>& Items() {
  static const std::vector<Item> items = {
      {MenuBar, "FileMu", "File", Always},
      {MenuBar, "FileNew", "New ...", FileNewStates},
      {MenuBar, "FileOpen", "Open ...", FileOpenStates},
      {MenuBar, "FileClose", "Close", FileCloseStates},
      {MenuBar, "FileSaveCopyAs", "Save Copy As ...", Always},
      {MenuBar, "FileBackup", "Backup", Always},
      {MenuBar, "FileImport", "Import register ...", FileImportStates},
      {MenuBar, "FileExport", "Export", Always},
      {MenuBar, "FileRankListMi", "Rank List ...", Always},
      {MenuBar, "FileWebResultsMi", "Web Results ...", Always},
      {MenuBar, "FileRatingFileMi", "Ratings ...", Always},
      {MenuBar, "FileExit", "Exit", Always},
      {MenuBar, "SettingsMu", "Settings", Always},
      {MenuBar, "SettingsRules", "Rules ...", Always},
      {MenuBar, "SettingsTraining", "Training", Always},
      {MenuBar, "SettingsPreferences", "Preferences ...", Always},
      {MenuBar, "PrintShop", "Print Shop", Always},
      {MenuBar, "PrShopSetup", "Setup Printer ...", Always},
      {MenuBar, "PrShopReg", "Print Register", Always},
      {MenuBar, "PrShopDraw", "Print Draw", Always},
      {MenuBar, "PrShopResults", "Print Results", Always},
      {MenuBar, "PrShopRankList", "Print Ranklist", Always},
      {MenuBar, "PrShopPrizes", "Print Prizelist", Always},
      {MenuBar, "PrShopCards", "Print Cards ...", Always},
      {MenuBar, "PrShopTest", "Test Printer", Always},
      {MenuBar, "ToolsMu", "Tools", Always},
      {MenuBar, "ToolsGroups", "Groups", Always, Also::GroupsSystem},
      {MenuBar, "ToolsViewRank", "View Rank List", Always},
      {MenuBar, "ToolsViewPrizes", "View Prize List", Always},
      {MenuBar, "ToolsSimulate", "Simulate Results", ResultStates, Also::Training},
      {MenuBar, "ToolsClear", "Clear Results", ResultStates, Also::Training},
      {MenuBar, "ToolsPerformance", "Pairing Report", Always},
      {MenuBar, "HelpMu", "Help", Always},
      {MenuBar, "HelpOverview", "Overview", Always},
      {MenuBar, "HelpMenus", "Menus", Always},
      {MenuBar, "HelpIndex", "Main Screen", Always},
      {MenuBar, "HelpRegEd", "Register Edits", Always},
      {MenuBar, "HelpErr", "Error Messages", Always},
      {MenuBar, "HelpAbout", "About ...", Always},

      {RegPanel, "FindBtn", nullptr, FindStates},
      {RegPanel, "RegAllBtn", nullptr, RegisteringStates},
      {RegPanel, "UnRegAllBtn", nullptr, RegisteringStates},
      {RegPanel, "FastRegBtn", nullptr, RegisteringStates},
      {RegPanel, "CloseBtn", nullptr, RegisteringStates},
      {RegPanel, "ReOpenBtn", nullptr, ReOpenStates},
      {RegPanel, "RestoreBtn", nullptr, RestoreStates},
      {RegPanel, "PrRegBtn", nullptr, Always},
      {RegPanel, "RoundBox", nullptr, ResultStates},
      {DrawPanel, "PairBtn", nullptr, DrawStates},
      {DrawPanel, "ManualBtn", nullptr, ManualStates},
      {DrawPanel, "EditBtn", nullptr, EditDrawStates},
      {DrawPanel, "SaveBtn", nullptr, SaveDrawStates},
      {DrawPanel, "CancelBtn", nullptr, CancelStates},
      {DrawPanel, "PrDrawBtn", nullptr, Always},
      {DrawPanel, "PrRankBtn", nullptr, Always},
      {DrawPanel, "PrPrizesBtn", nullptr, Always},
      {Bars, "MacBox", nullptr, McMahonBarStates},
      {Bars, "KomiBox", nullptr, OtherBarStates},
      {Bars, "NoviceBox", nullptr, OtherBarStates},

      {RegPopupOnPlayer, "RegPopupNew", "Enter new player ...", Never},
      {RegPopupOnPlayer, "RegPopupEdit", "Edit existing player ...", PlayerStates, Also::OrRoundZero},
      {RegPopupOnPlayer, "RegPopupGroup", "Group", GroupStates, Also::GroupsSystem},
      {RegPopupOnPlayer, "RegPopupDelete", "Delete", RegisterEditStates},
      {RegPopupOnPlayer, "RegPopupHelp", "Help", Always},
      {RegPopupOnNewRow, "RegPopupNew", "Enter new player ...", PlayerStates, Also::NotPastRound},
      {RegPopupOnNewRow, "RegPopupEdit", "Edit existing player ...", Never},
      {RegPopupOnNewRow, "RegPopupGroup", "Group", Never},
      {RegPopupOnNewRow, "RegPopupDelete", "Delete", Never},
      {RegPopupOnNewRow, "RegPopupHelp", "Help", Always},
      {PairPopup, "PairPopupBlack", "Black Details", Always},
      {PairPopup, "PairPopupWhite", "White Details", Always},
      {PairPopup, "PairPopupPair", "Pair Details", Always},
      {PairPopup, "PairPopupRank", "Rank List", Always},
      {PairPopup, "PairPopupPrize", "Prize List", Always},
      {PairPopup, "PairPopupSimulate", "Simulate results", ResultStates, Also::Training},
      {PairPopup, "PairPopupClear", "Clear results", ResultStates, Also::Training},
      {PairPopup, "PairPopupHelp", "Help", Always},
  };
  return items;
}

bool Expected(const Item& item, const Scene& scene) {
  // While the director registers fast, only the button that ends it works
  // on the register panel.
  if (scene.fastReg && item.place == RegPanel) return std::string(item.name) == "FastRegBtn";
  const bool inState = item.states[scene.state] == '1';
  switch (item.also) {
    case Also::Nothing:
      return inState;
    case Also::GroupsSystem:
      return inState && scene.groupsSystem;
    case Also::Training:
      return inState && scene.training && !scene.cellEditor;
    case Also::OrRoundZero:
      return inState || scene.roundZero;
    case Also::NotPastRound:
      return inState && !scene.pastRound;
  }
  return false;
}

// One item as the window shows it.
struct Seen {
  bool enabled = false;
  std::string caption;
};
using SeenItems = std::map<std::pair<Place, std::string>, Seen>;

std::string Shown(const QString& text) { return QString(text).remove(QLatin1Char('&')).toStdString(); }

void AddActions(const QMenu& menu, Place place, SeenItems& seen) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const QString name = action->menu() != nullptr ? action->menu()->objectName() : action->objectName();
    seen[{place, name.toStdString()}] = {action->isEnabled(), Shown(action->text())};
    if (action->menu() != nullptr) AddActions(*action->menu(), place, seen);
  }
}

template <typename Control>
void AddControls(const QWidget& panel, Place place, SeenItems& seen) {
  for (Control* control : panel.findChildren<Control*>())
    seen[{place, control->objectName().toStdString()}] = {control->isEnabled(), {}};
}

class MenuWalkTest : public TestSupport::MainWindowFixture {
 protected:
  // A right click on grid at local (a point of its viewport): the menu that
  // popped up, or null.
  static QMenu* RightClickAt(ToolsGUI::GGrid& grid, const QPoint& local) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, local, grid.viewport()->mapToGlobal(local));
    QApplication::sendEvent(grid.viewport(), &click);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  static QMenu* RightClickOn(ToolsGUI::GGrid& grid, int column, int row) {
    const QRect cell = grid.CellRect(column, row);
    return RightClickAt(grid, cell.isEmpty() ? grid.viewport()->rect().center() : cell.center());
  }
  QMenu* RegPopup(Place place) const {
    return RightClickOn(Grid(), Name, place == RegPopupOnPlayer ? 1 : Grid().RowCount() - 1);
  }
  QMenu* PairPopupMenu() const { return RightClickOn(Results(), 2, Results().RowOfBoard(1)); }

  // Every item of the window where the director sees it: each menu of the
  // bar opened (which sets the Tools menu's items), each popup popped.
  SeenItems Walk() const {
    SeenItems seen;
    for (QAction* top : window_->menuBar()->actions()) {
      QMenu* menu = top->menu();
      if (menu == nullptr) continue;
      menu->popup(window_->mapToGlobal(QPoint(0, 0)));
      seen[{MenuBar, menu->objectName().toStdString()}] = {top->isEnabled(), Shown(top->text())};
      AddActions(*menu, MenuBar, seen);
      menu->close();
    }
    for (const auto& [panel, place] :
         {std::pair{"RegPanel", RegPanel}, std::pair{"PairPanel", DrawPanel}, std::pair{"BarGroup", Bars}}) {
      const QWidget* widget = Child<QWidget>(panel);
      AddControls<QAbstractButton>(*widget, place, seen);
      AddControls<QComboBox>(*widget, place, seen);
    }
    for (const Place place : {RegPopupOnPlayer, RegPopupOnNewRow}) {
      QMenu* menu = RegPopup(place);
      if (menu == nullptr) continue;
      AddActions(*menu, place, seen);
      menu->close();
    }
    if (QMenu* menu = PairPopupMenu()) {
      AddActions(*menu, PairPopup, seen);
      menu->close();
    }
    return seen;
  }

  // The walk checked against the table for scene: every item of the window
  // has its row, every row its item, and each is enabled as its row says.
  void ExpectAsTheTableSays(const Scene& scene, bool popups = true) const {
    SeenItems seen = Walk();
    for (const Item& item : Items()) {
      if (!popups && item.place >= RegPopupOnPlayer) continue;
      const auto found = seen.find({item.place, item.name});
      if (found == seen.end()) {
        ADD_FAILURE() << "no item " << item.name << " on the " << PlaceName(item.place);
        continue;
      }
      EXPECT_EQ(found->second.enabled, Expected(item, scene))
          << item.name << " on the " << PlaceName(item.place) << " in state " << scene.state;
      if (item.caption != nullptr) {
        EXPECT_EQ(found->second.caption, item.caption) << item.name;
      }
      seen.erase(found);
    }
    for (const auto& [key, item] : seen) {
      if (!popups && key.first >= RegPopupOnPlayer) continue;
      ADD_FAILURE() << "the " << PlaceName(key.first) << " holds \"" << key.second << "\" (" << item.caption
                    << "), which the table lacks";
    }
  }

  // The scene as the tournament now stands.
  Scene Now() const {
    const GTourMaster& tour = TheTourMaster;
    const DrawMode mode = tour.pairing.DrawMode();
    return {ToByte(tour.state),
            Tours::UsesEntryScores(tour.rules.drawSystem),
            mode == DrawModes::Model || mode == DrawModes::Test,
            tour.currentRound == 0,
            tour.ViewingPastRound(),
            ToolsGUI::GField::AnyActive(),
            Grid().Mode == RegGUI::RegModes::FastReg};
  }

  // Saves the tournament built and starts the window over it.
  void StartOver() {
    ASSERT_TRUE(TheTourMaster.SaveTournament());
    StartOverTheFile();
  }

  // Every state in turn on the tournament the window holds; in the past
  // round state an earlier round is viewed when there is one.
  void WalkEveryState() {
    const std::uint32_t latest = TheTourMaster.latestRound;
    for (int state = 0; state <= ToByte(TourStates::Last); ++state) {
      SCOPED_TRACE("state " + std::to_string(state));
      TheTourMaster.state = static_cast<TourState>(state);
      TheTourMaster.currentRound = state == ToByte(TourStates::PastRound) && latest > 0 ? latest - 1 : latest;
      window_->EnableCommands();
      ExpectAsTheTableSays(Now());
    }
  }
};

TEST_F(MenuWalkTest, AMcMahonTournamentWithARoundDrawnInEveryState) {
  TestSupport::BuildRegister(12, 0, "mcmahon.kpf");
  TestSupport::PlayRounds(1);
  TestSupport::DrawRound();
  TheTourMaster.pairing.SetDrawMode(DrawModes::Normal);
  ASSERT_NO_FATAL_FAILURE(StartOver());
  ASSERT_TRUE(Now().groupsSystem);
  WalkEveryState();
}

TEST_F(MenuWalkTest, ASwissTournamentInTrainingBeforeItsFirstRoundInEveryState) {
  TestSupport::BuildRegister(8, 4, "swiss.kpf");
  TheTourMaster.rules.drawSystem = DrawSystems::Swiss;
  TheTourMaster.pairing.SetDrawMode(DrawModes::Model);
  ASSERT_NO_FATAL_FAILURE(StartOver());
  ASSERT_FALSE(Now().groupsSystem);
  ASSERT_TRUE(Now().roundZero);
  WalkEveryState();
}

TEST_F(MenuWalkTest, WhileACellIsTypedInNoResultsAreMadeUp) {
  TestSupport::BuildRegister(12, 0, "typing.kpf");
  TestSupport::PlayRounds(1);
  TestSupport::DrawRound();
  TheTourMaster.pairing.SetDrawMode(DrawModes::Model);
  ASSERT_NO_FATAL_FAILURE(StartOver());
  const QRect cell = Results().CellRect(ResGUI::ResultColumns::BlackResult, Results().RowOfBoard(1));
  QTest::mouseClick(Results().viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_TRUE(ToolsGUI::GField::AnyActive());
  ExpectAsTheTableSays(Now(), false);
  EXPECT_FALSE(Child<QAction>("ToolsSimulate")->isEnabled());
}

// Found by the walk: a tournament closed during a manual pairing stayed
// locked, so it could not be opened again until the program ended.
TEST_F(MenuWalkTest, ATournamentClosedDuringAManualPairingOpensAgain) {
  TestSupport::BuildRegister(12, 0, "manual.kpf");
  TestSupport::PlayRounds(0);
  const std::string file = TheTourMaster.fileName;
  ASSERT_NO_FATAL_FAILURE(StartOver());
  bool timedOut = false;
  timers_.WhenModalShows<QDialog>([](QDialog* dialog) { dialog->accept(); }, timedOut);
  QTest::mouseClick(Child<QPushButton>("ManualBtn"), Qt::LeftButton);
  ASSERT_EQ(TheTourMaster.state, TourStates::ManualDraw);
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Trigger("FileClose");
  ASSERT_EQ(TheTourMaster.state, TourStates::NoTournament);
  ui_.clear();
  EXPECT_TRUE(FileMaster::OpenTournament(*window_, file)) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
}

// Fast registration ended by its button, or cut short by a Close or an
// Open of a tournament, leaves every control as the state alone says.
TEST_F(MenuWalkTest, AfterFastRegistrationEndsTheControlsFollowTheStateAgain) {
  TestSupport::BuildRegister(6, 3, "other.kpf");
  const std::string other = TheTourMaster.fileName;
  TestSupport::BuildRegister(8, 4, "fast.kpf");
  ASSERT_NO_FATAL_FAILURE(StartOver());
  auto* fastReg = Child<QPushButton>("FastRegBtn");
  const std::string startCaption = Tools::LoadText(TextId::CaptionStartFastReg);
  const auto startFastReg = [&] {
    QApplication::setActiveWindow(window_.get());
    QTest::mouseClick(fastReg, Qt::LeftButton);
    ASSERT_TRUE(Now().fastReg);
    ExpectAsTheTableSays(Now(), false);
  };
  // The register popups' rows assume players; a closed tournament has none.
  const auto expectEnded = [&] {
    EXPECT_FALSE(Now().fastReg);
    EXPECT_EQ(Tools::ToStd(fastReg->text()), startCaption);
    ExpectAsTheTableSays(Now(), TheTourMaster.playerCount > 0);
  };
  {
    SCOPED_TRACE("ended by its button");
    ASSERT_NO_FATAL_FAILURE(startFastReg());
    QTest::mouseClick(fastReg, Qt::LeftButton);
    expectEnded();
  }
  {
    SCOPED_TRACE("ended by File Open");
    ASSERT_NO_FATAL_FAILURE(startFastReg());
    ui_.setNextFileName(other);
    Trigger("FileOpen");
    ASSERT_EQ(TheTourMaster.fileName, other);
    expectEnded();
  }
  {
    SCOPED_TRACE("ended by File Close");
    ASSERT_NO_FATAL_FAILURE(startFastReg());
    Trigger("FileClose");
    ASSERT_EQ(TheTourMaster.state, TourStates::NoTournament);
    expectEnded();
  }
}

// --- Each item runs its command --------------------------------------------------------

// The tournament an item is chosen on.
enum class Ground {
  Empty,        // no tournament (state 0)
  Registering,  // eight players, those numbered 4 and 8 listed (state 2)
  Closed,       // twelve players, registration closed (state 3)
  Drawn,        // twelve players, round 1 played, round 2 drawn, results made up in training (state 4)
  Played,       // ten players, rounds 1 and 2 of 3 played (state 6)
  EditingDraw,  // Drawn with its draw being edited (state 10)
  Forced,       // Played, waiting for the draw to be edited after register edits (state 8)
};

// What shows that the item's command ran.
enum class Sign {
  Dialog,      // the class of the modal dialog it opened
  Window,      // the class of the window it showed beside the main window
  State,       // the tournament state it moved to
  Status,      // the status line's message
  Chooser,     // the title of the file chooser it asked
  Help,        // the help topic shown
  Box,         // the message box shown last
  Registered,  // registered players
  Running,     // whether the window still runs
};

struct Choice {
  const char* item;
  Place place;
  Ground setup;
  Sign sign;
  std::string expected;
  bool accept = false;  // the dialog it opens is answered OK, else cancelled
};

void PrintTo(const Choice& run, std::ostream* out) { *out << run.item << " on the " << PlaceName(run.place); }

std::string Text(int id) { return Tools::LoadText(id); }
std::string Number(int number) { return std::to_string(number); }

const std::vector<Choice>& Choices() {
  using enum Ground;
  using enum Sign;
  static const std::vector<Choice> runs = {
      {"FileNew", MenuBar, Empty, Dialog, "TNewFrm"},
      {"FileOpen", MenuBar, Empty, Chooser, "OPEN TOURNAMENT FILE"},
      {"FileClose", MenuBar, Registering, State, "0"},
      {"FileSaveCopyAs", MenuBar, Registering, Chooser, "SAVE COPY AS"},
      {"FileBackup", MenuBar, Registering, Status, "Files backed up successfully"},
      {"FileImport", MenuBar, Registering, Chooser, "IMPORT REGISTER"},
      {"FileRankListMi", MenuBar, Played, Chooser, "EXPORT Rank List - Walk Cup  2000"},
      {"FileWebResultsMi", MenuBar, Played, Chooser, "EXPORT Web List - Walk Cup  2000"},
      {"FileRatingFileMi", MenuBar, Played, Dialog, "TGoRFrm"},
      {"FileExit", MenuBar, Registering, Running, "no"},
      {"SettingsRules", MenuBar, Registering, Dialog, "TRulesFrm"},
      {"SettingsTraining", MenuBar, Registering, Dialog, "TTrainFrm"},
      {"SettingsPreferences", MenuBar, Registering, Dialog, "TPrefFrm"},
      {"PrShopSetup", MenuBar, Registering, Status, "Printer setup"},
      {"PrShopReg", MenuBar, Registering, Status, "Register printed"},
      {"PrShopDraw", MenuBar, Played, Status, "Draw printed"},
      {"PrShopResults", MenuBar, Played, Status, "Results printed"},
      {"PrShopRankList", MenuBar, Played, Status, "Rank list printed"},
      {"PrShopPrizes", MenuBar, Played, Status, "Prize list printed"},
      {"PrShopCards", MenuBar, Played, Dialog, "TCardsFrm"},
      {"PrShopTest", MenuBar, Registering, Status, "Test print complete"},
      {"ToolsGroups", MenuBar, Registering, Dialog, "TGroupFrm"},
      {"ToolsViewRank", MenuBar, Played, Dialog, "TRankFrm"},
      {"ToolsViewPrizes", MenuBar, Played, Dialog, "TPrizeFrm"},
      {"ToolsSimulate", MenuBar, Drawn, Status, Text(TextId::MessageReady)},
      {"ToolsClear", MenuBar, Drawn, Status, Text(TextId::MessageReady)},
      {"ToolsPerformance", MenuBar, Drawn, Dialog, "TMonitorFrm"},
      {"HelpOverview", MenuBar, Empty, Help, Number(MainHelp::Overview)},
      {"HelpMenus", MenuBar, Empty, Help, Number(MainHelp::Menus)},
      {"HelpIndex", MenuBar, Empty, Help, Number(MainHelp::MainScreen)},
      {"HelpRegEd", MenuBar, Empty, Help, Number(MainHelp::RegisterEdits)},
      {"HelpErr", MenuBar, Empty, Help, Number(MainHelp::ErrorMessages)},
      {"HelpAbout", MenuBar, Empty, Dialog, "TAboutFrm"},

      {"FindBtn", RegPanel, Registering, Window, "TSeekFrm"},
      {"RegAllBtn", RegPanel, Registering, Registered, "8"},
      {"UnRegAllBtn", RegPanel, Registering, Registered, "0"},
      {"FastRegBtn", RegPanel, Registering, Box, Text(TextId::MessageFastRegStarted)},
      {"CloseBtn", RegPanel, Registering, State, "3", true},
      {"ReOpenBtn", RegPanel, Closed, State, "2"},
      {"RestoreBtn", RegPanel, Forced, Box,
       "~SOFTWARE ERROR~RegPanelGUI~RestoreCmd~" + Text(TextId::MessageNoForcedEdits)},
      {"PrRegBtn", RegPanel, Registering, Status, "Register printed"},
      {"RoundBox", RegPanel, Drawn, State, "12"},
      {"PairBtn", DrawPanel, Closed, State, "4", true},
      {"ManualBtn", DrawPanel, Closed, State, "11", true},
      {"EditBtn", DrawPanel, Drawn, State, "10"},
      {"SaveBtn", DrawPanel, EditingDraw, State, "4"},
      {"CancelBtn", DrawPanel, Drawn, State, "6"},
      {"PrDrawBtn", DrawPanel, Played, Status, "Draw printed"},
      {"PrRankBtn", DrawPanel, Played, Status, "Rank list printed"},
      {"PrPrizesBtn", DrawPanel, Played, Status, "Prize list printed"},
      {"MacBox", Bars, Registering, Status, Text(TextId::MessageBarChanged)},
      {"KomiBox", Bars, Registering, Status, Text(TextId::MessageBarChanged)},
      {"NoviceBox", Bars, Registering, Status, Text(TextId::MessageBarChanged)},

      {"RegPopupNew", RegPopupOnNewRow, Registering, Window, "TEditPlayerFrm"},
      {"RegPopupEdit", RegPopupOnPlayer, Registering, Window, "TEditPlayerFrm"},
      {"RegPopupGroup", RegPopupOnPlayer, Registering, Dialog, "TGroupFrm"},
      {"RegPopupDelete", RegPopupOnPlayer, Registering, Box,
       "You have chosen to PERMANENTLY delete the current player."},
      {"RegPopupHelp", RegPopupOnPlayer, Registering, Help, Number(MainHelp::RegisterPopup)},
      {"PairPopupBlack", PairPopup, Drawn, Window, "TEditPlayerFrm"},
      {"PairPopupWhite", PairPopup, Drawn, Window, "TEditPlayerFrm"},
      {"PairPopupPair", PairPopup, Drawn, Dialog, "TPairFrm"},
      {"PairPopupRank", PairPopup, Drawn, Dialog, "TRankFrm"},
      {"PairPopupPrize", PairPopup, Drawn, Dialog, "TPrizeFrm"},
      {"PairPopupSimulate", PairPopup, Drawn, Status, Text(TextId::MessageReady)},
      {"PairPopupClear", PairPopup, Drawn, Status, Text(TextId::MessageReady)},
      {"PairPopupHelp", PairPopup, Drawn, Help, Number(MainHelp::ResultGrids)},
  };
  return runs;
}

class MenuRunTest : public MenuWalkTest, public testing::WithParamInterface<Choice> {
 protected:
  void TearDown() override {
    ToolsGUI::CloseHelpViewer();
    MenuWalkTest::TearDown();
  }

  void Build(Ground setup) {
    // The code files the prints read, so that no print stops on a box about
    // a missing one.
    TestSupport::WriteFileBytes(AppPath(FileNames::ClubCodeFile), "C1=No such club\r\n");
    TestSupport::WriteFileBytes(AppPath(FileNames::LandCodeFile), "L1=No such country\r\n");
    // Every print and the print buttons' PDF chooser go to one file.
    printers_.pdfFile = TestSupport::TestFolder() / "walk.pdf";
    TestSupport::InstallHelpPage(FileNames::MainHelpFile);
    switch (setup) {
      case Ground::Empty:
        Start();
        return;
      case Ground::Registering:
        TestSupport::BuildRegister(8, 4, "registering.kpf");
        break;
      case Ground::Closed:
        TestSupport::BuildRegister(12, 0, "closed.kpf");
        TestSupport::PlayRounds(0);
        break;
      case Ground::Drawn:
      case Ground::EditingDraw:
        TestSupport::BuildRegister(12, 0, "drawn.kpf");
        TestSupport::PlayRounds(1);
        TestSupport::DrawRound();
        TheTourMaster.pairing.SetDrawMode(DrawModes::Model);
        break;
      case Ground::Played:
      case Ground::Forced:
        TestSupport::BuildRegister(10, 0, "played.kpf");
        TestSupport::PlayRounds(2);
        break;
    }
    // The printouts' titles name the tournament.
    TheTourMaster.name = "Walk Cup";
    ASSERT_NO_FATAL_FAILURE(StartOver());
    ASSERT_FALSE(TheTourMaster.fileName.empty()) << testing::PrintToString(ui_.boxTexts());
    // The files a backup copies besides the tournament, once the window
    // has read them.
    for (const char* name :
         {FileNames::TourNamesFile, FileNames::RatingClubCodeFile, FileNames::KnownPlayersFile})
      TestSupport::WriteFileBytes(AppPath(name), name);
    if (setup == Ground::EditingDraw) QTest::mouseClick(Child<QPushButton>("EditBtn"), Qt::LeftButton);
    if (setup == Ground::Forced) {
      TheTourMaster.state = TourStates::WaitingToEditDraw;
      window_->EnableCommands();
    }
  }

  // Chooses the item as the director does: from its opened menu, by a
  // click, or by a key on a box.
  void Choose(const Choice& run) {
    QApplication::setActiveWindow(window_.get());
    switch (run.place) {
      case MenuBar: {
        auto* action = Child<QAction>(run.item);
        ASSERT_NE(action, nullptr);
        // Opened, the menu sets its items for the moment.
        for (QObject* owner : action->associatedObjects()) {
          if (auto* opened = qobject_cast<QMenu*>(owner)) {
            opened->popup(window_->mapToGlobal(QPoint(0, 0)));
            opened->close();
          }
        }
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        return;
      }
      case RegPanel:
      case DrawPanel:
      case Bars: {
        QWidget* control = Child<QWidget>(run.item);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isEnabled());
        if (auto* box = qobject_cast<QComboBox*>(control)) {
          box->setFocus();
          // An earlier round, or a higher grade.
          QTest::keyClick(box, Qt::Key_Up);
        } else {
          // A print button prints at once into the PDF file it asks for.
          if (std::string(run.item).rfind("Pr", 0) == 0) ui_.setNextFileName(printers_.pdfFile);
          QTest::mouseClick(control, Qt::LeftButton);
        }
        return;
      }
      case RegPopupOnPlayer:
      case RegPopupOnNewRow:
      case PairPopup: {
        QMenu* menu = run.place == PairPopup ? PairPopupMenu() : RegPopup(run.place);
        ASSERT_NE(menu, nullptr);
        auto* action = TestSupport::Child<QAction>(*menu, run.item);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
      }
    }
  }

  std::string Observed(Sign sign) const {
    switch (sign) {
      case Sign::Dialog:
        return dialog_;
      case Sign::Window:
        for (QWidget* window : QApplication::topLevelWidgets()) {
          if (window->isVisible() && window != window_.get() && qobject_cast<QMenu*>(window) == nullptr)
            return window->metaObject()->className();
        }
        return {};
      case Sign::State:
        return Number(ToByte(TheTourMaster.state));
      case Sign::Status:
        return Status(0);
      case Sign::Chooser:
        return ui_.fileRequests().empty() ? std::string() : ui_.fileRequests().back().caption;
      case Sign::Help:
        return ToolsGUI::HelpViewerVisible() ? ToolsGUI::HelpViewerSource().fragment().toStdString()
                                             : std::string();
      case Sign::Box:
        return ui_.boxes().empty() ? std::string() : ui_.boxes().back().text;
      case Sign::Registered:
        return Number(TheTourMaster.Registered);
      case Sign::Running:
        return window_->isVisible() ? "yes" : "no";
    }
    return {};
  }

  // Any modal dialog the command opens: its class noted, then answered.
  void AnswerDialogs(bool accept) {
    timers_.WhenModalShows<QDialog>(
        [this, accept](QDialog* dialog) {
          dialog_ = dialog->metaObject()->className();
          if (accept) {
            dialog->accept();
          } else {
            dialog->reject();
          }
        },
        timedOut_);
  }

  TestSupport::ScriptedPrinters printers_;
  std::string dialog_;
  bool timedOut_ = false;
};

TEST_P(MenuRunTest, RunsItsCommand) {
  const Choice& run = GetParam();
  ASSERT_NO_FATAL_FAILURE(Build(run.setup));
  ToolsGUI::CloseHelpViewer();
  ui_.clear();
  Child<ToolsGUI::StatusLine>("StatusBar")->SetPanelText(0, {});
  AnswerDialogs(run.accept);
  ASSERT_NO_FATAL_FAILURE(Choose(run));
  std::string observed = Observed(run.sign);
  // A box is known by its beginning; the rest names what it is about.
  if (run.sign == Sign::Box) observed = observed.substr(0, run.expected.size());
  EXPECT_EQ(observed, run.expected) << "boxes shown: " << testing::PrintToString(ui_.boxTexts());
  EXPECT_FALSE(timedOut_);
  // Whatever the command did, the controls follow the state it left.
  if (window_->isVisible() && QApplication::activeModalWidget() == nullptr) {
    QApplication::setActiveWindow(window_.get());
    ExpectAsTheTableSays(Now(), false);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryItem, MenuRunTest, testing::ValuesIn(Choices()),
                         [](const testing::TestParamInfo<Choice>& param) {
                           return std::string(param.param.item);
                         });

// Every item the walk knows is chosen above, bar the menus that only open.
TEST(MenuRunTable, ChoosesEveryItemOfTheWalk) {
  std::map<std::pair<Place, std::string>, int> chosen;
  for (const Choice& run : Choices()) ++chosen[{run.place, run.item}];
  for (const Item& item : Items()) {
    const std::string name = item.name;
    const bool menu =
        item.place == MenuBar && (name == "FileMu" || name == "FileExport" || name == "SettingsMu" ||
                                  name == "PrintShop" || name == "ToolsMu" || name == "HelpMu");
    const bool elsewhere = item.place == RegPopupOnNewRow   ? name != "RegPopupNew"
                           : item.place == RegPopupOnPlayer ? name == "RegPopupNew"
                                                            : false;
    if (menu || elsewhere) continue;
    const std::pair<Place, std::string> key{item.place, name};
    EXPECT_EQ(chosen[key], 1) << name << " on the " << PlaceName(item.place);
  }
  EXPECT_EQ(chosen.size(), Choices().size()) << "a run names an item twice";
  for (const Choice& run : Choices()) {
    const bool known = std::any_of(Items().begin(), Items().end(), [&run](const Item& item) {
      return item.place == run.place && std::string(item.name) == run.item;
    });
    EXPECT_TRUE(known) << run.item << " is no item of the walk";
  }
}

}  // namespace
