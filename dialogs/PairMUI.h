#pragma once
// The pairing report, shown after a complete automatic draw and from the
// Tools menu.

#include "model/PairPars.h"

#include <vector>

class QWidget;

namespace PairMUI {

// Shows the pairing report of the counts model (the best the draw engine
// expected), actual (the draw made) and attempts (one triple per attempt)
// modally over owner; leaves no status message. Any failure on the way is
// raised to the caller as OPERATOR ERROR "Cannot show Monitor - not enough
// memory" (module "PairMUI", function "MonitorForm"), the form gone.
void ShowMonitor(QWidget* owner, const PairMaster::PairCount& model, const PairMaster::PairCount& actual,
                 const std::vector<PairMaster::PairCount>& attempts);

}  // namespace PairMUI
