#pragma once
// The ways out of a refusal that depend on how the tournament stands, for
// the commands' refusals (tools/Refusals.h) to name.

#include "tools/Refusals.h"

namespace Refusals {

// The way out that changes who plays a round as the tournament stands:
// registration opened again (Re Open) while it is closed before the first
// draw; the Playing cells of the Edit Player form once the draw has begun.
int WayOutChangingWhoPlays();

}  // namespace Refusals
