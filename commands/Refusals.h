#pragma once
// A refusal told together with its ways out. The refusal keeps its own text
// as it stands; each way out is a text of its own, told below it after an
// empty line, so that one way out is written once however many refusals
// lead to it, and every refusal the director meets is joined to its ways
// out in the same way.

#include <string>
#include <vector>

struct Refusal {
  int text = 0;              // string-table number of the refusal; 0: nothing is refused
  std::vector<int> waysOut;  // string-table numbers of what the director can do, in order; may be empty

  explicit operator bool() const { return text != 0; }
  bool operator==(const Refusal&) const = default;
};

// refusal, then each way out below it after an empty line; 0 in waysOut is
// skipped.
std::string WithWaysOut(std::string refusal, const std::vector<int>& waysOut);

// The text of refusal with its ways out; empty when nothing is refused.
std::string RefusalText(const Refusal& refusal);

// Whether refusal refuses anything; when it does, it has been shown in an
// OPERATOR ERROR box.
bool Refused(const Refusal& refusal);

// The way out that changes who plays a round as the tournament stands:
// registration opened again (Re Open) while it is closed before the first
// draw; the Playing cells of the Edit Player form once the draw has begun.
int WayOutChangingWhoPlays();
