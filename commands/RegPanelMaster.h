#pragma once
// The register panel's work that needs no window: closing registration and
// opening it again, registering or un-registering every player, a change of
// one of the three bars, and undoing the register edits that changed a
// drawn round. Each takes the answers the window asked for, changes the
// tournament master, writes the whole file and returns what the window is to
// show. A write that fails has been reported by the save itself and leaves
// memory as it was before the command, in agreement with the file.

#include "model/Values.h"
#include "tools/Refusals.h"

#include <string>

namespace RegPanelMaster {

// --- Closing registration ----------------------------------------------------

// Where the register cursor goes after a refusal or a close: the register
// column, on the last player row or on the new-player row below it.
enum class CursorRow { LastPlayer, NewPlayer };

// Why registration cannot close, checked in this order; the register is
// left sorted as the check says, for the director to see the players the
// message is about.
struct CloseCheck {
  // The refusal to show; none when registration may close.
  Refusals::Refusal refusal;
  // The cursor goes to cursorColumn and cursorRow; false: it stays where it
  // is (10526, 10511, and a close with nobody late).
  bool moveCursor = false;
  int cursorColumn = 0;
  CursorRow cursorRow = CursorRow::NewPlayer;
  // Some players are not registered: the register is now sorted by Reg
  // (them last) and the director is to choose what becomes of them
  // (RegMaster::LateChoices) before CloseRegistration.
  bool latePlayers = false;
};

// 10526 nobody registered; 10512 unknown grades (sorted by Grade, the cursor
// on the Grade cell of the last player); 10511 fewer than two to pair in
// round 1; 10525 an odd number to pair with everyone registered (sorted by
// Rounds), its way out one more player in the round or one fewer; 10513
// with some not registered (sorted by Reg, them last), its ways out one of
// them registered, then the same; both with the cursor on the Name cell of
// the new-player row. Otherwise no refusal; latePlayers as above (the
// cursor on the Reg cell of the new-player row).
CloseCheck CheckClose();

// How a close ended.
enum class CloseResult {
  // Registration is closed and the file written.
  Closed,
  // The automatic bar could not be set (autoBarMessage says why): still
  // open, nothing changed, the late players as they were.
  BarNotSet,
  // The late players could not be dealt with: still open, nothing changed.
  LateFailed,
  // The file would not take the close, or a close that deletes players
  // could not copy it beside itself first (either already reported): still
  // open, and memory and file as before the close, every late player in both.
  NotWritten,
};

struct CloseOutcome {
  CloseResult result = CloseResult::NotWritten;
  // INFORMATION text from the automatic bar, shown first; 0 none.
  int autoBarMessage = 0;
  // The McMahon bar came out below the handicap bar and was raised to it:
  // OPERATOR ERROR text BarRaisedToHandicapBar, the McMahon box focused.
  bool raisedToHandicapBar = false;
  // INFORMATION text naming the bar set (McMahon and Bar Low); empty none.
  std::string barInfo;
  // Where the cursor goes: the Name cell of the last row once closed.
  int cursorColumn = 0;
  CursorRow cursorRow = CursorRow::NewPlayer;
};

// Closes registration after CheckClose found nothing against it: the late
// players dealt with by lateChoice (RegMaster::LateChoices; ignored when
// nobody is late), the automatic bar, the McMahon bar raised to the
// handicap bar when below it, one room when none is in use, the entry
// scores and the top-group marks, round 0 and state RegistrationClosed,
// the whole file written once with all of it (a close that deletes players
// first copies the file beside itself, as a draw does, and stops when it
// cannot), the counters, the
// register sorted by Grade. The pending status says how the late players
// were treated, else 10521.
CloseOutcome CloseRegistration(int lateChoice);

// --- Registering one player ------------------------------------------------------

// Why a player's registration may not change by his Reg cell: "You cannot
// Register or Un-Register a player after close of registration" once
// registration is closed, with the way out that changes who plays; no
// refusal while it is open.
Refusals::Refusal RegistrationRefusal();

// --- Re Open, Register All, Restore --------------------------------------------

// Registration open again (RegistrationClosed only; any other state does
// nothing and gives false); bars, entry scores and groups stay. Pending
// status 10522. False when the file would not take it (state back to
// closed).
bool ReOpen();

// Every player registered (direction +1) or listed again (-1), the whole
// file written, the counters anew; pending status 10502 or 10503. False,
// every player as before, when the file would not take it.
bool RegisterAll(int direction);

// How Restore ended.
enum class RestoreResult {
  Restored,       // pending status 10565; the boards of the viewed round rebuilt
  BadRound,       // SOFTWARE ERROR 10563: the viewed round is 0 or past the rounds
  NoForcedEdits,  // SOFTWARE ERROR 10562: no join or leave is pending
  Corrupt,        // SOFTWARE ERROR 10564: the pending count did not come out 0
  NotWritten,     // the file would not take it (reported); memory as before
};

// Undoes every register edit that made a player join or leave the viewed
// drawn round (DrawMaster::ApplyPlayerResult), then the counters, the
// state and the boards anew and the whole file written; the draw-edits
// flag is cleared. On BadRound, NoForcedEdits and Corrupt nothing changes.
RestoreResult Restore();

// --- Bars ----------------------------------------------------------------------

// The three bars by the Tag of their boxes.
namespace BarTags {
inline constexpr int McMahon = 1;
inline constexpr int Handicap = 2;
inline constexpr int Novice = 3;
}  // namespace BarTags

// How a bar change ended, for the window to show.
struct BarOutcome {
  // The refusal: 10552 unknown tag, 10546 bars out of order; nothing
  // changed. None when the bar was taken.
  Refusals::Refusal refusal;
  // The file would not take the change (reported): the bars, scores and
  // groups are back as before.
  bool notWritten = false;
  // The advice on the McMahon bar's population: in RegistrationClosed an
  // INFORMATION box (infoText), before it a text for status panel 0 at
  // once (statusText); both empty for none.
  std::string infoText;
  std::string statusText;
  // The register's McMahon scores and groups may have changed: reload it.
  bool reloadRegister = false;
};

// Sets the bar of tag to grade (a grade the boxes offer): refused unless
// novice <= handicap <= McMahon (equal bars pass). A change of the McMahon
// or novice bar sets every entry score anew, and once rounds are played the
// McMahon scores of those rounds on top of them; the McMahon bar moves the
// top-group marks with it. The whole file is written, also for the handicap
// bar alone. Pending status 10040 after a handicap or novice bar, and after
// a McMahon bar in RegistrationClosed with no advice due; a rule set without
// recommended top-group sizes gives no advice, no status and no reload.
BarOutcome ChangeBar(int tag, GradeCode grade);

}  // namespace RegPanelMaster
