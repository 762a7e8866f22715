#pragma once
// The program's one door to the printer. It keeps the current printer for
// the whole run (the system's default printer at start-up, then whatever
// the print and page set-up dialogs chose), opens it around each printout,
// starts and ends documents and pages, keeps the face name of the printing
// font and checks it against the fonts there are, lists those fonts for the
// Preferences dialog, and turns every failure into ETour under the module
// "PrinterAPI".
//
// A machine without any printer still prints: the current printer is then
// PDF output, and the director names the PDF file at the start of each
// document (the UI services' save chooser). Every document is painted in
// memory as PDF: for PDF output it is written to its file whole as it ends,
// or not at all; for a printer it is handed to the print server as one job,
// and "printed" only when the server took it.
//
// A printout runs:
//   StartPrinter() (quick print) or StartNewPrinter() (print dialog; false:
//   stop, nothing is open);
//   StartDoc(name) (false: the director cancelled the PDF file; EndPrinter
//   and stop), then for each page StartPage(), drawing on Painter(),
//   EndPage(); EndDoc() (false: the PDF file could not be written, or the
//   printer did not take the printout, and the director cancelled another
//   choice; nothing was printed);
//   EndPrinter().
// Texts are 1252 bytes, as everywhere in the program.

#include "tools/ETour.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;
class QPrinter;
class QPrinterInfo;

namespace PrinterAPI {

// What the printer layer asks of the system: its default printer and the
// two printer dialogs. The program uses Qt's; a test installs a scripted
// one, so that no dialog ever blocks and no real printer is used.
class PrinterSystem {
 public:
  virtual ~PrinterSystem() = default;

  // The system's default printer; a null info when it has none.
  virtual QPrinterInfo DefaultPrinter() = 0;
  // The page set-up dialog on printer; true when the director confirmed
  // (the choice is then in printer).
  virtual bool PageSetupDialog(QPrinter& printer) = 0;
  // The print dialog on printer; true when the director confirmed (the
  // choice is then in printer).
  virtual bool PrintDialog(QPrinter& printer) = 0;

 protected:
  PrinterSystem() = default;
  PrinterSystem(const PrinterSystem&) = default;
  PrinterSystem& operator=(const PrinterSystem&) = default;
};

// Qt's: the system's default printer and Qt's printer dialogs, modal over
// the active window. A printer that writes PDF gets a page set-up of its own
// (PdfPageSetup), since Qt's is meant for the system's printers only.
class QtPrinterSystem : public PrinterSystem {
 public:
  QPrinterInfo DefaultPrinter() override;
  bool PageSetupDialog(QPrinter& printer) override;
  bool PrintDialog(QPrinter& printer) override;
};

// Installs system (not owned) as the one asked from now on; nullptr puts
// Qt's back.
void SetPrinterSystem(PrinterSystem* system);

// How a printer dialog failed, for DialogError.
enum class DialogFault {
  NoDefaultPrinter,    // the system has no default printer
  NoDriver,            // the printer chosen cannot be reached
  BadPrinterSettings,  // the printer's settings cannot be read
  DialogSoftware,      // the dialog itself failed
  PrinterCodes,        // the dialog reported a printer code of its own
  Other,               // anything else
};

// The face names of printing fonts are shorter than this.
inline constexpr std::size_t FontNameLimit = 32;

// Start-up: takes the system's default printer (PDF output when there is
// none) as the current printer and makes fontName the printing font,
// replaced by SelectFontName's choice when it is not there. Called once; a
// second call raises SOFTWARE ERROR "PRINTDLG init" and changes nothing.
// The caller reads PrinterFontName() afterwards for the face chosen.
void CreatePrinter(const std::string& fontName);

// Called as the main window goes: the printer is let go of, so that a main
// window made later in the same process creates its own.
void DestroyPrinter();

// True once CreatePrinter has succeeded.
bool PrinterCreated();

// True when the current printer is PDF output.
bool PrintsToPdf();

// The page set-up dialog on the current printer: true when confirmed (the
// choice is the current printer from then on), false when cancelled.
bool SetupPrinter();

// The print dialog; after OK the printer chosen is open for a printout and
// is the current printer from then on. False when cancelled: nothing open,
// and the current printer, its output, paper, orientation and copies as
// they were, whatever was changed in the dialog. The dialog offers no page
// range, current page or selection: every printout prints all its pages.
// pdfFile is the file the printout proposes: the dialog offers it for PDF
// output, whether the printer writes PDF or the director turns a printer's
// output into a file; empty: the document's name in the start folder (Qt's
// proposal, for a printer). A PDF file named
// in the dialog that cannot be written is refused in an OPERATOR ERROR box
// naming it (1555), and the dialog asks again.
bool StartNewPrinter(const std::filesystem::path& pdfFile = {});

// Opens the current printer for a printout, without a dialog; pdfFile as
// for StartNewPrinter, offered when StartDoc asks for the PDF file. A
// printer already open raises "Init DC".
void StartPrinter(const std::filesystem::path& pdfFile = {});

// Closes the open printer; a document not ended is ended first. Without an
// open printer it raises "Init DC".
void EndPrinter();

// After a failure: closes the printer when it is still open, abandoning a
// document not ended, so that the next printout opens it anew. Raises
// nothing; with the printer closed it does nothing.
void AbandonPrinter();

// Starts a document named documentName on the open printer. Printing to
// PDF, the director is first asked for the file (unless the print dialog
// named one), offered the printout's own: false, nothing started, when he
// cancels. A file that cannot be written (the file, or the folder of a new
// one, read-only, a folder that is missing or takes no new file) is
// refused as he chooses it, in an OPERATOR ERROR box naming it (1555), and
// the chooser asks again.
[[nodiscard]] bool StartDoc(const std::string& documentName);
// Ends the document, which hands it to the print server or writes the PDF
// file. A PDF file that cannot be written whole is told in an OPERATOR
// ERROR box naming it and what stopped it (1555 not writable, 1556 a full
// disk, 1557 held by another program, 1558 any other failure), and the
// chooser asks for another, which gets the same document: false when he
// cancels. No broken file is left, and a file that stood under the name
// stays as it was. A printout the print server did not take is told in an
// OPERATOR ERROR box naming the printer and what stopped it, with the
// server's own words (1565 the printer is gone, 1566 it refuses jobs, 1567
// no server answers, or none within PrintServerJob's bounds, 1568 any
// other refusal), and the print dialog asks again: another printer, or a
// PDF file named there, gets the same document; false when he cancels,
// the printer that failed staying the current one. After 1567 the PDF file
// is asked for instead, as without a printer (no printer can be reached,
// and the print dialog would wait on the server), the printer staying the
// current one. After an error closed the printer it does nothing (true).
[[nodiscard]] bool EndDoc();
// Starts a page, and ends it. Qt starts the first page with the document;
// each later StartPage moves to a new sheet.
void StartPage();
void EndPage();

// What a printout draws on: while a document runs the document in memory,
// else the open printer; null when no printer is open.
QPaintDevice* Device();
// The open printer, which lays the pages out; null when none is open.
const QPrinter* OpenPrinter();
// The painter on the open printer between StartDoc and EndDoc; null
// otherwise.
QPainter* Painter();

// Stores name as the printing font without a test; the next opening of the
// printer tests it.
void SetPrinterFontName(const std::string& name);
// The printing font's face name; empty until set.
std::string PrinterFontName();

// Replaces name by the family that prints it (FontExists); any other name
// (empty included) becomes the family that prints "Arial", else "Times New
// Roman", else the default font's family. So a machine without Arial but
// with a face of Arial's widths prints the printouts in that face.
void SelectFontName(std::string& name);

// True when a family of that name exists, or one that the system's font
// configuration puts in its place with the same widths (FontFaces); a name
// of FontNameLimit characters or more raises SOFTWARE ERROR "Length".
bool FontExists(const std::string& name);

// The font families that can be printed, each once, in the font database's
// order; families whose names cannot be stored as a printing font (too
// long, or not in 1252) are left out.
std::vector<std::string> ListPrinterFonts();

// Closes a printer opened for a printout (a document running ends with
// it), then raises ETour of cls with the module "PrinterAPI", function and
// message texts; a SOFTWARE ERROR is logged first.
[[noreturn]] void RaiseError(ErrorClass cls, int function, int message);

// Raises the error that belongs to a failed printer dialog.
[[noreturn]] void DialogError(int function, DialogFault fault);

// Prints the test page on the open printer in the printing font; false,
// nothing printed, when the director cancelled the PDF file.
[[nodiscard]] bool TestPage();

// Back to the state of the program's start: no printer, no font name; the
// printer system installed stays (tests).
void ResetPrinter();

}  // namespace PrinterAPI
