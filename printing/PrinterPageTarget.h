#pragma once
// A printout's pages on the printer of the printer layer, and one printer
// job around a printout: the printer opened (with the print dialog or
// without), the printout run on it, the printer closed. Whatever fails on
// the way, the printer is left closed, so the next printout starts as the
// first did.

#include "printing/PageTarget.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <string>

// The pages of the printer opened by PrinterAPI::StartPrinter or
// StartNewPrinter: the document and its pages are the printer layer's, and
// the sheet paints with the printer layer's painter.
class PrinterPageTarget final : public PageTarget {
 public:
  // The open printer; raises "Init DC" when none is open.
  QPaintDevice& Device() override;
  // The page layout of the open printer, in its device units.
  Printing::PageMetrics Metrics() const override;
  // PrinterAPI::StartDoc and the first page. When the director cancels the
  // PDF file it throws DocumentCancelled (Cancelled() is then true), which
  // the printout lets pass or turns into an error of its own; either way
  // PrintOnPrinter ends quietly.
  bool BeginDocument(const std::string& name) override;
  QPainter* DocumentPainter() override;
  bool NewPage(QPainter& painter) override;
  // PrinterAPI::EndDoc. When the PDF file could not be written and the
  // director named no other, it throws DocumentCancelled as BeginDocument
  // does: the failure was told, and nothing is printed.
  bool EndDocument(QPainter& painter) override;

  // The director cancelled the PDF file: nothing is printed.
  bool Cancelled() const { return cancelled_; }

  // Thrown by BeginDocument when the director cancelled the PDF file; not
  // an error, so not a std::exception.
  struct DocumentCancelled {};

 private:
  bool cancelled_ = false;
};

namespace PrinterAPI {

// What a printout does: prints its pages on target in the font family.
using Printout = std::function<void(PageTarget& target, const QString& fontFamily)>;

// Runs printout on the open printer in the printing font. False when the
// director cancelled the PDF file (nothing printed). An error of the
// printout or the page throws, with the printer closed.
bool PrintOnPrinter(const Printout& printout);

// One printer job: the print dialog when dialog (a cancel ends the job
// before anything is opened), else the current printer, either proposing
// pdfFile for PDF output; then print, which works on the open printer and
// gives false when the director cancelled the PDF file; then the printer
// closed. True when printed. A failure throws, with the printer closed.
bool PrintJob(bool dialog, const std::filesystem::path& pdfFile, const std::function<bool()>& print);

}  // namespace PrinterAPI
