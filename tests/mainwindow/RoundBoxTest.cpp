// The register panel's round box: an earlier round's draw shown and the latest
// again, and a round chosen while a changed player waits in the Edit Player
// form.

#include "commands/Commands.h"
#include "common/FakeUiServices.h"
#include "dialogs/NewForm.h"
#include "draw/BoardResults.h"
#include "guisupport/Children.h"
#include "guisupport/HelpKey.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/FileMenu.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/TarnelForm.h"
#include "model/ByteStream.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerForm.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/ErrorLog.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

class RoundBoxTest : public TestSupport::MainWindowFixture {
 protected:
  // Ten players with two rounds played, opened in a window started
  // afresh; returns the tournament's file.
  std::string OpenTwoRoundsPlayed(const char* fileName) {
    TestSupport::BuildRegister(10, 0, fileName);
    TestSupport::PlayRounds(2);
    const std::string file = TheTourMaster.fileName;
    TheTourMaster.New(TourStates::NoTournament);
    Start();
    EXPECT_TRUE(FileMaster::OpenTournament(*window_, file));
    window_->EnableCommands();
    EXPECT_EQ(RoundBox().count(), 2);
    EXPECT_EQ(RoundBox().currentIndex(), 1);
    return file;
  }
};

TEST_F(RoundBoxTest, TheRoundBoxShowsAnEarlierRoundAndTheLatestAgain) {
  const std::string file = OpenTwoRoundsPlayed("rounds.kpf");
  ASSERT_FALSE(HasFailure());
  QComboBox* box = &RoundBox();
  ASSERT_TRUE(Enabled(MainCommands::ViewRound));

  const auto choose = [box](int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  };
  choose(0);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(TheTourMaster.state, TourStates::PastRound);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageViewingPastRound));
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(file));
  EXPECT_EQ(aside.currentRound, 1u);

  // A result missing in the past round keeps the director there.
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, ResultCodes::NoResult, ResultCodes::NoResult));
  choose(1);
  EXPECT_EQ(ui_.boxTexts().back(), Tools::LoadText(TextId::MessageCannotChangeRoundMissingResults));
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(box->currentIndex(), 0);

  ASSERT_TRUE(DrawMaster::SetBoardResult(1, ResultCodes::Win, ResultCodes::Loss));
  choose(1);
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageLatestRoundRestored));
}

// While a changed player waits in the Edit Player form, the round box's list
// is refused as it drops down and a round chosen from it is ignored without
// a second word; the arrow keys on the closed box are refused as any other
// command is. Once the change is saved, the next round chosen is taken, from
// the list or with the keys, also after a refused list closed by Esc.
TEST_F(RoundBoxTest, OnlyARoundChosenFromARefusedListIsIgnored) {
  OpenTwoRoundsPlayed("refused.kpf");
  ASSERT_FALSE(HasFailure());
  QComboBox* box = &RoundBox();
  const std::string refusal = Tools::LoadText(TextId::MessageEditPendingBeforeCommand);
  QLineEdit* club = TestSupport::Child<QComboBox>(EditForm(), "ClubBox")->lineEdit();
  const auto change = [&] {
    window_->EditPlayer(2);
    club->setFocus();
    QTest::keyClicks(club, "Zz");
    ASSERT_NE(EditForm().ChangedFields, 0u);
  };
  const auto save = [&] {
    TestSupport::Child<QPushButton>(EditForm(), "OKBtn")->click();
    ASSERT_EQ(EditForm().ChangedFields, 0u);
  };
  // F4 drops the list down; the list takes the keys while it is open.
  const auto dropDown = [box] {
    QTest::keyClick(box, Qt::Key_F4);
    return box->view()->isVisible();
  };
  const auto refusals = [&] {
    return std::count_if(ui_.boxes().begin(), ui_.boxes().end(),
                         [&](const auto& shown) { return shown.text.find(refusal) != std::string::npos; });
  };

  ASSERT_NO_FATAL_FAILURE(change());
  ui_.clear();
  ASSERT_TRUE(dropDown());
  EXPECT_EQ(refusals(), 1);
  QTest::keyClick(box->view(), Qt::Key_Up);
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(box->currentIndex(), 1);
  EXPECT_EQ(ui_.boxes().size(), 1u);

  // Closed by Esc, the refused list leaves the keys on the box to the
  // command's own check, which names the change again.
  ASSERT_TRUE(dropDown());
  QTest::keyClick(box->view(), Qt::Key_Escape);
  EXPECT_FALSE(box->view()->isVisible());
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(refusals(), 3);
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(box->currentIndex(), 1);

  // Saved after a refused list closed by Esc: the next choice is taken, with
  // the keys on the closed box and from the list.
  ASSERT_TRUE(dropDown());
  QTest::keyClick(box->view(), Qt::Key_Escape);
  ASSERT_NO_FATAL_FAILURE(save());
  ui_.clear();
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(TheTourMaster.state, TourStates::PastRound);

  ASSERT_NO_FATAL_FAILURE(change());
  ASSERT_TRUE(dropDown());
  QTest::keyClick(box->view(), Qt::Key_Escape);
  ASSERT_NO_FATAL_FAILURE(save());
  ui_.clear();
  ASSERT_TRUE(dropDown());
  QTest::keyClick(box->view(), Qt::Key_Down);
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
}

}  // namespace
