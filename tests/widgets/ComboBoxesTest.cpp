#include "widgets/ComboBoxes.h"

#include "guisupport/Screenshots.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using RegPanelGUI::ItemField;
using RegPanelGUI::ItemFieldLayout;
using RegPanelGUI::MComboBox;
using RegPanelGUI::MListBox;

// --- The type-ahead combo box ------------------------------------------------

// Counts the change events and records the items chosen, as a derived
// box's overrides would see them.
class CountingCombo : public MComboBox {
 public:
  using MComboBox::MComboBox;

  int changes = 0;          // TextChanged calls
  std::vector<int> chosen;  // ItemSelected indices

 protected:
  void TextChanged() override {
    ++changes;
    MComboBox::TextChanged();
  }
  void ItemSelected(int index) override {
    chosen.push_back(index);
    MComboBox::ItemSelected(index);
  }
};

// What the line edit shows.
struct Shown {
  QString text;
  QString selected;
  int caret;

  friend bool operator==(const Shown&, const Shown&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << '"' << shown.text.toStdString() << "\" selected \"" << shown.selected.toStdString()
               << "\" caret " << shown.caret;
  }
};

class ComboBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    (new QVBoxLayout(&window))->addWidget(combo);
    combo->AddText("Abbey");
    combo->AddText("Abcde");
    window.show();
  }

  QLineEdit* Edit() { return combo->lineEdit(); }
  Shown Now() { return {Edit()->text(), Edit()->selectedText(), Edit()->cursorPosition()}; }

  QWidget window;
  CountingCombo* combo = new CountingCombo(&window);
};

TEST_F(ComboBoxTest, StartsEmptyAndAddingItemsKeepsItEmpty) {
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_TRUE(combo->isEditable());
}

TEST_F(ComboBoxTest, TypingCompletesWithTheFirstItemAndSelectsItsTail) {
  QTest::keyClicks(Edit(), "ab");
  EXPECT_EQ(Now(), (Shown{"Abbey", "bey", 5}));
  EXPECT_EQ(combo->currentIndex(), 0);

  // Typing on replaces the completion and completes again.
  QTest::keyClicks(Edit(), "C");
  EXPECT_EQ(Now(), (Shown{"Abcde", "de", 5}));
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(combo->Text(), "Abcde");
  EXPECT_EQ(combo->changes, 3);
}

TEST_F(ComboBoxTest, TypingThatNoItemContinuesKeepsExactlyTheTypedText) {
  QTest::keyClicks(Edit(), "abx");
  EXPECT_EQ(Now(), (Shown{"Abx", "", 3}));
  EXPECT_EQ(combo->currentIndex(), -1);

  // Starting with a letter no item begins with.
  Edit()->clear();
  QTest::keyClicks(Edit(), "zeb");
  EXPECT_EQ(Now(), (Shown{"zeb", "", 3}));
  EXPECT_EQ(combo->count(), 2) << "nothing typed is added to the list";
}

TEST_F(ComboBoxTest, DeletingNeverCompletesAgain) {
  // The completed tail is removed and stays removed; the typed letters show
  // in the item's case, which the completion put there.
  QTest::keyClicks(Edit(), "ab");
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  EXPECT_EQ(Now(), (Shown{"Ab", "", 2}));
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  EXPECT_EQ(Now(), (Shown{"A", "", 1}));

  // Delete does the same.
  Edit()->clear();
  QTest::keyClicks(Edit(), "abc");
  QTest::keyClick(Edit(), Qt::Key_Delete);
  EXPECT_EQ(Now(), (Shown{"Abc", "", 3}));

  // Typing after a deletion completes again.
  QTest::keyClicks(Edit(), "d");
  EXPECT_EQ(Now(), (Shown{"Abcde", "e", 5}));
}

TEST_F(ComboBoxTest, TypingOverTheTailIsTypingEvenWhenItShortensTheText) {
  // "y" typed over the selected "bey" of Abbey leaves Aby, shorter than
  // before, yet a letter was added: it completes.
  combo->AddText("Abyss");
  QTest::keyClicks(Edit(), "ab");
  ASSERT_EQ(Now(), (Shown{"Abbey", "bey", 5}));
  QTest::keyClicks(Edit(), "y");
  EXPECT_EQ(Now(), (Shown{"Abyss", "ss", 5}));
}

TEST_F(ComboBoxTest, KeysHandedOnByTheComboBoxBehaveAlike) {
  // With the focus on the box, the combo box hands keys to its line edit.
  QTest::keyClicks(combo, "ab");
  EXPECT_EQ(Now(), (Shown{"Abbey", "bey", 5}));
  QTest::keyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(Now(), (Shown{"Ab", "", 2}));
}

TEST_F(ComboBoxTest, ChoosingFromTheListShowsTheItemWithoutTypeAhead) {
  QTest::keyClicks(Edit(), "x");
  const int changesBefore = combo->changes;

  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(list->isVisible());
  const QPoint second = list->visualRect(combo->model()->index(1, 0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);

  EXPECT_EQ(combo->chosen, std::vector<int>{1});
  EXPECT_EQ(combo->changes, changesBefore) << "choosing ran the type-ahead";
  EXPECT_EQ(Now().text, "Abcde");
  EXPECT_FALSE(Edit()->hasSelectedText());

  // The arrow keys choose as well.
  QTest::keyClick(combo, Qt::Key_Up);
  EXPECT_EQ(combo->chosen, (std::vector<int>{1, 0}));
  EXPECT_EQ(combo->changes, changesBefore);
  EXPECT_EQ(Now().text, "Abbey");
}

TEST_F(ComboBoxTest, FindPrefixIgnoresCaseOfEveryLetterAndNeverMatchesEmptyText) {
  combo->AddText("\xC9mile");  // E acute
  EXPECT_TRUE(combo->FindPrefix(QString::fromUtf8("\xC3\xA9MI")));
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_TRUE(combo->FindPrefix("ABCDE"));
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_FALSE(combo->FindPrefix("Abcdef")) << "longer than every item";
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_TRUE(combo->FindPrefix("a"));
  EXPECT_FALSE(combo->FindPrefix(""));
  EXPECT_EQ(combo->currentIndex(), -1);
}

// --- The column list box ---------------------------------------------------

TEST(ItemFieldLayout, FieldsGoToTheirColumnsAndTheLastDrawnRunsToTheEdge) {
  struct Case {
    const char* name;
    QString text;
    std::vector<int> positions;
    std::vector<ItemField> expected;
  } cases[] = {
      {"one field per column",
       "7\tHart Anna\t3k",
       {0, 30, 155},
       {{2, 32, "7"}, {32, 157, "Hart Anna"}, {157, -1, "3k"}}},
      {"fewer fields than columns", "No player found", {1, 30, 155}, {{3, -1, "No player found"}}},
      {"more fields than columns", "a\tb\tc\td", {0, 20}, {{2, 22, "a"}, {22, -1, "b"}}},
      {"empty fields keep their place", "\t\tx", {0, 10, 20}, {{2, 12, ""}, {12, 22, ""}, {22, -1, "x"}}},
      {"a field is cut at its first CR LF", "a\r\nb\tc\rd\ne", {0, 50}, {{2, 52, "a"}, {52, -1, "c\rd\ne"}}},
      {"without columns the whole text", "a\tb\r\nc", {}, {{2, -1, "a\tb\r\nc"}}},
  };
  for (const Case& c : cases) {
    const std::vector<ItemField> layout = ItemFieldLayout(c.text, c.positions);
    ASSERT_EQ(layout.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < layout.size(); ++i) {
      EXPECT_EQ(layout[i].x, c.expected[i].x) << c.name << " field " << i;
      EXPECT_EQ(layout[i].right, c.expected[i].right) << c.name << " field " << i;
      EXPECT_EQ(layout[i].text, c.expected[i].text) << c.name << " field " << i;
    }
  }
}

TEST(FitColumns, ColumnsStayAsDesignedUnlessATextNeedsTheRoom) {
  const QFontMetrics metrics(QApplication::font());
  const auto width = [&metrics](const char* text) {
    return metrics.horizontalAdvance(QString::fromLatin1(text));
  };
  const std::vector<int> designed{0, 60, 120};
  const int gap = 8;

  // Short fields: the designed columns, the item as wide as its last field needs.
  const RegPanelGUI::FittedColumns shortLines =
      RegPanelGUI::FitColumns(designed, {"a\tb\tc", "a"}, metrics, gap);
  EXPECT_EQ(shortLines.positions, designed);
  EXPECT_EQ(shortLines.width, std::max(120, 120 + 2 + width("c") + gap));

  // A long first field moves both later columns; a long second one the
  // third only as far as it needs.
  const char* longName = "Bartholomew Maximilian Featherstonehaugh";
  const RegPanelGUI::FittedColumns longLines =
      RegPanelGUI::FitColumns(designed, {QString::fromLatin1(longName) + "\t12k\t1 2", "a\tb"}, metrics, gap);
  const int second = 2 + width(longName) + gap;
  ASSERT_GT(second, 60);
  EXPECT_EQ(longLines.positions,
            (std::vector<int>{0, second, std::max(120, second + 2 + width("12k") + gap)}));
  EXPECT_EQ(longLines.width, longLines.positions[2] + 2 + width("1 2") + gap);
}

// Records the keys that reach keyPressEvent, then hands them to the base.
class KeyListBox : public MListBox {
 public:
  using MListBox::MListBox;
  std::vector<int> keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    keys.push_back(event->key());
    KeyDown(event);
  }
};

// A list box with three columns in a plain window: black text on white,
// selection white on red.
class ListBoxTest : public testing::Test {
 protected:
  ListBoxTest() {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::red);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    box->setPalette(palette);
  }

  // The columns of item row that hold ink (a dark pixel) in the box's
  // picture, relative to the item's left edge.
  std::vector<int> InkIn(const QImage& image, int row) {
    const QRect item = box->visualItemRect(box->item(row)).translated(box->viewport()->pos());
    std::vector<int> columns;
    for (int x = item.left(); x <= item.right(); ++x) {
      for (int y = item.top(); y <= item.bottom(); ++y) {
        const QColor pixel = image.pixelColor(x, y);
        if (pixel.red() < 128 && pixel.green() < 128 && pixel.blue() < 128) {
          columns.push_back(x - item.left());
          break;
        }
      }
    }
    return columns;
  }

  QWidget window;
  std::vector<int> positions{0, 60, 120};
  KeyListBox* box = new KeyListBox(&window, positions);
};

TEST_F(ListBoxTest, CreatedHiddenFiveItemsHighAsWideAsTheLastColumn) {
  window.show();
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(box->width(), 120);
  EXPECT_EQ(box->height(), 5 * box->ItemHeight() + 2 * box->frameWidth());
  EXPECT_GT(box->ItemHeight(), box->fontMetrics().height());
  box->AddLine("a\tb\tc");
  EXPECT_EQ(box->visualItemRect(box->item(0)).height(), box->ItemHeight());
}

TEST_F(ListBoxTest, FieldsAreDrawnAtTheirColumnsAndTheSelectionInItsColours) {
  box->resize(240, box->height());
  box->AddLine("H\tH\tH\tH");                // one field more than columns
  box->AddLine("HHHHHHHHHHHHHHHHHHHHHHHH");  // one field: drawn whole
  box->AddLine("H\tH");                      // fewer fields than columns
  box->setCurrentRow(2);
  box->show();
  const QImage image = box->grab().toImage();
  // For people to look at.
  image.save(QString::fromStdString(TestSupport::ScreenshotFile("MListBox.png").string()));

  // Each H lies just right of its column (2 pixels in, less its bearing).
  const std::vector<int> ink = InkIn(image, 0);
  ASSERT_FALSE(ink.empty());
  const auto inkBetween = [&ink](int from, int to) {
    return std::any_of(ink.begin(), ink.end(), [=](int x) { return x >= from && x < to; });
  };
  for (const int column : positions) {
    EXPECT_TRUE(inkBetween(column + 2, column + 6)) << "no field at " << column;
    EXPECT_FALSE(inkBetween(column, column + 1)) << "field not 2 pixels in at " << column;
  }
  EXPECT_LT(ink.back(), 140) << "a fourth field was drawn";

  // The single field of the long line runs over the other columns.
  EXPECT_GT(InkIn(image, 1).back(), 150);

  // The selected line: red behind white text, nothing black.
  const QRect selected = box->visualItemRect(box->item(2)).translated(box->viewport()->pos());
  EXPECT_EQ(image.pixelColor(selected.left() + 40, selected.center().y()), QColor(Qt::red));
  EXPECT_TRUE(InkIn(image, 2).empty());
  // An unselected line between its fields: the box's own colour.
  const QRect first = box->visualItemRect(box->item(0)).translated(box->viewport()->pos());
  EXPECT_EQ(image.pixelColor(first.left() + 40, first.center().y()), QColor(Qt::white));
}

TEST_F(ListBoxTest, NotSortedUntilAskedAndThenIgnoringCase) {
  for (const char* line : {"b", "C", "a"}) box->AddLine(line);
  EXPECT_EQ(box->Line(0) + box->Line(1) + box->Line(2), "bCa");
  box->SetSorted(true);
  EXPECT_EQ(box->Line(0) + box->Line(1) + box->Line(2), "abC");
  box->AddLine("Ba");  // takes its sorted place
  EXPECT_EQ(box->Line(2), "Ba");
  EXPECT_EQ(box->Line(9), "");

  box->AddLine("\xE9t\xE9");  // 1252 bytes come back unchanged
  EXPECT_EQ(box->item(box->count() - 1)->text(), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
  EXPECT_EQ(box->Line(box->count() - 1), "\xE9t\xE9");
}

TEST_F(ListBoxTest, TheWheelNeverScrolls) {
  for (int i = 0; i < 40; ++i) box->AddLine(std::to_string(i));
  QListWidget plain(&window);
  for (int i = 0; i < 40; ++i) plain.addItem(QString::number(i));
  plain.resize(box->size());
  box->show();
  window.show();
  ASSERT_GT(box->verticalScrollBar()->maximum(), 0);

  const auto turnWheel = [](QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  };
  // The same wheel scrolls a plain list, so the event is one that scrolls.
  turnWheel(plain.viewport());
  ASSERT_GT(plain.verticalScrollBar()->value(), 0);

  turnWheel(box->viewport());
  turnWheel(box->verticalScrollBar());
  EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST_F(ListBoxTest, ArrowsTabEnterAndEscReachTheBoxAndGoNoFurther) {
  QDialog dialog;
  auto* other = new QLineEdit(&dialog);
  auto* ok = new QPushButton("OK", &dialog);
  ok->setDefault(true);
  auto* keyBox = new KeyListBox(&dialog, positions);
  for (const char* line : {"a", "b", "c"}) keyBox->AddLine(line);
  keyBox->setCurrentRow(0);
  bool okPressed = false;
  QObject::connect(ok, &QPushButton::clicked, [&okPressed] { okPressed = true; });
  keyBox->show();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  keyBox->setFocus();
  ASSERT_TRUE(keyBox->hasFocus());

  QTest::keyClick(keyBox, Qt::Key_Down);
  EXPECT_EQ(keyBox->currentRow(), 1) << "the arrows still move through the list";
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(keyBox, key);
  }
  EXPECT_EQ(keyBox->keys, (std::vector<int>{Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,
                                            Qt::Key_Enter, Qt::Key_Escape}));
  EXPECT_TRUE(keyBox->hasFocus()) << "Tab moved the focus";
  EXPECT_FALSE(other->hasFocus());
  EXPECT_FALSE(okPressed) << "Enter pressed the default button";
  EXPECT_TRUE(dialog.isVisible()) << "Esc closed the dialog";
}

}  // namespace
