#pragma once
// The page set-up of a printer that writes PDF: the paper, its orientation
// and the margins, the choices a page set-up offers for such a printer. Qt's
// own page set-up dialog is meant for the system's printers only and says
// so on the terminal each time it is opened on PDF output.

class QPrinter;
class QWidget;

namespace PdfPageSetup {

// Shows the set-up of printer, modal over parent: true when the director
// confirmed (printer then holds the choice), false when he cancelled
// (printer is as it was). A layout the printer does not accept is said so
// in a box, and the set-up opens again on it.
bool Ask(QPrinter& printer, QWidget* parent);

}  // namespace PdfPageSetup
