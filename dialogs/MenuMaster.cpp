#include "dialogs/MenuMaster.h"

#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/UiServices.h"
#include "widgets/StatusLine.h"

#include <QComboBox>

#include <cstdio>

namespace MenuMaster {
namespace {

// The most rounds a tournament has, and so the most items of a number box.
constexpr int MaxRounds = 12;
// The half sign of the komi items (Windows-1252).
constexpr char HalfSign = '\xBD';
constexpr char Blank = ' ';

// Makes item index the current one; any other index selects nothing, and an
// editable box then shows no text either.
void Select(QComboBox& box, int index) {
  if (index >= 0 && index < box.count()) {
    box.setCurrentIndex(index);
    return;
  }
  box.setCurrentIndex(-1);
  if (box.isEditable()) box.clearEditText();
}

void Refill(QComboBox& box, const std::vector<std::string>& texts, int selected) {
  box.clear();
  for (const std::string& text : texts) box.addItem(Tools::ToAnsi(text));
  Select(box, selected);
}

std::string KomiText(int halfPoints) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d%c%c", halfPoints / 2, halfPoints % 2 == 1 ? HalfSign : Blank, Blank);
  return text;
}

}  // namespace

void ShowStatus(ToolsGUI::StatusLine& bar, int textId) { bar.SetPanelText(0, Tools::LoadText(textId)); }

void ShowStatusBeep(ToolsGUI::StatusLine& bar, const Refusals::Refusal& refusal) {
  Platform::CurrentUi().beep();
  bar.SetPanelText(0, Refusals::TextOf(refusal));
}

void ClearStatus(ToolsGUI::StatusLine& bar) { bar.SetPanelText(0, {}); }

void FillComboBox(QComboBox& box, const std::vector<std::string>& texts, int selected) {
  Refill(box, texts, selected);
}

void FillNumberBox(QComboBox& box, int n, int selected) {
  if (n < 1 || n > MaxRounds) return;
  if (selected <= 0) {
    Refill(box, {"0"}, 0);
    return;
  }
  std::vector<std::string> numbers;
  for (int round = 1; round <= n; ++round) numbers.push_back(Tools::IntToStd(round));
  Refill(box, numbers, selected - 1);
}

void FillKomiBox(QComboBox& box, int n, int selected) {
  std::vector<std::string> komis;
  for (int halfPoints = 0; halfPoints <= 2 * n; ++halfPoints) komis.push_back(KomiText(halfPoints));
  Refill(box, komis, selected);
}

void FillFromStringList(const MStringList& list, QComboBox& box) { Refill(box, list.Items(), -1); }

}  // namespace MenuMaster
