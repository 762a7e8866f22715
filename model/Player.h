#pragma once
// One player of the tournament: identity, register fields, grade and scores,
// the draw engine's working fields and one game per round. Every subsystem
// reads and changes these fields in place.

#include "model/Game.h"
#include "model/Values.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One player record; element r - 1 of games is his game of round r.
class GPlayer {
 public:
  // Widths of the text fields in the tournament file.
  static constexpr int NameWidth = 47;
  static constexpr int ClubWidth = 3;
  static constexpr int CountryWidth = 2;
  static constexpr int NoteWidth = 16;
  static constexpr int GroupWidth = 2;

  // State Empty, number 0, every number 0, empty texts, no games.
  GPlayer();
  // A blank record with that number and rounds new games; with rounds above
  // 0 the texts are '?' to their file widths, so that the file reader can
  // take each field's width from the text it overwrites.
  GPlayer(int playerNumber, int rounds);

  // Copies every stored field, the games and the marks of source; the draw
  // engine's working fields stay as they are.
  void Assign(const GPlayer& source);

  // Bytes of his record in the tournament file: 85 + 14 per game.
  int RecordSize() const;

  // Per-round tests; round r selects game r - 1, and a round he has no game
  // for gives false.

  // At least one game with a result other than NotPlaying.
  bool HasPlayed() const;
  // No game with NotPlaying (also true without games).
  bool PlaysAllRounds() const;
  // r >= 1 and game r is not NotPlaying.
  bool PlaysInRound(int r) const;
  // State Registered or ResultEntered: he may be drawn. Inline: the draw
  // engine asks it of every waiting player before every pair.
  bool ReadyForDraw() const {
    return state == PlayerStates::Registered || state == PlayerStates::ResultEntered;
  }
  // State OutOfDraw and game r NotPlaying.
  bool SleepsInRound(int r) const;
  // State OutOfDraw and game r NoResult: out of the drawn round, due to join it.
  bool WaitingInRound(int r) const;
  // State OnBoard or above and game r NotPlaying: in the drawn round, due to leave it.
  bool AbsentInRound(int r) const;
  // State not OutOfDraw and game r NoResult.
  bool UndecidedInRound(int r) const;
  // State not OutOfDraw and game r not NotPlaying.
  bool PlaysRoundActive(int r) const;
  // Ready for the draw and no opponent in game r.
  bool UnpairedInRound(int r) const;

  // The WINS points of all his games (quarter points).
  int WinPoints() const;
  // His McMahon score after round n: the entry score, the points of games 1
  // to n, and one point for every whole pair of those rounds he sat out;
  // 0 for n below 0.
  short McMahonScore(int n) const;
  // A mask of the rounds he plays, round 1 the highest of the bits (played,
  // absent, played gives 5).
  int RoundsBits() const;
  // With as many bits as games: bit i set when game i is not NotPlaying;
  // bits of another size are left unchanged.
  void FillRoundBits(std::vector<bool>& bits) const;
  // What the top-group mark "0:" does to a closed entry score. The mark
  // follows the bar (Tours::SetTopGroupMarks puts it on exactly the players
  // who enter at the bar): the entry scores worked out for everyone at once,
  // when a bar moves, come from the grades and leave the mark to follow
  // (ByGrade); the score of one player worked out on its own, when he is
  // edited or given the mark by hand, keeps him at the bar (AtBar).
  enum class TopGroupRule { AtBar, ByGrade };
  // His entry McMahon score once registration has closed, under the draw
  // system and the bars handed in. Only McMahon and Bar Low score entries;
  // the other systems give 0. There a digit group "k:" from "1:" gives the
  // McMahon bar and k supergroup steps, and "0:" the bar itself under
  // TopGroupRule::AtBar, whatever his grade; otherwise a grade at or below
  // the novice bar gives the novice bar, one below the McMahon bar the
  // grade, and one at or above it the bar, or a grade step below the bar
  // when he sits out a round.
  QuarterPoints ClosedEntryScore(DrawSystem system, GradeCode noviceBar, GradeCode mcmahonBar,
                                 int supergroupStep, TopGroupRule topGroup) const;
  // The sort key of his group: no group ("  ") first, then the letter groups
  // A to Z by attribute, an empty group (1522), another length (1523), then
  // the digit groups from "9:" to "0:".
  int GroupSortKey() const;

  // Working bytes of the draw engine (marks, repeat counters, group sizes),
  // '*', '+', '-', '~' when built; copied by Assign, never stored.
  std::array<std::uint8_t, 4> marks{'*', '+', '-', '~'};
  // PlayerStates: Empty (no record) to ResultEntered.
  PlayerState state = PlayerStates::Empty;
  // Player number shown in the Id column; 0 in a default record.
  std::int32_t number = 0;
  // Family name, a comma and the given names; at most 47 characters stored.
  std::string name;
  // Club code (3 letters), the key of an entry of the club list.
  std::string club;
  // Country code (2 letters), the key of an entry of the country list.
  std::string country;
  // Free note; at most 16 characters stored.
  std::string note;
  // Group code: a letter and an attribute of Tours::GroupMarks, or a digit
  // and ':'; two blanks for none.
  std::string group;
  // His grade.
  GradeCode grade = 0;
  // McMahon score at entry (quarter points).
  QuarterPoints entryScore = 0;
  // McMahon score (quarter points).
  QuarterPoints score = 0;
  // Place in the last rank sort; 0 before any.
  std::int16_t place = 0;
  // Values of the rules' first and second tie-break.
  std::int16_t tieValue1 = 0;
  std::int16_t tieValue2 = 0;
  // Colour balance over his games: Black -1, White +1 each.
  std::int8_t colourBalance = 0;
  // Sum of his float marks.
  std::int8_t floatBalance = 0;
  // Number of his games with a float mark.
  std::uint8_t floatCount = 0;

  // The draw engine's working fields, set by it before it reads them; not
  // copied by Assign and never stored. Zero in a new record.

  // 0 cannot float, 1 up only, 2 down only, 3 both ways.
  std::int8_t floatOption = 0;
  // Games floated up (float mark +1) and lost.
  std::int8_t floatUpLost = 0;
  // Games floated down (float mark -1) and won.
  std::int8_t floatDownWon = 0;
  // Index of his McMahon score group in the last build.
  std::int16_t groupIndex = 0;
  // Players of his own score group he could still meet.
  std::int16_t inGroupOptions = 0;

  // One game per round of the rules.
  std::vector<GGame> games;

  // Game r (counted from 1); null when he has no such game.
  const GGame* RoundGame(int r) const;
  GGame* RoundGame(int r) { return const_cast<GGame*>(static_cast<const GPlayer&>(*this).RoundGame(r)); }
};
