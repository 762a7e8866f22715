#pragma once
// The persistent tournament: rules, pairing parameters, state, rounds and
// rooms, the players with their index by slot and the register's row order,
// the club and country code lists, the name and the year.
//
// A slot is a player's position in the player list and in the file (1 to the
// player count); boards, opponents and the row order hold slots. The player
// number is a field of the player, shown in the Id column; slot and number
// agree until a player has been deleted.

#include "model/PairPars.h"
#include "model/Player.h"
#include "model/Values.h"
#include "tools/CodeList.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

// The rules of the tournament. Bars are grades; steps are quarter units (4 a
// grade or a stone); scores are quarter points.
struct RulesRecord {
  // Bytes of the rules record in the tournament file.
  static constexpr int RecordSize() { return 28; }

  // The defaults, and legacy 0.
  RulesRecord() = default;
  // Every field but legacy to its default.
  void SetDefaults();

  // 1 for a tournament converted from a legacy file, else 0.
  std::uint8_t legacy = 0;
  // Number of rounds, 1 to 12.
  std::int32_t rounds = 3;
  // First tie-break (TieBreaks); SOS by default.
  TieBreak tieBreak1 = TieBreaks::Sos;
  // Second tie-break; none by default.
  TieBreak tieBreak2 = TieBreaks::None;
  // DrawSystems: McMahon to BarLow.
  DrawSystem drawSystem = DrawSystems::McMahon;
  // 0 the "NRF" rules, 1 the "EGF" rules.
  std::uint8_t ruleSet = 0;
  // 1: clubs and countries are kept apart also at and above the McMahon bar.
  std::uint8_t segregation = 0;
  // McMahon bar: entry scores are capped at it (4 dan).
  GradeCode mcmahonBar = 12;
  // Top bar: kept and stored only (5 dan; a new tournament sets it above every grade).
  GradeCode topBar = 16;
  // Novice bar: entry scores below it are raised to it (30 kyu).
  GradeCode noviceBar = GradeCodes::ThirtyKyu;
  // Handicap bar: the draw treats players at or below it apart (10 kyu).
  GradeCode handicapBar = -40;
  // Steps added to a pair's score (or grade) difference to give its handicap.
  std::int16_t handicapAdjustment = -4;
  // Komi per handicap stone beyond nine (15 points); 0 leaves stones uncapped.
  QuarterPoints komiPerStone = 60;
  // Win points from which a player counts as a prize winner (3 points).
  QuarterPoints prizeThreshold = 12;
  // Score of an unresolved game, 0, 2 or 4; stored and edited only.
  QuarterPoints unresolvedScore = 2;
  // Steps between the entry scores of neighbouring supergroups "1:" to "9:".
  std::int16_t supergroupDisplacement = 4;
};

// The tournament. Fields are read and changed directly by every subsystem;
// the players list, bySlot and order are kept consistent by ReBuild and
// AddPlayer. Copies and moves keep bySlot pointing into their own players.
class GTour {
 public:
  // Rooms a tournament can have.
  static constexpr int MaxRooms = 16;
  // Characters of the tournament name.
  static constexpr int NameLength = 24;
  // Bytes of the pairing-parameter area in the file.
  static constexpr int PairingAreaSize = 256;

  using PairingArea = std::array<std::uint8_t, PairingAreaSize>;

  GTour();
  GTour(const GTour& other);
  GTour(GTour&& other) noexcept;
  GTour& operator=(const GTour& other);
  GTour& operator=(GTour&& other) noexcept;
  ~GTour();

  // The fields of an empty tournament; rules, players, bySlot, order and the
  // code lists are kept (the records stay until the next ReBuild).
  void Clear();
  // order := 0, 1, ..., playerCount.
  void ResetOrder();
  // Makes count blank players, the spare record and fresh code lists with
  // their fixed entries. Built aside: when it fails (WARNING 124) the
  // tournament is left exactly as it was.
  void ReBuild(std::uint32_t count);
  // Appends a copy of player (numbered playerCount + 1 by the caller) as the
  // last slot and the last row.
  void AddPlayer(const GPlayer& player);

  // The current round lies below the latest round drawn.
  bool ViewingPastRound() const;
  // Whether the player plays the current round (now) and the next (next),
  // returning next; before the first draw only a registered player counts.
  bool PlaysNowAndNext(const GPlayer& player, bool& now, bool& next) const;

  // The player of slot 1 to playerCount; null for any other slot.
  GPlayer* PlayerAt(std::int64_t slot) const;
  // The player shown in register row 1 to playerCount; row playerCount + 1
  // gives the blank new-player record. Any other row raises SOFTWARE ERROR
  // 8010 "Index out of range".
  GPlayer* GetPlayer(int row);

  // The code of a club name, adding it when new; empty when the list is
  // full. An empty name or a corrupt list raises SOFTWARE ERROR 809.
  std::string ClubCode(const std::string& clubName);
  // The same for a country name.
  std::string LandCode(const std::string& landName);
  // The club name of a code; a code without entry raises SOFTWARE ERROR 809.
  std::string ClubName(const std::string& code) const;
  // The same for a country code.
  std::string LandName(const std::string& code) const;
  // Into an empty entries: every club and country entry the players use,
  // once, in the order of first use; entries that are not empty are left
  // alone. A code without entry raises SOFTWARE ERROR 809.
  void CodesInUse(std::list<std::string>& entries) const;
  // The same, followed by the entries of count players not yet in the
  // tournament (an import).
  void CodesInUse(int count, const GPlayer players[], std::list<std::string>& entries) const;

  // The trimmed name, two blanks and the year.
  std::string Title() const;

  // The pairing parameters followed by the spare bytes, as the file holds them.
  PairingArea GetPairingArea() const;
  void SetPairingArea(const PairingArea& area);

  // Makes tour the tournament the register and ranking comparators read.
  static void SetSortTour(GTour* tour);
  // The tournament set by SetSortTour; null before the first call and once
  // that tournament is destroyed or assigned another.
  static GTour* SortTour();

  // Full path of the tournament file; empty for none.
  std::string fileName;
  // The rules.
  RulesRecord rules;
  // The pairing parameters (all zero after Clear).
  PairPars pairing;
  // The bytes behind the pairing parameters in their 256-byte area; kept
  // and stored unchanged, zero after Clear.
  std::array<std::uint8_t, PairingAreaSize - PairPars::ImageSize> pairingSpare{};
  // TourStates: NoTournament to PastRound.
  TourState state = TourStates::NoTournament;
  // Register sort: 0 to 8 a register column, 19 the rank order, -1 an order
  // the ranking made without a column.
  std::int32_t sortColumn = 0;
  // +1 ascending, -1 descending, 0 by slot whatever the column.
  std::int32_t sortDirection = 1;
  // The round shown; 0 before the first draw.
  std::uint32_t currentRound = 0;
  // The latest round drawn; 0 before the first draw.
  std::uint32_t latestRound = 0;
  // Boards in each room, room 1 first.
  std::array<std::int32_t, MaxRooms> boardsPerRoom{};
  // Rooms in use.
  std::int32_t roomCount = 0;
  // The file header's two reserved numbers, written back as read; 0 in
  // every tournament the program makes.
  std::array<std::int32_t, 2> reserved{};
  // Number of players.
  std::uint32_t playerCount = 0;
  // The player records in slot order.
  std::list<GPlayer> players;
  // Index by slot: element 0 null, 1 to playerCount the players, element
  // playerCount + 1 the spare record.
  std::vector<GPlayer*> bySlot;
  // Register row order: element 0 is 0, element r the slot shown in row r.
  std::vector<std::uint32_t> order;
  // Club list, codes of 3 letters.
  Tools::SCodeList clubs{3};
  // Country list, codes of 2 letters.
  Tools::SCodeList countries{2};
  // Tournament name, always 24 characters, blank-padded.
  std::string name;
  // Year of the tournament.
  std::uint32_t year = 2000;
  // The record of the next new player, number playerCount + 1.
  GPlayer spare;

 private:
  // Points bySlot at this object's own players and spare again.
  void RelinkIndex();
};

namespace Tours {

// Raises the program's exception of class cls with the module name "Tour".
[[noreturn]] void Throw(std::uint8_t cls, short function, short message);

// Which list a stored code entry belongs to, by the place of its first "=":
// 0 a club (3, "NOC=No Club"), 1 a country (2, "XX=No Land"), 2 neither
// (any other place, no "=", or an entry shorter than 2 characters).
std::uint8_t CodeEntryKind(const std::string& entry);

// Whether the McMahon scores of the draw system start from grades and bars
// (McMahon and Bar Low).
bool UsesEntryScores(DrawSystem system);

// The entry score of player in tour, worked out for him alone: his grade
// while registration is open in a system that uses entry scores, else
// GPlayer::ClosedEntryScore under tour's rules, the top-group mark "0:"
// putting him at the McMahon bar.
QuarterPoints EntryScoreIn(const GTour& tour, const GPlayer& player);

// The top-group marks follow the McMahon bar: in a system that uses entry
// scores "0:" is taken from everyone and put on exactly the players whose
// entry score is the bar and who have no other group (an empty or blank
// group counts as none); in any other system every group becomes two
// blanks. Memory only.
void SetTopGroupMarks(GTour& tour);

}  // namespace Tours
