/*
 * Runs the cards range dialog on a tube holding the preset range. The tube's range is copied back
 * to first and last only when the form was accepted. Anything thrown is reported and counts as no
 * range chosen.
 */
#include "dialogs/CardsMUI.h"

#include "dialogs/CardsForm.h"
#include "dialogs/CardsTube.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"

#include <exception>

namespace PrintMUI {

bool CardsRangeForm(QWidget* owner, int maximum, int& first, int& last) {
  try {
    CardsMaster::MCardsTube tube(maximum, first, last);
    TCardsFrm form(owner, &tube);
    if (form.exec() != QDialog::Accepted) return false;
    first = tube.First;
    last = tube.Last;
    return true;
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModulePrintMUI,
                              TextId::FunctionPrintCardsCmd);
    return false;
  }
}

}  // namespace PrintMUI
