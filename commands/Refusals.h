#pragma once
// A refusal told together with its ways out. The refusal keeps its own text
// as it stands; each way out is a text of its own, told below it after an
// empty line, so that one way out is written once however many refusals
// lead to it, and every refusal the director meets is joined to its ways
// out in the same way. A refusal with no way out to name is one all the
// same, so that every command refuses and is shown refused alike.

#include <string>
#include <vector>

namespace Refusals {

struct Refusal {
  int text = 0;              // string-table number of the refusal; 0: nothing is refused
  std::vector<int> waysOut;  // string-table numbers of what the director can do, in order; may be empty

  explicit operator bool() const { return text != 0; }
  bool operator==(const Refusal&) const = default;
};

// The refusal of text, with no way out, when refused; no refusal otherwise.
inline Refusal RefusedIf(bool refused, int text) { return refused ? Refusal{text, {}} : Refusal{}; }

// refusal, then each way out below it after an empty line; 0 in waysOut is
// skipped.
std::string WithWaysOut(std::string refusal, const std::vector<int>& waysOut);

// The text of refusal with its ways out; empty when nothing is refused.
std::string TextOf(const Refusal& refusal);

// Shows refusal, ways out and all, in an OPERATOR ERROR box when it refuses
// anything; whether it did.
bool ShowIfRefused(const Refusal& refusal);

// The way out that changes who plays a round as the tournament stands:
// registration opened again (Re Open) while it is closed before the first
// draw; the Playing cells of the Edit Player form once the draw has begun.
int WayOutChangingWhoPlays();

}  // namespace Refusals
