/*
 * Keeps the cards range bounds and checks the typed range before storing it.
 */
#include "dialogs/CardsTube.h"

#include "dialogs/MenuStrings.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace CardsMaster {

MCardsTube::MCardsTube(int maximum, int first, int last) : Maximum(maximum), First(first), Last(last) {}

Refusals::Refusal MCardsTube::TakeRange(const std::string& firstText, const std::string& lastText) {
  using Refusals::Refusal;
  int first = 0;
  int last = 0;
  // A box that does not parse is refused with its own text, First checked before Last.
  if (!MenuMaster::WholeNumber(firstText, first)) return MenuMaster::NotWholeNumber(firstText);
  if (!MenuMaster::WholeNumber(lastText, last)) return MenuMaster::NotWholeNumber(lastText);
  // The order of the checks decides the message: with Maximum 5, First 0 and Last 9 get "too high"
  // rather than "First must be 1 or more".
  if (first > Maximum || last > Maximum) return Refusal(TextId::MessageRangeTooHigh);
  if (first > last) return Refusal(TextId::MessageFirstAboveLast);
  if (first < 1) return Refusal(TextId::MessageFirstBelowOne);
  // Both are stored only after every check passed, so a refused range leaves the old one.
  First = first;
  Last = last;
  return {};
}

}  // namespace CardsMaster
