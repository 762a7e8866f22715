/*
 * Checks the new-tournament dialog: its starting state, how it validates the name and year, the
 * file name it derives, the rename and seed choices, the overwrite question, Enter handling, help
 * and layout. SetUp fixes the clock in 2004, so the default year is 2004 and the derived file
 * names end in _04. Open builds the MNewTube, which reads the list file of earlier names as it
 * stands, and then the form that holds the tube's pointer, so a test that needs earlier names
 * writes that file first. FakeUiServices records boxes, beeps, help calls and file requests, and
 * answers questions and file choosers with values set beforehand. Results are read from the tube's
 * fields after OK.
 */
#include "dialogs/NewForm.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "dialogs/MenuMaster.h"
#include "dialogs/NewFormHelp.h"
#include "dialogs/NewTube.h"
#include "guisupport/Children.h"
#include "guisupport/HelpKey.h"
#include "guisupport/TestTimers.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/RegisterFixture.h"
#include "prefs/Paths.h"
#include "tools/Platform.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/HelpViewer.h"
#include "widgets/QtUiServices.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using Platform::BoxResult::No;
using Platform::BoxResult::Yes;

// The name box texts, as the program's string table has them.
std::string Text(int id) { return Tools::LoadText(id); }

class NewFormTest : public testing::Test {
 protected:
  // Fixed at 1 March 2004, so the year box and the file suffixes are predictable.
  void SetUp() override { Platform::SetFixedTime(Platform::LocalTime{2004, 3, 1, 10, 0, 0}); }

  // Builds the tube (reading the list file as it is now) and the form.
  TNewFrm& Open() {
    tube = std::make_unique<FileMaster::MNewTube>();
    form = std::make_unique<TNewFrm>(nullptr, tube.get());
    form->show();
    return *form;
  }

  template <typename W>
  W* Child(const char* name) {
    return TestSupport::Child<W>(*form, name);
  }
  // The name box is an editable combo box, and its edit line holds the typed text.
  QLineEdit* NameEdit() { return Child<RegPanelGUI::MComboBox>("TourBox")->lineEdit(); }
  QLineEdit* YearEdit() { return Child<QLineEdit>("YearEd"); }
  // Panel 0 of the form's status line, where prompts and refusal reasons appear.
  std::string Status() { return Child<ToolsGUI::StatusLine>("StatusBar")->PanelText(0); }
  std::string LabelText(const char* name) { return Child<QLabel>(name)->text().toStdString(); }
  void Click(const char* button) { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

  // Replaces what the name and year boxes hold by typing.
  void Type(const char* name, const char* year) {
    // Each box is cleared first, so the typed text replaces rather than extends what was there.
    NameEdit()->clear();
    QTest::keyClicks(NameEdit(), QString::fromLatin1(name));
    YearEdit()->clear();
    QTest::keyClicks(YearEdit(), QString::fromLatin1(year));
  }

  // True only when the form has closed with Accepted. A visible form or any other result gives
  // false.
  bool Accepted() const { return !form->isVisible() && form->result() == QDialog::Accepted; }

  TestSupport::FakeUiServices ui;
  std::unique_ptr<FileMaster::MNewTube> tube;
  std::unique_ptr<TNewFrm> form;
  // Last, so that its timers go before the form they act on.
  TestSupport::TestTimers timers_;
};

// "..." and the native separator before a file name, as the labels show it.
std::string Short(const std::string& name) {
  // For example, on a platform whose separator is '/', Short("Cup_04.kpf") is ".../Cup_04.kpf".
  return std::string("...") + static_cast<char>(fs::path::preferred_separator) + name;
}

TEST_F(NewFormTest, OpensAfterTheInformationWithTheYearAndTheFirstEarlierName) {
  // The names are written in reverse alphabetical order, yet the box shows "Autumn Open", so the
  // name it starts with is the first in sorted order.
  TestSupport::WriteFileBytes(AppPath("Mirvals.kpi"), "Spring Cup\r\nAutumn Open\r\n");
  Open();
  // The information box is shown while the form is being built, before any other box.
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "INFORMATION");
  EXPECT_EQ(ui.boxes()[0].text, Text(TextId::NewTourPlayersInfo));
  EXPECT_EQ(form->windowTitle().toStdString(), "NEW TOURNAMENT");
  EXPECT_EQ(NameEdit()->text().toStdString(), "Autumn Open");
  EXPECT_EQ(Child<RegPanelGUI::MComboBox>("TourBox")->count(), 2);
  EXPECT_EQ(YearEdit()->text().toStdString(), "2004");
  EXPECT_EQ(Status(), "Please select or type a tournament name");
  EXPECT_EQ(form->HelpFile(), HelpPath(NewFormHelp::File));
  EXPECT_EQ(form->MainHelpContext(), NewFormHelp::Form);
  EXPECT_EQ(LabelText("SeedLbl"), "");
  EXPECT_EQ(LabelText("RenameLbl"), "");

  // A fifth digit cannot be typed.
  QTest::keyClicks(YearEdit(), "7");
  // The year box takes at most four characters, so the fifth is dropped.
  EXPECT_EQ(YearEdit()->text().toStdString(), "2004");
}

TEST_F(NewFormTest, WithoutTheListFileTheNameBoxStartsEmpty) {
  Open();
  EXPECT_EQ(NameEdit()->text().toStdString(), "");
  EXPECT_EQ(Child<RegPanelGUI::MComboBox>("TourBox")->count(), 0);
}

TEST_F(NewFormTest, RunsModallyAndOkProposesTheFileFromNameAndYear) {
  // Built without Open, so that exec shows it modally and the zero-delay timer acts inside that
  // loop.
  tube = std::make_unique<FileMaster::MNewTube>();
  form = std::make_unique<TNewFrm>(nullptr, tube.get());
  bool timedOut = false;
  std::string prompt;
  timers_.After(0, [&] {
    ASSERT_EQ(QApplication::activeModalWidget(), form.get());
    // The typed name is trimmed, its spaces are collapsed and each word is capitalised. It is then
    // padded to 24 characters for TourName and joined with the year's last two digits for the
    // file. A year of "4" becomes "2004".
    Type("  two   WORDS ", "4");
    prompt = Status();
    Click("OkBtn");
  });
  // A safeguard: after 5 seconds a still-open form is rejected and the timeout is flagged.
  timers_.After(5000, [&] {
    if (form->isVisible()) {
      timedOut = true;
      form->reject();
    }
  });
  EXPECT_EQ(form->exec(), QDialog::Accepted);
  EXPECT_FALSE(timedOut);
  // The prompt once both entries are acceptable.
  EXPECT_EQ(prompt, "Click OK (or Tab & press Enter) to create the new tournament");
  EXPECT_EQ(tube->NewFile, ToursPath("TwoWords_04.kpf"));
  EXPECT_EQ(tube->TourName, "Two Words               ");
  EXPECT_EQ(tube->Year, "2004");
  EXPECT_TRUE(tube->SeedFile.empty());
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(NewFormTest, RefusedEntriesKeepTheDialogOpenWithTheReason) {
  struct Case {
    const char* name;
    const char* year;
    int message;
  };
  // An empty box gives the fill-both reason. "West-Cup" with "-1" reports the name rather than the
  // year, so the name is checked before the year.
  const Case cases[] = {
      {"", "2004", TextId::NewTourFillBoth},         {"Cup", "", TextId::NewTourFillBoth},
      {"Cup 2", "2004", TextId::NewTourIllegalName}, {"West-Cup", "-1", TextId::NewTourIllegalName},
      {"Cup", "-1", TextId::NewTourIllegalYear},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.year);
    // Beeps are counted per case, since the count accumulates across cases on one form.
    const int beeps = ui.beeps();
    Type(c.name, c.year);
    Click("OkBtn");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Status(), Text(c.message));
    EXPECT_EQ(ui.beeps(), beeps + 1);
    EXPECT_EQ(NameEdit()->text().toStdString(), c.name) << "the director's text stays";
    EXPECT_EQ(YearEdit()->text().toStdString(), c.year);
    // A refused OK proposes no file.
    EXPECT_TRUE(tube->NewFile.empty());
  }
}

TEST_F(NewFormTest, EnterInEitherBoxPressesOk) {
  const struct {
    const char* name;
    const char* tour;
    bool inYear;
    const char* file;
  } cases[] = {
      {"in the name box", "Cup", false, "Cup_04.kpf"},
      {"in the year box", "Bowl", true, "Bowl_04.kpf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens a new form and tube.
    Open();
    Type(c.tour, "2004");
    QLineEdit* box = c.inYear ? YearEdit() : NameEdit();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(tube->NewFile, ToursPath(c.file));
  }

  // What OK refuses, Enter does not take either: the form stays and says why.
  Open();
  Type("Cup", "");
  YearEdit()->setFocus();
  // The keypad Enter key on an empty year is refused just as OK would refuse it.
  QTest::keyClick(YearEdit(), Qt::Key_Enter);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(tube->NewFile.empty());
  // The status shows a reason, not the prompt to click OK.
  EXPECT_NE(Status(), Text(TextId::NewTourClickOk));
}

TEST_F(NewFormTest, AnExistingFileIsReplacedOnlyAfterYes) {
  fs::create_directories(ToursPath(""));
  TestSupport::WriteFileBytes(ToursPath("Cup_04.kpf"), "old");
  Open();
  Type("Cup", "2004");
  // Answering No to the replace question keeps the form open. The second box is that question, the
  // first being the information box.
  ui.setNextAnswer(No);
  Click("OkBtn");
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[1].caption, "FILE WARNING");
  // rfind from position 0 tests that the box text starts with the full path of the existing file.
  EXPECT_EQ(ui.boxes()[1].text.rfind(ToursPath("Cup_04.kpf").string(), 0), 0u) << ui.boxes()[1].text;

  // The same OK answered Yes accepts, keeping the derived file.
  ui.setNextAnswer(Yes);
  Click("OkBtn");
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(tube->NewFile, ToursPath("Cup_04.kpf"));
}

// Enter, pressed out of habit on the question whether to replace the
// file, keeps it: No is that box's default.
TEST_F(NewFormTest, EnterOnTheOverwriteQuestionKeepsTheFile) {
  fs::create_directories(ToursPath(""));
  TestSupport::WriteFileBytes(ToursPath("Cup_04.kpf"), "old");
  Open();
  Type("Cup", "2004");
  // Real message boxes are used, so that the question's own default button decides what Return
  // does. The fake is restored after the question has been answered.
  QtUiServices boxes;
  Platform::SetCurrentUi(&boxes);
  std::string question;
  bool timedOut = false;
  timers_.WhenModalShows<QMessageBox>(
      [&question](QMessageBox* box) {
        question = box->windowTitle().toStdString();
        QTest::keyClick(box, Qt::Key_Return);
      },
      timedOut);
  // From the year box, Tab reaches OK and Enter presses it.
  YearEdit()->setFocus();
  QTest::keyClick(YearEdit(), Qt::Key_Tab);
  ASSERT_EQ(form->focusWidget(), Child<QPushButton>("OkBtn"));
  QTest::keyClick(form->focusWidget(), Qt::Key_Return);
  Platform::SetCurrentUi(&ui);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(question, "FILE WARNING");
  EXPECT_TRUE(form->isVisible());
  // Declining leaves the form open and the old file's contents unchanged.
  EXPECT_NE(form->result(), QDialog::Accepted);
  EXPECT_EQ(TestSupport::ReadFileBytes(ToursPath("Cup_04.kpf")), "old");
}

TEST_F(NewFormTest, RenameChoosesTheFileUntilTheNameOrYearChanges) {
  Open();
  Type("two words", "2004");
  const fs::path other = ToursPath("Other.kpf");
  // The fake chooser returns this path for the next file request.
  ui.setNextFileName(other);
  Click("RenameBtn");
  ASSERT_EQ(ui.fileRequests().size(), 1u);
  const TestSupport::FileRequest& request = ui.fileRequests()[0];
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.caption, "SAVE FILE");
  EXPECT_EQ(request.startFolder, tube->ToursFolder);
  // The suggested name is derived from the typed name and year, as OK would derive it.
  EXPECT_EQ(request.suggestedName, "TwoWords_04.kpf");
  EXPECT_EQ(LabelText("RenameLbl"), Short("Other.kpf"));
  EXPECT_TRUE(form->Renamed());
  // A successful rename clears the status line.
  EXPECT_EQ(Status(), "");

  // Editing the year drops the chosen file; OK derives it again.
  QTest::keyClick(YearEdit(), Qt::Key_Backspace);
  QTest::keyClicks(YearEdit(), "5");
  EXPECT_FALSE(form->Renamed());
  EXPECT_EQ(LabelText("RenameLbl"), "");

  // Chosen again, OK keeps the chosen file.
  ui.setNextFileName(other);
  Click("RenameBtn");
  // With the rename chosen again, OK uses the chosen path instead of a derived one.
  Click("OkBtn");
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(tube->NewFile, other);
}

TEST_F(NewFormTest, RenameCancelledShowsAndKeepsTheProposedFile) {
  Open();
  Type("Cup", "2004");
  ui.setNextFileName(ToursPath("Other.kpf"));
  Click("RenameBtn");
  Click("RenameBtn");  // the chooser answers cancelled
  // After the cancelled choice, the label shows the derived file and the rename no longer applies.
  EXPECT_EQ(LabelText("RenameLbl"), Short("Cup_04.kpf"));
  Click("OkBtn");
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(tube->NewFile, ToursPath("Cup_04.kpf"));
}

TEST_F(NewFormTest, RenameWithRefusedEntriesAsksForNoFile) {
  Open();
  Type("Cup 2", "2004");
  // With refused entries, no chooser opens and the status gives the reason.
  Click("RenameBtn");
  EXPECT_TRUE(ui.fileRequests().empty());
  EXPECT_EQ(Status(), Text(TextId::NewTourIllegalName));
}

TEST_F(NewFormTest, ChoosingAnEarlierNameDropsARename) {
  TestSupport::WriteFileBytes(AppPath("Mirvals.kpi"), "Autumn Open\r\nSpring Cup\r\n");
  Open();
  ui.setNextFileName(ToursPath("Other.kpf"));
  Click("RenameBtn");
  ASSERT_TRUE(form->Renamed());
  // Down moves the combo box to the next earlier name, which drops the rename.
  QTest::keyClick(Child<RegPanelGUI::MComboBox>("TourBox"), Qt::Key_Down);
  EXPECT_EQ(NameEdit()->text().toStdString(), "Spring Cup");
  EXPECT_FALSE(form->Renamed());
  EXPECT_EQ(LabelText("RenameLbl"), "");

  // Typing a prefix completes the earlier name.
  NameEdit()->clear();
  // Typing "aut" is completed to "Autumn Open" regardless of case, so OK derives that name's file.
  QTest::keyClicks(NameEdit(), "aut");
  Click("OkBtn");
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(tube->NewFile, ToursPath("AutumnOpen_04.kpf"));
}

TEST_F(NewFormTest, SeedFromAsksFirstAndTakesTheChosenFile) {
  Open();
  Type("Cup", "2004");
  ui.setNextFileName(ToursPath("Other.kpf"));
  Click("RenameBtn");

  // Declined at the warning: nothing is asked or changed.
  ui.setNextAnswer(Platform::BoxResult::Cancel);
  Click("SeedBtn");
  EXPECT_EQ(ui.boxes().back().text, Text(TextId::NewTourSeedWarning));
  // The only file request so far is the earlier rename.
  EXPECT_EQ(ui.fileRequests().size(), 1u);
  EXPECT_TRUE(form->Renamed());
  EXPECT_EQ(LabelText("SeedLbl"), "");

  // Confirmed and chosen: the seed file, and the rename is dropped.
  const fs::path seed = ToursPath("Last_03.kpf");
  ui.setNextFileName(seed);
  Click("SeedBtn");
  ASSERT_EQ(ui.fileRequests().size(), 2u);
  // The seed file is chosen with an open request, not a save request.
  EXPECT_FALSE(ui.fileRequests()[1].save);
  EXPECT_EQ(ui.fileRequests()[1].caption, "SEED FROM");
  EXPECT_EQ(ui.fileRequests()[1].startFolder, tube->ToursFolder);
  EXPECT_EQ(tube->SeedFile, seed);
  EXPECT_EQ(LabelText("SeedLbl"), Short("Last_03.kpf"));
  EXPECT_FALSE(form->Renamed());
  EXPECT_EQ(LabelText("RenameLbl"), "");

  // Confirmed, then cancelled in the chooser: no seeding after all.
  Click("SeedBtn");
  EXPECT_TRUE(tube->SeedFile.empty());
  EXPECT_EQ(LabelText("SeedLbl"), Short(""));
}

TEST_F(NewFormTest, HelpOpensTheMainTopicAndClosingTheFormClosesTheHelpWindow) {
  Open();
  // Set so that the check below shows Help clears the status.
  Child<ToolsGUI::StatusLine>("StatusBar")->SetPanelText(0, "something");
  Click("HelpBtn");
  ASSERT_EQ(ui.helpCalls().size(), 1u);
  EXPECT_EQ(ui.helpCalls()[0].file, HelpPath(NewFormHelp::File));
  EXPECT_EQ(ui.helpCalls()[0].context, NewFormHelp::Form);
  EXPECT_EQ(Status(), "");

  // A minimal help page whose heading id is the form's topic, so that the real viewer has a page
  // to open.
  fs::create_directories(HelpPath(""));
  TestSupport::WriteFileBytes(
      HelpPath("FileNew.html"),
      "<html><body><h2 id=\"" + std::to_string(NewFormHelp::Form) + "\">New</h2></body></html>");
  ToolsGUI::ShowHelpTopic(HelpPath(NewFormHelp::File), NewFormHelp::Form);
  ASSERT_TRUE(ToolsGUI::HelpViewerVisible());
  // Cancel rejects the form, closes the help viewer with it and leaves no file proposed.
  Click("CancelBtn");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_FALSE(ToolsGUI::HelpViewerVisible());
  EXPECT_TRUE(tube->NewFile.empty());
}

TEST_F(NewFormTest, F1OpensTheTopicOfEachControlAndElseTheForms) {
  // Installing the page lets each F1 lookup resolve to a topic.
  TestSupport::InstallHelpPage(NewFormHelp::File);
  Open();
  const struct {
    QWidget* control;
    int topic;
  } cases[] = {
      {NameEdit(), NewFormHelp::NameBox},
      {YearEdit(), NewFormHelp::Year},
      {Child<QPushButton>("SeedBtn"), NewFormHelp::Seed},
      {Child<QPushButton>("RenameBtn"), NewFormHelp::Rename},
      {Child<QPushButton>("OkBtn"), NewFormHelp::Ok},
      {Child<QPushButton>("HelpBtn"), NewFormHelp::Help},
      {Child<QPushButton>("CancelBtn"), NewFormHelp::Cancel},
      {Child<QLabel>("SeedLbl"), NewFormHelp::Form},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.control, nullptr);
    EXPECT_EQ(TestSupport::TopicOnF1(*c.control), c.topic);
  }
}

TEST_F(NewFormTest, PictureOfTheDialogShowsEveryTextWhole) {
  TestSupport::WriteFileBytes(AppPath("Mirvals.kpi"), "Autumn Open\r\nSpring Cup\r\n");
  Open();
  Type("Autumn Open", "2004");
  // Seeding drops a rename, so the seed file comes first.
  ui.setNextFileName(ToursPath("AutumnOpen_03.kpf"));
  Click("SeedBtn");
  ui.setNextFileName(ToursPath("A_Rather_Long_Tournament_File_Name_2004.kpf"));
  Click("RenameBtn");
  // A status text that must also show uncut in the picture.
  MenuMaster::ShowStatus(*Child<ToolsGUI::StatusLine>("StatusBar"), TextId::NewTourIllegalName);
  ASSERT_TRUE(TestSupport::WindowsSettled());

  EXPECT_GE(form->width(), 365);
  EXPECT_GE(form->height(), 201);
  TestSupport::ExpectNothingCut(*form);
  // Every button is at least 105 by 25 pixels.
  for (QPushButton* button : form->findChildren<QPushButton*>()) {
    EXPECT_GE(button->width(), 105);
    EXPECT_GE(button->height(), 25);
  }
  EXPECT_TRUE(form->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("NewForm.png").string())));
}

}  // namespace
