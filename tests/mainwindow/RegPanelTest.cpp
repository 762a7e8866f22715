// The register panel's commands through the real main window: Close with
// and without players left unregistered, its refusals, a close whose write
// fails, the bar boxes, Reg All and Un-Reg All, Re Open, Restore without
// anything to restore, and the marks put back after a draw edit; and the
// window as it looks once registration is closed, at its smallest.

#include "common/ImportListFixture.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "dialogs/CloseRegForm.h"
#include "guisupport/Screenshots.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegPanel.h"
#include "mainwindow/RegisterFixture.h"
#include "model/PlayerTexts.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestSupport::ReadFileBytes;

class RegPanelTest : public TestSupport::MainWindowFixture {
 protected:
  QPushButton& Button(const char* name) const { return *Child<QPushButton>(name); }
  void Click(const char* name) const { QTest::mouseClick(&Button(name), Qt::LeftButton); }
  QComboBox& BarBox(const char* name) const { return *Child<QComboBox>(name); }
  // A grade chosen in a bar box as the director chooses it.
  void ChooseBar(const char* box, const char* grade) const {
    QComboBox& bars = BarBox(box);
    const int index = bars.findText(QString::fromLatin1(grade));
    ASSERT_GE(index, 0) << grade;
    bars.setCurrentIndex(index);
    emit bars.activated(index);
  }
  std::string FileBytes() const { return ReadFileBytes(TheTourMaster.fileName); }
  // The window of the case before gone, and its tournament, for the next.
  void CloseWindow() {
    if (!window_) return;
    window_->hide();
    window_.reset();
    TheTourMaster.New(TourStates::NoTournament);
  }
  // A refusal's text (texts[0]), then each of its ways out after an empty
  // line.
  static std::string RefusalText(const std::vector<int>& texts) {
    std::string text = Tools::LoadText(texts.at(0));
    for (std::size_t wayOut = 1; wayOut < texts.size(); ++wayOut)
      text += "\n\n" + Tools::LoadText(texts[wayOut]);
    return text;
  }
  // The tournament as the loader reads it back from its file.
  static GTourMaster ReadBack() {
    GTourMaster tour;
    TestSupport::ReadBack(tour);
    return tour;
  }
};

TEST_F(RegPanelTest, CloseWithEveryoneRegisteredSetsTheBarAndTheEntryScores) {
  StartWithRegister(20, 0, "close.kpf");
  ASSERT_TRUE(Button("CloseBtn").isEnabled());
  Click("CloseBtn");
  EXPECT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  // The bar's information box, and the status saying the draw may come.
  ASSERT_FALSE(ui_.boxTexts().empty());
  EXPECT_NE(ui_.boxTexts().back().find("the bar has been automatically set at"), std::string::npos);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageRegisterClosed));
  EXPECT_EQ(Status(1), Tools::LoadText(TextId::TourStateTexts + 3));
  // Boxes and labels show the bars and populations the close worked out.
  EXPECT_EQ(Tools::ToStd(BarBox("MacBox").currentText()),
            Tours::GradeShortText(TheTourMaster.rules.mcmahonBar));
  EXPECT_GT(TheTourMaster.McMahonBarPopulation, 0);
  // The file holds the close: state, bar and every entry score.
  const GTourMaster back = ReadBack();
  EXPECT_EQ(back.state, TourStates::RegistrationClosed);
  EXPECT_EQ(back.rules.mcmahonBar, TheTourMaster.rules.mcmahonBar);
  for (std::uint32_t slot = 1; slot <= back.playerCount; ++slot)
    EXPECT_EQ(back.PlayerAt(slot)->entryScore, TheTourMaster.PlayerAt(slot)->entryScore) << slot;
  // The register is in grade order, the cursor on the last row.
  EXPECT_EQ(TheTourMaster.sortColumn, RegGUI::RegColumns::Grade);
  EXPECT_EQ(Grid().Row(), Grid().RowCount() - 1);
  // Closed, the register may open again, and the bars may still move.
  EXPECT_TRUE(Button("ReOpenBtn").isEnabled());
  EXPECT_FALSE(Button("CloseBtn").isEnabled());
  EXPECT_TRUE(BarBox("MacBox").isEnabled());
}

// The close-register question answered as the director answers it once it
// shows: keys pressed on the form that has the focus.
struct LateAnswer {
  const char* name;
  std::vector<Qt::Key> keys;
  int status;
  int playersLeft;
  int sleepingInRound2;
};

TEST_F(RegPanelTest, PlayersLeftUnregisteredAreDealtWithAsTheDirectorChooses) {
  // 16 players, every fourth listed only: 12 registered, 4 late.
  const LateAnswer answers[] = {
      {"cancelled", {Qt::Key_Escape}, TextId::StatusRegisterLeftOpen, 16, 0},
      // Enter never confirms a deletion: the question stays until answered.
      {"Enter on DELETE, then Esc",
       {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape},
       TextId::StatusRegisterLeftOpen,
       16,
       0},
      {"Enter after KEEP and back on DELETE, then Esc",
       {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape},
       TextId::StatusRegisterLeftOpen,
       16,
       0},
      {"deleted by OK pressed", {Qt::Key_Tab, Qt::Key_Space}, TextId::StatusLateDeleted, 12, 0},
      {"asleep every round", {Qt::Key_Down, Qt::Key_Return}, TextId::StatusLateSleepAll, 16, 4},
      {"late from round 2",
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
       TextId::StatusLateFromRound2,
       16,
       0},
  };
  for (const LateAnswer& answer : answers) {
    SCOPED_TRACE(answer.name);
    const std::string file = "late-" + std::to_string(&answer - answers) + ".kpf";
    StartWithRegister(16, 4, file.c_str());
    const std::string before = FileBytes();
    bool timedOut = false;
    timers_.WhenModalShows<TCloseRegFrm>(
        [&answer](TCloseRegFrm* form) {
          // The question is the window the keys go to, as on the screen.
          QApplication::setActiveWindow(form);
          ASSERT_TRUE(QTest::qWaitForWindowActive(form));
          for (Qt::Key key : answer.keys) {
            // Keys after the answer would reach a closed form, not the director's.
            ASSERT_TRUE(form->isVisible()) << "closed before its last key";
            QWidget* focused = form->focusWidget();
            QTest::keyClick(focused != nullptr ? focused : form, key);
          }
        },
        timedOut);
    Click("CloseBtn");
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(Status(0), Tools::LoadText(answer.status));
    const GTourMaster back = ReadBack();
    EXPECT_EQ(static_cast<int>(TheTourMaster.playerCount), answer.playersLeft);
    EXPECT_EQ(static_cast<int>(back.playerCount), answer.playersLeft);
    const bool closed = answer.status != TextId::StatusRegisterLeftOpen;
    EXPECT_EQ(TheTourMaster.state, closed ? TourStates::RegistrationClosed : TourStates::Registering);
    EXPECT_EQ(back.state, TheTourMaster.state);
    if (closed) {
      EXPECT_EQ(TheTourMaster.Registered, answer.playersLeft);
    }
    // A close that deletes leaves the file as it was, every player in it,
    // beside itself.
    const std::filesystem::path backup = TheTourMaster.fileName + ".bak";
    if (answer.status == TextId::StatusLateDeleted) {
      EXPECT_TRUE(ReadFileBytes(backup) == before) << "the copy is not the file before the close";
    } else {
      EXPECT_FALSE(std::filesystem::exists(backup));
    }
    int sleeping = 0;
    for (std::uint32_t slot = 1; slot <= back.playerCount; ++slot)
      sleeping += back.PlayerAt(slot)->games[1].result == ResultCodes::NotPlaying ? 1 : 0;
    EXPECT_EQ(sleeping, answer.sleepingInRound2);
    window_->hide();
    window_.reset();
    TheTourMaster.New(TourStates::NoTournament);
    ui_.clear();
  }
}

TEST_F(RegPanelTest, ASpreadsheetListImportedThenClosedEntersEveryoneByTheBars) {
  StartWithRegister(10, 0, "spring.kpf");
  ui_.setNextFileName(TestSupport::WritePlayerList("spring.txt", TestSupport::PlayerListLines(200), true));
  Trigger("FileImport");
  ASSERT_EQ(TheTourMaster.playerCount, 210U);
  Click("RegAllBtn");
  ui_.clear();
  Click("CloseBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  const RulesRecord& rules = TheTourMaster.rules;
  EXPECT_LE(rules.noviceBar, rules.handicapBar);
  EXPECT_LE(rules.handicapBar, rules.mcmahonBar);
  // Everyone plays every round: the bars alone place him.
  const GTourMaster back = ReadBack();
  EXPECT_EQ(back.state, TourStates::RegistrationClosed);
  EXPECT_EQ(back.rules.mcmahonBar, rules.mcmahonBar);
  int atBar = 0;
  for (std::uint32_t slot = 1; slot <= back.playerCount; ++slot) {
    const GPlayer& player = *back.PlayerAt(slot);
    const GradeCode expected = player.grade >= rules.mcmahonBar  ? rules.mcmahonBar
                               : player.grade <= rules.noviceBar ? rules.noviceBar
                                                                 : player.grade;
    EXPECT_EQ(player.entryScore, expected) << player.name;
    EXPECT_EQ(TheTourMaster.PlayerAt(slot)->entryScore, player.entryScore) << player.name;
    atBar += player.entryScore == rules.mcmahonBar ? 1 : 0;
  }
  EXPECT_EQ(TheTourMaster.McMahonBarPopulation, atBar);
  EXPECT_EQ(Tools::ToStd(BarBox("MacBox").currentText()), Tours::GradeShortText(rules.mcmahonBar));
}

// An odd first round refuses the close with the ways to make it even, the
// register sorted to show the players they are about and nothing changed;
// the way out that registers one more player leads on to the close.
TEST_F(RegPanelTest, CloseRefusesAnOddFieldNamingItsWaysOut) {
  using namespace TextId;
  struct Case {
    const char* name;
    int players;
    int listedEvery;
    std::vector<int> texts;  // the refusal, then its ways out
    int sortColumn;
  };
  const Case cases[] = {
      {"everyone registered", 3, 0, {CloseRefusedOdd, WayOutEvenRound}, RegGUI::RegColumns::Rounds},
      {"one not registered",
       4,
       4,
       {CloseRefusedOddSomeUnregistered, WayOutRegisterLate, WayOutEvenRound},
       RegGUI::RegColumns::Reg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseWindow();
    const std::string file = "odd-" + std::to_string(&c - cases) + ".kpf";
    StartWithRegister(c.players, c.listedEvery, file.c_str());
    const std::string before = FileBytes();
    const std::int32_t registered = TheTourMaster.Registered;
    ui_.clear();
    Click("CloseBtn");
    ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
    EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
    EXPECT_EQ(ui_.boxes()[0].text, RefusalText(c.texts));
    EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
    EXPECT_EQ(TheTourMaster.playerCount, static_cast<std::uint32_t>(c.players));
    EXPECT_EQ(TheTourMaster.Registered, registered);
    EXPECT_EQ(TheTourMaster.sortColumn, c.sortColumn);
    EXPECT_EQ(Grid().Row(), Grid().RowCount() - 1);
    EXPECT_EQ(Grid().Col(), RegGUI::RegColumns::Name);
    EXPECT_TRUE(FileBytes() == before) << "a refused close wrote the file";
  }
  // The player not registered is the last, as the way out says: registered
  // by a click on his Reg cell, he evens the round and the close goes on.
  const int last = Grid().RowCount() - 2;
  ASSERT_EQ(Grid().Cell(RegGUI::RegColumns::Reg, last), "");
  ClickGridCell(RegGUI::RegColumns::Reg, last);
  ASSERT_EQ(TheTourMaster.Registered, 4);
  ui_.clear();
  Click("CloseBtn");
  EXPECT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  EXPECT_EQ(ReadBack().state, TourStates::RegistrationClosed);
}

// Registering a late player evens an odd first round only if he plays it:
// the way out that says so is named only where such a player is, and
// followed, it leads on; where every late player sits the round out (kept
// out of play), the refusal names the other way alone, and registering one
// of them indeed leaves the round odd.
TEST_F(RegPanelTest, TheWayOutThatRegistersALatePlayerIsNamedOnlyWhereOnePlaysRoundOne) {
  using namespace TextId;
  namespace R = RegGUI::RegColumns;
  struct Case {
    const char* name;
    int players;                                           // every fourth late
    std::vector<std::pair<int, std::vector<int>>> sitOut;  // number, rounds
    std::vector<int> texts;                                // the refusal, then its ways out
    int registered;                                        // the late player the director then registers
    bool evenAfter;                                        // whether that evens round 1
    std::vector<int> second;                               // the refusal at the next Close; empty: none
  };
  const Case cases[] = {
      {"the only late player kept out of every round",
       4,
       {{4, {1, 2, 3}}},
       {CloseRefusedOddSomeUnregistered, WayOutEvenRound},
       4,
       false,
       {CloseRefusedOdd, WayOutEvenRound}},
      {"one late player out of round 1, one playing it",
       8,
       {{1, {1}}, {4, {1}}},
       {CloseRefusedOddSomeUnregistered, WayOutRegisterLateInRoundOne, WayOutEvenRound},
       8,
       true,
       {}},
  };
  // Outside the loop: a watch for the late players' question outlives its
  // case.
  bool asked = false;
  bool timedOut = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseWindow();
    TestSupport::BuildRegister(c.players, 4, "kept-" + std::to_string(&c - cases) + ".kpf");
    for (const auto& [number, rounds] : c.sitOut) {
      for (const int round : rounds) TestSupport::SitOut(number, {round});
    }
    TheTourMaster.Recount();
    ASSERT_TRUE(TheTourMaster.SaveTournament());
    StartOverTheFile();
    ASSERT_EQ(TheTourMaster.PlayingNow % 2, 1);
    ui_.clear();
    Click("CloseBtn");
    EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{RefusalText(c.texts)});
    EXPECT_EQ(TheTourMaster.state, TourStates::Registering);

    // The late players last; the one who plays round 1 shows it in his
    // Rounds cell, as the way out says.
    int row = 0;
    for (int r = 1; r < Grid().RowCount() - 1; ++r) {
      if (TheTourMaster.GetPlayer(r)->number == c.registered) row = r;
    }
    ASSERT_GT(row, Grid().RowCount() - 2 - c.players / 4);
    EXPECT_EQ(Grid().Cell(R::Reg, row), "");
    EXPECT_EQ(Grid().Cell(R::Rounds, row).front(), c.evenAfter ? '1' : '_');
    ClickGridCell(R::Reg, row);
    ASSERT_EQ(Grid().Cell(R::Reg, row), "R");
    EXPECT_EQ(TheTourMaster.PlayingNow % 2 == 0, c.evenAfter);

    ui_.clear();
    asked = false;
    timers_.WhenModalShows<TCloseRegFrm>(
        [&asked](TCloseRegFrm* form) {
          asked = true;
          form->reject();
        },
        timedOut);
    Click("CloseBtn");
    if (c.second.empty()) {
      // On to what becomes of the players still late.
      EXPECT_TRUE(asked);
      EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
    } else {
      EXPECT_FALSE(asked);
      EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{RefusalText(c.second)});
    }
    EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  }
  EXPECT_FALSE(timedOut);
}

TEST_F(RegPanelTest, ACloseTheFileWillNotTakeLeavesTheRegisterOpenInMemoryAndFile) {
  StartWithRegister(20, 0, "full.kpf");
  const std::string file = FileBytes();
  const GradeCode bar = TheTourMaster.rules.mcmahonBar;
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  Click("CloseBtn");
  Tools::SetFileFaultHook({});
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, bar);
  EXPECT_TRUE(FileBytes() == file) << "the failed close changed the file";
  EXPECT_EQ(ReadBack().state, TourStates::Registering);
  // The write error is shown, and nothing claims the register closed.
  ASSERT_FALSE(ui_.boxTexts().empty());
  EXPECT_EQ(ui_.boxTexts().back(), Tools::LoadText(TextId::MessageCannotWriteFile));
  EXPECT_NE(Status(0), Tools::LoadText(TextId::MessageRegisterClosed));
  EXPECT_TRUE(Button("CloseBtn").isEnabled());
}

// A deletion and the close are one change: a close the file will not take
// deletes nobody, in memory or in the file.
TEST_F(RegPanelTest, ADeletingCloseTheFileWillNotTakeKeepsEveryPlayer) {
  StartWithRegister(16, 4, "late-full.kpf");
  const std::string file = FileBytes();
  bool timedOut = false;
  timers_.WhenModalShows<TCloseRegFrm>(
      [](TCloseRegFrm* form) {
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "OkBtn"), Qt::LeftButton);
      },
      timedOut);
  // The copy beside the file is made; the close's own rename fails.
  int renames = 0;
  Tools::SetFileFaultHook([&renames](Tools::FileStep step) {
    return step == Tools::FileStep::Rename && ++renames > 1 ? ENOSPC : 0;
  });
  Click("CloseBtn");
  Tools::SetFileFaultHook({});
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(TextId::MessageCannotWriteFile)});
  EXPECT_TRUE(FileBytes() == file) << "the failed close changed the file";
  const GTourMaster back = ReadBack();
  EXPECT_EQ(back.playerCount, 16u);
  EXPECT_EQ(back.state, TourStates::Registering);
  EXPECT_EQ(TheTourMaster.playerCount, 16u);
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_TRUE(TestSupport::MemoryBytes() == file) << "memory does not agree with the file";
  EXPECT_EQ(Grid().RowCount() - 2, 16) << "the register shows every player";
  EXPECT_TRUE(Button("CloseBtn").isEnabled());
}

TEST_F(RegPanelTest, TheBarBoxesChangeTheBarsOrSayWhyNot) {
  StartWithRegister(20, 0, "bars.kpf");
  Click("CloseBtn");
  ui_.clear();
  const GradeCode handicapBar = TheTourMaster.rules.handicapBar;
  const GradeCode mcmahonBar = TheTourMaster.rules.mcmahonBar;

  // A handicap bar above the McMahon bar is refused; the box shows the bar
  // it had.
  ChooseBar("KomiBox", "9p");
  ASSERT_EQ(ui_.boxTexts().size(), 1U);
  EXPECT_EQ(ui_.boxTexts().back(), Tools::LoadText(TextId::BarsOutOfOrder));
  EXPECT_EQ(TheTourMaster.rules.handicapBar, handicapBar);
  EXPECT_EQ(Tools::ToStd(BarBox("KomiBox").currentText()), Tours::GradeShortText(handicapBar));
  EXPECT_NE(Status(0), Tools::LoadText(TextId::MessageBarChanged));

  // The handicap bar equal to the McMahon bar is taken and written; the
  // entry scores stay.
  ui_.clear();
  std::vector<QuarterPoints> entry;
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot)
    entry.push_back(TheTourMaster.PlayerAt(slot)->entryScore);
  ChooseBar("KomiBox", Tours::GradeShortText(mcmahonBar).c_str());
  EXPECT_EQ(TheTourMaster.rules.handicapBar, mcmahonBar);
  EXPECT_EQ(ReadBack().rules.handicapBar, mcmahonBar);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageBarChanged));
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot)
    EXPECT_EQ(TheTourMaster.PlayerAt(slot)->entryScore, entry[slot - 1]) << slot;

  // The McMahon bar one grade higher: every player at or above it enters
  // at it, the labels count them, and the file holds it.
  ui_.clear();
  const auto higher = static_cast<GradeCode>(mcmahonBar + 4);
  ChooseBar("MacBox", Tours::GradeShortText(higher).c_str());
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, higher);
  const GTourMaster back = ReadBack();
  EXPECT_EQ(back.rules.mcmahonBar, higher);
  for (std::uint32_t slot = 1; slot <= back.playerCount; ++slot)
    EXPECT_LE(back.PlayerAt(slot)->entryScore, higher) << slot;
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageBarChanged));
}

// A bar box dropped down while the Edit Player form holds a changed player
// says so at once; its list still drops down, and a bar chosen from it is
// ignored without a second word. Unchanged, the list is the director's.
TEST_F(RegPanelTest, ABarBoxDroppedDownPointsOutAChangedPlayerAndIgnoresItsChoice) {
  StartWithRegister(8, 0, "dropped.kpf");
  window_->EditPlayer(2);
  const std::string pending = Tools::LoadText(TextId::MessageEditPendingBeforeCommand);
  const std::array<GradeCode, 3> bars = {TheTourMaster.rules.mcmahonBar, TheTourMaster.rules.handicapBar,
                                         TheTourMaster.rules.noviceBar};
  // F4 drops the list; the arrow keys and Enter choose in it.
  const auto chooseFromList = [](QComboBox& box, int target) {
    QTest::keyClick(&box, Qt::Key_F4);
    ASSERT_TRUE(box.view()->isVisible());
    const Qt::Key step = target > box.currentIndex() ? Qt::Key_Down : Qt::Key_Up;
    for (int moves = std::abs(target - box.currentIndex()); moves > 0; --moves)
      QTest::keyClick(box.view(), step);
    QTest::keyClick(box.view(), Qt::Key_Return);
    EXPECT_FALSE(box.view()->isVisible());
  };
  EditForm().ChangedFields = 1;
  for (const char* name : {"MacBox", "KomiBox", "NoviceBox"}) {
    SCOPED_TRACE(name);
    QComboBox& box = BarBox(name);
    const int shown = box.currentIndex();
    ui_.clear();
    ASSERT_NO_FATAL_FAILURE(chooseFromList(box, shown == 0 ? 1 : shown - 1));
    ASSERT_EQ(ui_.boxes().size(), 1u);
    EXPECT_NE(ui_.boxes()[0].text.find(pending), std::string::npos) << ui_.boxes()[0].text;
    EXPECT_EQ(box.currentIndex(), shown);
  }
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, bars[0]);
  EXPECT_EQ(TheTourMaster.rules.handicapBar, bars[1]);
  EXPECT_EQ(TheTourMaster.rules.noviceBar, bars[2]);

  EditForm().ChangedFields = 0;
  ui_.clear();
  QComboBox& mcmahon = BarBox("MacBox");
  const auto higher = static_cast<GradeCode>(bars[0] + 4);
  ASSERT_NO_FATAL_FAILURE(
      chooseFromList(mcmahon, mcmahon.findText(QString::fromStdString(Tours::GradeShortText(higher)))));
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, higher);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageBarChanged));
  for (const auto& shown : ui_.boxes()) EXPECT_EQ(shown.text.find(pending), std::string::npos) << shown.text;
}

TEST_F(RegPanelTest, RegAllAndUnRegAllMarkEveryPlayerAndKeepTheOrder) {
  StartWithRegister(12, 3, "regall.kpf");
  Grid().SortByColumn(RegGUI::RegColumns::Name, -1);
  std::vector<std::string> names;
  for (int row = 1; row <= 12; ++row) names.push_back(Grid().Cell(RegGUI::RegColumns::Name, row));

  Click("RegAllBtn");
  EXPECT_EQ(TheTourMaster.Registered, 12);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageAllRegistered));
  for (int row = 1; row <= 12; ++row) {
    EXPECT_FALSE(Grid().Cell(RegGUI::RegColumns::Reg, row).empty()) << row;
    EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Name, row), names[static_cast<std::size_t>(row - 1)]);
  }
  EXPECT_EQ(ReadBack().state, TourStates::Registering);

  Click("UnRegAllBtn");
  EXPECT_EQ(TheTourMaster.Registered, 0);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageAllUnregistered));
  for (int row = 1; row <= 12; ++row) EXPECT_TRUE(Grid().Cell(RegGUI::RegColumns::Reg, row).empty()) << row;
  GTourMaster back = ReadBack();
  back.Recount();
  EXPECT_EQ(back.Registered, 0);
}

TEST_F(RegPanelTest, ReOpenAfterACloseOpensTheRegisterAgain) {
  StartWithRegister(20, 0, "reopen.kpf");
  Click("CloseBtn");
  Click("ReOpenBtn");
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_EQ(ReadBack().state, TourStates::Registering);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageRegisterReopened));
  EXPECT_TRUE(Button("CloseBtn").isEnabled());
  EXPECT_FALSE(Button("ReOpenBtn").isEnabled());
}

TEST_F(RegPanelTest, RestoreWithNothingToRestoreIsASoftwareError) {
  StartWithRegister(20, 0, "restore.kpf");
  Click("CloseBtn");
  TestSupport::PlayRounds(1);
  TheTourMaster.state = TourStates::WaitingToEditDraw;
  window_->EnableCommands();
  ui_.clear();
  const std::string file = FileBytes();
  Click("RestoreBtn");
  ASSERT_EQ(ui_.boxTexts().size(), 1U);
  EXPECT_NE(ui_.boxTexts().back().find(Tools::LoadText(TextId::MessageNoForcedEdits)), std::string::npos);
  EXPECT_TRUE(FileBytes() == file);
}

TEST_F(RegPanelTest, ResetMarksPutsTheRegisteredMarkBackAfterADrawEdit) {
  StartWithRegister(6, 3, "marks.kpf");
  Grid().SetCell(RegGUI::RegColumns::Reg, 1, "J");
  Grid().SetCell(RegGUI::RegColumns::Reg, 2, "L");
  TheTourMaster.DrawEditsApplied = 1;
  RegPanelGUI::ResetMarks(&Grid());
  EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Reg, 1), "R");
  EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Reg, 2), "R");
  // A player not registered keeps his empty mark.
  EXPECT_TRUE(Grid().Cell(RegGUI::RegColumns::Reg, 3).empty());
  EXPECT_EQ(TheTourMaster.DrawEditsApplied, 0);
}

TEST_F(RegPanelTest, TheWindowAfterTheCloseAtItsSmallestCutsNothing) {
  StartWithRegister(60, 0, "closed-small.kpf");
  Click("CloseBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  window_->showNormal();
  window_->resize(1, 1);
  QApplication::processEvents();
  const QImage picture = window_->grab().toImage();
  ASSERT_TRUE(picture.save(
      QString::fromStdString(TestSupport::ScreenshotFile("main-window-closed-smallest.png").string())));
  TestSupport::ExpectNothingCut(*window_);
  TestSupport::ExpectHeadersWhole(Grid());
}

}  // namespace
