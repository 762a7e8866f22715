#pragma once
// What the draw grid shows and accepts, decided without a window: the five
// cell texts of a board row, the header texts, the check of a typed
// handicap and komi text ("H+K") with the message that answers it, and the
// warning a hand-made pair earns.

#include "model/Board.h"
#include "model/Tour.h"

#include <array>
#include <string>

namespace PairCells {

// The draw grid's columns.
namespace Columns {
inline constexpr int Number = 0;    // the board number
inline constexpr int Black = 1;     // the name text of the Black player
inline constexpr int Handicap = 2;  // stones and komi ("H+K")
inline constexpr int White = 3;     // the name text of the White player
inline constexpr int Comment = 4;   // the pair's defects
inline constexpr int Count = 5;
}  // namespace Columns

using RowTexts = std::array<std::string, Columns::Count>;

// The header row: column 0 empty, then "Black", "H+K", "White", "Comment".
RowTexts HeaderTexts();

// The name text of the player of slot by the name style of the preferences
// (Prefs Styles: 0 with his McMahon score, 1 with his grade, any other the
// short name alone); empty for slot 0 or a slot naming no player.
std::string NameText(const GTour& tour, int slot, int style);

// The cells of row for board: its number, the Black name, the H+K text of
// Black's game of the current round (empty without a White player), the
// White name and the defect words of the pair ("repeat+club").
RowTexts BoardRow(const GTour& tour, const GBoard& board, int row, int style);

// The parse code (DrawMaster::HandicapCodes) of a typed H+K text, leading and
// trailing blanks ignored: 0 accepted, negative a bad character, positive
// the kind of error.
int CheckHandicap(const std::string& text);

// The string-table message for a check code: the status message for 0, the
// box for any other code.
int HandicapMessage(int code);

// The position of the first character that can never stand in an H+K text
// (anything but a digit, "+" or "-"); -1 when there is none. Blanks count:
// the edit box refuses them as they are typed.
int FirstBadCharacter(const std::string& text);

// The H+K text as the cell keeps it: without any blank.
std::string StoredHandicap(const std::string& text);

// The warning for a pair made by hand: "Repeat game", "Strange colours",
// both, or Tools::NoText when neither holds.
int PairWarning(bool playedBefore, bool reversed);

}  // namespace PairCells
