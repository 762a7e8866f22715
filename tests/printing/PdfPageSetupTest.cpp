// The page set-up of a PDF printer when the printer refuses the layout the
// director confirmed: the refusal is told in its box, and the set-up opens
// again on the refused choice.

#include "printing/PdfPageSetup.h"

#include "common/FakeUiServices.h"
#include "guisupport/TestTimers.h"
#include "printing/PageSetupForm.h"

#include <gtest/gtest.h>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A printer that refuses the first layout it is given.
class RefusingPrinter final : public QPrinter {
 public:
  bool setPageLayout(const QPageLayout& layout) override {
    if (refusals > 0) {
      --refusals;
      return false;
    }
    return QPrinter::setPageLayout(layout);
  }
  int refusals = 1;
};

TEST(PdfPageSetupTest, ALayoutThePrinterRefusesIsToldAndTheSetUpOpensAgainOnIt) {
  TestSupport::FakeUiServices ui;
  RefusingPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageOrientation(QPageLayout::Portrait);
  const QPageLayout before = printer.pageLayout();
  bool timedOut = false;
  bool reopenedLandscape = false;
  TestSupport::TestTimers timers;
  // Once the refusal is told, the set-up shows again: cancelled there.
  ui.setWhileBoxShows([&](const TestSupport::RecordedBox&) {
    timers.WhenModalShows<TPageSetupFrm>(
        [&](TPageSetupFrm* form) {
          reopenedLandscape = form->findChild<QRadioButton*>("LandscapeBtn")->isChecked();
          form->reject();
        },
        timedOut);
  });
  timers.WhenModalShows<TPageSetupFrm>(
      [](TPageSetupFrm* form) {
        form->findChild<QRadioButton*>("LandscapeBtn")->setChecked(true);
        form->findChild<QPushButton*>("OkBtn")->click();
      },
      timedOut);

  EXPECT_FALSE(PdfPageSetup::Ask(printer, nullptr));
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(printer.refusals, 0);
  ASSERT_EQ(ui.boxes().size(), 1u) << testing::PrintToString(ui.boxTexts());
  EXPECT_EQ(ui.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui.boxes()[0].text,
            "The printer does not accept this page layout - choose another paper or other margins");
  EXPECT_TRUE(reopenedLandscape) << "the set-up opens again on the refused choice";
  EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
}

}  // namespace
