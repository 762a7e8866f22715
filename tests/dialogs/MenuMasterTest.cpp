/*
 * Checks the MenuMaster fillers that load combo boxes, and its status-line helpers. BoxState
 * captures a box's items, current index and current text, with equality and printing so that gtest
 * can compare two states and report a mismatch. Each filler case starts from a FilledBox that
 * already holds two items with the second one chosen, so a filler's emptying and a filler that
 * returns early both show. The status helpers are checked on a StatusLine, with beeps counted by
 * FakeUiServices.
 */
#include "dialogs/MenuMaster.h"

#include "common/FakeUiServices.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QComboBox>

#include <ostream>
#include <string>
#include <vector>

namespace {

// What a combo box holds and shows.
struct BoxState {
  std::vector<std::string> items;  // 1252
  int index = -1;
  std::string text;  // 1252

  // The defaulted equality compares all three members in order.
  friend bool operator==(const BoxState&, const BoxState&) = default;
  // Lets gtest print both states when EXPECT_EQ fails.
  friend std::ostream& operator<<(std::ostream& out, const BoxState& state) {
    out << "[";
    for (const std::string& item : state.items) out << '"' << item << "\" ";
    return out << "] index " << state.index << " text \"" << state.text << '"';
  }
};

BoxState StateOf(const QComboBox& box) {
  BoxState state;
  for (int i = 0; i < box.count(); ++i) state.items.push_back(Tools::ToStd(box.itemText(i)));
  state.index = box.currentIndex();
  state.text = Tools::ToStd(box.currentText());
  return state;
}

// An editable box that already holds two items, the second one chosen, so
// that a filler's emptying and a "do nothing" both show.
struct FilledBox {
  // Editable, so currentText comes from the edit line. The expected states check that text
  // alongside the index.
  FilledBox() {
    box.setEditable(true);
    box.addItems({"x", "y"});
    box.setCurrentIndex(1);
  }
  QComboBox box;
};

// The FilledBox state. A case that expects it shows that the filler returned without clearing the
// box.
const BoxState Untouched{{"x", "y"}, 1, "y"};

// A count filler's arguments and the box it leaves.
struct FillerCase {
  const char* name;
  int n;
  int selected;
  BoxState expected;
};

// The strings "1" to "n"; for example, Numbers(3) gives "1", "2", "3".
std::vector<std::string> Numbers(int n) {
  std::vector<std::string> numbers;
  for (int i = 1; i <= n; ++i) numbers.push_back(std::to_string(i));
  return numbers;
}

TEST(MenuMasterTest, NumberBoxHoldsTheRoundsOrTheOneZero) {
  // An n above 12 or of 0 leaves the box untouched. A selected value of 0 or below gives the
  // single item "0". Otherwise the box holds 1 to n and chooses index selected-1, so 12 gives
  // index 11, while 13 chooses nothing.
  const FillerCase cases[] = {
      {"more than twelve rounds: nothing done", 13, 3, Untouched},
      {"no rounds: nothing done", 0, 0, Untouched},
      {"selected 0 gives the one item 0", 12, 0, {{"0"}, 0, "0"}},
      {"below 0 as well", 12, -4, {{"0"}, 0, "0"}},
      {"the last round", 12, 12, {Numbers(12), 11, "12"}},
      {"past the last round: none", 12, 13, {Numbers(12), -1, ""}},
      {"the first round", 3, 1, {Numbers(3), 0, "1"}},
  };
  for (const FillerCase& c : cases) {
    SCOPED_TRACE(c.name);
    FilledBox filled;
    MenuMaster::FillNumberBox(filled.box, c.n, c.selected);
    EXPECT_EQ(StateOf(filled.box), c.expected);
  }
}

TEST(MenuMasterTest, KomiBoxHoldsHalfPointStepsUpToN) {
  const std::vector<std::string> toThree = {" 0  ", " 0\xBD ", " 1  ", " 1\xBD ", " 2  ", " 2\xBD ", " 3  "};
  // An n of 3 gives seven items at indices 0 to 6, and selected is used as the index directly. An
  // n of 0 gives one item, and a negative n empties the box.
  const FillerCase cases[] = {
      {"the last item", 3, 6, {toThree, 6, " 3  "}},
      {"past the last item: none", 3, 7, {toThree, -1, ""}},
      {"below 0: none", 3, -1, {toThree, -1, ""}},
      {"a half point", 3, 1, {toThree, 1, " 0\xBD "}},
      {"n of 0: the one item", 0, 0, {{" 0  "}, 0, " 0  "}},
      {"a negative n: no item", -1, 0, {{}, -1, ""}},
  };
  for (const FillerCase& c : cases) {
    SCOPED_TRACE(c.name);
    FilledBox filled;
    MenuMaster::FillKomiBox(filled.box, c.n, c.selected);
    EXPECT_EQ(StateOf(filled.box), c.expected);
  }

  // Two-digit numbers keep the width of four characters.
  QComboBox wide;
  // An n of 10 gives 21 items, so index 21 is out of range and nothing is chosen.
  MenuMaster::FillKomiBox(wide, 10, 21);
  EXPECT_EQ(wide.count(), 21) << "21 is past the last item";
  EXPECT_EQ(Tools::ToStd(wide.itemText(20)), "10  ");
  EXPECT_EQ(wide.currentIndex(), -1);
}

TEST(MenuMasterTest, ComboAndListFillersSelectOnlyAnItemThatExists) {
  const std::vector<std::string> abc = {"a", "b", "c"};
  struct Case {
    const char* name;
    int selected;
    BoxState expected;
  };
  // For FillComboBox, selected is an index into the given items; the count itself is one past the
  // end.
  const Case cases[] = {
      {"selected equal to n: none", 3, {abc, -1, ""}},
      {"an item", 1, {abc, 1, "b"}},
      {"below 0: none", -1, {abc, -1, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilledBox filled;
    MenuMaster::FillComboBox(filled.box, abc, c.selected);
    EXPECT_EQ(StateOf(filled.box), c.expected);
  }

  FilledBox fromEmpty;
  // An empty list still clears the box's previous items.
  MenuMaster::FillFromStringList(MenuMaster::MStringList(true), fromEmpty.box);
  EXPECT_EQ(StateOf(fromEmpty.box), (BoxState{{}, -1, ""}));

  // The box shows these names in alphabetical order regardless of case, with none chosen.
  MenuMaster::MStringList names(true);
  for (const char* name : {"Spring Cup", "autumn Open", "Bay"}) names.Add(name);
  FilledBox fromList;
  MenuMaster::FillFromStringList(names, fromList.box);
  EXPECT_EQ(StateOf(fromList.box), (BoxState{{"autumn Open", "Bay", "Spring Cup"}, -1, ""}));
}

TEST(MenuMasterTest, StatusHelpersWritePanelZeroAndBeepOnlyForARefusal) {
  TestSupport::FakeUiServices ui;
  ToolsGUI::StatusLine bar;
  // Writing a text id is not a refusal, so no beep is made.
  MenuMaster::ShowStatus(bar, TextId::NewTourSelectName);
  EXPECT_EQ(bar.PanelText(0), Tools::LoadText(TextId::NewTourSelectName));
  EXPECT_EQ(ui.beeps(), 0);
  // A refusal writes its text to panel 0 and adds exactly one beep.
  MenuMaster::ShowStatusBeep(bar, Refusals::Refusal(TextId::NewTourIllegalYear));
  EXPECT_EQ(bar.PanelText(0), "Illegal Year - Positive whole number only");
  EXPECT_EQ(ui.beeps(), 1);
  // A refusal's text as filled in is told, not its number's.
  MenuMaster::ShowStatusBeep(bar, Refusals::Refusal(TextId::NewTourIllegalYear, {}, "Illegal Year 20x6"));
  EXPECT_EQ(bar.PanelText(0), "Illegal Year 20x6");
  EXPECT_EQ(ui.beeps(), 2);
  // ClearStatus leaves panel 0 empty.
  MenuMaster::ClearStatus(bar);
  EXPECT_EQ(bar.PanelText(0), "");
  EXPECT_EQ(bar.PanelText(1), "") << "panel 1 is not the dialogs'";
}

}  // namespace
