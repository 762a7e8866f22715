#pragma once
// The print files that the printouts read back: the register, the draw or
// the results of the round being viewed, the prize list and the player
// cards. Each carries every word its printout puts on paper, so the
// keywords and headings are taken from the string table here.
//
// Calling contract (that of every TextFile): construct on the full name of
// the file in the start folder, Write(count) once, then Commit().

#include "textfiles/TextFile.h"

#include <filesystem>
#include <optional>
#include <string>

class GPlayer;

// "RegPRI.txt": a header line (the sort column, the tournament, rounds and
// the page words), the column keywords and one line of nine fields per
// player record, in the register's current row order.
class RegisterPriFile : public TextFile {
 public:
  // Reads "GoLandCode.kpi" from the start folder (a missing file is reported
  // in a box and the players' own country codes are written).
  RegisterPriFile(std::filesystem::path fileName, GTourMaster* tour);

 protected:
  void WriteHeader() override;
  // The line of register row index + 1; nothing for a row with no player.
  void WriteLine(int index) override;

 private:
  // His country code as the printed register shows it.
  std::string CountryCode(const GPlayer& player) const;

  std::optional<Tools::ShownCodes> landCodes_;  // empty: no country code file
};

// "DrawPRI.txt" (kind 0) or "ResPRI.txt" (kind 1): the title, the rooms and
// their board ranges, the column headings and one line per board of the
// current round. Writing the header recounts the master's rooms in use and,
// when no room has boards, gives room 1 all boards of the round.
class DrawResPriFile : public TextFile {
 public:
  // The kind of the file.
  static constexpr int DrawKind = 0;
  static constexpr int ResultsKind = 1;

  DrawResPriFile(int kind, std::filesystem::path fileName, GTourMaster* tour);

  // The player's text for a board line by the preference NAMESTYLE: 0 his
  // display name and McMahon score (before the round in a draw file, after
  // it in a results file), 1 the name and grade, any other the name alone.
  std::string PlayerText(const GPlayer* player) const;
  // The handicap and komi of the player at Black in the current round, in
  // whole stones and points ("2 stones", "1 st + 2 komi", "no komi"); empty
  // with neither, before the first round, for an empty place, and for
  // negative stones without komi (no handicap at Black to state).
  std::string HandicapText(int blackSlot, int whiteSlot) const;

 protected:
  void WriteHeader() override;
  // The line of board index + 1; nothing for a board the round lacks.
  void WriteLine(int index) override;

 private:
  int kind_;  // DrawKind or ResultsKind
};

// "PrizePRI.txt": the title (with the number of player lines that follow),
// the column headings and one line per row of the register as the caller
// left it in wins order, from the top.
class PrizePriFile : public TextFile {
 public:
  PrizePriFile(std::filesystem::path fileName, GTourMaster* tour);

  // The player lines the file holds: the master's prize count, bounded by
  // the players listed in the wins order (those who play any round), so the
  // title never announces lines that do not follow. Write(PrizeRows()).
  int PrizeRows() const;

 protected:
  void WriteHeader() override;
  // The line of row index + 1; nothing from PrizeRows() on.
  void WriteLine(int index) override;
};

// "CardsPRI.txt": the title, the range of places and one card line per
// place first to last of the rank order (the caller has ranked the
// register): place, name and grade, club and country, scores, balances and
// four fields per round of the rules.
class CardsPriFile : public TextFile {
 public:
  // first and last are places (register rows after the ranking); Write is
  // called with last - first + 1.
  CardsPriFile(std::filesystem::path fileName, int first, int last, GTourMaster* tour);

 protected:
  void WriteHeader() override;
  // The card of register row first + index; nothing for a row beyond the
  // players. Row 0 raises the SOFTWARE ERROR "Index out of range".
  void WriteLine(int index) override;

 private:
  // The four fields of his round r appended to line.
  void AppendRound(std::string& line, const GPlayer& player, int r) const;

  int first_;  // the first place of the range (1 for the leader)
  int last_;   // the last place of the range
};
