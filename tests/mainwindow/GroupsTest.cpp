// Groups through the real main window: Tools|Groups and the register popup's
// Group item open the dialog, and after OK the register grid, the status
// line and the file show the new codes; Cancel changes nothing.

#include "common/TourFixture.h"
#include "dialogs/GroupForm.h"
#include "mainwindow/MainWindowFixture.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <map>
#include <string>

namespace {

using RegGUI::RegColumns::Group;
using RegGUI::RegColumns::Name;

class GroupsTest : public TestSupport::MainWindowFixture {
 protected:
  // Once the Groups dialog shows, answer acts on it; a dialog that never
  // shows fails the test.
  void WhenGroupsShow(std::function<void(TGroupFrm&)> answer) {
    timers_.WhenModalIsActive<TGroupFrm>([answer = std::move(answer)](TGroupFrm* shown) { answer(*shown); },
                                         timedOut_);
  }
  void TearDown() override {
    EXPECT_FALSE(timedOut_);
    MainWindowFixture::TearDown();
  }
  static void ClickLine(TGroupFrm& form, int row, Qt::KeyboardModifiers modifiers = {}) {
    auto& players = *TestSupport::Child<JListBox>(form, "PlayersList");
    const QRect line = players.visualItemRect(players.item(row - 1));
    QTest::mouseClick(players.viewport(), Qt::LeftButton, modifiers, line.center());
  }
  static void Click(TGroupFrm& form, const char* button) {
    QTest::mouseClick(TestSupport::Child<QPushButton>(form, button), Qt::LeftButton);
  }
  // The group Id typed into its combo and the first attribute, Must, taken
  // with Home.
  static void ChooseMust(TGroupFrm& form, char id) {
    auto* ids = TestSupport::Child<QComboBox>(form, "IdCombo");
    ids->setFocus();
    QTest::keyClick(ids, id);
    auto* attributes = TestSupport::Child<QComboBox>(form, "CodeCombo");
    attributes->setFocus();
    QTest::keyClick(attributes, Qt::Key_Home);
  }
  // The codes of the players numbered 1 to the count as the file holds them.
  static std::map<int, std::string> GroupsOnFile() {
    GTourMaster file;
    TestSupport::ReadBack(file);
    GTour::SetSortTour(&TheTourMaster);
    std::map<int, std::string> groups;
    for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot) {
      const GPlayer& player = *file.PlayerAt(slot);
      if (player.group != "  ") groups[player.number] = player.group;
    }
    return groups;
  }

  bool timedOut_ = false;
};

TEST_F(GroupsTest, ToolsGroupsPutsTheChosenPlayersIntoTheGroupOnScreenAndOnFile) {
  StartWithRegister(6, 0, "groups.kpf");
  WhenGroupsShow([](TGroupFrm& form) {
    ChooseMust(form, 'A');
    ClickLine(form, 1);
    ClickLine(form, 3, Qt::ControlModifier);
    Click(form, "AddBtn");
    Click(form, "OkBtn");
  });
  Trigger("ToolsGroups");

  EXPECT_EQ(Grid().Cell(Group, 1), "A*");
  EXPECT_EQ(Grid().Cell(Group, 2), "");
  EXPECT_EQ(Grid().Cell(Group, 3), "A*");
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::StatusGroupsUpdated));
  EXPECT_EQ(GroupsOnFile(), (std::map<int, std::string>{{1, "A*"}, {3, "A*"}}));
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(GroupsTest, ThePopupOpensOnThePlayerUnderThePointerAndCancelChangesNothing) {
  StartWithRegister(6, 0, "popup.kpf");
  TheTourMaster.GetPlayer(4)->group = "C+";
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  Grid().Reload();

  const QRect cell = Grid().CellRect(Name, 4);
  QContextMenuEvent click(QContextMenuEvent::Mouse, cell.center(),
                          Grid().viewport()->mapToGlobal(cell.center()));
  QApplication::sendEvent(Grid().viewport(), &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* group = TestSupport::Child<QAction>(*menu, "RegPopupGroup");
  ASSERT_TRUE(group->isEnabled());

  std::string shown;
  WhenGroupsShow([&shown](TGroupFrm& form) {
    const auto& players = *TestSupport::Child<JListBox>(form, "PlayersList");
    shown = TestSupport::Child<QComboBox>(form, "IdCombo")->currentText().toStdString() + "/" +
            std::to_string(players.currentRow() + 1);
    ClickLine(form, 1);
    Click(form, "AddBtn");
    Click(form, "CancelBtn");
  });
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(group).center());

  EXPECT_EQ(shown, "C/4") << "his group chosen, his line current";
  EXPECT_EQ(Grid().Cell(Group, 1), "");
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::StatusGroupsReady));
  EXPECT_EQ(GroupsOnFile(), (std::map<int, std::string>{{4, "C+"}}));

  // Groups belong to the McMahon-like systems only.
  TheTourMaster.rules.drawSystem = DrawSystems::Swiss;
  for (QAction* item : window_->menuBar()->actions()) {
    if (item->text() == QStringLiteral("&Tools")) {
      item->menu()->popup(window_->mapToGlobal(QPoint(0, 0)));
      EXPECT_FALSE(Child<QAction>("ToolsGroups")->isEnabled());
      item->menu()->close();
    }
  }
}

}  // namespace
