#pragma once
// A refusal told together with its ways out. The refusal keeps its own text
// as it stands, or as filled in with what the director typed or the state
// the tournament is in; each way out is a text of its own, told below it
// after an empty line, so that one way out is written once however many
// refusals lead to it, and every refusal the director meets is joined to its
// ways out in the same way. A refusal with no way out to name is one all the
// same, so that every command, dialog and form refuses and is shown refused
// alike: in an OPERATOR ERROR box.

#include <string>
#include <utility>
#include <vector>

namespace Refusals {

struct Refusal {
  int text = 0;              // string-table number of the refusal; 0 and no filled text: nothing is refused
  std::vector<int> waysOut;  // string-table numbers of what the director can do, in order; may be empty
  // The text of number text with its values filled in (1252), told in its
  // place; empty when the text is told as the string table has it.
  std::string filled;

  // Nothing refused.
  Refusal() = default;
  // The refusal of text as the string table has it, with no way out.
  explicit Refusal(int textId) : text(textId) {}
  // The refusal of text (as filled in, when filledText is not empty) with
  // waysOut below it.
  Refusal(int textId, std::vector<int> ways, std::string filledText = {})
      : text(textId), waysOut(std::move(ways)), filled(std::move(filledText)) {}

  explicit operator bool() const { return text != 0 || !filled.empty(); }
  bool operator==(const Refusal&) const = default;
};

// The refusal of text, with no way out, when refused; no refusal otherwise.
inline Refusal RefusedIf(bool refused, int text) { return refused ? Refusal(text) : Refusal(); }

// The text of refusal with its ways out; empty when nothing is refused.
std::string TextOf(const Refusal& refusal);

// Shows refusal, ways out and all, in an OPERATOR ERROR box when it refuses
// anything; whether it did.
bool ShowIfRefused(const Refusal& refusal);

}  // namespace Refusals
