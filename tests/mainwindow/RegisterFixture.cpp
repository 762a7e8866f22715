/*
 * Test helpers for the register window tests. FakePlayerEditor writes each request into the shared
 * CallLog and answers CloseEdit and ValidateEditField with flags the test sets. ExpectNothingCut
 * and ExpectHeadersWhole measure visible texts against the room their widgets give them.
 * FileNumbers reads the tournament file back into a separate GTourMaster.
 */
#include "mainwindow/RegisterFixture.h"

#include "model/TourMaster.h"
#include "tools/Text.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>

namespace TestSupport {

bool FakePlayerEditor::CloseEdit(int message) {
  log_.Add("CloseEdit", message);
  // The test sets closeEditAnswer beforehand to decide whether closing the edit succeeds.
  return closeEditAnswer;
}
bool FakePlayerEditor::ValidateEditField() {
  log_.Add("ValidateEditField");
  return validateAnswer;
}
void FakePlayerEditor::EditPlayerFocus(int row) { log_.Add("EditPlayerFocus", row); }
void FakePlayerEditor::ShowEditForm() { log_.Add("ShowEditForm"); }
void FakePlayerEditor::EditCurrentRow() { log_.Add("EditCurrentRow"); }
void FakePlayerEditor::FillEditIdList() { log_.Add("FillEditIdList"); }
void FakePlayerEditor::FollowEditedPlayer(int row) {
  // The row is stored before logging, so EditedRow() reports the followed row from then on.
  editedRow = row;
  log_.Add("FollowEditedPlayer", row);
}
void FakePlayerEditor::SetEditField(int column) { editField = column; }

namespace {

// The text a label draws: a label with a buddy shows its "&" mnemonic as an
// underline ("&&" as one "&").
QString DrawnText(const QLabel& label) {
  if (label.buddy() == nullptr) return label.text();
  QString drawn;
  const QString text = label.text();
  for (int i = 0; i < text.size(); ++i) {
    // An "&" followed by another character is dropped, so "A&&B" draws "A&B" and "&Name" draws
    // "Name". A trailing "&" has nothing after it and is kept.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    drawn += text[i];
  }
  return drawn;
}

}  // namespace

void ExpectNothingCut(const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap()) continue;
    // A text of several lines is measured as the label lays it out, line
    // by line; its height must fit as well.
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = DrawnText(*label);
    const bool lines = text.contains(QLatin1Char('\n'));
    // Only text with a line break is measured in height. A single line gets height 0, so its
    // height check always passes.
    const QSize needed = lines ? metrics.boundingRect(QRect(), Qt::TextExpandTabs, text).size()
                               : QSize(metrics.horizontalAdvance(text), 0);
    const int margin = label->margin();
    // The label's margin is taken off all four sides of the contents rectangle.
    const QRect room = label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    EXPECT_GE(room.width(), needed.width()) << label->text().toStdString();
    EXPECT_GE(room.height(), needed.height()) << label->text().toStdString();
    // geometry() is in the parent's coordinates, so it is compared directly with the parent's
    // contentsRect.
    EXPECT_LE(label->geometry().right(), label->parentWidget()->contentsRect().right())
        << label->text().toStdString();
  }
  // Radio buttons and tick boxes as well as push buttons.
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
  }
}

void ExpectHeadersWhole(const RegGUI::GRegGrid& grid) {
  const QFontMetrics metrics = grid.fontMetrics();
  for (int column = 0; column < RegGUI::RegColumns::Count; ++column) {
    // Row 0 holds the header text, converted by Tools::ToAnsi before it is measured.
    EXPECT_GE(grid.ColWidth(column), metrics.horizontalAdvance(Tools::ToAnsi(grid.Cell(column, 0))))
        << "column " << column;
  }
}

std::set<int> FileNumbers() {
  GTourMaster aside;
  ReadBack(aside);
  std::set<int> numbers;
  // Slots run from 1 through playerCount inclusive. The set drops any repeated number.
  for (std::uint32_t slot = 1; slot <= aside.playerCount; ++slot)
    numbers.insert(aside.PlayerAt(slot)->number);
  return numbers;
}

}  // namespace TestSupport
