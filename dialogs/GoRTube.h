#pragma once
// The save chooser the exports share, and the model behind the rating
// export dialog: the proposed file and the lines of the rating file, which
// the dialog edits and then saves under the proposed name or another.

#include "commands/Exports.h"

#include <QStringList>

#include <filesystem>
#include <string>

namespace GoRGUI {

// The one save chooser of the exports, kept for the whole run: each export
// sets its filter, file and title before it asks and leaves them so, and
// the rating dialog's Save As asks with whatever title it holds.
class ExportDialog {
 public:
  std::string title = "EXPORT";    // 1252
  std::string filter;              // Qt's form
  std::filesystem::path fileName;  // proposed; empty: none in the "Tours" folder

  // Asks through the user-interface services, which ask themselves before
  // an existing file is replaced; the file chosen, or empty when cancelled.
  std::filesystem::path Execute() const;
};

class GoRTube {
 public:
  // Over draft, which must outlive the tube: the proposed path and its lines.
  explicit GoRTube(ExportMaster::RatingDraft& draft);

  std::filesystem::path path;  // the file to write; empty: nothing is written
  QStringList* lines;          // the draft's lines, replaced by the edited ones

  // path := file; the lines replaced by edited, in order, unchanged.
  void Apply(const std::filesystem::path& file, const QStringList& edited);
  // Nothing is to be written.
  void ClearPath();

  // Save to the proposed path: when a file of that name exists, asks
  // whether it may be replaced; false, with nothing changed, unless the
  // answer is Yes; otherwise Apply and true.
  bool Save(const QStringList& edited);
  // Save As: dialog asks for the file (starting at path, with the rating
  // file's filter); false, nothing changed, when cancelled; otherwise Apply
  // with the name taken as chosen, and true.
  bool SaveAs(ExportDialog& dialog, const QStringList& edited);
};

}  // namespace GoRGUI
