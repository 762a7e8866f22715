/*
 * Turns a refusal into text and shows it. The refusal's string is loaded, then each non-zero way
 * out is added after an empty line, and ShowIfRefused puts the result in an operator-error box.
 */
#include "commands/Refusals.h"

#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace Refusals {

std::string WithWaysOut(std::string refusal, const std::vector<int>& waysOut) {
  for (const int wayOut : waysOut) {
    if (wayOut != 0) refusal += "\n\n" + Tools::LoadText(wayOut);
  }
  return refusal;
}

std::string TextOf(const Refusal& refusal) {
  if (!refusal) return {};
  return WithWaysOut(Tools::LoadText(refusal.text), refusal.waysOut);
}

bool ShowIfRefused(const Refusal& refusal) {
  if (!refusal) return false;
  ToolsGUI::MessageBox(ErrorClasses::Operator, TextOf(refusal));
  return true;
}

int WayOutChangingWhoPlays() {
  // Any state other than RegistrationClosed points to the Playing cells.
  return TheTourMaster.state == TourStates::RegistrationClosed ? TextId::WayOutReOpen
                                                               : TextId::WayOutPlayingCells;
}

}  // namespace Refusals
