#pragma once
// The model behind the Edit Player form: one player as the form edits him.
// It holds a copy of the player record, the texts the form's boxes show,
// the Reg mark, the initial McMahon score and one playing mark per round;
// it checks every field, fills the form's drop-down lists, composes the
// texts of scores, tie-breaks, balances and the games grid, and writes the
// player back into the tournament master and its file. The form reads and
// writes only this object; the object reads TheTourMaster directly and
// changes it only through ValidatePlayer. Its texts are 1252 bytes, as every
// text of the logic; the form converts them as it fills or reads a control.
// The drop-down lists are the toolkit's string lists, the type the register
// logic and the Find form share them in (RegMaster::RegisterLists).

#include "model/Player.h"
#include "model/Values.h"
#include "tools/Refusals.h"

#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

namespace PlayerMaster {

// The picture of every player number the form shows.
inline constexpr const char* NumberPicture = "0000";

// Values of MEditPlayerTube::State.
namespace TubeStates {
inline constexpr int Empty = 0;      // no player loaded
inline constexpr int NewPlayer = 1;  // the blank row after the last player
inline constexpr int Existing = 2;   // a player of the register
}  // namespace TubeStates

// Values of MEditPlayerTube::RegMark, the Reg tick's mark.
namespace TickMarks {
inline constexpr int NotRegistered = 0;
inline constexpr int Registered = 1;
inline constexpr int Joining = 2;  // joins the draw of the viewed round
inline constexpr int Leaving = 3;  // leaves the draw of the viewed round
}  // namespace TickMarks

// Values of MEditPlayerTube::CurrentField, the control the form focuses
// when it shows the player; any other value means the Number box.
namespace FocusFields {
inline constexpr int Reg = 1;
inline constexpr int Name = 2;
inline constexpr int Grade = 3;
inline constexpr int Club = 4;
inline constexpr int Country = 5;
inline constexpr int Games = 6;
inline constexpr int Group = 7;
inline constexpr int Note = 8;
}  // namespace FocusFields

// Result codes of the field checks and of ValidatePlayer; 0 accepted. Each
// code selects one refusal (MEditPlayerTube::CheckRefusal).
namespace CheckCodes {
inline constexpr int Accepted = 0;
inline constexpr int NumberZero = 1;       // the number 0
inline constexpr int NumberAboveNext = 2;  // above the next free number (ResultValue)
inline constexpr int NumberDeleted = 3;    // the form's: a deleted player's number
inline constexpr int NumberNotDigits = 4;  // not digits, or not the loaded player's number
inline constexpr int RegMark = 5;          // a Reg mark outside 0 to 3
inline constexpr int Name = 6;             // the name rule is broken, or no name
inline constexpr int DuplicateName = 7;    // another player has the name (DuplicateNumber)
inline constexpr int Grade = 8;
inline constexpr int Club = 9;
inline constexpr int Country = 10;
inline constexpr int Group = 11;       // reason in GroupError
inline constexpr int NotWritten = 12;  // checked, but the file refused the record; nothing changed
inline constexpr int Note = 16;
inline constexpr int InitialMms = 17;
inline constexpr int Unknown = 18;  // the form's: a pending error no field owns
}  // namespace CheckCodes

// The initial McMahon scores the form accepts (quarter points: -99 to 28).
inline constexpr int LowestInitialMms = -396;
inline constexpr int HighestInitialMms = 112;

// Columns of the games grid; column 0 shows the round number itself.
namespace GameColumns {
inline constexpr int Round = 0;
inline constexpr int Playing = 1;
inline constexpr int Opponent = 2;
inline constexpr int Colour = 3;
inline constexpr int Float = 4;
inline constexpr int Stones = 5;
inline constexpr int Komi = 6;
inline constexpr int Result = 7;
inline constexpr int Count = 8;
}  // namespace GameColumns

// The Edit Player form's model (see the top of this file). No virtual
// operations; a copy takes every field, the edit copy and the round marks
// included (the form saves and restores the tube around a save that way).
class MEditPlayerTube {
 public:
  // No player loaded: counts 0, rows and numbers -1, the five placeholder
  // captions in the name, grade, club, country and note texts.
  MEditPlayerTube();

  // --- Loading a player ------------------------------------------------------

  // Rounds, viewed round and latest round from the tournament master.
  void UpdateRounds();
  // Loads the player of register row 1 to the player count, or a blank new
  // player for the row after the last. A row above that is ignored; row 0
  // refreshes the counts and keeps the player loaded.
  void SelectPlayer(int row);
  // SelectPlayer of row, then CurrentField := field.
  void SelectPlayerField(int field, int row);
  // The texts of a blank new player with the next free number.
  void LoadNewPlayer();
  // The texts, the initial score and the Reg mark of the edit copy.
  void LoadPlayerTexts();

  // --- The form's lists --------------------------------------------------------

  // The player numbers in register order, then the next free number: item
  // k is register row k + 1, the last item the new-player row.
  void FillNumberList(QStringList& numbers);
  // The number list, the 118 grades ("0p", "0d", "0k", "9p" ... "99k") and
  // the 118 group items (A- A+ A~ A* ... Z*, "none", " ", "", "0:" ... "9:", "").
  void FillLists(QStringList& numbers, QStringList& grades, QStringList& groups);
  // Adds the next free number, the club, country and note texts and the
  // known-player line of the tube (replacing a line of the same name, any
  // case) to the lists.
  void AddToLists(QStringList& numbers, QStringList& knownNames, QStringList& clubs, QStringList& countries,
                  QStringList& notes);
  // AddToLists for every player of the register; State is kept, the edit
  // copy and the texts are the last player's afterwards.
  void AddTourToLists(QStringList& numbers, QStringList& knownNames, QStringList& clubs,
                      QStringList& countries, QStringList& notes);
  // Replaces knownPlayers with the lines of the known-players file
  // (PlayerMaster::LoadPlayerFile); raises ETour on a bad file.
  static void LoadPlayerFile(QStringList& knownPlayers);
  // Adds the names of the club and country code files
  // (PlayerMaster::LoadCodeLists); raises ETour on a bad file.
  static void LoadCodeLists(QStringList& clubNames, QStringList& countryNames);
  // Adds the names of one code file (PlayerMaster::LoadFromFile).
  static void LoadFromFile(int codeWidth, const std::filesystem::path& file, QStringList& names);

  // --- Scores while the grade, group or initial score is edited ---------------

  // The initial and current McMahon score the grade and group texts give;
  // both 0 for an empty grade; both unchanged when a text does not apply.
  void MMSFromGrade(const std::string& gradeText, const std::string& groupText, int& initialMMS,
                    int& currentMMS) const;
  // The current McMahon score with initialMMS typed; unchanged when the
  // grade or group text does not apply.
  void MMSFromInitial(const std::string& gradeText, const std::string& groupText, int initialMMS,
                      int& currentMMS) const;

  // --- Field checks (each returns a CheckCodes value; none raises) -------------

  // A number text: blanks removed; rewritten "0000" and read into
  // ResultValue when valid; ResultValue := the next free number for 2.
  int ValidateNumber(std::string& text);
  // True when the Reg mark lies outside 0 to 3.
  static bool CheckStatus(int mark);
  // An empty name is accepted as it stands; any other is rewritten in the
  // stored form "Family,Given".
  static int CheckNameField(std::string& text);
  // CheckNameField, then no other player may have the name (any case); the
  // name goes into player. An empty name is refused here.
  int ValidateName(std::string& text, GPlayer& player);
  // An empty grade is accepted as it stands; any other is rewritten with a
  // lower-case letter.
  static int CheckGradeField(std::string& text);
  // The grade into player; an empty grade is refused.
  static int ValidateGrade(std::string& text, GPlayer& player);
  // Blanks folded; empty accepted; otherwise capitalised and found in (or
  // added to) the tournament's club or country list.
  static int CheckClubField(std::string& text);
  static int CheckCountryField(std::string& text);
  // The club or country code of the text as it stands into player.
  static int ValidateClub(const std::string& text, GPlayer& player);
  static int ValidateCountry(const std::string& text, GPlayer& player);
  // "none" becomes the empty text; any other text is trimmed and checked,
  // and rewritten as the group code without blanks. Sets GroupError.
  int ValidateGroup(std::string& text);
  // Blanks folded; every character printable.
  static int ValidateNote(std::string& text);
  // The initial McMahon score lies in LowestInitialMms to HighestInitialMms.
  static int ValidateMMS(int initialMMS);
  // Checks the whole tube in the form's order and, when every check passes,
  // writes the player into the tournament and its file: 0 with the change
  // code in ResultValue, or the code of the first check that failed with
  // the tournament untouched (a club or country name may have entered its
  // list). An existing player is written to the row that shows his number
  // now (RegisterRow follows a re-sort); NumberDeleted when none does. A
  // record the file refuses gives NotWritten and leaves the tournament in
  // memory as it was.
  int ValidatePlayer();

  // --- Messages ------------------------------------------------------------------

  // The refusal of a check's code, with its values filled in (the highest
  // number, the duplicate's number): afterSave picks the group message of
  // GroupError (a save) over the general group message (a box left). No
  // refusal for 0 and unknown codes.
  Refusals::Refusal CheckRefusal(int code, bool afterSave) const;
  // The message of a save's change code (RegMaster's change codes); empty
  // for 0 and unknown codes.
  static std::string ChangeText(int changeCode);
  // "This player is duplicated at player number ?." with DuplicateNumber.
  std::string DuplicateText() const;

  // --- Texts of scores, tie-breaks, balances and the games grid --------------

  // The edit copy's McMahon score as points.
  std::string CurrentMMSText() const;
  // A score as points (the form's initial-score label).
  static std::string MMSValueText(int quarterPoints);
  // The balance labels followed by the edit copy's colour balance, float
  // balance and float count.
  std::string ColourBalanceText() const;
  std::string FloatBalanceText() const;
  std::string UnevenGamesText() const;
  // The name of the rules' first (slot 1) or second (slot 2) tie-break;
  // empty for any other slot.
  std::string TieLabel(int slot) const;
  // The tie value of that slot: an existing player's as the rank order
  // would give it now, a new player's as his edit copy holds it; empty for
  // any other slot.
  std::string TieText(int slot) const;
  // The text of one cell of the games grid: round 1 and up, column 1 to 7
  // (GameColumns); empty with no player loaded.
  std::string GameCellText(int round, int column) const;

  // --- Data ----------------------------------------------------------------------

  // TubeStates: 0 none loaded, 1 new player, 2 existing player.
  int State = TubeStates::Empty;
  // True when the tournament state is 3 or 12: no new player may be added.
  bool NoNewPlayer = false;
  // The rules' number of rounds; 0 before the first load.
  int Rounds = 0;
  // The round viewed in the main window; 0 before the first draw.
  int ViewedRound = 0;
  // The latest round drawn; 0 before the first draw.
  int LatestRound = 0;
  // The player count when the number list was filled or a player selected;
  // -1 never.
  int Players = -1;
  // Register row of the loaded player, Players + 1 for a new one; -1 none.
  int RegisterRow = -1;
  // The control the form focuses (FocusFields); -1 the Number box.
  int CurrentField = -1;
  // The edit copy: the whole player record, games included.
  GPlayer Player;
  // The tournament title (name, two blanks, year); empty before a load.
  std::string TitleText;
  // Player number by "0000"; empty before a load.
  std::string NumberText;
  // Name in the stored form "Family,Given"; a placeholder before a load.
  std::string NameText;
  // Club name; a placeholder before a load.
  std::string ClubText;
  // Country name; a placeholder before a load.
  std::string CountryText;
  // Note; a placeholder before a load.
  std::string NoteText;
  // Compact grade ("12k", "3d", "1p", "0k"); a placeholder before a load.
  std::string GradeText;
  // Group code without blanks; empty for none.
  std::string GroupText;
  // Reason 1 to 4 of the last failed group check (7280 + it is its
  // message); 0 none.
  int GroupError = 0;
  // The number read by ValidateNumber (the highest allowed after code 2);
  // after a save the change code.
  int ResultValue = 0;
  // Number of the other player who has the typed name; -1 none yet.
  int DuplicateNumber = -1;
  // TickMarks: 0 not registered, 1 registered, 2 joining, 3 leaving.
  int RegMark = TickMarks::NotRegistered;
  // Initial McMahon score in quarter points, as shown and typed.
  int InitialMMS = 0;
  // One mark per round, element i for round i + 1: set when he plays it.
  std::vector<bool> RoundBits;
  // Set by a save after the draw has started when the grade changed.
  bool GradeChanged = false;

 private:
  // Points RegisterRow at the row that shows the loaded player now, found by
  // his number; false, RegisterRow kept, when no row does (he was deleted).
  bool FindRegisterRow();
  // Writes the checked player back (ValidatePlayer's last steps).
  int WritePlayer(GPlayer& player);
};

// True when registration has just closed (tournament state 3): the form
// then locks every field of the player but the initial score.
bool RegisterClosed();

// The grade and group texts applied to player, both or neither: false,
// player unchanged, when either text is refused.
bool ApplyGradeAndGroup(const std::string& gradeText, const std::string& groupText, GPlayer& player);

// A score as sign, whole points and the quarter, half or three-quarter sign.
std::string PointsText(int quarterPoints);
// The label of a tie-break: 12760 + tieBreak for Cuss to Wins; for None "No
// first tie" (slot 1) or "No second tie" (slot 2); empty for any other slot
// or tie-break byte.
std::string TieBreakLabel(int slot, TieBreak tieBreak);
// A tie value: quarter points for CUSS to SODOS, whole and half points for
// WINS; empty for none and any other tie-break.
std::string TieValueText(TieBreak tieBreak, int value);

// The cells of one game of the edit copy in the games grid.
std::string PlayingCellText(const GGame& game);
std::string OpponentCellText(const GGame& game);
std::string ColourCellText(const GGame& game);
std::string FloatCellText(const GGame& game);
// Stones and komi as whole units and the sign of the quarter left ("2",
// "0½", "-7½"); "..." for none.
std::string StonesCellText(const GGame& game);
std::string KomiCellText(const GGame& game);
std::string ResultCellText(const GGame& game);

}  // namespace PlayerMaster

// Gives the program's two tubes (the working tube and its saved copy, which
// the main window hands to the Edit Player form) the content of a newly
// built tube, for tests.
void ResetEditTubes();
