// The Preferences dialog offscreen, on its own tube: what it shows, what
// OK writes, and that Cancel writes nothing.

#include "dialogs/PrefForm.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "dialogs/PrefTube.h"
#include "guisupport/Children.h"
#include "guisupport/FormHelpCheck.h"
#include "guisupport/Screenshots.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/RegisterFixture.h"
#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string>

namespace {

using PreferencesMaster::MPrefTube;

// Each test builds its tube and form through Open. form_ is declared after tube_, so it is
// destroyed first, and the form is built on *tube_.
class PrefFormTest : public testing::Test {
 protected:
  // The default describes a printer that offers Arial, Courier and Times New Roman, with Arial as
  // its standard. Passing {} stands for no printer, with no fonts at all. Each call replaces the
  // tube and the form with new ones built from the current ThePrefs.
  TPrefFrm& Open(PreferencesMaster::PrinterFonts fonts = {
                     true, {"Arial", "Courier", "Times New Roman"}, "Arial"}) {
    tube_ = std::make_unique<MPrefTube>(ThePrefs, std::move(fonts), TheStartFolder());
    form_ = std::make_unique<TPrefFrm>(nullptr, *tube_);
    form_->show();
    form_->activateWindow();
    // The click and key helpers below send to the form, so it must be active before they run.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return *form_;
  }
  template <typename W>
  W* Child(const char* name) const {
    return TestSupport::Child<W>(*form_, name);
  }
  void Click(const char* name) const { QTest::mouseClick(Child<QWidget>(name), Qt::LeftButton); }
  void Ok() const { Click("OkBtn"); }
  std::string Font() const { return Child<QComboBox>("FontBox")->currentText().toStdString(); }
  // The new text goes on a line of its own after whatever the memo already holds. The cursor is
  // moved to the end and Return is pressed before typing, which gives the two separate lines the
  // wish-list test reads back.
  void TypeWish(const char* text) const {
    auto* memo = Child<QPlainTextEdit>("WishMemo");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QString::fromLatin1(text));
  }

  TestSupport::FakeUiServices ui_;
  std::unique_ptr<MPrefTube> tube_;
  std::unique_ptr<TPrefFrm> form_;
};

TEST_F(PrefFormTest, OpensOnThePreferencesAndOkWritesTheControlsBack) {
  ThePrefs.PrintFont = "Courier";
  // These stored values are what the controls are expected to show when the form opens.
  ThePrefs.ScreenNameStyle = 5;
  ThePrefs.NameStyle = 2;
  ThePrefs.ScreenFlagClub = false;
  Open();
  EXPECT_EQ(form_->windowTitle().toStdString(), "PREFERENCES");
  EXPECT_EQ(Child<QTabWidget>("PrefPageControl")->currentIndex(), 0);
  EXPECT_EQ(Font(), "Courier");
  EXPECT_TRUE(Child<QRadioButton>("ScrGradeRadio")->isChecked()) << "any other style shows Name(Grade)";
  EXPECT_TRUE(Child<QRadioButton>("NameRadio")->isChecked());
  EXPECT_EQ(Child<QLineEdit>("BackupPathList")->text().toStdString(), TheStartFolder().string());
  EXPECT_TRUE(ui_.boxes().empty());

  // Index 2 of the three printer fonts is Times New Roman, which OK must write as PrintFont.
  Child<QComboBox>("FontBox")->setCurrentIndex(2);
  Click("RankFactoryBtn");
  Click("FlagClubBox");
  // The fake chooser returns this colour on its next request, and it records the colour the
  // chooser started from, which is checked below.
  ui_.setNextColour(0x0000FF);  // red
  Click("EditColBtn");
  Child<QCheckBox>("ReuseWindowBox")->setChecked(true);
  Ok();
  // OK leaves the chosen values in tube_->Choice; they are read from there, not from ThePrefs.
  EXPECT_EQ(form_->result(), QDialog::Accepted);
  const SettingsMaster::PrefsChoice& choice = tube_->Choice;
  EXPECT_EQ(choice.PrintFont, "Times New Roman");
  EXPECT_EQ(choice.ScreenNameStyle, 1);
  EXPECT_EQ(choice.NameStyle, 2);
  EXPECT_EQ(choice.ClubStyle, 2);
  EXPECT_EQ(choice.LandStyle, 1);
  EXPECT_TRUE(choice.ScreenFlagClub);
  EXPECT_EQ(choice.EditColor, 0x0000FF);
  ASSERT_EQ(ui_.colourRequests().size(), 1u);
  EXPECT_EQ(ui_.colourRequests()[0], 0x00FFFFu) << "the chooser starts at the editor's yellow";
  EXPECT_EQ(choice.BackupPath, TheStartFolder().string());
  EXPECT_TRUE(choice.ReuseWindow);
}

TEST_F(PrefFormTest, CancelAfterFactoryAndChosenColoursChangesNothing) {
  ThePrefs.PaneColor = 0x102030;
  ThePrefs.ClubStyle = 0;
  Open();
  // This copy is taken right after Open. After all five Factory buttons and a grid colour choice,
  // Esc must leave Choice exactly equal to it.
  const SettingsMaster::PrefsChoice before = tube_->Choice;
  for (const char* factory :
       {"ColourFactBtn", "RankFactoryBtn", "DrawFactBtn", "ScrDrawFactBtn", "BehaveFactoryBtn"})
    Click(factory);
  ui_.setNextColour(0x00FF00);
  Click("GridColBtn");
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_EQ(form_->result(), QDialog::Rejected);
  EXPECT_EQ(tube_->Choice, before);
}

TEST_F(PrefFormTest, AStoredFontThePrinterLacksFallsBackWithAWarning) {
  // This font is not in the printer's list, so the form shows the printer's standard Arial and
  // warns once.
  ThePrefs.PrintFont = "Gone Face";
  Open();
  EXPECT_EQ(Font(), "Arial");
  EXPECT_EQ(ui_.boxTexts(), (std::vector<std::string>{Tools::LoadText(TextId::MessageUserFontGone)}));
  form_.reset();

  // Without a printer the list is empty and disabled, and OK stores no font.
  ui_.clear();
  Open({});
  EXPECT_FALSE(Child<QComboBox>("FontBox")->isEnabled());
  EXPECT_EQ(ui_.boxTexts(), (std::vector<std::string>{Tools::LoadText(TextId::MessageNoPrinterFonts)}));
  Ok();
  // With no font list, OK stores an empty PrintFont rather than the font held in ThePrefs.
  EXPECT_EQ(tube_->Choice.PrintFont, "");
  form_.reset();

  // The standard font gone as well: none is selected, and its Factory
  // button is refused in the same words.
  ui_.clear();
  // The printer names Arial as its standard but does not offer it, so no font is selected. Two
  // boxes follow: one when the form opens and one for PrFactoryBtn.
  Open({true, {"Courier", "Times New Roman"}, "Arial"});
  EXPECT_EQ(Font(), "");
  Child<QComboBox>("FontBox")->setCurrentIndex(1);
  Click("PrFactoryBtn");
  ASSERT_EQ(ui_.boxes().size(), 2u);
  for (const TestSupport::RecordedBox& box : ui_.boxes()) {
    EXPECT_EQ(box.caption, "OPERATOR ERROR");
    EXPECT_EQ(box.text, Tools::LoadText(TextId::MessageStandardFontGone));
  }
  // The refused Factory button leaves the user's choice of index 1 in place.
  EXPECT_EQ(Font(), "Times New Roman");
}

TEST_F(PrefFormTest, AnExistingWishListTakesTheTypedTextAtOkOnly) {
  // The file is written only at OK. After Esc it keeps its one line. After OK, the memo's text,
  // shown without the trailing CRLF, is saved with CRLF after each line.
  TestSupport::WriteFileBytes(AppPath("GoWish.txt"), "bigger boards\r\n");
  Open();
  TypeWish("faster draw");
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_EQ(TestSupport::ReadFileBytes(AppPath("GoWish.txt")), "bigger boards\r\n");

  Open();
  EXPECT_EQ(Child<QPlainTextEdit>("WishMemo")->toPlainText().toStdString(), "bigger boards");
  TypeWish("faster draw");
  Ok();
  EXPECT_EQ(TestSupport::ReadFileBytes(AppPath("GoWish.txt")), "bigger boards\r\nfaster draw\r\n");
}

TEST_F(PrefFormTest, WithoutAWishListTheInvitationShowsAndNothingIsWritten) {
  // Without GoWish.txt the memo holds an invitation, and OK creates no file even after text is
  // typed.
  Open();
  EXPECT_TRUE(Child<QPlainTextEdit>("WishMemo")
                  ->toPlainText()
                  .startsWith(QStringLiteral("Please add your wishes for features")));
  TypeWish("a wish");
  Ok();
  EXPECT_FALSE(std::filesystem::exists(AppPath("GoWish.txt")));
}

TEST_F(PrefFormTest, BrowseChoosesTheBackupFolder) {
  Open();
  // The fake file service returns this path on its next request. The request must start in
  // TheStartFolder, the backup folder that Open showed.
  const std::filesystem::path chosen = TheStartFolder() / "Backups";
  ui_.setNextFileName(chosen);
  Click("BrowseBtn");
  ASSERT_EQ(ui_.fileRequests().size(), 1u);
  EXPECT_EQ(ui_.fileRequests()[0].startFolder, TheStartFolder());
  Ok();
  EXPECT_EQ(tube_->Choice.BackupPath, chosen.string());
}

TEST_F(PrefFormTest, HelpOpensItsTopics) {
  Open();
  TestSupport::ExpectHelpTopics(*form_, ui_, PrefFormHelp::File, PrefFormHelp::Form,
                                {{"FontBox", PrefFormHelp::FontBox}, {"WishMemo", PrefFormHelp::WishMemo}});
}

TEST_F(PrefFormTest, PictureOfEachTabShowsEveryTextWhole) {
  Open();
  auto* tabs = Child<QTabWidget>("PrefPageControl");
  // Each tab is made current and the test waits for the windows to settle before the cut check and
  // the picture; the pictures are numbered from 1.
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    ASSERT_TRUE(TestSupport::WindowsSettled());
    TestSupport::ExpectNothingCut(*form_);
    const std::string name = "PrefForm" + std::to_string(tab + 1) + ".png";
    EXPECT_TRUE(form_->grab().save(QString::fromStdString(TestSupport::ScreenshotFile(name).string())));
  }
}

}  // namespace
