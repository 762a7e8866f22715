#pragma once
// The writers that list the ranked players one by one: the base that ranks
// the tournament and settles shared places once for every such file, and the
// standard rank list (the ".rnk" export and the print file "RankPRI.txt").
//
// Calling contract: construct (the club and country code files are read,
// a missing one is reported in a box), BuildRankList() once, Commit().

#include "textfiles/TextFile.h"

#include <filesystem>
#include <optional>
#include <string>

class GGame;
class GPlayer;

// The base of the rank list writers: who is listed, in which order, and
// which players share a place are decided here, so every rank file agrees.
class RankFile : public TextFile {
 public:
  // Reads "GoClubCode.kpi", then "GoLandCode.kpi", from the start folder
  // and works out the code each gives the tournament's clubs or countries
  // (the writer lives for one command, in which those lists stay as they
  // are); each missing file shows its OPERATOR ERROR box and leaves the
  // writer on the tournament's own codes. A file that exists but cannot be
  // read raises the OPERATOR ERROR "Cannot open file - it may be in use.".
  RankFile(std::filesystem::path fileName, GTourMaster* tour);

  // Ranks the tournament, sets Count, writes the header and then one player
  // after another in rank order, each with his place and whether he opens
  // it. Changes the master as the ranking does (scores, tie values, places,
  // the row order and its sort mark).
  void BuildRankList();

  // The listed players; 0 until BuildRankList has ranked.
  int Count() const { return count_; }

 protected:
  // Adds the line or lines of the player at position index (1 to Count) of
  // the rank order. place is the position of the first player of his tie
  // group; newPlace is true only for that first player. Nothing here.
  virtual void WritePlayer(bool newPlace, int index, int place, GPlayer* player);

  // The player's club code as the rank lists show it: the code the club code
  // file gives his club's name ("?" for each character when it has no such
  // line, "???" for a code the tournament lacks), the tournament's own code
  // without the file.
  std::string ClubCodeText(const GPlayer& player) const;
  // The same for his country, "??" for a code the tournament lacks.
  std::string LandCodeText(const GPlayer& player) const;
  // His club field by club style: 0 empty, 1 ClubCodeText, 2 the club's
  // name, any other "???".
  std::string ClubField(const GPlayer& player, int style) const;
  // His country field by country style, likewise ("??" for another style).
  std::string LandField(const GPlayer& player, int style) const;
  // The rank-list position of the opponent of game: the place the ranking
  // stored in him; 0 when the game has no opponent.
  int OpponentPlace(const GGame& game) const;

 private:
  int count_ = 0;                               // 0 until ranked
  std::optional<Tools::ShownCodes> clubCodes_;  // empty: no club code file
  std::optional<Tools::ShownCodes> landCodes_;  // empty: no country code file
};

// The standard rank list: TAB-separated, a title line, a line of column
// heads and one line per listed player, as of the round being viewed.
class StdRankFile : public RankFile {
 public:
  StdRankFile(std::filesystem::path fileName, GTourMaster* tour);

  // The round cell of one game: the opponent's position by "####" and the
  // result character, or "   ..." when the game has no (listed) opponent.
  virtual std::string RoundText(const GGame& game) const;

 protected:
  void WriteHeader() override;
  void WritePlayer(bool newPlace, int index, int place, GPlayer* player) override;
};

namespace TextSmith {

// The player's game of round r (from 1); a game without opponent or result
// when he has no game of that round.
const GGame& GameOfRound(const GPlayer& player, int r);

}  // namespace TextSmith
