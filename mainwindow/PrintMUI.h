#pragma once
// The Print Shop: the register, draw, results, rank list, prize list and
// cards prints, the printer set-up and the test page. Each print checks
// that there is something to print, has PrintMaster write its print file,
// opens the printer (with the print dialog from the menu, the current
// printer from a print button), runs the printout on the file, closes the
// printer and leaves its closing message. A cancelled dialog ends a command
// quietly; every command reports its own failures, after which no closing
// message is left and the printer is closed for the next print.

class QWidget;

namespace RegGUI {
class GRegGrid;
}

namespace PrintMUI {

// While the draw is being edited or paired by hand, asks whether to print
// the draw as stored before the edit; true (and "Print abandoned" left)
// when the director abandons the print. False in every other state.
bool DrawEditCheck();

// The OPERATOR ERROR of a print command under the module "PrintMUI".
void ReportPrintError(int function, int message);

// The register in the grid's sort column; the grid keeps its sort and
// direction whatever happens.
void PrintRegisterCmd(RegGUI::GRegGrid& grid, bool dialog);

// The draw (kind DrawResPriFile::DrawKind) or the results of the current
// round.
void PrintDrawCmd(int kind, bool dialog);

// The rank list, after ranking the tournament.
void PrintRankCmd(bool dialog);

// The prize list, after ranking the tournament by wins; the prize threshold
// is shown in a box once the printer is open.
void PrintPrizeCmd(bool dialog);

// The player cards of a range of places the director chooses in the cards
// range dialog over owner.
void PrintCardsCmd(QWidget* owner, bool dialog);

// The printer's test page, through the print dialog.
void IDM_PrintTestCmd();

// The page set-up dialog of the current printer.
void PrinterSetupCmd();

}  // namespace PrintMUI
