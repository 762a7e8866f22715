/*
 * Checks the director's page choice against the chosen paper as turned, and stores it in the tube
 * only when enough room is left.
 */
#include "printing/PageSetupTube.h"

#include "tools/TextIds.h"

#include <utility>

namespace PageSetupMaster {

MPageSetupTube::MPageSetupTube(std::vector<Paper> papers, int paper, bool landscape, const Margins& margins)
    : Papers(std::move(papers)), PaperIndex(paper), Landscape(landscape), Edges(margins) {}

Refusals::Refusal MPageSetupTube::TakeLayout(int paper, bool landscape, const Margins& margins) {
  const Refusals::Refusal tooLittle{TextId::MessageMarginsLeaveTooLittle, {}};
  if (paper < 0 || paper >= static_cast<int>(Papers.size())) return tooLittle;
  const Paper& sheet = Papers[static_cast<std::size_t>(paper)];
  // Turned, the paper's height runs across.
  const double across = (landscape ? sheet.height : sheet.width) - margins.left - margins.right;
  const double down = (landscape ? sheet.width : sheet.height) - margins.top - margins.bottom;
  if (across < LeastPrintable || down < LeastPrintable) return tooLittle;
  PaperIndex = paper;
  Landscape = landscape;
  Edges = margins;
  return {};
}

}  // namespace PageSetupMaster
