#include "printing/PageSetupTube.h"

#include "tools/Text.h"
#include "tools/TextIds.h"

#include <utility>

namespace PageSetupMaster {

MPageSetupTube::MPageSetupTube(std::vector<Paper> papers, int paper, bool landscape, const Margins& margins)
    : Papers(std::move(papers)), PaperIndex(paper), Landscape(landscape), Edges(margins) {}

int MPageSetupTube::TakeLayout(int paper, bool landscape, const Margins& margins) {
  if (paper < 0 || paper >= static_cast<int>(Papers.size())) return TextId::MessageMarginsLeaveTooLittle;
  const Paper& sheet = Papers[static_cast<std::size_t>(paper)];
  // Turned, the paper's height runs across.
  const double across = (landscape ? sheet.height : sheet.width) - margins.left - margins.right;
  const double down = (landscape ? sheet.width : sheet.height) - margins.top - margins.bottom;
  if (across < LeastPrintable || down < LeastPrintable) return TextId::MessageMarginsLeaveTooLittle;
  PaperIndex = paper;
  Landscape = landscape;
  Edges = margins;
  return Tools::NoText;
}

}  // namespace PageSetupMaster
