#pragma once
// A machine without printers, or with the one the test gives, whose printer
// dialogs answer as the test says: installed as the printer layer's system
// while it lives, so that no dialog ever blocks.

#include "printing/PrinterAPI.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

namespace TestSupport {

class ScriptedPrinters final : public PrinterAPI::PrinterSystem {
 public:
  ScriptedPrinters() { PrinterAPI::SetPrinterSystem(this); }
  ~ScriptedPrinters() override { PrinterAPI::SetPrinterSystem(nullptr); }
  ScriptedPrinters(const ScriptedPrinters&) = delete;
  ScriptedPrinters& operator=(const ScriptedPrinters&) = delete;

  QPrinterInfo DefaultPrinter() override { return defaultPrinter; }
  bool PageSetupDialog(QPrinter& /*printer*/) override {
    ++setups;
    return confirm;
  }
  bool PrintDialog(QPrinter& printer) override {
    ++prints;
    proposed.push_back(printer.outputFileName().toStdString());
    if (!confirm) {
      if (changeBeforeCancel) changeBeforeCancel(printer);
      return false;
    }
    if (!pdfFile.empty()) printer.setOutputFileName(QString::fromStdString(pdfFile.string()));
    if (choose) choose(printer);
    return true;
  }

  // The system's default printer; none: every print goes to a PDF file.
  QPrinterInfo defaultPrinter;
  bool confirm = true;  // the director presses OK
  // Named in the print dialog when set; else the director keeps the file
  // the dialog proposes.
  std::filesystem::path pdfFile;
  // What else the director chooses in the print dialog (the paper, say).
  std::function<void(QPrinter&)> choose;
  // What the director changes in a print dialog he then cancels.
  std::function<void(QPrinter&)> changeBeforeCancel;
  int setups = 0;  // page set-up dialogs shown
  int prints = 0;  // print dialogs shown
  // The PDF file each print dialog proposed as it opened, in order.
  std::vector<std::filesystem::path> proposed;
};

}  // namespace TestSupport
