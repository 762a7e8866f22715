#pragma once
// Another copy of the program holding a file for a set number of tries: for
// as long as a HeldFile lives, the lock of the first `tries` opens of a
// BinaryFile is refused through the file layer's fault hook, as a lock that
// another opener holds is refused. A test holds a file exactly as long as it
// wants, however fast or slow the machine runs. It counts the tries of the
// whole-file saves: each refused open is one (a save stops at the file it
// would replace), and each save that gets through renames its new file into
// place once. Nothing else may open a file meanwhile.

#include "tools/BinaryFile.h"

#include <cerrno>
#include <limits>

namespace TestSupport {

class HeldFile {
 public:
  // Held at every try.
  static constexpr int Forever = std::numeric_limits<int>::max();

  explicit HeldFile(int tries) : held_(tries) {
    Tools::SetFileFaultHook([this](Tools::FileStep step) {
      if (step == Tools::FileStep::Hold && refused_ < held_) {
        ++refused_;
        return EWOULDBLOCK;
      }
      if (step == Tools::FileStep::Rename) ++saves_;
      return 0;
    });
  }
  ~HeldFile() { Tools::SetFileFaultHook({}); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  // The tries made so far, refused or not.
  int Tries() const { return refused_ + saves_; }
  // The saves that got through.
  int Saves() const { return saves_; }

 private:
  int held_;         // opens to refuse
  int refused_ = 0;  // opens refused so far
  int saves_ = 0;    // new files renamed into place
};

}  // namespace TestSupport
