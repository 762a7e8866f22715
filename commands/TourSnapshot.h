#pragma once
// The tournament master as it stood before a command changed it, put back
// when the command's write fails, so that memory agrees with the file again.

#include "model/TourMaster.h"

namespace MainCommands {

class TourSnapshot {
 public:
  // Takes the tournament master as it stands now.
  TourSnapshot() : before_(TheTourMaster) {}
  // Takes it again, after a step whose effect reached the file.
  void Retake() { before_ = TheTourMaster; }
  // The tournament master back as it was taken; the register sort keeps
  // reading the master.
  void Restore() const;

  // Runs step on the tournament master and gives its result; an exception
  // on the way puts the master back as it was taken, and passes on.
  template <typename Step>
  auto Guarded(Step step) const -> decltype(step()) {
    try {
      return step();
    } catch (...) {
      Restore();
      throw;
    }
  }
  // Writes the whole file; a write that fails (already reported) puts the
  // master back as it was taken, in agreement with the file again.
  bool SaveOrRestore() const;

 private:
  GTourMaster before_;
};

}  // namespace MainCommands
