#pragma once
// The File menu's commands that change which tournament the program holds:
// New, Open and Close, and the question asked before the program closes.
// Each runs inside its command (the main window's BeginCommand and
// EndCommand); the work without a window is FileMaster's, and the views
// are reached through FileViews.

#include <string>

class QWidget;

namespace FileMaster {

// What the File commands ask of the main window's views once the
// tournament held has changed.
class FileViews {
 public:
  virtual ~FileViews() = default;
  // The window the File commands' dialogs belong to.
  virtual QWidget* DialogOwner() = 0;
  // The register grid shown afresh: fast registration ended, the Id order,
  // every row reloaded, the cursor on the new-player row.
  virtual void ReloadRegisterGrid() = 0;
  // The register grid's status message (a string-table number), or a text
  // of its own in place of any message.
  virtual void ShowRegisterMessage(int message) = 0;
  virtual void ShowRegisterText(const std::string& text) = 0;
  // The draw grid and the results grid filled for the viewed round.
  virtual void FillDrawGrid() = 0;
  virtual void RefreshResultGrid() = 0;
  // The round box: the rounds drawn, the viewed one selected.
  virtual void FillRoundBox() = 0;
  // The Edit Player form's lists filled for the tournament held.
  virtual void LoadEditLists() = 0;

 protected:
  FileViews() = default;
  FileViews(const FileViews&) = default;
  FileViews& operator=(const FileViews&) = default;
};

// File New: the New Tournament dialog, then the new tournament made and
// shown. A failure is reported and leaves the open tournament as it was.
void FileNewCommand(FileViews& views);
// File Open: the file chooser, then OpenTournament.
void FileOpenCommand(FileViews& views);
// Opens a tournament file (current or legacy) and shows it; remembered for
// the next start. False, with the open tournament kept and the failure
// reported, when it cannot be opened.
bool OpenTournament(FileViews& views, const std::string& fileName);
// File Close: after the warning of lost draw edits, no tournament.
void FileCloseCommand(FileViews& views);
// File Import: the list chosen, the tournament file copied to its ".bak"
// first, the players imported and the views shown anew with the register
// in Id order and the count on the status line; a refusal or failure is
// reported and followed by "Register import abandoned", the tournament
// as it was.
void FileImportCommand(FileViews& views);
// Whether the program may close: asks when work would be lost.
bool ExitCheck(bool playerEdited);

// The register sort back to Id ascending and the grid reloaded; the draw
// side redrawn.
void ResetViews(FileViews& views);
// The register grid reloaded in Id order, with its status message.
void ReloadRegister(FileViews& views);

}  // namespace FileMaster
