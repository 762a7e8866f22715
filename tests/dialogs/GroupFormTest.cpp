// The Groups dialog offscreen, driven as the director drives it: the state
// it opens in, the Id and attribute combos correcting each other, Add and
// Remove with selections made by Ctrl and Shift clicks, double clicks and
// Enter on a player, two players with the same line, the help and a picture.

#include "dialogs/GroupForm.h"

#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "dialogs/GroupFormHelp.h"
#include "dialogs/GroupsTube.h"
#include "guisupport/Children.h"
#include "guisupport/FormHelpCheck.h"
#include "guisupport/Screenshots.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/RegisterFixture.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using TourGroupsMaster::MGroupsTube;

// Eight players in registration: 2 and 5 in "B*", 3 in "2:"; 7 has the
// same name, grade, club and country as 6, so that their lines are the same.
class GroupFormTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(8, 0);
    TheTourMaster.GetPlayer(2)->group = "B*";
    TheTourMaster.GetPlayer(5)->group = "B*";
    TheTourMaster.GetPlayer(3)->group = "2:";
    GPlayer& twin = *TheTourMaster.GetPlayer(7);
    const GPlayer& other = *TheTourMaster.GetPlayer(6);
    twin.name = other.name;
    twin.grade = other.grade;
    twin.club = other.club;
    twin.country = other.country;
  }

  TGroupFrm& Open(int row) {
    tube_ = std::make_unique<MGroupsTube>(row);
    form_ = std::make_unique<TGroupFrm>(nullptr, tube_.get());
    form_->show();
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return *form_;
  }

  template <typename W>
  W* Child(const char* name) const {
    return TestSupport::Child<W>(*form_, name);
  }
  JListBox& Players() const { return *Child<JListBox>("PlayersList"); }
  JListBox& Members() const { return *Child<JListBox>("MembersList"); }
  std::string Status() const { return Child<ToolsGUI::StatusLine>("GroupStatusBar")->PanelText(0); }
  static std::string Text(int id) { return Tools::LoadText(id); }
  std::string IdShown() const { return Child<QComboBox>("IdCombo")->currentText().toStdString(); }
  std::string AttributeShown() const { return Child<QComboBox>("CodeCombo")->currentText().toStdString(); }
  // Add, Remove and OK enabled, in that order.
  std::vector<bool> Buttons() const {
    return {Child<QPushButton>("AddBtn")->isEnabled(), Child<QPushButton>("RemoveBtn")->isEnabled(),
            Child<QPushButton>("OkBtn")->isEnabled()};
  }
  // The register rows the members list shows, in its order.
  std::vector<int> MemberRows() const {
    std::vector<int> rows;
    for (int index = 0; index < Members().count(); ++index) rows.push_back(Members().RowOf(index));
    return rows;
  }
  // The working code of every register row.
  std::vector<std::string> Codes() const { return form_->Codes(); }

  // A click on item index of list, with modifiers (Ctrl, Shift).
  static void ClickItem(JListBox& list, int index, Qt::KeyboardModifiers modifiers = {}) {
    const QRect item = list.visualItemRect(list.item(index));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, item.center());
  }
  static void DoubleClickItem(JListBox& list, int index) {
    const QPoint at = list.visualItemRect(list.item(index)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  }
  // Item index chosen from the combo's drop-down list: opened, the arrows
  // moved from the top to the item, Enter.
  void Pick(const char* combo, int index) const {
    auto* box = Child<QComboBox>(combo);
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(view->isVisible()) << combo;
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step < index; ++step) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible()) << "the choice closes the list";
  }
  void PickId(char id) const { Pick("IdCombo", static_cast<int>(tube_->IdChars.find(id))); }
  void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

  TestSupport::FakeUiServices ui_;
  std::unique_ptr<MGroupsTube> tube_;
  std::unique_ptr<TGroupFrm> form_;
};

using namespace TourGroupsMaster;

TEST_F(GroupFormTest, FromTheToolsMenuNoGroupIsChosen) {
  Open(0);
  EXPECT_EQ(Tools::ToStd(form_->windowTitle()), "GROUPS - " + TheTourMaster.Title());
  EXPECT_EQ(Players().count(), 8);
  EXPECT_EQ(Players().Line(1), tube_->CellText(2));
  auto* ids = Child<QComboBox>("IdCombo");
  ASSERT_EQ(ids->count(), 37);
  EXPECT_EQ(ids->itemText(0).toStdString(), "0");
  EXPECT_EQ(ids->itemText(35).toStdString(), "Z");
  auto* attributes = Child<QComboBox>("CodeCombo");
  ASSERT_EQ(attributes->count(), 7);
  EXPECT_EQ(attributes->itemText(0).toStdString(), "[* ]  Must");
  EXPECT_EQ(attributes->itemText(5).toStdString(), "[: ]  Supergroup");
  EXPECT_EQ(IdShown(), " ID");
  EXPECT_EQ(AttributeShown(), "    ATTRIBUTE");
  EXPECT_EQ(Members().count(), 0);
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(Players().selectedItems().isEmpty());
  EXPECT_EQ(Status(), "Please choose a Group Id and Attribute");
}

TEST_F(GroupFormTest, ForAPlayerItOpensOnHisGroupWithHisLineSelected) {
  struct Case {
    int row;
    const char* id;
    const char* attribute;
    std::vector<int> members;
    std::vector<bool> buttons;
    const char* status;
  };
  const std::vector<bool> none = {false, false, false};
  for (const Case& c :
       {Case{2,
             "B",
             "[* ]  Must",
             {2, 5},
             {true, true, false},
             "Select players with SHIFT/CTRL+Click, then Add or Remove"},
        Case{3,
             "2",
             "[: ]  Supergroup",
             {3},
             {true, true, false},
             "Select players with SHIFT/CTRL+Click, then Add or Remove"},
        Case{4, " ID", "    ATTRIBUTE", {}, none, "Please choose a Group Id and Attribute"}}) {
    SCOPED_TRACE(c.row);
    Open(c.row);
    EXPECT_EQ(IdShown(), c.id);
    EXPECT_EQ(AttributeShown(), c.attribute);
    EXPECT_EQ(MemberRows(), c.members);
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(Players().currentRow(), c.row - 1);
    EXPECT_EQ(Players().SelectedIndices(), std::vector<int>{c.row - 1});
    EXPECT_TRUE(Members().selectedItems().isEmpty());
  }
}

TEST_F(GroupFormTest, EachComboCorrectsTheOtherAndSaysWhatIsMissing) {
  Open(2);
  struct Step {
    const char* what;
    const char* combo;
    int item;
    const char* id;
    const char* attribute;
    int status;
    std::vector<int> members;
    bool add;
    bool remove;
  };
  const int letterC = 12;
  for (const Step& s : {
           Step{"a digit takes Supergroup", "IdCombo", 3, "3", "[: ]  Supergroup", 13351, {}, true, false},
           Step{"0 takes Top MM Group", "IdCombo", 0, "0", "[: ]  Top MM Group", 13351, {}, true, false},
           Step{"a letter loses Top MM Group",
                "IdCombo",
                letterC,
                "C",
                "    ATTRIBUTE",
                13352,
                {},
                false,
                false},
           Step{"a pairing mark with a letter", "CodeCombo", 3, "C", "[+]  Prefer", 13351, {}, true, false},
           Step{"Supergroup loses the letter",
                "CodeCombo",
                5,
                " ID",
                "[: ]  Supergroup",
                13354,
                {},
                false,
                false},
           Step{"a digit with Supergroup in use",
                "IdCombo",
                2,
                "2",
                "[: ]  Supergroup",
                13350,
                {3},
                true,
                true},
           Step{"Must loses the digit", "CodeCombo", 0, " ID", "[* ]  Must", 13353, {}, false, false},
           Step{"Top MM Group takes 0", "CodeCombo", 4, "0", "[: ]  Top MM Group", 13351, {}, true, false},
           Step{"no attribute loses the Id", "CodeCombo", 6, " ID", "    ATTRIBUTE", 13355, {}, false, false},
           Step{"back to B*", "IdCombo", 11, "B", "    ATTRIBUTE", 13352, {}, false, false},
       }) {
    SCOPED_TRACE(s.what);
    Pick(s.combo, s.item);
    EXPECT_EQ(IdShown(), s.id);
    EXPECT_EQ(AttributeShown(), s.attribute);
    EXPECT_EQ(Status(), Text(s.status));
    EXPECT_EQ(MemberRows(), s.members);
    EXPECT_EQ(Buttons(), (std::vector<bool>{s.add, s.remove, false}));
  }
}

TEST_F(GroupFormTest, AddAndRemoveChangeOnlyTheListLinesAndOkTakesThemRightAfter) {
  Open(0);
  Click("AddBtn");  // disabled: nothing happens
  PickId('A');
  Pick("CodeCombo", 0);
  EXPECT_EQ(Status(), "No members in the selected group");

  Click("AddBtn");
  EXPECT_EQ(Status(), "Please select one or more Players, then Add");
  // Rows 1, 2 and 4: Ctrl adds to the selection, Shift extends it.
  ClickItem(Players(), 0);
  ClickItem(Players(), 1, Qt::ShiftModifier);
  ClickItem(Players(), 3, Qt::ControlModifier);
  Click("AddBtn");
  EXPECT_EQ(Codes(), (std::vector<std::string>{"A*", "A*", "2:", "A*", "B*", "  ", "  ", "  "}))
      << "a player of another group moves to this one";
  EXPECT_EQ(MemberRows(), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Players().Line(0).substr(2), tube_->CellText(1).substr(2)) << "only the code changes";
  Click("AddBtn");
  EXPECT_EQ(MemberRows(), (std::vector<int>{1, 2, 4})) << "members are left alone";

  // A selection among the members clears the one among the players.
  ClickItem(Members(), 1);
  EXPECT_TRUE(Players().selectedItems().isEmpty());
  Click("RemoveBtn");
  EXPECT_EQ(Codes(), (std::vector<std::string>{"A*", "  ", "2:", "A*", "B*", "  ", "  ", "  "}));
  EXPECT_EQ(MemberRows(), (std::vector<int>{1, 4}));
  Click("RemoveBtn");
  EXPECT_EQ(Status(), "Please select one or more Members, then Remove");
  ClickItem(Members(), 0);
  ClickItem(Members(), 1, Qt::ControlModifier);
  ClickItem(Players(), 7);
  EXPECT_TRUE(Members().selectedItems().isEmpty()) << "and the other way round";
  ClickItem(Members(), 0);
  ClickItem(Members(), 1, Qt::ShiftModifier);
  Click("RemoveBtn");
  EXPECT_EQ(Status(), "Group emptied");
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true}));

  // A choice in a combo disables OK, though the lines keep the changes; the
  // members are judged by the groups in use when the dialog opened.
  ClickItem(Players(), 6);
  Click("AddBtn");
  Pick("CodeCombo", 1);
  Pick("CodeCombo", 0);
  EXPECT_EQ(Status(), "No members in the selected group");
  EXPECT_TRUE(MemberRows().empty());
  EXPECT_FALSE(Child<QPushButton>("OkBtn")->isEnabled());
  EXPECT_EQ(Codes()[6], "A*");
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(TheTourMaster.GetPlayer(row)->group.size(), 2u);
  EXPECT_EQ(TheTourMaster.GetPlayer(7)->group, "  ") << "the players stay as they were";
}

TEST_F(GroupFormTest, TwoPlayersWithTheSameLineAreToldApart) {
  Open(0);
  ASSERT_EQ(Players().Line(5), Players().Line(6)) << "rows 6 and 7 look the same";
  PickId('A');
  Pick("CodeCombo", 0);

  ClickItem(Players(), 5);
  Click("AddBtn");
  ClickItem(Players(), 6);
  Click("AddBtn");
  EXPECT_EQ(MemberRows(), (std::vector<int>{6, 7})) << "the second is added although its line is a member's";
  EXPECT_EQ(Codes()[5], "A*");
  EXPECT_EQ(Codes()[6], "A*");

  ClickItem(Members(), 1);
  Click("RemoveBtn");
  EXPECT_EQ(Codes()[5], "A*") << "the first stays in the group";
  EXPECT_EQ(Codes()[6], "  ") << "the one removed is the one selected";
  EXPECT_EQ(MemberRows(), std::vector<int>{6});
}

TEST_F(GroupFormTest, ADoubleClickOrEnterOnAPlayerChoosesHisGroup) {
  Open(0);
  DoubleClickItem(Players(), 2);
  EXPECT_EQ(IdShown(), "2");
  EXPECT_EQ(AttributeShown(), "[: ]  Supergroup");
  EXPECT_EQ(MemberRows(), std::vector<int>{3});
  EXPECT_EQ(Status(), "Group chosen");
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false}));

  DoubleClickItem(Players(), 3);
  EXPECT_EQ(IdShown(), " ID");
  EXPECT_EQ(AttributeShown(), "    ATTRIBUTE");
  EXPECT_TRUE(MemberRows().empty());
  EXPECT_EQ(Status(), "Selected player not in any group");
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));

  // From the keyboard: the arrows to the line, Enter.
  Players().setFocus();
  QTest::keyClick(&Players(), Qt::Key_Down);
  QTest::keyClick(&Players(), Qt::Key_Return);
  EXPECT_EQ(Players().currentRow(), 4);
  EXPECT_EQ(IdShown(), "B");
  EXPECT_EQ(MemberRows(), (std::vector<int>{2, 5}));
  EXPECT_TRUE(form_->isVisible()) << "Enter in the list is no OK";

  // A group made in this dialog is listed by a double click on a member.
  ClickItem(Players(), 0);
  Click("AddBtn");
  PickId('C');
  Pick("CodeCombo", 3);
  ClickItem(Players(), 7);
  Click("AddBtn");
  Pick("CodeCombo", 2);
  Pick("CodeCombo", 3);
  EXPECT_TRUE(MemberRows().empty()) << "C+ was in no use when the dialog opened";
  DoubleClickItem(Players(), 7);
  EXPECT_EQ(MemberRows(), std::vector<int>{8});
  EXPECT_EQ(Status(), "Group chosen");
}

TEST_F(GroupFormTest, TabVisitsEveryControlAndEscCancels) {
  Open(2);
  const char* const stops[] = {"AddBtn",    "RemoveBtn", "MembersList", "IdCombo",
                               "CodeCombo", "CancelBtn", "HelpBtn",     "PlayersList"};
  EXPECT_EQ(QApplication::focusWidget(), &Players());
  for (const char* stop : stops) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(stop)) << stop;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(form_->result(), QDialog::Rejected);
}

TEST_F(GroupFormTest, HelpOpensTheMainTopicAndF1TheTopicOfEachControl) {
  Open(2);
  TestSupport::ExpectHelpTopics(*form_, ui_, GroupFormHelp::File, GroupFormHelp::Form,
                                {{"PlayersList", GroupFormHelp::Players},
                                 {"AddBtn", GroupFormHelp::Add},
                                 {"RemoveBtn", GroupFormHelp::Remove},
                                 {"MembersList", GroupFormHelp::Members},
                                 {"IdCombo", GroupFormHelp::Id},
                                 {"CodeCombo", GroupFormHelp::Attribute},
                                 {"GroupOpsBox", GroupFormHelp::Operations}});
}

TEST_F(GroupFormTest, PictureOfTheDialogShowsEveryTextWhole) {
  Open(2);
  ASSERT_TRUE(TestSupport::WindowsSettled());
  EXPECT_GE(form_->width(), 627);
  EXPECT_GE(Players().width(), 265);
  EXPECT_GE(Members().width(), 265);
  TestSupport::ExpectNothingCut(*form_);
  for (const char* name : {"IdCombo", "CodeCombo"}) {
    const auto* box = Child<QComboBox>(name);
    EXPECT_GE(box->width(), box->minimumSizeHint().width()) << name << ": its widest item whole";
  }
  EXPECT_TRUE(
      form_->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("GroupForm.png").string())));
  // The widest status text fits the bar.
  Pick("CodeCombo", 5);
  EXPECT_EQ(Status(), "Choose Id from 1 to 9");
  TestSupport::ExpectNothingCut(*form_);
}

}  // namespace
