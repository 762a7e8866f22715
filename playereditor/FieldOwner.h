#pragma once
// What every control the Edit Player form builds in code (the name box, the
// Reg tick box, the games grid) asks of the form that owns it. The controls
// never see the form's class: the form implements these interfaces, and a
// test can stand in for it.

#include <QFocusEvent>

#include "playereditor/EditPlayerTube.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"

#include <cstdint>
#include <utility>

class QWidget;

namespace PlayerEditGUI {

// Field numbers of the form: the bit of a field in the form's changed
// fields, and the field kind that owns a pending field error.
namespace EditFields {
inline constexpr int Number = 0;
inline constexpr int Reg = 1;
inline constexpr int Name = 2;
inline constexpr int Grade = 3;
inline constexpr int Club = 4;
inline constexpr int Country = 5;
inline constexpr int Group = 6;
inline constexpr int Note = 7;
inline constexpr int InitialMms = 8;
inline constexpr int Rounds = 9;  // the playing marks of the games grid
inline constexpr int None = -1;   // the owner of an error no field owns
}  // namespace EditFields

// Who asks for a pending field error from outside every field: a Save, a
// move to another player, the re-check of the last edited field. The error
// is shown to them and stays pending.
namespace OutsideFields {
inline constexpr int Save = -2;
inline constexpr int Move = -3;
inline constexpr int Recheck = -4;
}  // namespace OutsideFields

// The function names under which the player editor's handlers report a
// failure, all under the module "PlayerMaster" (string-table texts).
namespace Handlers {
inline constexpr int Save = TextId::FunctionSavePlayer;          // the Save button, Enter in a field
inline constexpr int Restore = TextId::FunctionLoadPlayer;       // the Restore button
inline constexpr int Move = TextId::FunctionGetPlayer;           // the Number box's list, the scroll bar
inline constexpr int Lists = TextId::FunctionLoadFromFile;       // loading the drop-down lists
inline constexpr int Tick = TextId::FunctionToggleRegistration;  // the Reg tick box
inline constexpr int Games = TextId::FunctionGridEvent;          // the games grid
// Every other event of a field, the name box's included, and closing.
inline constexpr int Field = TextId::FunctionRunCommand;
}  // namespace Handlers

// The part every control uses.
class GFieldOwner {
 public:
  virtual ~GFieldOwner() = default;

  // The model the form shows: the player being edited as the tournament
  // has him.
  virtual PlayerMaster::MEditPlayerTube& Tube() = 0;

  // A pending field error that does not belong to field kind kind: shown
  // (its message, its control focused) and true. False when none is
  // pending; a pending error of kind itself is cleared.
  virtual bool ShowPendingError(int kind) = 0;
  // Sets or clears the changed bit of field (EditFields).
  virtual void SetChanged(int field, bool on) = 0;
  // The control whose value last changed or was last checked.
  virtual void SetLastEdited(QWidget* control) = 0;
  // The code of the pending field error (the model's CheckCodes); 0 none.
  virtual int FieldError() const = 0;
  virtual void SetFieldError(int code) = 0;
  // Clicks the form's Save button.
  virtual void ClickSave() = 0;
  // Esc on a control that has nothing of its own to put back: the form
  // closes as its Close button closes it, asking first when changes would
  // be lost.
  virtual void CloseOnEscape() = 0;

 protected:
  GFieldOwner() = default;
  GFieldOwner(const GFieldOwner&) = default;
  GFieldOwner& operator=(const GFieldOwner&) = default;
};

// Tells the focus changes that enter or leave a control from those of its
// window losing and regaining the activation (a message box, another
// program): the control stays the window's current control meanwhile, so
// neither is an entering or a leaving. The first focus of a window just
// shown does enter its control.
class GFocusTrack {
 public:
  // Whether this focus-in enters the control.
  bool Enters() { return !std::exchange(entered_, true); }
  // Whether this focus-out leaves the control.
  bool Leaves(const QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    return std::exchange(entered_, false);
  }

 private:
  bool entered_ = false;
};

// Runs the work of an event handler of the form or its controls: whatever
// it throws is reported under the player editor's module and the handler's
// function (Handlers), never left to Qt (which would end the program).
template <typename Work>
void Guarded(int function, Work&& work) {
  ToolsGUI::ReportFailures(TextId::ModulePlayerMaster, static_cast<std::int16_t>(function), work);
}

}  // namespace PlayerEditGUI
