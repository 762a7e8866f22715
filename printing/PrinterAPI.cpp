#include "printing/PrinterAPI.h"

#include "prefs/Paths.h"
#include "printing/FontFaces.h"
#include "printing/PdfInMemory.h"
#include "printing/PdfPageSetup.h"
#include "printing/PrintServerJob.h"
#include "printing/PrinterPageTarget.h"
#include "printing/TestPage.h"
#include "tools/BinaryFile.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/ScreenPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

namespace PrinterAPI {
namespace {

bool InPdf(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

// The module's state, alive for the whole run.
struct PrinterState {
  // The current printer: its settings between printouts, and the device
  // while it is open. Null until CreatePrinter.
  std::unique_ptr<QPrinter> printer;
  // Set once CreatePrinter has succeeded; cleared only for tests.
  bool created = false;
  // The printer is open for a printout (StartPrinter or StartNewPrinter up
  // to EndPrinter or an error).
  bool open = false;
  // The painter of the running document; inactive outside one.
  QPainter painter;
  // The running document, painted in memory as PDF: written to pdfTarget
  // whole as it ends when the printer writes PDF, else handed to the print
  // server as one job. Null outside a document.
  std::unique_ptr<PdfInMemory> pdf;
  std::filesystem::path pdfTarget;
  // Pages started in the running document.
  int pages = 0;
  // The printing font's face name; empty at the start.
  std::string fontName;
  // The PDF file the open printout proposes; empty: its document's name in
  // the start folder.
  std::filesystem::path pdfFile;
  PrinterSystem* system = nullptr;  // not owned; null: Qt's
};

// Never destroyed: the printer must not outlive the application object in
// a destructor at exit.
PrinterState& State() {
  static auto* state = new PrinterState;
  return *state;
}

PrinterSystem& System() {
  static QtPrinterSystem qt;
  PrinterSystem* installed = State().system;
  return installed != nullptr ? *installed : qt;
}

// A PDF file is named anew for every printout, so one never overwrites
// another without the director knowing. PDF output stays the current
// printer: Qt turns a printer whose file name is cleared back into the
// system's printer, where there is one.
void ForgetPdfFile() {
  PrinterState& state = State();
  state.pdfFile.clear();
  if (state.printer && InPdf(*state.printer)) {
    state.printer->setOutputFileName(QString());
    state.printer->setOutputFormat(QPrinter::PdfFormat);
  }
}

// Hands the ended document to the print server as one job on printer,
// with the wait cursor while the server is asked.
PrintServerJob::Answer SendToPrintServer(const QPrinter& printer, const PdfInMemory& document) {
  const Platform::WaitCursor wait;
  return PrintServerJob::HandOver(printer.printerName(), printer.docName(), document.Bytes(),
                                  PrintServerJob::JobOptions(printer, document.Writer().pageLayout()));
}

// Closes the open printer; a running document ends. The pages of a
// document stopped by an error go where a printer's pages go, whole or not
// at all, as a printer prints the pages it was sent; the error is what the
// director hears of.
void Close() {
  PrinterState& state = State();
  if (state.painter.isActive()) {
    state.painter.end();
    if (state.pdf) {
      if (InPdf(*state.printer)) {
        (void)state.pdf->SaveAs(state.pdfTarget);
      } else {
        (void)SendToPrintServer(*state.printer, *state.pdf);
      }
    }
  }
  state.pdf.reset();
  state.pdfTarget.clear();
  ForgetPdfFile();
  state.open = false;
  state.pages = 0;
}

// Raises message under function when the printer has not been created.
void RequireCreated(int function) {
  if (!State().created) RaiseError(ErrorClasses::Software, function, TextId::MessagePrintDlgInit);
}

// The font name checked, and the printer marked open.
void MarkOpen() {
  PrinterState& state = State();
  SelectFontName(state.fontName);
  state.open = true;
}

// The refusal of the PDF file with text, naming the file.
Refusals::Refusal PdfRefusal(int text, const std::filesystem::path& file) {
  return {text, {}, ToolsGUI::WithNameBelow(Tools::LoadText(text), file.string())};
}

// The refusal of a PDF file that cannot be written, naming it; no refusal
// for one that can. The attempt decides: the file's save is made up to
// where the document would be written (ProbeSaveFileSafely), so a missing
// folder, a folder part that is a file, a folder under the file's name, a
// file system that takes no new file and read-only bits (respected
// whoever runs the program, as for every file it writes) are all caught as
// the file is chosen.
Refusals::Refusal UnwritablePdfRefusal(const std::filesystem::path& file) {
  if (Tools::ProbeSaveFileSafely(file) == Tools::FileResult::Ok) return {};
  return PdfRefusal(TextId::MessagePdfFileNotWritable, file);
}

// The refusal of a PDF file whose document could not be written into it:
// what stopped it, naming the file.
Refusals::Refusal FailedPdfRefusal(Tools::FileResult result, int failure, const std::filesystem::path& file) {
  int text = TextId::MessagePdfWriteFailed;
  if (result == Tools::FileResult::ReadOnly) text = TextId::MessagePdfFileNotWritable;
  if (result == Tools::FileResult::InUse) text = TextId::MessagePdfFileHeld;
  if (result == Tools::FileResult::Failed && (failure == ENOSPC || failure == EDQUOT))
    text = TextId::MessagePdfDiskFull;
  return PdfRefusal(text, file);
}

// The refusal of the PDF file printer writes, when it writes PDF to a file
// named already that cannot be written; no refusal otherwise.
Refusals::Refusal NamedPdfRefusal(const QPrinter& printer) {
  if (!InPdf(printer) || printer.outputFileName().isEmpty()) return {};
  return UnwritablePdfRefusal(printer.outputFileName().toStdString());
}

// The PDF file of a document: asked of the director, suggesting the file
// the printout proposes, else the document's name in the start folder;
// empty when he cancelled. A file that cannot be written is refused as it
// is chosen, and the chooser asks again at it.
std::filesystem::path AskPdfFile(const std::string& documentName) {
  std::filesystem::path suggested = State().pdfFile;
  if (suggested.empty()) suggested = TheStartFolder() / std::filesystem::path(documentName).filename();
  suggested.replace_extension(".pdf");
  for (;;) {
    const std::filesystem::path chosen = Platform::CurrentUi().saveFileName(
        "PRINT TO PDF FILE", "PDF files (*.pdf)", suggested.parent_path(), suggested.filename().string());
    if (chosen.empty() || !Refusals::ShowIfRefused(UnwritablePdfRefusal(chosen))) return chosen;
    suggested = chosen;
  }
}

// A family's name as a printing font name; empty when it cannot be stored
// as one (too long, or not in 1252).
std::string StorableName(const QString& family) {
  std::string name = Tools::ToStd(family);
  return name.size() < FontNameLimit && Tools::ToAnsi(name) == family ? name : std::string();
}

// The printing font name of the family that prints the face name; empty
// when none does.
std::string PrintedFace(const std::string& name) {
  return StorableName(FontFaces::InstalledFamily(Tools::ToAnsi(name)));
}

// A printer set up as printer is: the same printer or PDF output, paper,
// orientation, margins and copies, for a print dialog to change while
// printer stays as it is.
std::unique_ptr<QPrinter> CopyOf(const QPrinter& printer) {
  auto copy = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (InPdf(printer)) {
    copy->setOutputFormat(QPrinter::PdfFormat);
  } else {
    copy->setPrinterName(printer.printerName());
  }
  copy->setPageLayout(printer.pageLayout());
  copy->setCopyCount(printer.copyCount());
  copy->setCollateCopies(printer.collateCopies());
  copy->setDuplex(printer.duplex());
  copy->setColorMode(printer.colorMode());
  copy->setPageOrder(printer.pageOrder());
  copy->setFullPage(printer.fullPage());
  copy->setDocName(printer.docName());
  copy->setCreator(printer.creator());
  return copy;
}

// The print dialog, on a copy of the current printer that becomes the
// current printer only when the director confirms: Qt's dialog changes its
// printer as it is built and as he works in it, so a cancelled dialog
// leaves the printer, its output, paper, orientation and copies as they
// were. A PDF file named there that cannot be written is refused as the
// dialog closes, and the dialog asks again with it. copies gives the copy
// count the dialog starts from. False when cancelled.
bool AskPrintDialog(int copies) {
  PrinterState& state = State();
  std::unique_ptr<QPrinter> choice = CopyOf(*state.printer);
  choice->setCopyCount(copies);
  // The dialog offers the printout's own file for PDF output.
  if (InPdf(*choice)) choice->setOutputFileName(QString::fromStdString(state.pdfFile.string()));
  do {
    if (!System().PrintDialog(*choice)) return false;
  } while (Refusals::ShowIfRefused(NamedPdfRefusal(*choice)));
  state.printer = std::move(choice);
  return true;
}

// Hides the print dialog's page range box each time the dialog shows,
// after Qt has set up its widgets for the printer.
class NoPageRange : public QObject {
 public:
  explicit NoPageRange(QDialog& dialog) : dialog_(dialog) { dialog_.installEventFilter(this); }
  ~NoPageRange() override { dialog_.removeEventFilter(this); }
  NoPageRange(const NoPageRange&) = delete;
  NoPageRange& operator=(const NoPageRange&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) {
      if (auto* range = dialog_.findChild<QWidget*>(QStringLiteral("gbPrintRange")); range != nullptr)
        range->hide();
    }
    return false;
  }

 private:
  QDialog& dialog_;
};

}  // namespace

QPrinterInfo QtPrinterSystem::DefaultPrinter() { return QPrinterInfo::defaultPrinter(); }

bool QtPrinterSystem::PageSetupDialog(QPrinter& printer) {
  if (InPdf(printer)) return PdfPageSetup::Ask(printer, ToolsGUI::DialogOwner());
  ToolsGUI::OnScreen<QPageSetupDialog> dialog(&printer, ToolsGUI::DialogOwner());
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrinterSystem::PrintDialog(QPrinter& printer) {
  // Its owner is the main window also just after the dialog before it (the
  // cards' range) closed, when no window is active yet.
  printer.setPrintRange(QPrinter::AllPages);
  ToolsGUI::OnScreen<QPrintDialog> dialog(&printer, ToolsGUI::DialogOwner());
  // Every printout prints all its pages: the dialog offers no page range,
  // current page or selection. Qt shows its range box even so, for a page
  // choice made by the print server, which neither a PDF file nor a raw
  // printer gets; so the box goes as the dialog shows.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  const NoPageRange noPageRange(dialog);
  // With a printer chosen, Qt would offer a file of its own in the home
  // folder for "Print to File (PDF)"; the printout's own file is offered
  // there as it is without a printer. (A printer given a file name would
  // write PDF, so the name goes into the dialog's file box.)
  const std::filesystem::path& proposed = State().pdfFile;
  if (!InPdf(printer) && !proposed.empty()) {
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); file != nullptr)
      file->setText(QString::fromStdString(proposed.string()));
  }
  return dialog.exec() == QDialog::Accepted;
}

void SetPrinterSystem(PrinterSystem* system) { State().system = system; }

void CreatePrinter(const std::string& fontName) {
  PrinterState& state = State();
  if (state.created)
    RaiseError(ErrorClasses::Software, TextId::FunctionCreatePrinter, TextId::MessagePrintDlgInit);
  const QPrinterInfo info = System().DefaultPrinter();
  auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                               : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (info.isNull()) printer->setOutputFormat(QPrinter::PdfFormat);
  if (!printer->isValid()) DialogError(TextId::FunctionCreatePrinter, DialogFault::NoDriver);
  std::string name = fontName;
  SelectFontName(name);
  state.printer = std::move(printer);
  state.fontName = name;
  state.created = true;
}

void DestroyPrinter() { ResetPrinter(); }

bool PrinterCreated() { return State().created; }

bool PrintsToPdf() { return State().printer && InPdf(*State().printer); }

bool SetupPrinter() {
  RequireCreated(TextId::FunctionSetupPrinter);
  return System().PageSetupDialog(*State().printer);
}

bool StartNewPrinter(const std::filesystem::path& pdfFile) {
  RequireCreated(TextId::FunctionStartNewPrinter);
  PrinterState& state = State();
  if (state.open) RaiseError(ErrorClasses::Software, TextId::FunctionStartNewPrinter, TextId::MessageInitDc);
  state.pdfFile = pdfFile;
  // Each print dialog starts from one copy.
  if (!AskPrintDialog(1)) {
    ForgetPdfFile();
    return false;
  }
  if (!state.printer->isValid()) DialogError(TextId::FunctionStartNewPrinter, DialogFault::NoDriver);
  MarkOpen();
  return true;
}

void StartPrinter(const std::filesystem::path& pdfFile) {
  RequireCreated(TextId::FunctionStartPrinter);
  PrinterState& state = State();
  if (state.open) RaiseError(ErrorClasses::Software, TextId::FunctionStartPrinter, TextId::MessageInitDc);
  if (!state.printer->isValid())
    RaiseError(ErrorClasses::Software, TextId::FunctionStartPrinter, TextId::MessageDc);
  // Without a dialog the director names the PDF file as the document
  // starts, offered this one.
  state.pdfFile = pdfFile;
  MarkOpen();
}

void EndPrinter() {
  if (!State().open) RaiseError(ErrorClasses::Software, TextId::FunctionEndPrinter, TextId::MessageInitDc);
  Close();
}

void AbandonPrinter() {
  if (State().open) Close();
}

bool StartDoc(const std::string& documentName) {
  PrinterState& state = State();
  if (!state.open || state.painter.isActive())
    RaiseError(ErrorClasses::Software, TextId::FunctionStartDoc, TextId::MessagePrintApiFailed);
  QPrinter& printer = *state.printer;
  if (InPdf(printer) && printer.outputFileName().isEmpty()) {
    const std::filesystem::path file = AskPdfFile(documentName);
    if (file.empty()) return false;
    printer.setOutputFileName(QString::fromStdString(file.string()));
  }
  printer.setDocName(Tools::ToAnsi(documentName));
  // Painted in memory as the printer lays the pages out, and written or
  // handed to the print server as the document ends.
  state.pdf = std::make_unique<PdfInMemory>();
  if (InPdf(printer)) state.pdfTarget = printer.outputFileName().toStdString();
  QPdfWriter& writer = state.pdf->Writer();
  writer.setResolution(printer.resolution());
  writer.setTitle(printer.docName());
  writer.setCreator(printer.creator());
  writer.setPdfVersion(printer.pdfVersion());
  // Laid out otherwise than the printer, the pages would not be those the
  // printout measures.
  if (!writer.setPageLayout(printer.pageLayout()))
    RaiseError(ErrorClasses::Software, TextId::FunctionStartDoc, TextId::MessagePrintApiFailed);
  QPaintDevice* device = &writer;
  if (!state.painter.begin(device))
    RaiseError(ErrorClasses::Software, TextId::FunctionStartDoc, TextId::MessagePrintApiFailed);
  state.pages = 0;
  return true;
}

namespace {

// Writes the ended PDF document into its file whole. A file that cannot be
// written is told, what stopped it and its name, and the director is asked
// for another, which gets the same document: false when he cancels
// (nothing written). The file that stood under a name stays as it was.
bool WritePdfDocument() {
  PrinterState& state = State();
  std::filesystem::path file = state.pdfTarget;
  for (;;) {
    int failure = 0;
    const Tools::FileResult result = state.pdf->SaveAs(file, &failure);
    if (result == Tools::FileResult::Ok) return true;
    Refusals::ShowIfRefused(FailedPdfRefusal(result, failure, file));
    state.pdfFile = file;
    file = AskPdfFile(Tools::ToStd(state.printer->docName()));
    if (file.empty()) return false;
  }
}

// The refusal of a printout the print server did not take on printer:
// what stopped it, naming the printer, and the server's own words.
Refusals::Refusal PrinterRefusal(const PrintServerJob::Answer& answer, const QString& printer) {
  int text = TextId::MessagePrintServerRefused;
  switch (answer.stop) {
    case PrintServerJob::Stop::PrinterGone:
      text = TextId::MessagePrinterGone;
      break;
    case PrintServerJob::Stop::NotAccepting:
      text = TextId::MessagePrinterNotAccepting;
      break;
    case PrintServerJob::Stop::Unreachable:
      text = TextId::MessagePrintServerUnreachable;
      break;
    case PrintServerJob::Stop::None:
    case PrintServerJob::Stop::Refused:
      break;
  }
  std::string told = ToolsGUI::WithNameBelow(Tools::LoadText(text), printer.toStdString());
  if (!answer.words.empty()) {
    told += Tools::TextConstants::CrLf + Tools::LoadText(TextId::PrintServerSays) + " " +
            Cp1252::FromUtf8(answer.words);
  }
  return {text, {}, told};
}

// The print dialog again, after a printer did not take the printout: the
// director picks another printer or a PDF file, refused and asked again as
// the first time. False when he cancels, the printer that failed staying
// the current one.
bool AskPrinterAgain() {
  if (!AskPrintDialog(State().printer->copyCount())) return false;
  if (!State().printer->isValid()) DialogError(TextId::FunctionEndDoc, DialogFault::NoDriver);
  return true;
}

// Sends the ended document where the printer puts it: a PDF file written
// whole, or one job the print server took. A printout the server did not
// take is told, naming the printer and what stopped it, and the print
// dialog asks again: another printer, or a PDF file named there, gets the
// same document. False when the director cancels; nothing was printed.
bool SendDocument() {
  PrinterState& state = State();
  for (;;) {
    const QPrinter& printer = *state.printer;
    if (InPdf(printer)) {
      // A PDF file named in the print dialog after a printer failed.
      if (state.pdfTarget.empty()) state.pdfTarget = printer.outputFileName().toStdString();
      if (state.pdfTarget.empty()) state.pdfTarget = AskPdfFile(Tools::ToStd(printer.docName()));
      return !state.pdfTarget.empty() && WritePdfDocument();
    }
    const PrintServerJob::Answer answer = SendToPrintServer(printer, *state.pdf);
    if (answer.Taken()) return true;
    Refusals::ShowIfRefused(PrinterRefusal(answer, printer.printerName()));
    if (answer.stop == PrintServerJob::Stop::Unreachable) {
      // No printer can be reached through a server that does not answer,
      // and the print dialog would wait on it: the PDF file is asked for
      // as on a machine without a printer, and the printer stays the
      // current one, for its server may answer the next printout.
      state.pdfTarget = AskPdfFile(Tools::ToStd(printer.docName()));
      return !state.pdfTarget.empty() && WritePdfDocument();
    }
    if (!AskPrinterAgain()) return false;
  }
}

}  // namespace

bool EndDoc() {
  PrinterState& state = State();
  // An error during the printout has closed the printer already.
  if (!state.open) return true;
  if (!state.painter.isActive() || !state.painter.end())
    RaiseError(ErrorClasses::Software, TextId::FunctionEndDoc, TextId::MessagePrintApiFailed);
  state.pages = 0;
  const bool sent = SendDocument();
  state.pdf.reset();
  state.pdfTarget.clear();
  return sent;
}

void StartPage() {
  PrinterState& state = State();
  if (!state.open || !state.painter.isActive())
    RaiseError(ErrorClasses::Software, TextId::FunctionStartPage, TextId::MessagePrintApiFailed);
  if (state.pages > 0 && !state.pdf->Writer().newPage())
    RaiseError(ErrorClasses::Software, TextId::FunctionStartPage, TextId::MessagePrintApiFailed);
  ++state.pages;
}

void EndPage() {
  const PrinterState& state = State();
  if (!state.open || !state.painter.isActive() || state.pages == 0)
    RaiseError(ErrorClasses::Software, TextId::FunctionEndPage, TextId::MessagePrintApiFailed);
}

QPaintDevice* Device() {
  PrinterState& state = State();
  if (!state.open) return nullptr;
  if (state.pdf) return &state.pdf->Writer();
  return state.printer.get();
}

const QPrinter* OpenPrinter() { return State().open ? State().printer.get() : nullptr; }

QPainter* Painter() { return State().painter.isActive() ? &State().painter : nullptr; }

void SetPrinterFontName(const std::string& name) { State().fontName = name; }

std::string PrinterFontName() { return State().fontName; }

void SelectFontName(std::string& name) {
  // A name too long for any face is missing like any other, rather than an
  // error at every printout after a damaged preferences file.
  if (!name.empty() && name.size() < FontNameLimit) {
    if (std::string face = PrintedFace(name); !face.empty()) {
      name = std::move(face);
      return;
    }
  }
  for (const int standard : {TextId::FontArial, TextId::FontTimesNewRoman}) {
    if (std::string face = PrintedFace(Tools::LoadText(standard)); !face.empty()) {
      name = std::move(face);
      return;
    }
  }
  std::string face = Tools::ToStd(QFontInfo(QGuiApplication::font()).family());
  if (face.size() >= FontNameLimit) face.resize(FontNameLimit - 1);
  if (face.empty())
    RaiseError(ErrorClasses::Software, TextId::FunctionSelectFontName, TextId::MessageBadTextFace);
  name = face;
}

bool FontExists(const std::string& name) {
  if (name.size() >= FontNameLimit)
    RaiseError(ErrorClasses::Software, TextId::FunctionFontExists, TextId::MessageLength);
  return !FontFaces::InstalledFamily(Tools::ToAnsi(name)).isEmpty();
}

std::vector<std::string> ListPrinterFonts() {
  std::vector<std::string> fonts;
  for (const QString& family : FontFaces::Families()) {
    if (std::string name = StorableName(family); !name.empty()) fonts.push_back(std::move(name));
  }
  return fonts;
}

void RaiseError(ErrorClass cls, int function, int message) {
  if (State().open) Close();
  ToolsGUI::ThrowTour(cls, TextId::ModulePrinterAPI, function, message);
}

void DialogError(int function, DialogFault fault) {
  ErrorClass cls = ErrorClasses::Software;
  int message = TextId::MessagePrDlgOther;
  switch (fault) {
    case DialogFault::NoDefaultPrinter:
      cls = ErrorClasses::Operator;
      message = TextId::MessageNoDefaultPrinter;
      break;
    case DialogFault::NoDriver:
      cls = ErrorClasses::Operator;
      message = TextId::MessageNoPrinterDriver;
      break;
    case DialogFault::BadPrinterSettings:
      cls = ErrorClasses::Operator;
      message = TextId::MessageBadPrinterInformation;
      break;
    case DialogFault::DialogSoftware:
      message = TextId::MessagePrDlgSoftware;
      break;
    case DialogFault::PrinterCodes:
      message = TextId::MessagePrDlgUnknown;
      break;
    case DialogFault::Other:
      break;
  }
  RaiseError(cls, function, message);
}

bool TestPage() { return PrintOnPrinter(&TestPage::PrintTestPage); }

void ResetPrinter() {
  PrinterState& state = State();
  if (state.painter.isActive()) state.painter.end();
  state.pdf.reset();
  state.pdfTarget.clear();
  state.printer.reset();
  state.created = false;
  state.open = false;
  state.pages = 0;
  state.fontName.clear();
  state.pdfFile.clear();
}

}  // namespace PrinterAPI
