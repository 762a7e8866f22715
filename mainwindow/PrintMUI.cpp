/*
 * Runs the print commands from the menu and the print buttons. Each command's steps run inside
 * Guarded, which reports whatever they throw. A refusal check, and for the draw-based prints
 * DrawEditCheck, can end a command before anything is written. PrintMaster then writes the print
 * file, and PrintFile passes the file and a printout function to PrinterAPI::PrintJob along with a
 * proposed PDF file name. A pending status message is set on TheTourMaster only when the job
 * reports that it printed.
 */
#include "mainwindow/PrintMUI.h"

#include "dialogs/CardsMUI.h"
#include "mainwindow/RegGrid.h"
#include "model/TourMaster.h"
#include "printing/CardsPrintout.h"
#include "printing/DrawResPrintout.h"
#include "printing/PrintMaster.h"
#include "printing/PrinterAPI.h"
#include "printing/PrinterPageTarget.h"
#include "printing/PrizeListPrintout.h"
#include "printing/RankListPrintout.h"
#include "printing/RegisterPrintout.h"
#include "textfiles/PrintFiles.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"

#include <exception>
#include <filesystem>

namespace PrintMUI {

namespace {

// Runs a command's steps and reports what they throw: an error of the
// program (ETour or another std::exception) as it is, anything else as the
// command's failure text.
template <typename Work>
void Guarded(int function, int failure, Work work) {
  try {
    work();
  } catch (const std::exception& e) {
    ToolsGUI::HandleException(e, TextId::ModulePrintMUI, function);
  } catch (...) {
    ReportPrintError(function, failure);
  }
}

// Puts the register grid back to the sort it had when made, on every way
// out of a print that sorted the register for its file.
class GridSortKept {
 public:
  // The sort column and direction are read from TheTourMaster here, before WriteRegisterFile can
  // re-sort the register, so the destructor puts back the sort the grid had at the start.
  explicit GridSortKept(RegGUI::GRegGrid& grid)
      : grid_(grid), column_(TheTourMaster.sortColumn), direction_(TheTourMaster.sortDirection) {}
  ~GridSortKept() {
    // The restore runs in a destructor, so a failure is reported here instead of being thrown out
    // of it; it also runs when the print itself threw inside Guarded.
    ToolsGUI::ReportFailures(TextId::ModulePrintMUI, TextId::FunctionPrintRegisterCmd,
                             [this] { grid_.SortByColumn(column_, direction_); });
  }
  GridSortKept(const GridSortKept&) = delete;
  GridSortKept& operator=(const GridSortKept&) = delete;

  // The register file is written in this column, the grid's sort column at the start.
  int Column() const { return column_; }

 private:
  RegGUI::GRegGrid& grid_;
  int column_;
  int direction_;
};

// Prints file with printout in one printer job proposing pdfFile; true when
// printed.
template <typename Printout>
bool PrintFile(bool dialog, const std::filesystem::path& pdfFile, const std::filesystem::path& file,
               Printout printout) {
  // The printout is called with the file and with the page target and font family that
  // PrintOnPrinter supplies; PrintJob's result is returned as is.
  return PrinterAPI::PrintJob(dialog, pdfFile, [&] {
    return PrinterAPI::PrintOnPrinter(
        [&](PageTarget& target, const QString& fontFamily) { printout(file, target, fontFamily); });
  });
}

}  // namespace

bool DrawEditCheck() {
  // In a state where PrintMaster does not ask, the print simply goes on.
  if (!PrintMaster::AsksBeforePrinting(TheTourMaster.state)) return false;
  // Confirm is true when the director does not press OK, so a true answer abandons the print and
  // leaves that status.
  if (!ToolsGUI::Confirm(TextId::MessageEditingDrawPrint)) return false;
  TheTourMaster.SetPendingStatus(TextId::MessagePrintAbandoned);
  return true;
}

void ReportPrintError(int function, int message) {
  ToolsGUI::ReportOperatorError(TextId::ModulePrintMUI, function, message);
}

void PrintRegisterCmd(RegGUI::GRegGrid& grid, bool dialog) {
  Guarded(TextId::FunctionPrintRegisterCmd, TextId::MessageCannotPrintRegister, [&] {
    if (Refusals::ShowIfRefused(PrintMaster::RegisterRefusal())) return;
    // Made before the file is written, so the grid's sort is put back on every way out, including
    // a throw.
    const GridSortKept sort(grid);
    const std::filesystem::path file = PrintMaster::WriteRegisterFile(sort.Column());
    if (PrintFile(dialog, PrintMaster::PdfFileOf(PrintMaster::Printout::Register), file,
                  &RegisterPrint::PrintRegister))
      TheTourMaster.SetPendingStatus(TextId::MessageRegisterPrinted);
  });
}

void PrintDrawCmd(int kind, bool dialog) {
  Guarded(TextId::FunctionPrintDrawCmd, TextId::MessageDrawNotPrinted, [&] {
    // Because || short-circuits, the draw-edit question is asked only when there is something to
    // print.
    if (Refusals::ShowIfRefused(PrintMaster::DrawRefusal(kind)) || DrawEditCheck()) return;
    std::filesystem::path file;
    // A failure to write the draw file is reported with its own message, and the command ends
    // without reaching Guarded's general failure text.
    try {
      file = PrintMaster::WriteDrawFile(kind);
    } catch (...) {
      ReportPrintError(TextId::FunctionPrintDrawCmd, TextId::MessagePrintDrawFileFailed);
      return;
    }
    const PrintMaster::Printout printout =
        kind == DrawResPriFile::DrawKind ? PrintMaster::Printout::Draw : PrintMaster::Printout::Results;
    if (PrintFile(dialog, PrintMaster::PdfFileOf(printout), file, &PrintDrawRes::PrintDrawResults))
      TheTourMaster.SetPendingStatus(PrintMaster::DrawPrinted(kind));
  });
}

void PrintRankCmd(bool dialog) {
  Guarded(TextId::FunctionPrintRankCmd, TextId::MessageCannotPrintRankList, [&] {
    if (Refusals::ShowIfRefused(PrintMaster::RankRefusal()) || DrawEditCheck()) return;
    const std::filesystem::path file = PrintMaster::WriteRankFile();
    if (PrintFile(dialog, PrintMaster::PdfFileOf(PrintMaster::Printout::RankList), file,
                  &RankListPrint::PrintRankList))
      TheTourMaster.SetPendingStatus(TextId::MessageRankListPrinted);
  });
}

void PrintPrizeCmd(bool dialog) {
  Guarded(TextId::FunctionPrintPrizeCmd, TextId::MessageCannotPrintPrizes, [&] {
    if (Refusals::ShowIfRefused(PrintMaster::PrizeRefusal()) || DrawEditCheck()) return;
    const std::filesystem::path file = PrintMaster::WritePrizeFile();
    // The prize list does not go through PrintFile because its box has to appear inside the job,
    // after the printer is open and before the pages are drawn.
    const bool printed =
        PrinterAPI::PrintJob(dialog, PrintMaster::PdfFileOf(PrintMaster::Printout::PrizeList), [&] {
          // Read before the paper comes out: whom the list names.
          ToolsGUI::MessageBox(ErrorClasses::Information, PrintMaster::PrizeBoxText());
          return PrinterAPI::PrintOnPrinter([&](PageTarget& target, const QString& fontFamily) {
            PrizeListPrint::PrintPrizeList(file, target, fontFamily);
          });
        });
    if (printed) TheTourMaster.SetPendingStatus(TextId::MessagePrizeListPrinted);
  });
}

void PrintCardsCmd(QWidget* owner, bool dialog) {
  Guarded(TextId::FunctionPrintCardsCmd, TextId::MessageCannotPrintCards, [&] {
    if (Refusals::ShowIfRefused(PrintMaster::RankForCards()) || DrawEditCheck()) return;
    // The dialog starts from this offered range and may change both ends; a false return ends the
    // command quietly.
    int first = PrintMaster::FirstCardOffered;
    int last = PrintMaster::LastCardOffered();
    if (!CardsRangeForm(owner, PrintMaster::MostCards(), first, last)) return;
    const std::filesystem::path file = PrintMaster::WriteCardsFile(first, last);
    // The range goes into PdfFileOf so that the proposed file name reflects the chosen places.
    if (PrintFile(dialog, PrintMaster::PdfFileOf(PrintMaster::Printout::Cards, first, last), file,
                  &CardsPrint::PrintCards))
      TheTourMaster.SetPendingStatus(TextId::MessageCardsPrinted);
  });
}

void IDM_PrintTestCmd() {
  Guarded(TextId::FunctionPrintTestCmd, TextId::MessageCannotTestPrint, [] {
    // The test page always opens the print dialog.
    if (PrinterAPI::PrintJob(true, PrintMaster::PdfFileOf(PrintMaster::Printout::TestPage),
                             [] { return PrinterAPI::TestPage(); }))
      TheTourMaster.SetPendingStatus(TextId::MessageTestPrintComplete);
  });
}

void PrinterSetupCmd() {
  Guarded(TextId::FunctionPrinterSetupCmd, TextId::MessageCannotSetupPrinter, [] {
    // A status is left either way, so a cancelled set-up is also reported.
    TheTourMaster.SetPendingStatus(PrinterAPI::SetupPrinter() ? TextId::MessagePrinterSetup
                                                              : TextId::MessagePrinterSetupCancelled);
  });
}

}  // namespace PrintMUI
