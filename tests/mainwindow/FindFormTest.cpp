// The Find form through the real main window: the register's Find button
// shows it, filled once; the criteria refused in their order, the players
// found in number order, the rounds that follow the tournament, Clear, the
// note remembered, and a result line that scrolls the register grid.

#include "common/TourFixture.h"
#include "dialogs/SeekForm.h"
#include "guisupport/Mnemonics.h"
#include "guisupport/Screenshots.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegPanel.h"
#include "mainwindow/RegisterFixture.h"
#include "register/RegFind.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QCheckBox>
#include <QLabel>

#include <string>
#include <vector>

namespace {

constexpr int Players = 60;

class FindFormTest : public TestSupport::MainWindowFixture {
 protected:
  TSeekFrm* SeekForm() const { return Child<TSeekFrm>("SeekFrm"); }
  void SetUp() override { StartWithRegister(Players, 4, "find.kpf"); }

  // The Find button pressed as the director presses it.
  TSeekFrm& Open() {
    QTest::mouseClick(Child<QPushButton>("FindBtn"), Qt::LeftButton);
    TSeekFrm& form = *SeekForm();
    EXPECT_TRUE(form.isVisible());
    // The keys go to the form, as the window manager hands them to the
    // window just shown.
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
  }
  template <typename W>
  W* Form(const char* name) const {
    return TestSupport::Child<W>(*SeekForm(), name);
  }
  void Tick(const char* check) const { Form<QCheckBox>(check)->setChecked(true); }
  void Type(const char* box, const char* text) const {
    QComboBox* combo = Form<QComboBox>(box);
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(text));
  }
  void Click(const char* button) const { QTest::mouseClick(Form<QPushButton>(button), Qt::LeftButton); }
  SListBox& List() const { return *Form<SListBox>("SListBox"); }
  // The lines of the results list as they read, without their line ends.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int row = 0; row < List().count(); ++row) {
      std::string line = List().Line(row);
      if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0) line.resize(line.size() - 2);
      lines.push_back(line);
    }
    return lines;
  }
  std::string Found() const { return Form<QLabel>("FoundLbl")->text().toStdString(); }
  void ClickLine(int row) const {
    const QRect line = List().visualItemRect(List().item(row));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, line.center());
  }
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const std::string& line : Lines())
      numbers.push_back(RegMaster::id_of_find_line(QString::fromStdString(line)));
    return numbers;
  }
};

TEST_F(FindFormTest, EveryCriterionAndButtonHasALetterOfItsOwn) {
  TSeekFrm& form = Open();
  TestSupport::ExpectMnemonicsWithoutClashes(form);
  // A check box's letter ticks it, as a click shows, a moment later.
  QTest::keyClick(&form, Qt::Key_Y, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([this] { return Form<QCheckBox>("LandChk")->isChecked(); }));
  EXPECT_EQ(QApplication::focusWidget(), Form<QCheckBox>("LandChk"));
}

TEST_F(FindFormTest, TheFindButtonShowsTheFormFilledOnceAndCancelOnlyHidesIt) {
  QPushButton* find = Child<QPushButton>("FindBtn");
  ASSERT_TRUE(find->isEnabled());
  ASSERT_NE(SeekForm(), nullptr);
  EXPECT_FALSE(SeekForm()->isVisible()) << "made hidden with the window";

  TSeekFrm& form = Open();
  EXPECT_FALSE(form.isModal());
  EXPECT_EQ(form.parentWidget(), window_.get()) << "stays over the main window";
  EXPECT_EQ(form.windowTitle(), QStringLiteral("FIND"));
  EXPECT_TRUE(form.ListsFilled);
  EXPECT_GE(Form<QComboBox>("NameBox")->findText(QStringLiteral("Abbot"), Qt::MatchStartsWith), 0);
  EXPECT_GE(Form<QComboBox>("ClubBox")->findText(QStringLiteral("Leeds")), 0);
  EXPECT_GE(Form<QComboBox>("LandBox")->findText(QStringLiteral("Wales")), 0);
  EXPECT_TRUE(Form<QComboBox>("NameBox")->currentText().isEmpty()) << "filling shows no item";
  EXPECT_EQ(Form<QLabel>("CommentLbl")->text(),
            QStringLiteral("Only checked items are included in the search"));
  EXPECT_EQ(Found(), "Found 0");

  Tick("NameChk");
  Type("NameBox", "Abbot");
  Click("FindBtn");
  const std::vector<std::string> before = Lines();
  ASSERT_EQ(before.size(), 5u);
  // Later list entries reach the drop-downs only at the first showing.
  RegMaster::TheRegisterLists[RegMaster::RegisterListSlots::Clubs]->append(QStringLiteral("Zennor"));
  Click("CancelBtn");
  EXPECT_FALSE(form.isVisible());
  Open();
  EXPECT_TRUE(Form<QCheckBox>("NameChk")->isChecked());
  EXPECT_EQ(Form<QComboBox>("NameBox")->currentText(), QStringLiteral("Abbot"));
  EXPECT_EQ(Lines(), before);
  EXPECT_LT(Form<QComboBox>("ClubBox")->findText(QStringLiteral("Zennor")), 0);

  // A form that could not be made is said so.
  ui_.clear();
  RegPanelGUI::ShowFind(nullptr);
  EXPECT_EQ(ui_.beeps(), 1);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageFindFormUnavailable);
}

TEST_F(FindFormTest, ARefusedSearchShowsTheFirstInvalidCriterionOnlyAndItsLineLeadsNowhere) {
  Open();
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> criteria;  // check box, box text
    int message;
  } cases[] = {
      {"nothing checked", {}, TextId::FindIllegalFields},
      {"a valid name before a grade that does not parse",
       {{"NameChk", "Abbot"}, {"GradeChk", "zz"}},
       TextId::FindIllegalGrade},
      {"found nobody", {{"NameChk", "Zebedee"}}, TextId::FindNoPlayersFound},
  };
  for (const auto& c : cases) {
    Click("ClearBtn");
    for (const auto& [check, text] : c.criteria) {
      Tick(check);
      Type(check == std::string("NameChk") ? "NameBox" : "GradeBox", text);
    }
    // Enter in a check box presses FIND, the default button.
    Form<QCheckBox>("NameChk")->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(Lines(), std::vector<std::string>{Tools::LoadText(c.message)}) << c.name;
    EXPECT_EQ(Found(), "Found 0") << c.name;
    Grid().SetTopRow(1);
    ClickLine(0);
    EXPECT_EQ(Grid().TopRow(), 1) << c.name;
  }
  // A round edit holding anything but 1, 0 and * refuses the rounds.
  Click("ClearBtn");
  Tick("SleepChk");
  Form<QLineEdit>("R2Ed")->setText(QStringLiteral("x"));
  Click("FindBtn");
  EXPECT_EQ(Lines(), std::vector<std::string>{Tools::LoadText(TextId::FindIllegalRound)});
}

TEST_F(FindFormTest, PlayersFoundAreListedInNumberOrderAndTheKeyboardReachesThem) {
  Open();
  Tick("ClubChk");
  Type("ClubBox", "le");
  // Enter in a box searches.
  Press(Qt::Key_Return);
  const std::vector<int> leeds = {1, 9, 17, 25, 33, 41, 49, 57};
  EXPECT_EQ(Numbers(), leeds);
  EXPECT_EQ(Found(), "Found 8");
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines()[1].substr(0, 5), "0009\t");
  EXPECT_NE(Lines()[1].find("\tLeeds\t"), std::string::npos);
  // The first line is current and the list has the keys; the register does
  // not move until a line is chosen.
  EXPECT_EQ(List().currentRow(), 0);
  EXPECT_EQ(QApplication::focusWidget(), &List());
  Grid().SetTopRow(1);
  EXPECT_EQ(Grid().TopRow(), 1);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  EXPECT_EQ(Grid().TopRow(), RegMaster::row_of_id(17));
  EXPECT_EQ(Grid().TopRow(), 17);
  // A click on a line does the same.
  ClickLine(3);
  EXPECT_EQ(Grid().TopRow(), 25);
  // Tab leaves the list for the first criterion, Esc hides the form.
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Form<QCheckBox>("NameChk"));
  List().setFocus();
  Press(Qt::Key_Escape);
  EXPECT_FALSE(SeekForm()->isVisible());
}

TEST_F(FindFormTest, TheRoundsFollowTheTournamentAtEachShowingAndPickWhoPlays) {
  TestSupport::SitOut(13, {2});
  Open();
  const auto shown = [this](int round) {
    const std::string edit = "R" + std::to_string(round) + "Ed";
    const std::string label = "Label" + std::to_string(round);
    const bool visible = Form<QLineEdit>(edit.c_str())->isVisible();
    EXPECT_EQ(Form<QLabel>(label.c_str())->isVisible(), visible) << round;
    return visible;
  };
  for (int round = 1; round <= 12; ++round) EXPECT_EQ(shown(round), round <= 3) << round;
  EXPECT_EQ(Form<QLineEdit>("R1Ed")->toolTip(), QStringLiteral("1 - Play\n0 - Sleep\n* - Don't care"));

  // Every round either way: everyone plays as asked.
  Tick("SleepChk");
  Click("FindBtn");
  EXPECT_EQ(Found(), "Found " + std::to_string(Players));
  // A click selects the round's character, so the key typed replaces it.
  QLineEdit* second = Form<QLineEdit>("R2Ed");
  QTest::mouseClick(second, Qt::LeftButton);
  EXPECT_EQ(second->selectedText(), QStringLiteral("*"));
  QTest::keyClick(second, '0');
  EXPECT_EQ(second->text(), QStringLiteral("0"));
  QTest::keyClick(second, Qt::Key_Return);
  EXPECT_EQ(Numbers(), std::vector<int>{13});

  Click("CancelBtn");
  TheTourMaster.rules.rounds = 5;
  Open();
  for (int round = 1; round <= 12; ++round) EXPECT_EQ(shown(round), round <= 5) << round;
}

TEST_F(FindFormTest, ClearEmptiesTheCriteriaAndTheResultsAndKeepsTheDropDowns) {
  Open();
  for (const char* check :
       {"NameChk", "GradeChk", "ClubChk", "LandChk", "GroupChk", "NoteChk", "MmsChk", "SleepChk"})
    Tick(check);
  for (const char* box : {"NameBox", "GradeBox", "ClubBox", "LandBox", "GroupBox", "NoteBox"}) Type(box, "x");
  Form<QLineEdit>("MmsEd")->setText(QStringLiteral("3"));
  Form<QLineEdit>("R1Ed")->setText(QStringLiteral("1"));
  Click("FindBtn");
  ASSERT_EQ(List().count(), 1);
  const int clubs = Form<QComboBox>("ClubBox")->count();
  ASSERT_GT(clubs, 0);

  Click("ClearBtn");
  for (QCheckBox* check : SeekForm()->findChildren<QCheckBox*>())
    EXPECT_FALSE(check->isChecked()) << check->objectName().toStdString();
  for (QComboBox* box : SeekForm()->findChildren<QComboBox*>())
    EXPECT_TRUE(box->currentText().isEmpty()) << box->objectName().toStdString();
  EXPECT_TRUE(Form<QLineEdit>("MmsEd")->text().isEmpty());
  for (int round = 1; round <= 12; ++round) {
    const std::string edit = "R" + std::to_string(round) + "Ed";
    EXPECT_EQ(Form<QLineEdit>(edit.c_str())->text(), QStringLiteral("*")) << round;
  }
  EXPECT_EQ(List().count(), 0);
  EXPECT_EQ(Found(), "Found 0");
  EXPECT_EQ(Form<QComboBox>("ClubBox")->count(), clubs);
}

TEST_F(FindFormTest, TheNoteOfASuccessfulSearchIsRememberedOnce) {
  Open();
  QComboBox* notes = Form<QComboBox>("NoteBox");
  EXPECT_EQ(notes->count(), 0) << "the notes are not taken from the lists";
  Tick("NoteChk");
  const auto search = [&](const char* note) {
    Type("NoteBox", note);
    Click("FindBtn");
  };
  search(" vegetarian ");
  EXPECT_EQ(Found(), "Found 12");
  search("vegetarian");
  search("VEGETARIAN");
  search("zzz");
  EXPECT_EQ(Lines(), std::vector<std::string>{Tools::LoadText(TextId::FindNoPlayersFound)});
  ASSERT_EQ(notes->count(), 1);
  EXPECT_EQ(notes->itemText(0), QStringLiteral("vegetarian"));
  EXPECT_EQ(notes->currentText(), QStringLiteral("zzz")) << "the box keeps what was typed";
}

TEST_F(FindFormTest, PictureOfTheFormShowsEveryTextWhole) {
  // Every round edit shown, the two-digit labels too.
  TheTourMaster.rules.rounds = 12;
  TSeekFrm& form = Open();
  Tick("ClubChk");
  Type("ClubBox", "Leeds");
  Click("FindBtn");
  ASSERT_TRUE(TestSupport::WindowsSettled());
  TestSupport::ExpectNothingCut(form);
  EXPECT_GE(List().width(), 305);
  EXPECT_GE(List().height(), 210);
  EXPECT_GE(Form<QPushButton>("FindBtn")->height(), 49);
  // The round edits begin where the boxes do.
  EXPECT_EQ(Form<QLineEdit>("R1Ed")->x(), Form<QComboBox>("NameBox")->x());
  EXPECT_TRUE(form.grab().save(QString::fromStdString(TestSupport::ScreenshotFile("FindForm.png").string())));
}

}  // namespace
