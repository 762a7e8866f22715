#pragma once
// Folders that refuse their sync: every whole-file save puts its new file in
// place, but the system cannot confirm it on the disk, for as long as an
// UnsyncedFolders lives.

#include "tools/BinaryFile.h"

#include <cerrno>

namespace TestSupport {

class UnsyncedFolders {
 public:
  UnsyncedFolders() {
    Tools::SetFileFaultHook(
        [](Tools::FileStep step) { return step == Tools::FileStep::FolderSync ? EIO : 0; });
  }
  ~UnsyncedFolders() { Tools::SetFileFaultHook({}); }
  UnsyncedFolders(const UnsyncedFolders&) = delete;
  UnsyncedFolders& operator=(const UnsyncedFolders&) = delete;
};

}  // namespace TestSupport
