#pragma once
// The model behind the Print cards range dialog: which places of the rank
// order get a card, first to last, bounded by the tournament's player
// records. The cards command builds it with the preset range, shows the
// form on it and, after OK, prints First to Last.

#include "tools/Refusals.h"

#include <string>

namespace CardsMaster {

class MCardsTube {
 public:
  // maximum: the player records of the tournament; first and last: the
  // range shown when the dialog opens.
  MCardsTube(int maximum, int first, int last);

  // Takes the range the director typed. No refusal, with First and Last
  // set, for a range of places from 1 to Maximum with First <= Last;
  // otherwise the refusal (First and Last unchanged), looked for in this
  // order: a
  // box that holds no whole number, "First or Last is too high", "Require
  // First <= Last", "First must be 1 or more" (there is no place 0).
  Refusals::Refusal TakeRange(const std::string& firstText, const std::string& lastText);

  int Maximum = 0;  // the highest place that may be asked for
  int First = 0;    // the first place of the range, from 1
  int Last = 0;     // the last place of the range, at least First after OK
};

}  // namespace CardsMaster
