// Settings|Preferences through the real main window: OK saves and applies,
// a failed save keeps the old file, a fresh start reads them back, and the
// printouts print in the face chosen.

#include "common/FullDisk.h"
#include "common/TestFolder.h"
#include "dialogs/PrefForm.h"
#include "guisupport/ScriptedPrinters.h"
#include "mainwindow/MainWindowFixture.h"
#include "prefs/Paths.h"
#include "printing/PdfReadBack.h"
#include "printing/PrinterAPI.h"
#include "tools/Text.h"
#include "widgets/Colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class PreferencesMenuTest : public TestSupport::MainWindowFixture {
 protected:
  // Settings|Preferences, answered by answer once the dialog shows.
  void Preferences(const std::function<void(TPrefFrm&)>& answer) {
    bool timedOut = false;
    timers_.WhenModalIsActive<TPrefFrm>([&answer](TPrefFrm* shown) { answer(*shown); }, timedOut);
    Trigger("SettingsPreferences");
    EXPECT_FALSE(timedOut);
  }
  // The background of a register cell, beside its text.
  QColor Background() const {
    const QRect cell = Grid().CellRect(RegGUI::RegColumns::Name, 2);
    return Grid().viewport()->grab().toImage().pixelColor(cell.topLeft() + QPoint(2, 2));
  }
  static std::string PrefsFileBytes() { return TestSupport::ReadFileBytes(AppPath(FileNames::PrefsFile)); }

  // A printable family that is not the one in force, picked from this
  // machine's fonts.
  static std::string OtherFont() {
    for (const std::string& face : PrinterAPI::ListPrinterFonts())
      if (face != ThePrefs.PrintFont) return face;
    return {};
  }
  // The printing font chosen in the Preferences dialog and OK pressed.
  void ChooseFont(const std::string& font) {
    Preferences([&font](TPrefFrm& form) {
      auto* fonts = TestSupport::Child<QComboBox>(form, "FontBox");
      fonts->setCurrentIndex(fonts->findText(Tools::ToAnsi(font)));
      QTest::mouseClick(TestSupport::Child<QWidget>(form, "OkBtn"), Qt::LeftButton);
    });
  }
};

TEST_F(PreferencesMenuTest, OkSavesTheChoiceAndTheGridsAndPrinterTakeIt) {
  StartWithRegister(8, 0, "prefs.kpf");
  const std::string font = OtherFont();
  ASSERT_FALSE(font.empty());
  ui_.setNextColour(0x00FF00);
  Preferences([&font](TPrefFrm& form) {
    auto* fonts = TestSupport::Child<QComboBox>(form, "FontBox");
    fonts->setCurrentIndex(fonts->findText(Tools::ToAnsi(font)));
    QTest::mouseClick(TestSupport::Child<QWidget>(form, "GridColBtn"), Qt::LeftButton);
    QTest::mouseClick(TestSupport::Child<QWidget>(form, "FlagLandBox"), Qt::LeftButton);
    QTest::mouseClick(TestSupport::Child<QWidget>(form, "OkBtn"), Qt::LeftButton);
  });
  EXPECT_EQ(ThePrefs.PrintFont, font);
  EXPECT_EQ(PrinterAPI::PrinterFontName(), font);
  EXPECT_EQ(ThePrefs.PaneColor, 0x00FF00);
  EXPECT_TRUE(ThePrefs.ScreenFlagLand);
  EXPECT_NE(PrefsFileBytes().find("PRINTFONT=" + font + "\r\n"), std::string::npos);
  EXPECT_NE(PrefsFileBytes().find("SCREENFLAGLAND=1\r\n"), std::string::npos);
  EXPECT_EQ(Background(), QColor(0, 255, 0));
  EXPECT_EQ(Status(0), "Ready");
}

TEST_F(PreferencesMenuTest, AFailedSaveIsReportedKeepsTheOldFileAndPutsThePreferencesBack) {
  StartWithRegister(8, 0, "prefs.kpf");
  const std::string before = PrefsFileBytes();
  const PrefsMaster::PrefColour pane = ThePrefs.PaneColor;
  const std::string printing = PrinterAPI::PrinterFontName();
  ui_.clear();
  ui_.setNextColour(0x00FF00);
  {
    const TestSupport::FullDisk full;
    Preferences([](TPrefFrm& form) {
      QTest::mouseClick(TestSupport::Child<QWidget>(form, "GridColBtn"), Qt::LeftButton);
      QTest::mouseClick(TestSupport::Child<QWidget>(form, "OkBtn"), Qt::LeftButton);
    });
  }
  EXPECT_EQ(ui_.boxes().size(), 1u) << "the file error";
  EXPECT_EQ(PrefsFileBytes(), before);
  EXPECT_EQ(ThePrefs.PaneColor, pane);
  EXPECT_EQ(Background(), ToolsGUI::ScreenColour(pane));
  EXPECT_EQ(PrinterAPI::PrinterFontName(), printing);
  EXPECT_NE(Status(0), "Ready") << "no success shown";
}

TEST_F(PreferencesMenuTest, AFreshStartPrintsWithTheFontSavedLastTime) {
  Start();
  const std::string font = OtherFont();
  ASSERT_FALSE(font.empty());
  ChooseFont(font);
  window_->close();
  window_.reset();

  // The next run: defaults in memory until the file is read.
  ThePrefs.Reset();
  Start();
  EXPECT_EQ(ThePrefs.PrintFont, font);
  EXPECT_EQ(PrinterAPI::PrinterFontName(), font);
}

// Every face the dialog offers, whatever fonts the machine has, is the one
// the register then prints in: the PDF uses only that family's faces (its
// condensed ones where the register asks for narrow letters).
TEST_F(PreferencesMenuTest, TheRegisterPrintsInEachFaceChosen) {
  TestSupport::WriteFileBytes(AppPath(FileNames::ClubCodeFile), "C1=No such club\r\n");
  TestSupport::WriteFileBytes(AppPath(FileNames::LandCodeFile), "L1=No such country\r\n");
  StartWithRegister(6, 0, "fonts.kpf");
  TestSupport::ScriptedPrinters printers;
  for (const std::string& font : PrinterAPI::ListPrinterFonts()) {
    SCOPED_TRACE(font);
    ChooseFont(font);
    ASSERT_EQ(PrinterAPI::PrinterFontName(), font);
    printers.pdfFile = TestSupport::TestFolder() / "register.pdf";
    Trigger("PrShopReg");
    ASSERT_TRUE(ui_.boxes().empty()) << ui_.boxes().front().text;
    const std::vector<std::string> used = PrintTest::PdfFontNames(printers.pdfFile);
    const std::vector<std::string> faces = PrintTest::PostScriptNames(Tools::ToAnsi(font));
    EXPECT_FALSE(used.empty());
    for (const std::string& name : used)
      EXPECT_NE(std::find(faces.begin(), faces.end(), name), faces.end()) << name << " printed";
  }
}

}  // namespace
