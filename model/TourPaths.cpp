/*
 * Both helpers work on the global open tournament: one copies its file to a backup beside it, and
 * the other orders two slots by player name for a sort.
 */
#include "model/TourPaths.h"

#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/ErrorReport.h"
#include "tools/FileCopy.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

bool BackupTourFile() {
  const std::string& source = TheTourMaster.fileName;
  const Tools::CopyResult copied = Tools::CopyWholeFile(source, source + FileNames::BackupExtension);
  if (copied == Tools::CopyResult::Copied) return true;
  // Only a read-only folder gets its own message; every other failed copy shares the general one.
  ToolsGUI::MessageBox(ErrorClasses::Operator, Tools::LoadText(copied == Tools::CopyResult::FolderReadOnly
                                                                   ? TextId::MessageBakFolderReadOnly
                                                                   : TextId::MessageCannotCopyTourFile));
  return false;
}

namespace FileMaster {

bool ComparePlayerNames(int a, int b) {
  const GPlayer* first = TheTourMaster.PlayerAt(a);
  const GPlayer* second = TheTourMaster.PlayerAt(b);
  // When both slots are empty this gives false, so two empty slots compare equal and the order
  // stays strict.
  if (first == nullptr || second == nullptr) return first != nullptr;
  return first->name < second->name;
}

}  // namespace FileMaster
