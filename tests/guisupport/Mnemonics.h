#pragma once
// The underlined letters of a window, as Alt and the letter reach its
// controls: every button and every label that names a control has one, and
// no two share a letter (Qt would only step between them).

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>

#include <map>
#include <string>

namespace TestSupport {

inline void ExpectMnemonicsWithoutClashes(const QWidget& window) {
  std::map<int, std::string> taken;  // the letter, and the control that has it
  const auto take = [&taken](const QString& text) {
    const std::string shown = text.toStdString();
    const QKeySequence letter = QKeySequence::mnemonic(text);
    EXPECT_FALSE(letter.isEmpty()) << "\"" << shown << "\" has no underlined letter";
    if (letter.isEmpty()) return;
    const auto [holder, fresh] = taken.emplace(letter[0].toCombined(), shown);
    EXPECT_TRUE(fresh) << "\"" << shown << "\" shares its letter with \"" << holder->second << "\"";
  };
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // Buttons without a text are parts of other controls (a table's corner).
    if (!button->text().isEmpty()) take(button->text());
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) take(label->text());
  }
}

}  // namespace TestSupport
