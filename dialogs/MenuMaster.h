#pragma once
// The helpers the dialog forms share: the text of a form's own status bar
// and the fillers of its combo boxes. Each filler first empties the box,
// then adds its items in order; "selected" is an item index, and an index
// outside the items selects nothing (an editable box then shows no text).

#include "dialogs/MenuStrings.h"
#include "tools/Refusals.h"

#include <string>
#include <vector>

class QComboBox;

namespace ToolsGUI {
class StatusLine;
}

namespace MenuMaster {

// Panel 0 of a form's status bar := string-table text textId.
void ShowStatus(ToolsGUI::StatusLine& bar, int textId);
// The beep of refusal, then its whole text (filled in, ways out and all) in
// panel 0.
void ShowStatusBeep(ToolsGUI::StatusLine& bar, const Refusals::Refusal& refusal);
// Panel 0 emptied.
void ClearStatus(ToolsGUI::StatusLine& bar);

// The texts (1252) in order; item selected when it is one of them.
void FillComboBox(QComboBox& box, const std::vector<std::string>& texts, int selected);

// The rounds 1 to n, item selected - 1 selected (none past n); for a
// selected of 0 or less the one item "0" instead, selected. An n outside 1
// to 12 leaves the box exactly as it was.
void FillNumberBox(QComboBox& box, int n, int selected);

// The komi from 0 to n in half points, item i standing for i half points:
// the whole points right-aligned in two characters, the half sign (byte
// 0xBD) or a blank, and a blank, so " 0  ", " 0" half " ", " 1  " and on.
// No item for a negative n.
void FillKomiBox(QComboBox& box, int n, int selected);

// The list's items in its order (a sorted list's order is its sort, and
// nothing adds to the box afterwards, so the box needs no sorting of its
// own); nothing selected, no text shown.
void FillFromStringList(const MStringList& list, QComboBox& box);

}  // namespace MenuMaster
