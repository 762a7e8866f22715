// Print Shop|Setup Printer through the real main window on a machine whose
// printouts go to PDF, with Qt's own printer layer: the page set-up offers
// the paper, its orientation and the margins, the next printout takes them,
// Esc changes nothing, and nothing is written to the terminal.

#include "common/TestFolder.h"
#include "guisupport/Mnemonics.h"
#include "guisupport/Screenshots.h"
#include "guisupport/ScriptedPrinters.h"
#include "mainwindow/MainWindowFixture.h"
#include "printing/PdfReadBack.h"
#include "printing/PrinterAPI.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPageSize>
#include <QRadioButton>
#include <QtGlobal>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Qt's printer layer on a machine without printers.
class NoPrinters final : public PrinterAPI::QtPrinterSystem {
 public:
  QPrinterInfo DefaultPrinter() override { return {}; }
};

// Qt's warnings while it lives; each is also passed on as before.
class QtWarnings {
 public:
  QtWarnings() {
    Recorder() = this;
    previous_ = qInstallMessageHandler(Record);
  }
  ~QtWarnings() {
    qInstallMessageHandler(previous_);
    Recorder() = nullptr;
  }
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;

  std::vector<std::string> seen;

 private:
  static QtWarnings*& Recorder() {
    static QtWarnings* recorder = nullptr;
    return recorder;
  }
  static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QtWarnings* recorder = Recorder();
    // The offscreen platform notes what it cannot do for any window
    // ("This plugin does not support raise()"): no fault of the program.
    if (recorder != nullptr && type != QtDebugMsg && type != QtInfoMsg &&
        !text.startsWith(QStringLiteral("This plugin does not support")))
      recorder->seen.push_back(text.toStdString());
    if (recorder != nullptr && recorder->previous_ != nullptr) recorder->previous_(type, context, text);
  }

  QtMessageHandler previous_ = nullptr;
};

class PrinterSetupTest : public TestSupport::MainWindowFixture {
 protected:
  void SetUp() override {
    PrinterAPI::SetPrinterSystem(&qt_);
    Start();
    ASSERT_TRUE(PrinterAPI::PrintsToPdf());
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    PrinterAPI::SetPrinterSystem(nullptr);
  }

  // Setup Printer, answered by answer once the page set-up is active.
  void Setup(const std::function<void(QDialog&)>& answer) {
    bool timedOut = false;
    bool shown = false;
    timers_.WhenModalIsActive<QDialog>(
        [&](QDialog* dialog) {
          shown = true;
          answer(*dialog);
        },
        timedOut);
    Trigger("PrShopSetup");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(timedOut);
  }
  // The test page printed to a PDF; pdfinfo's page size ("595.276 x
  // 419.528 pts (A5)").
  std::string PrintedPageSize() {
    TestSupport::ScriptedPrinters printers;
    printers.pdfFile = TestSupport::TestFolder() / "setup.pdf";
    Trigger("PrShopTest");
    EXPECT_TRUE(ui_.boxes().empty());
    return PrintTest::PdfPageSize(printers.pdfFile);
  }

  QtWarnings warnings_;
  NoPrinters qt_;
};

TEST_F(PrinterSetupTest, ThePaperItsOrientationAndTheMarginsChosenTakeEffectWithoutAWarning) {
  Setup([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "PRINTER SETUP");
    auto* paper = TestSupport::Child<QComboBox>(dialog, "PaperBox");
    EXPECT_EQ(paper->currentText(), QPageSize::name(QPageSize::A4));
    EXPECT_TRUE(TestSupport::Child<QRadioButton>(dialog, "PortraitBtn")->isChecked());
    TestSupport::ExpectMnemonicsWithoutClashes(dialog);
    EXPECT_TRUE(
        dialog.grab().save(QString::fromStdString(TestSupport::ScreenshotFile("PrinterSetup.png").string())));
    paper->setCurrentIndex(paper->findText(QPageSize::name(QPageSize::A5)));
    QTest::mouseClick(TestSupport::Child<QRadioButton>(dialog, "LandscapeBtn"), Qt::LeftButton);
    auto* top = TestSupport::Child<QDoubleSpinBox>(dialog, "TopEd");
    top->selectAll();
    QTest::keyClicks(top, QStringLiteral("30"));
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_EQ(Status(0), "Printer setup");
  const std::string size = PrintedPageSize();
  EXPECT_NE(size.find("(A5)"), std::string::npos) << size;
  double width = 0, height = 0;
  ASSERT_EQ(std::sscanf(size.c_str(), "%lf x %lf", &width, &height), 2) << size;
  EXPECT_GT(width, height) << size << ": turned, its long side across";

  // Shown again as chosen; Esc leaves it so.
  Setup([](QDialog& dialog) {
    EXPECT_EQ(TestSupport::Child<QComboBox>(dialog, "PaperBox")->currentText(),
              QPageSize::name(QPageSize::A5));
    EXPECT_TRUE(TestSupport::Child<QRadioButton>(dialog, "LandscapeBtn")->isChecked());
    EXPECT_DOUBLE_EQ(TestSupport::Child<QDoubleSpinBox>(dialog, "TopEd")->value(), 30.0);
    TestSupport::Child<QComboBox>(dialog, "PaperBox")->setCurrentIndex(0);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(Status(0), "Ready");
  EXPECT_NE(PrintedPageSize().find("(A5)"), std::string::npos);
  EXPECT_TRUE(warnings_.seen.empty()) << warnings_.seen.front();
}

// A5 turned with 50 mm above and below leaves 48 mm to print on: OK is
// refused with a box that says so and what to do, the set-up stays open
// with what was chosen, and smaller margins are then taken.
TEST_F(PrinterSetupTest, MarginsThatLeaveTooLittleToPrintOnAreRefusedWithAReason) {
  bool stayedOpen = false;
  Setup([&](QDialog& dialog) {
    auto* paper = TestSupport::Child<QComboBox>(dialog, "PaperBox");
    paper->setCurrentIndex(paper->findText(QPageSize::name(QPageSize::A5)));
    QTest::mouseClick(TestSupport::Child<QRadioButton>(dialog, "LandscapeBtn"), Qt::LeftButton);
    for (const char* name : {"TopEd", "BottomEd"}) {
      auto* box = TestSupport::Child<QDoubleSpinBox>(dialog, name);
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, QStringLiteral("50"));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    stayedOpen = dialog.isVisible();
    EXPECT_EQ(ui_.boxTexts(),
              std::vector<std::string>{Tools::LoadText(TextId::MessageMarginsLeaveTooLittle)});
    EXPECT_EQ(paper->currentText(), QPageSize::name(QPageSize::A5));
    auto* bottom = TestSupport::Child<QDoubleSpinBox>(dialog, "BottomEd");
    bottom->setFocus();
    bottom->selectAll();
    QTest::keyClicks(bottom, QStringLiteral("10"));
    QTest::keyClick(bottom, Qt::Key_Return);
  });
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes().front().caption, "OPERATOR ERROR");
  EXPECT_EQ(Status(0), "Printer setup");
  ui_.clear();
  const std::string size = PrintedPageSize();
  EXPECT_NE(size.find("(A5)"), std::string::npos) << size;
  EXPECT_TRUE(warnings_.seen.empty()) << warnings_.seen.front();
}

}  // namespace
