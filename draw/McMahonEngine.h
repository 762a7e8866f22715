#pragma once
// The McMahon engine: one attempt of a McMahon, Bar Low, Swiss or Swiss
// Handicap draw. It pairs the players waiting in the current round one pair
// at a time over the McMahon score groups of the players still waiting:
// before each pair it surveys every waiting player's chances of an opponent
// in his own and the neighbouring groups, decides whether the groups can be
// paired inside themselves (closed) or someone must float (open), and picks
// a working group, a player, the opponent's group and the opponent, each
// narrowed by the draw toolkit's filters and taken at random among the
// equally good. It never backtracks: when no opponent group is left the run
// stops with the pairs made so far, and the draw driver measures the attempt
// as incomplete. Every game is made by PairOps::MakeGame.

#include "draw/PairTool.h"
#include "model/Game.h"
#include "model/Values.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace McMahon {

// How a run brings its score groups and the players' option counts up to
// date between two pairs. Both give the same draw for the same seed.
enum class Regrouping {
  // Works on the groups and players the last pair touched only (the
  // default: a large field costs hundreds of pairs).
  Incremental,
  // Rebuilds the groups and counts every waiting player's options before
  // every pair; the measure the incremental work is checked against.
  Rebuild,
};

// The incremental bookkeeping of a run's groups (defined with the engine).
class GroupTracker;

// One run of the engine; it lives for one attempt.
class PMcMahon {
 public:
  // No groups yet, direction 1, every other field 0; clears the
  // unavailable mark of every player.
  explicit PMcMahon(Regrouping regrouping = Regrouping::Incremental);
  ~PMcMahon();
  PMcMahon(const PMcMahon&) = delete;
  PMcMahon& operator=(const PMcMahon&) = delete;

  // The run; paired := the players it paired. Always true: a run that gets
  // stuck gives its chosen player back, keeps its earlier pairs and reports
  // fewer players paired. An internal error (145xx, "Unknown pairing
  // message") first puts every player the run took back as it found him
  // (state, game of the round, colour and float tallies), then passes on.
  bool Pair(int& paired);

 private:
  void Run(int& paired);
  void Remember(int slot);
  void GiveBack();
  void BuildGroups();
  void NoteClubRepeats();
  bool Survey();
  void CountOptions(int position);
  int RateGroup(int g);
  void ChoosePair();
  bool PairBottom();
  void ChooseGroup();
  void ChoosePlayer();
  void KeepFirstCodeRun(int first, int& last);
  void OrderByCodeRank(int first, int last);
  void PreferFloat(int first, int& last);
  int NeighbourGroup(int step, int& distance) const;
  int NextOpenGroup(int step, int& distance) const;
  void ChooseOpponentGroup();
  void SearchUp();
  void ChooseOpponent();
  void PrepareOpponentRange(int first, int& last);
  void FilterOpponentFloats(int first, int& last);
  void TakePlayer(int position);
  void PrepareOptions(int g);

  // The way the groups are kept up to date between pairs.
  Regrouping regrouping_;
  // 0 regroup (start a pass), 1 pairing, 2 stuck, 3 done.
  int phase_ = 0;
  // 1 closed (every group closed), 0 open; -1 before the first survey.
  int mode_ = 0;
  // The mode of the first survey of the pass; -1 when a pass starts.
  int previousMode_ = 0;
  // Closed mode: the parity (1 odd, 0 even) of the left count the next
  // working group must have; -1 in open mode.
  int parity_ = 0;
  // Index of the working group.
  int group_ = 0;
  // Index of the opponent's group; -1 when none was found.
  int opponentGroup_ = 0;
  // Index of the group chosen last, after which closed mode searches; -1
  // when a pass starts.
  int lastGroup_ = 0;
  // +1 open mode looks for an open group from the top, -1 from the bottom;
  // 1 when the run starts, carried across passes.
  int direction_ = 1;
  // Slot of the chosen player; 0 none.
  int player_ = 0;
  // Slot of the chosen opponent; 0 none.
  int opponent_ = 0;
  // Draw-order positions of the top group's first member and the bottom
  // group's last.
  int rangeFirst_ = 0;
  int rangeLast_ = 0;
  // The score groups of the players still waiting, top score first.
  std::vector<PairTool::MMGroup> groups_;
  // Waiting players still to pair in this pass; -1 before the first build.
  int left_ = 0;
  // Open and closed groups found by the last survey.
  int openCount_ = 0;
  int closedCount_ = 0;

  // The incremental bookkeeping; null when every pair rebuilds.
  std::unique_ptr<GroupTracker> tracker_;
  // The group whose members' options were written for this pair; -1 none.
  int filledGroup_ = -1;
  // Whether the groups have been built once in this run.
  bool built_ = false;
  // Per slot: the waiting player's place in the group-code order; empty
  // until the first player choice that needs it.
  std::vector<int> codeRanks_;
  // Per code rank: a slot while OrderByCodeRank lays a stretch out, else 0.
  std::vector<int> slotsByRank_;
  // The stretch OrderByCodeRank laid out, in rank order.
  std::vector<int> rankOrdered_;
  // Per slot: his group code as PairTool::CodeKey gives it; filled with
  // codeRanks_.
  std::vector<int> codeKeys_;
  // Per slot: 1 when the waiting player has a club repeat, else 0; empty
  // until the first build.
  std::vector<std::uint8_t> clubRepeats_;
  // A player the run took, as it found him.
  struct Untouched {
    int slot = 0;                             // his slot
    PlayerState state = PlayerStates::Empty;  // his state
    GGame game;                               // his game of the current round
    std::int8_t colourBalance = 0;            // his tallies
    std::int8_t floatBalance = 0;
    std::uint8_t floatCount = 0;
  };
  // Every player the run took, so that an internal error can put them all back.
  std::vector<Untouched> taken_;
};

// Builds a PMcMahon, runs PMcMahon::Pair(paired) and returns its result
// (always true; compare paired with the players to pair).
bool DrawMcMahon(int& paired, Regrouping regrouping = Regrouping::Incremental);

}  // namespace McMahon
