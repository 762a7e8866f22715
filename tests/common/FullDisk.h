#pragma once
// A disk that takes no more: every file write fails with ENOSPC for as long
// as a FullDisk lives, for the tests of how a failed save is handled.

#include "tools/BinaryFile.h"

#include <cerrno>

namespace TestSupport {

class FullDisk {
 public:
  FullDisk() {
    Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  }
  ~FullDisk() { Tools::SetFileFaultHook({}); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace TestSupport
