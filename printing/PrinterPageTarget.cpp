#include "printing/PrinterPageTarget.h"

#include "printing/PrinterAPI.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QPainter>
#include <QPrinter>

namespace {

// The open printer; raises "Init DC" under function when none is open.
const QPrinter& OpenPrinter(int function) {
  const QPrinter* printer = PrinterAPI::OpenPrinter();
  if (printer == nullptr) PrinterAPI::RaiseError(ErrorClasses::Software, function, TextId::MessageInitDc);
  return *printer;
}

// Closes the printer if it is still open when a job ends early: a failure
// of the page layer leaves it open, one of the printer layer has closed it.
class OpenPrinterGuard {
 public:
  OpenPrinterGuard() = default;
  ~OpenPrinterGuard() { PrinterAPI::AbandonPrinter(); }
  OpenPrinterGuard(const OpenPrinterGuard&) = delete;
  OpenPrinterGuard& operator=(const OpenPrinterGuard&) = delete;
};

}  // namespace

QPaintDevice& PrinterPageTarget::Device() {
  QPaintDevice* device = PrinterAPI::Device();
  if (device == nullptr)
    PrinterAPI::RaiseError(ErrorClasses::Software, TextId::FunctionPrSheet, TextId::MessageInitDc);
  return *device;
}

Printing::PageMetrics PrinterPageTarget::Metrics() const {
  const QPrinter& printer = OpenPrinter(TextId::FunctionPrSheet);
  return LayoutMetrics(printer.pageLayout(), printer.resolution());
}

bool PrinterPageTarget::BeginDocument(const std::string& name) {
  if (!PrinterAPI::StartDoc(name)) {
    cancelled_ = true;
    throw DocumentCancelled{};
  }
  PrinterAPI::StartPage();
  return true;
}

QPainter* PrinterPageTarget::DocumentPainter() { return PrinterAPI::Painter(); }

bool PrinterPageTarget::NewPage(QPainter& painter) {
  PrinterAPI::EndPage();
  PrinterAPI::StartPage();
  return painter.isActive();
}

bool PrinterPageTarget::EndDocument(QPainter& /*painter*/) {
  PrinterAPI::EndPage();
  if (!PrinterAPI::EndDoc()) {
    // Told already: the PDF file could not be written, and the director
    // named no other.
    cancelled_ = true;
    throw DocumentCancelled{};
  }
  return true;
}

namespace PrinterAPI {

bool PrintOnPrinter(const Printout& printout) {
  PrinterPageTarget target;
  try {
    printout(target, Tools::ToAnsi(PrinterFontName()));
  } catch (...) {
    // Whatever the printout made of the cancel, nothing was printed and
    // nothing is to be reported.
    if (target.Cancelled()) return false;
    throw;
  }
  return true;
}

bool PrintJob(bool dialog, const std::filesystem::path& pdfFile, const std::function<bool()>& print) {
  if (dialog) {
    if (!StartNewPrinter(pdfFile)) return false;
  } else {
    StartPrinter(pdfFile);
  }
  const OpenPrinterGuard guard;
  const bool printed = print();
  EndPrinter();
  return printed;
}

}  // namespace PrinterAPI
