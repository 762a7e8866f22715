#include "printing/PrinterAPI.h"

#include "prefs/Paths.h"
#include "printing/FontFaces.h"
#include "printing/PdfPageSetup.h"
#include "printing/PrinterPageTarget.h"
#include "printing/TestPage.h"
#include "tools/BinaryFile.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/ScreenPlacement.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
// another without the director knowing.
void ForgetPdfFile() {
  PrinterState& state = State();
  state.pdfFile.clear();
  if (state.printer && InPdf(*state.printer)) state.printer->setOutputFileName(QString());
}

// Makes pdfFile the file the printout about to open proposes: the file the
// print dialog offers when the printer writes PDF, and the name it offers
// when the director turns a printer's output into a file.
void ProposePdfFile(const std::filesystem::path& pdfFile) {
  PrinterState& state = State();
  state.pdfFile = pdfFile;
  if (InPdf(*state.printer)) {
    state.printer->setOutputFileName(QString::fromStdString(pdfFile.string()));
  } else {
    state.printer->setDocName(QString::fromStdString(pdfFile.stem().string()));
  }
}

// Closes the open printer; a running document ends, aborted when abort.
void Close(bool abort) {
  PrinterState& state = State();
  if (state.painter.isActive()) {
    if (abort) state.printer->abort();
    state.painter.end();
  }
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

// The refusal of a PDF file that cannot be written, naming it: the file
// where it exists, else its folder, may not be written (read-only bits
// respected whoever runs the program, as for every file it writes). No
// refusal for one that can. The printer would fail on such a file only as
// the document starts, and say no more than that printing failed.
Refusals::Refusal UnwritablePdfRefusal(const std::filesystem::path& file) {
  std::error_code error;
  const bool writable = std::filesystem::exists(file, error) ? Tools::IsWritableFile(file)
                                                             : !error && Tools::IsWritableFolderOf(file);
  if (writable) return {};
  return {TextId::MessagePdfFileNotWritable,
          {},
          ToolsGUI::WithNameBelow(Tools::LoadText(TextId::MessagePdfFileNotWritable), file.string())};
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
  ToolsGUI::OnScreen<QPrintDialog> dialog(&printer, ToolsGUI::DialogOwner());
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
  state.printer->setCopyCount(1);
  ProposePdfFile(pdfFile);
  // A PDF file named in the dialog that cannot be written is refused as
  // the dialog closes, and the dialog asks again with it.
  do {
    if (!System().PrintDialog(*state.printer)) {
      ForgetPdfFile();
      return false;
    }
  } while (Refusals::ShowIfRefused(NamedPdfRefusal(*state.printer)));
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
  Close(false);
}

void AbandonPrinter() {
  if (State().open) Close(true);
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
  if (!state.painter.begin(&printer))
    RaiseError(ErrorClasses::Software, TextId::FunctionStartDoc, TextId::MessagePrintApiFailed);
  state.pages = 0;
  return true;
}

void EndDoc() {
  PrinterState& state = State();
  // An error during the printout has closed the printer already.
  if (!state.open) return;
  if (!state.painter.isActive() || !state.painter.end())
    RaiseError(ErrorClasses::Software, TextId::FunctionEndDoc, TextId::MessagePrintApiFailed);
  state.pages = 0;
}

void StartPage() {
  PrinterState& state = State();
  if (!state.open || !state.painter.isActive())
    RaiseError(ErrorClasses::Software, TextId::FunctionStartPage, TextId::MessagePrintApiFailed);
  if (state.pages > 0 && !state.printer->newPage())
    RaiseError(ErrorClasses::Software, TextId::FunctionStartPage, TextId::MessagePrintApiFailed);
  ++state.pages;
}

void EndPage() {
  const PrinterState& state = State();
  if (!state.open || !state.painter.isActive() || state.pages == 0)
    RaiseError(ErrorClasses::Software, TextId::FunctionEndPage, TextId::MessagePrintApiFailed);
}

QPaintDevice* Device() { return State().open ? State().printer.get() : nullptr; }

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
  if (State().open) Close(true);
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
  state.printer.reset();
  state.created = false;
  state.open = false;
  state.pages = 0;
  state.fontName.clear();
  state.pdfFile.clear();
}

}  // namespace PrinterAPI
