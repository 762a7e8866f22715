#pragma once
// The tournament master: the one live tournament of the program, a GTour
// extended by what the commands and the main window need beyond the stored
// tournament: the pending status message, the counters, the club and
// country usage counts, the register sort of the running command, the draw
// edit flag and the boards of the current round. Nothing here writes the
// tournament file or the screen; the callers save and show.

#include "model/Board.h"
#include "model/Tour.h"
#include "tools/BinaryFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TourMaster {

// A club or country code and the number of counted players carrying it.
// Two values are equal when their codes are, whatever their counts.
struct GCodeCount {
  GCodeCount(std::string code, std::int32_t count);

  bool operator==(const GCodeCount& other) const { return Code == other.Code; }

  // The code as stored on the player (3 letters a club, 2 a country).
  std::string Code;
  // Counted players carrying it; at least 1 while the entry is in a list.
  std::int32_t Count = 0;
};

}  // namespace TourMaster

// The tournament master; exactly one, TheTourMaster. No virtual operations.
class GTourMaster : public GTour {
 public:
  // An empty tournament, every counter 0, the register sort column and
  // direction 0 and the next player number 1.
  GTourMaster();

  // Counts one player in: registered, codes, now and next, results and
  // forced edits (from DrawCompleted), bar populations, prize counts. True when
  // a club or country came into use.
  bool CountPlayer(const GPlayer& player);
  // Takes one player out by the same rules. True when a code's count fell
  // to 0 and its entry left its list; a code not in its list changes nothing.
  bool UncountPlayer(const GPlayer& player);
  // Moves the counters from the old to the new version of one player; a
  // code that differs leaves its old entry and joins its new one. True when
  // an entry was added to or removed from a list.
  bool ChangePlayer(const GPlayer& oldPlayer, const GPlayer& newPlayer);
  // By PlayerState, Empty meaning no player: counts the new copy in, the
  // old one out, or moves between them; false when both are Empty. The
  // result asks the caller to rewrite the file's codes area when it saves
  // the player.
  bool UpdatePlayer(const GPlayer& oldCopy, const GPlayer& newCopy);
  // Every counter from ClubsInUse to PrizeCandidates and both lists
  // worked out afresh (nobody is counted before TourStates::Registering);
  // PendingStatus and NextNumber are kept.
  void Recount();
  // Sets the state from the viewed round and the missing results: nothing
  // in round 0; PastRound while an earlier round than the latest is viewed;
  // else TournamentCompleted or RoundCompleted with no result missing,
  // EnteringResults with some, DrawCompleted when all are missing.
  void UpdateState();

  // The player of slot 1 to playerCount is in the draw: never below
  // TourStates::RegistrationClosed; always in RegistrationClosed; later
  // when he plays a round up to the latest round drawn. False for any
  // other slot.
  bool InDraw(int slot) const;
  // The player of slot 1 to playerCount does not sit the current round out;
  // false for any other slot and before the first round.
  bool PlaysThisRound(int slot) const;

  // Leaves message as the status of the running command unless one is
  // pending already: the first message of a command wins.
  void SetPendingStatus(int message);

  // --- New, open, seed and saving (TourMasterFile.cpp) ---------------------
  // The tournament file is locked (Tools::FileLock) from the moment it is
  // opened or saved under a new name until another is, or New closes it: a
  // second opener, in this program or another, is told the file is in use,
  // also under another name of the same file (a link).
  // Every save writes the whole file anew (to "<file>.tmp", synced and
  // renamed over the file), so a crash or failure at any moment leaves the
  // file as it was before the change or after it, whole. A save that returns
  // false has reported its failure (module "TourMaster") and shows no other
  // message; undoing the change in memory is the caller's. The record writer
  // cuts over-long names and notes in the players themselves
  // (Tours::FitPlayerTexts); a save that fails leaves them as they were.

  // An empty tournament in state (TourStates): no players and no file name
  // (the file open until now is closed),
  // 3 rounds, year 2000, a name of 24 blanks, the default rules (top bar 76)
  // and pairing parameters, NextNumber 1, recounted. The score of an
  // unresolved game and the supergroup displacement keep their values.
  void New(TourState state);
  // Opens the tournament file or converts the legacy file path
  // (Tours::Load), then sets NextNumber (highest player number + 1), the tie
  // values, the boards of the current round, the register in player-number
  // order (column 0, direction +1) and the counters. All of it is done aside
  // and taken over only at the end: an error passes to the caller and leaves
  // the master and every file as they were. A file open in another program,
  // under this or another name, raises OPERATOR ERROR 822, a tournament file
  // or folder that may not be written 828 (module "Tour", function "Load");
  // every refusal names the file refused (Tours::NamingRefusedFile). False,
  // with nothing changed or opened, when the director would not let a
  // conversion overwrite its file.
  bool Load(const std::string& path);
  // Reads path as Load does, but neither takes its lock nor checks that it
  // may be written, and keeps the lock held so far: a look at a file open
  // elsewhere (comparing it with memory, viewing it). What it reads must not
  // be saved over that file.
  bool LoadAside(const std::string& path);
  // Makes the tournament just read by Tours::Load a new one with the same
  // players, rules, code lists and rooms: players numbered 1 to count, listed
  // but not registered, with their entry scores worked out under the seed
  // tournament's rules and state, and no games, groups or notes; no round
  // drawn; state Registering; NextNumber count + 1; recounted. Name, year and file name
  // stay for the caller to set.
  void Seed();
  // Writes the whole tournament as the new file path, which becomes its
  // file name and the file locked. Errors pass to the caller (822 and 828 as
  // for Load); the file name and lock are then the old ones.
  void SaveAs(const std::string& path);
  // Writes the whole tournament file anew: a failure leaves the old file
  // whole. False when it failed.
  bool SaveTournament();
  // The saves of a change to the header, to the players in the given slots,
  // or to one player with the header and maybe the codes area. Each writes
  // the whole file, which holds every field they name; they differ only in
  // the function their failure is reported under. False when it failed.
  bool SaveHeader();
  bool SavePlayer(std::int64_t slot);
  bool SavePlayerWithHeader(std::int64_t slot, bool codesChanged);
  bool SavePlayers(const std::vector<std::int64_t>& slots);
  // SavePlayerWithHeader without the report: a failure raises the file's
  // ETour (any other exception passes too), for callers that report under
  // their own module.
  void WritePlayerWithHeader(std::int64_t slot, bool codesChanged);
  // True while the master holds the lock of an open tournament file.
  bool HoldsFileLock() const;

  // String-table number of the status message of the running command; 0 none.
  std::int32_t PendingStatus = 0;
  // Entries of ClubCounts: distinct club codes among the counted players.
  std::int32_t ClubsInUse = 0;
  // Entries of CountryCounts.
  std::int32_t CountriesInUse = 0;
  // Counted players Registered or above.
  std::int32_t Registered = 0;
  // Counted players who play the current round (before round 1: round 1).
  std::int32_t PlayingNow = 0;
  // Counted players who play the round after the current one.
  std::int32_t PlayingNext = 0;
  // Counted players who play the next round but not the current one.
  std::int32_t JoiningNext = 0;
  // Counted players whose current game lacks its result (from DrawCompleted); the
  // draw engine's result operations move it too.
  std::int32_t ResultsMissing = 0;
  // Expected prize winners: the winners plus half the candidates, rounded
  // down; 0 below DrawCompleted.
  std::int32_t PrizeEstimate = 0;
  // Counted players whom a register edit makes join or leave the drawn
  // current round (from DrawCompleted); Restore lowers it too.
  std::int32_t ForcedEdits = 0;
  // Counted players whose entry score is at or above the McMahon bar.
  std::int32_t McMahonBarPopulation = 0;
  // Counted players whose entry score is at or below the handicap bar.
  std::int32_t HandicapBarPopulation = 0;
  // Counted players whose entry score is at or below the novice bar.
  std::int32_t NoviceBarPopulation = 0;
  // Counted players whose win points reach the prize threshold (from
  // DrawCompleted).
  std::int32_t PrizeWinners = 0;
  // Counted players within one win of the threshold, winners included (from
  // DrawCompleted, not in TournamentCompleted).
  std::int32_t PrizeCandidates = 0;
  // The number the next new player receives; Recount leaves it alone.
  std::int32_t NextNumber = 1;
  // 1 once a draw edit has carried a register join or leave into the draw, else 0.
  std::uint8_t DrawEditsApplied = 0;
  // The register sort column in force when the running command began.
  std::int32_t SavedSortColumn = 0;
  // Its direction (+1, -1, 0).
  std::int32_t SavedSortDirection = 0;
  // One entry per club code in use, in the order codes came into use.
  std::vector<TourMaster::GCodeCount> ClubCounts;
  // One entry per country code in use.
  std::vector<TourMaster::GCodeCount> CountryCounts;
  // The boards of the current round: element n is board n, element 0 empty.
  std::vector<GBoard> Boards;

 private:
  // The lock of the open tournament file; shared by copies of the master,
  // let go when the last of them closes the file. Null when none is open.
  std::shared_ptr<Tools::FileLock> fileLock_;
};

// The one tournament master, from static initialisation to exit.
extern GTourMaster TheTourMaster;

// Gives TheTourMaster the content of a newly built master, for tests that
// need it fresh.
void ResetTheTourMaster();
