#include "tools/Refusals.h"

#include "tools/ErrorReport.h"
#include "tools/Text.h"

namespace Refusals {

std::string TextOf(const Refusal& refusal) {
  if (!refusal) return {};
  std::string text = refusal.filled.empty() ? Tools::LoadText(refusal.text) : refusal.filled;
  for (const int wayOut : refusal.waysOut) {
    if (wayOut != 0) text += "\n\n" + Tools::LoadText(wayOut);
  }
  return text;
}

bool ShowIfRefused(const Refusal& refusal) {
  if (!refusal) return false;
  ToolsGUI::MessageBox(ErrorClasses::Operator, TextOf(refusal));
  return true;
}

}  // namespace Refusals
