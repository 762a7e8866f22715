#pragma once
// The Print Shop's work without a window: whether there is anything to
// print, the print files written into the start folder, and the texts the
// commands show. The window side opens the printer and runs the printouts
// on the files written here; the files stay on disk after each print and
// are replaced by the next print of their kind.

#include "model/Values.h"
#include "tools/Refusals.h"

#include <filesystem>
#include <string>

namespace PrintMaster {

// Each refusal below is a "nothing to print" of its own kind, with no way
// out.

// The register's print file listing the players in the order of column,
// ascending: the register is sorted so first (sort_register), and the
// caller puts the grid's own sort back. Refused without players.
Refusals::Refusal RegisterRefusal();
std::filesystem::path WriteRegisterFile(int column);

// The draw (kind DrawResPriFile::DrawKind) or the results of the current
// round: refused before the first round and while the round has no boards.
// Writing leaves the tournament as it was (the rooms in use included).
Refusals::Refusal DrawRefusal(int kind);
std::filesystem::path WriteDrawFile(int kind);
// The closing message of the draw or results print.
int DrawPrinted(int kind);

// The rank list: refused without players. Writing ranks the tournament,
// which reorders the register.
Refusals::Refusal RankRefusal();
std::filesystem::path WriteRankFile();

// The prize list: refused while no one is listed as a prize winner (the
// expected prize winners, never more than the players who have played).
// Writing ranks the tournament by wins, which reorders the register.
Refusals::Refusal PrizeRefusal();
std::filesystem::path WritePrizeFile();
// What the director reads before the prize list comes out: "PRIZES LISTED
// FOR " the prize threshold in whole points (a half sign for a half) " WINS
// OR MORE".
std::string PrizeBoxText();

// The cards: ranks the tournament (which reorders the register) and
// refuses when the ranking lists nobody.
Refusals::Refusal RankForCards();
// The most places the director may ask for: the player records.
int MostCards();
// The range he is first offered: the leaders' cards, places 1 to 24, or to
// the last place when there are fewer, so that OK on it prints.
inline constexpr int FirstCardOffered = 1;
int LastCardOffered();
// The cards of places first to last (first <= last) of the rank order.
std::filesystem::path WriteCardsFile(int first, int last);

// A print refers to the draw as stored while the draw is being edited or
// paired by hand, and so asks first.
bool AsksBeforePrinting(TourState state);

// The printouts, as the PDF file a print proposes names them.
enum class Printout { Register, Draw, Results, RankList, PrizeList, Cards, TestPage };

// The PDF file a print proposes when the printer writes PDF, so that no
// printout is offered another's file: the tournament file's name, a hyphen
// and the printout with the current round where it belongs to one
// ("SpringOpen_24-draw-r3.pdf", "SpringOpen_24-cards-1-24.pdf" for the
// cards of places first to last), in the tournament file's folder; without
// a tournament file the printout alone, in the start folder.
std::filesystem::path PdfFileOf(Printout printout, int first = 0, int last = 0);

}  // namespace PrintMaster
