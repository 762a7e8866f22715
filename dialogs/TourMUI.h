#pragma once
// The two questions the main window's commands ask in their midst: what
// becomes of the unregistered players when the register closes, and
// whether the players joining a further round are present. Each builds its
// tube from TheTourMaster, shows its form modally over owner and reports its
// own failures; the caller acts on the answer.

class QWidget;

namespace TourMUI {

// The Close Register question. status: StatusLateDeleted + the choice after
// OK (1204 delete, 1205 keep sitting out, 1206 late from round 2),
// StatusRegisterLeftOpen (1207) after Cancel or a close, and
// StatusCloseInternalError (1208) when the dialog failed (reported as
// "TourMUI" / "CloseRegForm"). True for a choice made: status below 1207.
bool CloseRegForm(QWidget* owner, int& status);

// The Joining Draw question: true when the director answered Yes; false
// after No, Esc or a close, and when the dialog failed (reported as
// "TourMUI" / "JoinDrawForm").
bool JoinDrawForm(QWidget* owner);

}  // namespace TourMUI
