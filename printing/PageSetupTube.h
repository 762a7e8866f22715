#pragma once
// The model behind the page set-up of a printer that writes PDF: the papers
// offered, the paper, its orientation and the four margins the director
// chooses. Setup Printer builds one from the printer's page layout, shows
// the form on it and, after OK, lays the printer's pages out as it says.

#include "tools/Refusals.h"

#include <string>
#include <vector>

namespace PageSetupMaster {

// A paper the set-up offers: its name and its size upright, in millimetres.
struct Paper {
  std::string name;
  double width = 0;
  double height = 0;
};

// The margins, in millimetres from the paper's edges.
struct Margins {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The widest margin the form's boxes allow.
inline constexpr double WidestMargin = 50.0;
// The least the margins leave to print on, across and down: room for a
// printout's heading and a few of its rows (text 12070 names it).
inline constexpr double LeastPrintable = 50.0;

class MPageSetupTube {
 public:
  // papers (at least one, the printer's own among them), paper the index
  // of the printer's, and its orientation and margins.
  MPageSetupTube(std::vector<Paper> papers, int paper, bool landscape, const Margins& margins);

  // Takes the director's choice: the paper of that index, turned or not,
  // and margins of 0 to WidestMargin each. No refusal then, or the refusal
  // 12070 (no way out) when they leave less than LeastPrintable across or
  // down on that paper as it is turned (or paper is no index of Papers). A
  // refusal changes nothing.
  Refusals::Refusal TakeLayout(int paper, bool landscape, const Margins& margins);

  // The papers offered, in the order the form lists them.
  std::vector<Paper> Papers;
  // The index in Papers of the paper chosen.
  int PaperIndex = 0;
  // The paper is turned, its long side across.
  bool Landscape = false;
  Margins Edges;
};

}  // namespace PageSetupMaster
