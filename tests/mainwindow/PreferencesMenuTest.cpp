// Settings|Preferences through the real main window: OK saves and applies,
// a failed save keeps the old file, and a fresh start reads them back.

#include "common/FullDisk.h"
#include "common/TestFolder.h"
#include "dialogs/PrefForm.h"
#include "mainwindow/MainWindowFixture.h"
#include "prefs/Paths.h"
#include "printing/PrinterAPI.h"
#include "tools/Text.h"
#include "widgets/Colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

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
  Preferences([&font](TPrefFrm& form) {
    auto* fonts = TestSupport::Child<QComboBox>(form, "FontBox");
    fonts->setCurrentIndex(fonts->findText(Tools::ToAnsi(font)));
    QTest::mouseClick(TestSupport::Child<QWidget>(form, "OkBtn"), Qt::LeftButton);
  });
  window_->close();
  window_.reset();

  // The next run: defaults in memory until the file is read.
  ThePrefs.Reset();
  Start();
  EXPECT_EQ(ThePrefs.PrintFont, font);
  EXPECT_EQ(PrinterAPI::PrinterFontName(), font);
}

}  // namespace
