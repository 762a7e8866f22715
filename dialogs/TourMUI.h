#pragma once
// The dialogs the main window's tournament commands open: the two questions
// they ask in their midst (what becomes of the unregistered players when the
// register closes, and whether the players joining a further round are
// present), the details of one pair and the rank and prize list viewers. Each builds its tube from
// TheTourMaster, shows its form modally over owner and reports its own
// failures; the caller acts on the answer.

#include "model/Board.h"

class QWidget;

namespace TourMUI {

// The Close Register question. status: StatusLateDeleted + the choice after
// OK (1204 delete, 1205 keep sitting out, 1206 late from round 2),
// StatusRegisterLeftOpen (1207) after Cancel or a close, and
// StatusCloseInternalError (1208) when the dialog failed (reported as
// "TourMUI" / "CloseRegForm"). True for a choice made: status below 1207.
bool CloseRegForm(QWidget* owner, int& status);

// The Joining Draw question: true when the director answered Yes. Else
// status is the reason the draw stops: MessageDrawAbandonedJoining (1254)
// after No, MessageDrawAbandonedUnanswered (1255) after Esc or a close, and
// when the dialog failed (reported as "TourMUI" / "JoinDrawForm").
bool JoinDrawForm(QWidget* owner, int& status);

// The Pair Details command for row of the draw or results grid, whose board
// the grid found (boardFound) to be board: refused with an OPERATOR ERROR
// box for the heading row, a row without a board or an empty board;
// otherwise the dialog modally over owner and "Ready" left as the pending
// status. A failure is reported as "TourMUI" / "PlayerForm". The caller
// shows the status line afterwards.
void PairDetails(QWidget* owner, int row, bool boardFound, const GBoard& board);

// The Groups command for register row (0 from the Tools menu): the dialog
// modally over owner, opened on that player's group; after OK every changed
// code is stored and the file written (GroupsChange::ApplyGroups), a
// players list without one line per player refused with an OPERATOR ERROR
// box. The pending status says how it ended ("Ready" after Cancel). A
// failure is reported as "TourMUI" / "GroupForm". True when codes changed:
// the caller shows the register's groups and the caption anew.
bool GroupForm(QWidget* owner, int row);

// The RANK LIST viewer modally over owner, then "Ready" left as the pending
// status. It ranks the tournament, which leaves the register rows in rank
// order: the command that runs it puts the register's own order back. A
// failure is reported as "TourMUI" / "RankForm".
void RankForm(QWidget* owner);

// The PRIZE LIST viewer likewise; the register rows are left in order of
// wins. A failure is reported as "TourMUI" / "PrizeForm".
void PrizeForm(QWidget* owner);

}  // namespace TourMUI
