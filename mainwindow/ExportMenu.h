#pragma once
// The File menu's exports: the rank list, the web results and the rating
// file. Each asks for the file (the rating file after the director has
// edited its lines in the rating export dialog), has ExportMaster write it,
// reports its own failures and leaves its closing status message only after
// the file has been written. The caller runs each inside its command, which
// puts back the register order that the ranking changed.

class QWidget;

namespace GoRGUI {
class ExportDialog;
}

namespace ExportMenu {

// The standard rank list (".rnk") through the save chooser dialog.
void RankExport(GoRGUI::ExportDialog& dialog);
// The web results list (".web") through the save chooser dialog.
void WebExport(GoRGUI::ExportDialog& dialog);
// The rating file (".h9") through the rating export dialog over owner,
// whose Save As uses dialog.
void RatingsExport(QWidget* owner, GoRGUI::ExportDialog& dialog);

}  // namespace ExportMenu
