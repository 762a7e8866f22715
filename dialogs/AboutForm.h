#pragma once
// The About box: the program, its version, where to get it, and the
// machine's physical memory. It reads nothing of the tournament; OK, Esc
// or the frame close it.

#include "dialogs/DialogForm.h"

namespace AboutMaster {
class MAboutTube;
}

class TAboutFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The box on tube's texts, taken as the box is built.
  TAboutFrm(QWidget* owner, const AboutMaster::MAboutTube& tube);
};
