// The name box of the Edit Player form: completion from the known players
// while typing, no completion right after a deletion, the list moves of the
// arrow and page keys, Esc, and the drop-down list itself.

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "playereditor/EditPlayerTube.h"
#include "playereditor/FakeFieldOwner.h"
#include "playereditor/NameBox.h"
#include "tools/ErrorLog.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

#include <fstream>
#include <memory>

namespace {

using PlayerEditGUI::GNameBox;
using PlayerEditGUI::EditFields::Club;
using PlayerEditGUI::EditFields::Country;
using PlayerEditGUI::EditFields::Grade;
using PlayerEditGUI::EditFields::Name;
namespace TubeStates = PlayerMaster::TubeStates;

constexpr std::uint32_t Bit(int field) { return 1U << field; }

// The known-players file: two lines begin with "smi", the first with a
// rating of 12.3 kyu, then enough players to fill more than a page.
void WriteKnownPlayers() {
  std::ofstream file(TestSupport::TestFolder() / "GoPlayers.kpi", std::ios::binary);
  file << "NAME-FG\tGRADE\tCLUB\tCOUNTRY\tRATING\r\n"
       << "Jones,Ann\t3k\tBath\tEngland\t\r\n"
       << "Smith,Adam\t11k\tLeeds\tEngland\t870\r\n"
       << "Smith,Bea\t5k\tYork\tWales\t\r\n";
  for (const char* family : {"Brown", "Clark", "Davis", "Evans", "Ford", "Green", "Hill", "King", "Lee",
                             "Moore", "Nash", "Owen", "Price", "Reed", "Scott", "Turner"})
    file << family << ",Al\t10k\tHull\tEngland\t\r\n";
}

class NameBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteKnownPlayers();
    QStringList known;
    PlayerMaster::MEditPlayerTube::LoadPlayerFile(known);
    // A player of the open tournament joins the list as the form's loading
    // adds him: his own line, without a rating, at the end.
    PlayerMaster::MEditPlayerTube& tube = owner_.tube;
    tube.NameText = "Adams,Zoe";
    tube.GradeText = "4k";
    tube.ClubText = "Leeds";
    tube.CountryText = "England";
    tube.NoteText.clear();
    QStringList numbers, clubs, countries, notes;
    tube.AddToLists(numbers, known, clubs, countries, notes);
    // A new player with no name typed yet.
    tube.State = TubeStates::NewPlayer;
    tube.NameText.clear();

    form_ = std::make_unique<QWidget>();
    form_->resize(420, 260);
    box_ = std::make_unique<GNameBox>(form_.get(), &owner_, std::vector<int>{2, 128, 156, 232});
    // The name edit near the top, as it stands in the form.
    auto* layout = new QVBoxLayout(form_.get());
    layout->addWidget(box_->Edit());
    layout->addStretch(1);
    box_->List()->SetLines(known);
    box_->ShowBox();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    box_->Edit()->setFocus();
  }

  void TearDown() override {
    box_.reset();
    form_.reset();
  }

  QString Text() const { return box_->Edit()->text(); }
  QString Selected() const { return box_->Edit()->selectedText(); }
  void Type(const char* keys) { QTest::keyClicks(box_->Edit(), keys); }
  void Key(Qt::Key key) { QTest::keyClick(box_->Edit(), key); }
  int Fills() const {
    return static_cast<int>(
        std::count_if(owner_.calls.begin(), owner_.calls.end(),
                      [](const std::string& call) { return call.starts_with("FillFromKnownPlayer"); }));
  }

  TestSupport::FakeFieldOwner owner_;
  std::unique_ptr<QWidget> form_;
  std::unique_ptr<GNameBox> box_;
};

TEST_F(NameBoxTest, TypingCompletesANewPlayerFromTheFirstMatchingLineAndTypingOnCompletesAgain) {
  Type("smi");
  EXPECT_EQ(Text(), "Smith,Adam");
  EXPECT_EQ(box_->Edit()->selectionStart(), 3);
  EXPECT_EQ(Selected(), "th,Adam");
  EXPECT_TRUE(owner_.Called("FillFromKnownPlayer 11k|Leeds|England"));
  // The rating 870 is 12.3 kyu: its whole grade replaces the listed one,
  // which the note keeps.
  EXPECT_TRUE(owner_.Called("ShowRatedGrade 12k|[12.3k] <11k>"));
  EXPECT_EQ(owner_.changed, Bit(Name) | Bit(Grade) | Bit(Club) | Bit(Country));
  EXPECT_FALSE(box_->List()->isVisible());

  Type("th,");
  owner_.calls.clear();
  Type("b");
  EXPECT_EQ(Text(), "Smith,Bea");
  EXPECT_EQ(Selected(), "ea");
  EXPECT_TRUE(owner_.Called("FillFromKnownPlayer 5k|York|Wales"));
  EXPECT_FALSE(owner_.CalledAny("ShowRatedGrade"));
}

TEST_F(NameBoxTest, BackspaceRemovesTheCompletedTailWithoutCompletingAgain) {
  Type("smi");
  ASSERT_EQ(Text(), "Smith,Adam");
  owner_.calls.clear();
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Text(), "Smi");
  EXPECT_EQ(Fills(), 0);
  EXPECT_FALSE(owner_.Called("RestoreDefaults"));
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Text(), "Sm");
  // The next key typed completes again.
  Type("i");
  EXPECT_EQ(Text(), "Smith,Adam");
  EXPECT_EQ(Selected(), "th,Adam");
}

TEST_F(NameBoxTest, AnExistingPlayerHasOnlyHisNameCompleted) {
  owner_.tube.State = TubeStates::Existing;
  owner_.tube.NameText = "Jones,Ann";
  Type("smi");
  EXPECT_EQ(Text(), "Smith,Adam");
  EXPECT_EQ(Fills(), 0);
  EXPECT_FALSE(owner_.CalledAny("ShowRatedGrade"));
  EXPECT_EQ(owner_.changed, Bit(Name));
}

TEST_F(NameBoxTest, ANameThatBeginsNoLineRestoresTheDefaultsAndWithoutAutoCompletionNothingIsCompleted) {
  Type("xy");
  EXPECT_EQ(Text(), "xy");
  EXPECT_TRUE(owner_.Called("RestoreDefaults"));
  EXPECT_EQ(owner_.changed, Bit(Name));

  box_->SetName("");
  owner_.calls.clear();
  owner_.autoCompletion = false;
  Type("smi");
  EXPECT_EQ(Text(), "smi");
  EXPECT_TRUE(owner_.calls.empty());
}

TEST_F(NameBoxTest, ALineOfABareNameFillsQuestionMarks) {
  box_->List()->SetLines({"Bare,Name"});
  Type("ba");
  EXPECT_EQ(Text(), "Bare,Name");
  EXPECT_TRUE(owner_.Called("FillFromKnownPlayer ?|?|?"));
}

TEST_F(NameBoxTest, ArrowAndPageKeysMoveThroughTheListWithoutOpeningIt) {
  PlayerEditGUI::GNameList* list = box_->List();
  const int last = list->count() - 1;
  ASSERT_EQ(list->currentRow(), -1);
  // With no line chosen Down takes the last line, Up the first.
  Key(Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), last);
  EXPECT_EQ(Text(), "Adams,Zoe");
  EXPECT_TRUE(owner_.Called("FillFromKnownPlayer 4k|Leeds|England"));
  EXPECT_EQ(Selected(), "Adams,Zoe");
  Key(Qt::Key_Up);
  EXPECT_EQ(list->currentRow(), last - 1);
  EXPECT_EQ(Text(), "Turner,Al");
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), last);

  box_->SetName("");
  Key(Qt::Key_PageDown);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(Text(), "Jones,Ann");
  const int page = list->VisibleLines() - 1;
  ASSERT_GT(page, 1);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(list->currentRow(), page);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(list->currentRow(), std::min(2 * page, last));
  Key(Qt::Key_PageUp);
  Key(Qt::Key_PageUp);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_FALSE(list->isVisible());
}

TEST_F(NameBoxTest, EscPutsTheModelsNameBackAndClearsItsChangeAndAnyPendingErrorThenClosesTheForm) {
  owner_.tube.State = TubeStates::Existing;
  owner_.tube.NameText = "Jones,Ann";
  box_->SetName("Jones,Ann");
  box_->Edit()->end(false);
  Type(",x");
  ASSERT_EQ(owner_.changed, Bit(Name));
  owner_.fieldError = PlayerMaster::CheckCodes::Name;
  Key(Qt::Key_Escape);
  EXPECT_EQ(Text(), "Jones,Ann");
  EXPECT_EQ(owner_.changed, 0U);
  EXPECT_EQ(owner_.fieldError, 0);
  EXPECT_EQ(owner_.lastEdited, box_->Edit());
  EXPECT_EQ(box_->List()->currentRow(), 0);
  // The model's name with its error pending: Esc still has the error to
  // clear; then, with nothing left to put back, it closes the form.
  owner_.fieldError = PlayerMaster::CheckCodes::Name;
  Key(Qt::Key_Escape);
  EXPECT_EQ(owner_.fieldError, 0);
  EXPECT_FALSE(owner_.Called("CloseOnEscape"));
  Key(Qt::Key_Escape);
  EXPECT_TRUE(owner_.Called("CloseOnEscape"));
  Key(Qt::Key_Return);
  EXPECT_TRUE(owner_.Called("ClickSave"));
}

TEST_F(NameBoxTest, TheButtonOpensTheListAndEnterThereChoosesALine) {
  PlayerEditGUI::GNameList* list = box_->List();
  box_->SetName("smith,b");
  ASSERT_EQ(list->currentRow(), 2);
  box_->Pip()->click();
  ASSERT_TRUE(list->isVisible());
  EXPECT_TRUE(list->hasFocus());
  // Leaving the edit for the list hands its name to the form's check.
  EXPECT_TRUE(owner_.Called("AcceptName smith,b"));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(Fills(), 0);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(box_->Edit()->hasFocus());
  EXPECT_EQ(Text(), "Brown,Al");
  EXPECT_TRUE(owner_.Called("FillFromKnownPlayer 10k|Hull|England"));

  // Esc closes the list and chooses nothing; a pending error of another
  // field keeps it shut.
  box_->Pip()->click();
  owner_.calls.clear();
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(Fills(), 0);
  owner_.fieldError = PlayerMaster::CheckCodes::Grade;
  box_->Pip()->click();
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(owner_.Called("ShowPendingError 2"));
}

// Wherever its layout puts the edit, the button stands inside the edit's
// right end and the list opens with its top on the edit's bottom line, at
// least as wide as the edit and inside the edit's parent.
TEST_F(NameBoxTest, TheButtonAndTheListFollowTheEditWhereverTheLayoutPutsIt) {
  for (const bool atRight : {false, true}) {
    QWidget parent;
    parent.resize(420, 260);
    GNameBox box(&parent, &owner_, {2, 128, 156, 232});
    auto* row = new QHBoxLayout;
    if (atRight) row->addStretch(1);
    row->addWidget(box.Edit());
    if (!atRight) row->addStretch(1);
    auto* column = new QVBoxLayout(&parent);
    column->addSpacing(40);
    column->addLayout(row);
    column->addStretch(1);
    box.ShowBox();
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const QRect edit = box.Edit()->geometry();
    const QRect pip(box.Pip()->mapTo(&parent, QPoint(0, 0)), box.Pip()->size());
    EXPECT_TRUE(edit.contains(pip)) << atRight;
    EXPECT_LE(edit.right() - pip.right(), 4) << atRight;

    box.Pip()->click();
    const QRect list = box.List()->geometry();
    ASSERT_TRUE(box.List()->isVisible()) << atRight;
    EXPECT_EQ(list.top(), edit.bottom()) << atRight;
    EXPECT_LE(list.left(), edit.left()) << atRight;
    EXPECT_GE(list.right(), edit.right()) << atRight;
    EXPECT_TRUE(parent.rect().contains(list)) << atRight;
  }
}

// Nothing a handler throws leaves it: the failure is reported under the
// player editor's module.
TEST_F(NameBoxTest, AFailureInAHandlerIsReportedUnderThePlayerEditor) {
  const TestSupport::FakeUiServices ui;
  ToolsGUI::GlobalErrorLog().Start("Edit Player", "failures.txt");
  owner_.saveFails = true;
  Key(Qt::Key_Return);
  EXPECT_TRUE(owner_.Called("ClickSave"));
  EXPECT_TRUE(TestSupport::FakeFieldOwner::Reported(TextId::FunctionRunCommand));
  EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{"the save failed"});
}

}  // namespace
