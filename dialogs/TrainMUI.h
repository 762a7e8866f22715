#pragma once
// The Settings menu's Training command.

class QWidget;

namespace SettingsMUI {

// Shows the Training dialog over owner; after OK stores the draw mode and
// the chance in the tournament and its file and leaves "Ready" as the
// pending status. A refused chance or a failed write is shown to the
// director (module "SettingsMUI", function "TrainForm" for a failure of
// the dialog) and leaves the tournament as it was.
void Train(QWidget* owner);

}  // namespace SettingsMUI
