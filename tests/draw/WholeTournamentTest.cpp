// Whole tournaments run as the director runs them: players registered,
// registration closed with the proposed bar, every round drawn by the Draw
// button's routine (DrawMaster::DrawNextRound), given simulated results and
// read back from the file, in each draw system. After every round the file
// holds what memory holds, no two players have met twice, every score is its
// entry score plus its points, the rank order holds and every player of the
// round sits on exactly one board. Then the routine's refusals: an odd
// number to pair and a draw the engine cannot make leave tournament and file
// as they were; a round paired wholly by hand takes its boards from the games.

#include "DrawFixtures.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "draw/DrawDriver.h"
#include "draw/McMahonBars.h"
#include "draw/PairOps.h"
#include "draw/PairTool.h"
#include "draw/SimulatedResults.h"
#include "model/Ranking.h"
#include "model/RegisterSort.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Random.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using DrawMaster::DrawOutcome;
using DrawTest::CloseRegistration;
using DrawTest::Slot;
using PairMaster::PairCount;

constexpr int Rounds = 6;
constexpr int Attempts = 10;

// Where a tournament of the test process is kept.
std::string TourPath(const std::string& name) {
  return (TestSupport::TestFolder() / (name + ".kpf")).string();
}

std::string BackupPath() { return TheTourMaster.fileName + ".bak"; }

int PlayerCount() { return static_cast<int>(TheTourMaster.playerCount); }

const GGame& GameOf(int slot, int round) { return Slot(slot).games.at(static_cast<std::size_t>(round - 1)); }

bool McMahonLike(DrawSystem system) {
  return system == DrawSystems::McMahon || system == DrawSystems::BarLow;
}

bool AllPlayAll(DrawSystem system) {
  return system == DrawSystems::AllPlayAll || system == DrawSystems::AllPlayAllHandicap;
}

// --- Building a tournament the way the director does ------------------------

// Who will sit out which round. Slots 7 and 8 are left unregistered and come
// in late, sitting out round 1; slot 3 is a 5 dan, the top grade, who misses
// a round, so he enters one grade below the bar.
struct Absence {
  int slot;
  int round;
};
constexpr std::array<Absence, 8> Absences{{{3, 2}, {4, 2}, {5, 3}, {6, 3}, {5, 4}, {6, 4}, {7, 6}, {8, 6}}};
constexpr std::array<int, 2> LateSlots{7, 8};

// What a tournament of the test is built from.
struct Field {
  std::string name;
  DrawSystem system = DrawSystems::McMahon;
  int players = 60;
  // Players sit out rounds (Absences, LateSlots); never in all play all,
  // which cannot draw around a sleeping player.
  bool absences = true;
  unsigned seed = 2024;
};

// Names the field in test output and in the test list instead of dumping its
// bytes (a heap address and padding, different in every build).
void PrintTo(const Field& field, std::ostream* out) { *out << field.name; }

// Lists field.players players of seeded grades (20 kyu to 5 dan), clubs and
// countries in a new tournament file, then registers them row by row as the
// register grid does: every player but the late ones when there are absences.
void RegisterPlayers(const Field& field) {
  static constexpr std::array<const char*, 5> Clubs{"Amber", "Birch", "Cedar", "Delta", "Ember"};
  static constexpr std::array<const char*, 3> Countries{"Arland", "Borvia", "Calden"};
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.name = "Whole " + field.name;
  master.name.resize(GTour::NameLength, ' ');
  master.rules.rounds = Rounds;
  master.rules.drawSystem = field.system;
  master.pairing.SetStoredAttempts(Attempts);

  Tools::RandomGenerator random(field.seed);
  for (int number = 1; number <= field.players; ++number) {
    GPlayer player(number, Rounds);
    player.state = PlayerStates::Listed;
    player.name = "Player" + std::to_string(number) + ",Test";
    player.note.clear();
    player.group = "  ";
    player.grade = static_cast<GradeCode>(-80 + 4 * random.RandomBelow(25));
    if (field.absences && number == 3) player.grade = 16;
    player.club =
        random.RandomBelow(10) == 0
            ? std::string(PairTool::NoClub)
            : master.ClubCode(
                  Clubs[static_cast<std::size_t>(random.RandomBelow(static_cast<int>(Clubs.size())))]);
    player.country = master.LandCode(
        Countries[static_cast<std::size_t>(random.RandomBelow(static_cast<int>(Countries.size())))]);
    RegMaster::set_mcmahon_grade(player);
    player.score = player.entryScore;
    if (field.absences) {
      for (const Absence& absence : Absences) {
        if (absence.slot == number)
          player.games[static_cast<std::size_t>(absence.round - 1)].result = ResultCodes::NotPlaying;
      }
    }
    master.AddPlayer(player);
  }
  master.NextNumber = field.players + 1;
  master.Recount();
  master.SaveAs(TourPath(field.name));

  for (int row = 1; row <= field.players; ++row) {
    const bool late = field.absences && std::find(LateSlots.begin(), LateSlots.end(), row) != LateSlots.end();
    if (!late) {
      ASSERT_EQ(RegMaster::toggle_registration(row), 1) << "row " << row;
    }
  }
  master.Recount();
}

// A tournament of field with registration closed.
void StartTournament(const Field& field) {
  ASSERT_NO_FATAL_FAILURE(RegisterPlayers(field));
  ASSERT_EQ(CloseRegistration(), DrawMaster::AutoBarCodes::BarSet);
}

// Draws and plays rounds until rounds have been played.
void PlayRounds(int rounds) {
  while (static_cast<int>(TheTourMaster.currentRound) < rounds) {
    DrawMaster::DrawRun run;
    ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawOutcome::Completed);
    ASSERT_TRUE(SimulateRoundResults());
  }
}

// --- What is checked ---------------------------------------------------------

// The stored fields of a player, and of a game, in one comparable value.
auto StoredFields(const GPlayer& p) {
  return std::make_tuple(p.state, p.number, p.name, p.club, p.country, p.note, p.group, p.grade, p.entryScore,
                         p.score, +p.colourBalance, +p.floatBalance, +p.floatCount);
}
auto StoredFields(const GGame& g) {
  return std::make_tuple(g.board, g.opponent, g.komi, +g.stones, +g.colour, +g.floatMark, g.result);
}
auto StoredFields(const RulesRecord& r) {
  return std::make_tuple(+r.legacy, r.rounds, r.tieBreak1, r.tieBreak2, r.drawSystem, +r.ruleSet,
                         +r.segregation, r.mcmahonBar, r.topBar, r.noviceBar, r.handicapBar,
                         r.handicapAdjustment, r.komiPerStone, r.prizeThreshold, r.unresolvedScore,
                         r.supergroupDisplacement);
}

std::vector<std::pair<int, int>> BoardPairs(const std::vector<GBoard>& boards) {
  std::vector<std::pair<int, int>> pairs;
  for (const GBoard& board : boards) pairs.emplace_back(board.black, board.white);
  return pairs;
}

// Every stored field of players and games, in slot order, as two lists agree.
void ExpectSamePlayers(const std::vector<const GPlayer*>& expected,
                       const std::vector<const GPlayer*>& actual) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i + 1));
    EXPECT_EQ(StoredFields(*actual[i]), StoredFields(*expected[i]));
    ASSERT_EQ(actual[i]->games.size(), expected[i]->games.size());
    for (std::size_t r = 0; r < expected[i]->games.size(); ++r) {
      EXPECT_EQ(StoredFields(actual[i]->games[r]), StoredFields(expected[i]->games[r])) << "round " << r + 1;
    }
  }
}

std::vector<const GPlayer*> PlayersOf(const GTour& tour) {
  std::vector<const GPlayer*> players;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) players.push_back(tour.PlayerAt(slot));
  return players;
}

std::list<std::string> CodesInUse(const GTour& tour) {
  std::list<std::string> entries;
  tour.CodesInUse(entries);
  return entries;
}

// The tournament file, loaded into a fresh master, holds what memory holds:
// every stored field, and the boards and counters rebuilt from them.
void ExpectFileHoldsMemory() {
  const GTourMaster& memory = TheTourMaster;
  GTourMaster loaded;
  const bool ok = loaded.LoadAside(memory.fileName);
  // The load made the fresh master the register comparators' tournament.
  GTour::SetSortTour(&TheTourMaster);
  ASSERT_TRUE(ok);
  EXPECT_EQ(StoredFields(loaded.rules), StoredFields(memory.rules));
  EXPECT_EQ(loaded.GetPairingArea(), memory.GetPairingArea());
  EXPECT_EQ(loaded.state, memory.state);
  EXPECT_EQ(loaded.currentRound, memory.currentRound);
  EXPECT_EQ(loaded.latestRound, memory.latestRound);
  EXPECT_EQ(loaded.roomCount, memory.roomCount);
  EXPECT_EQ(loaded.boardsPerRoom, memory.boardsPerRoom);
  EXPECT_EQ(loaded.reserved, memory.reserved);
  EXPECT_EQ(loaded.name, memory.name);
  EXPECT_EQ(loaded.year, memory.year);
  // The file keeps the club and country entries in use, not the lists.
  EXPECT_EQ(CodesInUse(loaded), CodesInUse(memory));
  ExpectSamePlayers(PlayersOf(memory), PlayersOf(loaded));
  EXPECT_EQ(BoardPairs(loaded.Boards), BoardPairs(memory.Boards));
  EXPECT_EQ(loaded.PlayingNow, memory.PlayingNow);
  EXPECT_EQ(loaded.ResultsMissing, memory.ResultsMissing);
  EXPECT_EQ(loaded.McMahonBarPopulation, memory.McMahonBarPopulation);
}

// The rows of the master's players in rank order (element slot), ranked in
// a copy so that the master keeps its register order.
std::vector<int> RankRows(int& ranked) {
  GTour copy = TheTourMaster;
  ranked = Tours::RankSort(copy);
  GTour::SetSortTour(&TheTourMaster);
  std::vector<int> rows(copy.order.size(), 0);
  for (std::size_t row = 1; row < copy.order.size(); ++row) rows[copy.order[row]] = static_cast<int>(row);
  return rows;
}

// Every player of the round on exactly one board, in the place of his colour,
// both games naming the board and each other; nobody else on a board. With
// inRankOrder each board's better-ranked player ranks above the next board's.
void ExpectEveryPlayerOnOneBoard(bool inRankOrder) {
  const GTourMaster& master = TheTourMaster;
  const int round = static_cast<int>(master.currentRound);
  std::vector<int> boardOf(static_cast<std::size_t>(PlayerCount()) + 1, 0);
  int playing = 0;
  for (int slot = 1; slot <= PlayerCount(); ++slot) playing += Slot(slot).PlaysInRound(round) ? 1 : 0;
  ASSERT_EQ(master.Boards.size(), static_cast<std::size_t>(playing / 2 + 1));
  for (int board = 1; board <= playing / 2; ++board) {
    SCOPED_TRACE("board " + std::to_string(board));
    const GBoard& places = master.Boards[static_cast<std::size_t>(board)];
    ASSERT_TRUE(places.black >= 1 && places.black <= PlayerCount());
    ASSERT_TRUE(places.white >= 1 && places.white <= PlayerCount());
    for (const int slot : {places.black, places.white}) {
      EXPECT_EQ(boardOf[static_cast<std::size_t>(slot)], 0) << "slot " << slot << " on two boards";
      boardOf[static_cast<std::size_t>(slot)] = board;
      EXPECT_EQ(Slot(slot).state, PlayerStates::OnBoard) << "slot " << slot;
      EXPECT_EQ(GameOf(slot, round).board, board) << "slot " << slot;
    }
    EXPECT_EQ(GameOf(places.black, round).opponent, places.white);
    EXPECT_EQ(GameOf(places.white, round).opponent, places.black);
    EXPECT_EQ(GameOf(places.black, round).colour, -1);
    EXPECT_EQ(GameOf(places.white, round).colour, +1);
  }
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    if (Slot(slot).PlaysInRound(round)) {
      EXPECT_NE(boardOf[static_cast<std::size_t>(slot)], 0) << "slot " << slot << " plays but has no board";
    } else {
      EXPECT_EQ(Slot(slot).state, PlayerStates::OutOfDraw) << "slot " << slot;
      EXPECT_EQ(GameOf(slot, round).opponent, 0) << "slot " << slot;
    }
  }
  if (!inRankOrder) return;
  int ranked = 0;
  const std::vector<int> rows = RankRows(ranked);
  int previous = 0;
  for (int board = 1; board <= playing / 2; ++board) {
    const GBoard& places = master.Boards[static_cast<std::size_t>(board)];
    const int best =
        std::min(rows[static_cast<std::size_t>(places.black)], rows[static_cast<std::size_t>(places.white)]);
    EXPECT_LT(previous, best) << "board " << board << " ranks above board " << board - 1;
    previous = best;
  }
}

// No pair of players has met twice in rounds 1 to the current round.
void ExpectNoRepeatedPair() {
  const int round = static_cast<int>(TheTourMaster.currentRound);
  std::set<std::pair<int, int>> met;
  for (int r = 1; r <= round; ++r) {
    for (int slot = 1; slot <= PlayerCount(); ++slot) {
      const int opponent = GameOf(slot, r).opponent;
      if (opponent <= slot) continue;
      EXPECT_TRUE(met.insert({slot, opponent}).second)
          << "slots " << slot << " and " << opponent << " meet again in round " << r;
    }
  }
}

// The points of a result as the McMahon score counts them, written out here
// rather than taken from the model: a win 1, a jigo or an unresolved game
// one half, in quarter points.
int Points(ResultCode result) {
  switch (result) {
    case ResultCodes::Win:
    case ResultCodes::WonByDefault:
      return 4;
    case ResultCodes::Jigo:
    case ResultCodes::Unresolved:
      return 2;
    default:
      return 0;
  }
}

// Every player's score is his entry score, the points of his results and one
// point for each whole pair of rounds he sat out, up to the current round.
void ExpectScoresAddUp() {
  const int round = static_cast<int>(TheTourMaster.currentRound);
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    const GPlayer& player = Slot(slot);
    int points = 0;
    int sleeps = 0;
    for (int r = 1; r <= round; ++r) {
      const ResultCode result = GameOf(slot, r).result;
      points += Points(result);
      sleeps += result == ResultCodes::NotPlaying ? 1 : 0;
    }
    EXPECT_EQ(player.score, player.entryScore + points + 4 * (sleeps / 2)) << "slot " << slot;
  }
}

// The ranking lists its rows by score, then the two tie values, best first.
void ExpectRankOrder() {
  GTour copy = TheTourMaster;
  const int ranked = Tours::RankSort(copy);
  GTour::SetSortTour(&TheTourMaster);
  EXPECT_EQ(ranked, PlayerCount());
  const auto key = [&copy](int row) {
    const GPlayer& p = *copy.PlayerAt(copy.order[static_cast<std::size_t>(row)]);
    return std::make_tuple(p.score, p.tieValue1, p.tieValue2);
  };
  for (int row = 1; row < ranked; ++row)
    EXPECT_GE(key(row), key(row + 1)) << "rows " << row << " and " << row + 1;
}

// --- A whole tournament in every draw system ---------------------------------

// A fresh master and draw order for every test, boxes answered by the fake.
class TournamentTest : public DrawTest::DrawOrderTest {
 protected:
  TestSupport::FakeUiServices ui_;
};

class WholeTournamentTest : public TournamentTest, public testing::WithParamInterface<Field> {};

TEST_P(WholeTournamentTest, EveryRoundDrawnPlayedAndReadBack) {
  const Field& field = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartTournament(field));
  GTourMaster& master = TheTourMaster;
  EXPECT_EQ(master.state, TourStates::RegistrationClosed);
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    const GPlayer& player = Slot(slot);
    EXPECT_EQ(player.state, PlayerStates::Registered) << "slot " << slot;
    if (!McMahonLike(field.system)) {
      EXPECT_EQ(player.entryScore, 0) << "slot " << slot;
    } else if (player.grade < master.rules.mcmahonBar) {
      EXPECT_EQ(player.entryScore, player.grade) << "slot " << slot;
    } else {
      // A player at the bar who misses a round enters one grade below it.
      EXPECT_EQ(player.entryScore, master.rules.mcmahonBar - (player.PlaysAllRounds() ? 0 : 4))
          << "slot " << slot;
    }
  }
  if (field.absences && McMahonLike(field.system)) {
    EXPECT_EQ(Slot(3).entryScore, master.rules.mcmahonBar - 4);
  }
  ASSERT_NO_FATAL_FAILURE(ExpectFileHoldsMemory());

  for (int round = 1; round <= Rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string before = TestSupport::ReadFileBytes(master.fileName);
    DrawMaster::DrawRun run;
    ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawOutcome::Completed);
    EXPECT_EQ(master.currentRound, static_cast<std::uint32_t>(round));
    EXPECT_EQ(master.latestRound, static_cast<std::uint32_t>(round));
    EXPECT_EQ(master.state, TourStates::DrawCompleted);
    EXPECT_TRUE(run.saved);
    EXPECT_EQ(run.paired, run.toPair);
    EXPECT_EQ(run.toPair, master.PlayingNow);
    // The backup is the file as it stood before the draw.
    EXPECT_TRUE(TestSupport::ReadFileBytes(BackupPath()) == before)
        << "the backup is not the file before the draw";
    ASSERT_NO_FATAL_FAILURE(ExpectEveryPlayerOnOneBoard(true));

    // The counts shown for the draw are those of the pairs made: the best
    // attempt was drawn again exactly.
    PairCount made;
    DrawMaster::CountDefects(made);
    EXPECT_EQ(run.actual, made);
    if (!AllPlayAll(field.system)) {
      ASSERT_EQ(run.trials.size(), static_cast<std::size_t>(Attempts));
      EXPECT_NE(std::find(run.trials.begin(), run.trials.end(), run.actual), run.trials.end());
      // Outside McMahon only the uneven games are compared, so the fewest win.
      int fewest = PlayerCount();
      for (const PairCount& trial : run.trials) {
        if (trial.uneven >= 0) fewest = std::min(fewest, trial.uneven);
      }
      if (field.system != DrawSystems::McMahon) {
        EXPECT_EQ(run.actual.uneven, fewest);
      }
    }
    PairCount storedModel;
    PairCount storedActual;
    std::vector<PairCount> storedTrials(run.trials.size());
    master.pairing.GetCounts(storedModel, storedActual, storedTrials);
    EXPECT_EQ(storedModel, run.model);
    EXPECT_EQ(storedActual, run.actual);
    EXPECT_EQ(storedTrials, run.trials);

    ASSERT_TRUE(SimulateRoundResults());
    EXPECT_EQ(master.state, round == Rounds ? TourStates::TournamentCompleted : TourStates::RoundCompleted);
    ExpectNoRepeatedPair();
    ExpectScoresAddUp();
    ExpectRankOrder();
    ASSERT_NO_FATAL_FAILURE(ExpectFileHoldsMemory());
  }

  // The last round is drawn: the routine refuses and changes nothing.
  const std::string after = TestSupport::ReadFileBytes(master.fileName);
  DrawMaster::DrawRun run;
  EXPECT_EQ(DrawMaster::DrawNextRound(run), DrawOutcome::NotAllowed);
  EXPECT_EQ(master.currentRound, static_cast<std::uint32_t>(Rounds));
  EXPECT_EQ(master.state, TourStates::TournamentCompleted);
  EXPECT_TRUE(TestSupport::ReadFileBytes(master.fileName) == after) << "the tournament file changed";
  EXPECT_TRUE(ui_.boxes().empty()) << ui_.boxTexts().front();
}

Field SystemField(const char* name, DrawSystem system) {
  Field field;
  field.name = name;
  field.system = system;
  field.absences = !AllPlayAll(system);
  return field;
}

INSTANTIATE_TEST_SUITE_P(DrawSystems, WholeTournamentTest,
                         testing::Values(SystemField("McMahon", DrawSystems::McMahon),
                                         SystemField("Swiss", DrawSystems::Swiss),
                                         SystemField("SwissHandicap", DrawSystems::SwissHandicap),
                                         SystemField("AllPlayAll", DrawSystems::AllPlayAll),
                                         SystemField("AllPlayAllHandicap", DrawSystems::AllPlayAllHandicap),
                                         SystemField("BarLow", DrawSystems::BarLow)),
                         [](const testing::TestParamInfo<Field>& param) { return param.param.name; });

using SeededTournamentTest = TournamentTest;

TEST_F(SeededTournamentTest, TheSameFieldGivesTheSameTournamentAgain) {
  // Every draw is seeded by the round and the field, and the simulated
  // results follow the seeded generator, so the file comes out the same.
  Field field = SystemField("Again", DrawSystems::McMahon);
  std::vector<std::string> files;
  for (int run = 0; run < 2; ++run) {
    Tools::ResetRandom();
    ASSERT_NO_FATAL_FAILURE(StartTournament(field));
    ASSERT_NO_FATAL_FAILURE(PlayRounds(3));
    files.push_back(TestSupport::ReadFileBytes(TheTourMaster.fileName));
  }
  EXPECT_FALSE(files[0].empty());
  EXPECT_TRUE(files[0] == files[1]);
}

// --- The refusals of the draw and the end of a manual pairing ----------------

// A smaller McMahon field for the refusals, every player in every round
// unless the test says otherwise.
Field SmallField(const std::string& name) {
  Field field;
  field.name = name;
  field.players = 20;
  field.absences = false;
  return field;
}

// Everything a refused draw must leave as it was.
struct Snapshot {
  Snapshot()
      : tour(TheTourMaster),
        boards(BoardPairs(TheTourMaster.Boards)),
        file(TestSupport::ReadFileBytes(TheTourMaster.fileName)) {}

  void ExpectUnchanged() const {
    const GTourMaster& master = TheTourMaster;
    EXPECT_EQ(master.currentRound, tour.currentRound);
    EXPECT_EQ(master.latestRound, tour.latestRound);
    EXPECT_EQ(master.state, tour.state);
    EXPECT_EQ(BoardPairs(master.Boards), boards);
    ExpectSamePlayers(PlayersOf(tour), PlayersOf(master));
    EXPECT_TRUE(TestSupport::ReadFileBytes(master.fileName) == file) << "the tournament file changed";
  }

  GTour tour;
  std::vector<std::pair<int, int>> boards;
  std::string file;
};

using DrawCommandTest = TournamentTest;

TEST_F(DrawCommandTest, AnOddNumberToPairChangesNothingAndWritesNoBackup) {
  struct Row {
    const char* name;
    int played;  // rounds played before the refused draw
  };
  for (const Row& row : {Row{"FirstRound", 0}, Row{"ThirdRound", 2}}) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(StartTournament(SmallField(std::string("Uneven") + row.name)));
    ASSERT_NO_FATAL_FAILURE(PlayRounds(row.played));
    // One player now sits the next round out, as a register edit records it.
    Slot(1).games[static_cast<std::size_t>(row.played)].result = ResultCodes::NotPlaying;
    ASSERT_TRUE(TheTourMaster.SaveTournament());
    std::filesystem::remove(BackupPath());
    const Snapshot before;

    DrawMaster::DrawRun run;
    EXPECT_EQ(DrawMaster::DrawNextRound(run), DrawOutcome::UnevenCount);
    before.ExpectUnchanged();
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

// count players outside taken of whom no two have met so far, lowest slots
// first.
std::vector<int> PlayersWhoNeverMet(int count, const std::vector<int>& taken) {
  const int played = static_cast<int>(TheTourMaster.currentRound);
  std::vector<int> chosen;
  for (int slot = 1; slot <= PlayerCount() && static_cast<int>(chosen.size()) < count; ++slot) {
    if (std::find(taken.begin(), taken.end(), slot) != taken.end()) continue;
    const bool metOne = std::any_of(chosen.begin(), chosen.end(), [slot, played](int other) {
      return PairOps::HasPlayed(slot, other, played);
    });
    if (!metOne) chosen.push_back(slot);
  }
  return chosen;
}

TEST_F(DrawCommandTest, ADrawTheEngineRefusesPutsEveryPlayerBack) {
  // 'Must Play' group A holds four players who have never met, so it can be
  // paired; group B cannot: three players, or the two who met on board 5 of
  // the last round.
  struct Row {
    const char* name;
    int played;
    bool repeat;
    int message;
  };
  const std::vector<Row> rows = {
      {"OddGroupAfterRoundOne", 1, false, TextId::MustPlayGroupOdd},
      {"RepeatGroupAfterRoundTwo", 2, true, TextId::MustPlayGroupRepeat},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(StartTournament(SmallField(row.name)));
    ASSERT_NO_FATAL_FAILURE(PlayRounds(row.played));
    GTourMaster& master = TheTourMaster;
    const GBoard& lastBoard5 = master.Boards.at(5);
    const std::vector<int> groupB =
        row.repeat ? std::vector<int>{lastBoard5.black, lastBoard5.white} : std::vector<int>{1, 2, 3};
    const std::vector<int> groupA = PlayersWhoNeverMet(4, groupB);
    ASSERT_EQ(groupA.size(), 4u);
    for (const int slot : groupA) Slot(slot).group = "A*";
    for (const int slot : groupB) Slot(slot).group = "B*";
    ASSERT_TRUE(master.SaveTournament());
    const Snapshot before;

    DrawMaster::DrawRun run;
    EXPECT_EQ(DrawMaster::DrawNextRound(run), DrawOutcome::EngineRefused);
    EXPECT_EQ(master.PendingStatus, row.message);
    before.ExpectUnchanged();
    master.PendingStatus = 0;
  }
}

// What the manual-pairing command does before the director pairs by hand:
// the round advanced and prepared, the state "Manual draw".
void OpenManualRound(DrawMaster::DrawRun& run) {
  GTourMaster& master = TheTourMaster;
  ++master.currentRound;
  master.Recount();
  DrawMaster::PrepareDraw(run.model);
  master.state = TourStates::ManualDraw;
}

// A small field named name with round 1 played and round 2 opened for
// pairing by hand.
void StartManualRound(const std::string& name, DrawMaster::DrawRun& run) {
  ASSERT_NO_FATAL_FAILURE(StartTournament(SmallField(name)));
  ASSERT_NO_FATAL_FAILURE(PlayRounds(1));
  OpenManualRound(run);
}

TEST_F(DrawCommandTest, EndingAManualPairingDrawsOnlyThePlayersLeft) {
  struct Row {
    const char* name;
    int handPairs;  // pairs made by hand; 0 means every player
  };
  for (const Row& row : {Row{"AllByHand", 0}, Row{"TwoByHand", 2}}) {
    SCOPED_TRACE(row.name);
    DrawMaster::DrawRun run;
    ASSERT_NO_FATAL_FAILURE(StartManualRound(std::string("Manual") + row.name, run));
    GTourMaster& master = TheTourMaster;
    // Neighbours by slot, numbered from the last board down, so that the
    // boards cannot come from the rank order.
    const int pairs = row.handPairs == 0 ? PlayerCount() / 2 : row.handPairs;
    std::vector<GBoard> hand(static_cast<std::size_t>(pairs) + 1);
    for (int i = 0; i < pairs; ++i) {
      const int board = pairs - i;
      hand[static_cast<std::size_t>(board)] = {2 * i + 2, 2 * i + 1};
      PairOps::SetGame(board, 2 * i + 2, 2 * i + 1, 0, 0);
    }

    EXPECT_EQ(DrawMaster::DrawNextRound(run, 2 * pairs), DrawOutcome::Completed);
    EXPECT_EQ(master.state, TourStates::DrawCompleted);
    EXPECT_EQ(master.currentRound, 2u);
    EXPECT_EQ(master.latestRound, 2u);
    EXPECT_EQ(run.paired, PlayerCount());
    EXPECT_EQ(run.toPair, PlayerCount());
    EXPECT_TRUE(run.saved);
    EXPECT_TRUE(std::filesystem::exists(BackupPath()));
    PairCount made;
    DrawMaster::CountDefects(made);
    EXPECT_EQ(run.actual, made);
    if (row.handPairs == 0) {
      // The boards are the hand pairs as numbered, and the register has no
      // sort column.
      EXPECT_EQ(BoardPairs(master.Boards), BoardPairs(hand));
      EXPECT_EQ(master.sortColumn, -1);
      ASSERT_NO_FATAL_FAILURE(ExpectEveryPlayerOnOneBoard(false));
    } else {
      // The hand pairs survive the attempts and get boards in rank order
      // with the pairs drawn.
      for (int board = 1; board <= pairs; ++board) {
        const GBoard& places = hand[static_cast<std::size_t>(board)];
        EXPECT_EQ(GameOf(places.black, 2).opponent, places.white);
        EXPECT_EQ(GameOf(places.black, 2).colour, -1);
      }
      ASSERT_NO_FATAL_FAILURE(ExpectEveryPlayerOnOneBoard(true));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectFileHoldsMemory());
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

// Pairs by hand every player of the round but those left, neighbours in slot
// order on boards 1 up; the hand pairs, Black first.
std::vector<GBoard> PairByHandAllBut(const std::vector<int>& left) {
  std::vector<int> paired;
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    if (std::find(left.begin(), left.end(), slot) == left.end()) paired.push_back(slot);
  }
  std::vector<GBoard> hand;
  for (std::size_t i = 0; i + 1 < paired.size(); i += 2) {
    hand.push_back({paired[i], paired[i + 1]});
    PairOps::SetGame(static_cast<int>(hand.size()), paired[i], paired[i + 1], 0, 0);
  }
  return hand;
}

TEST_F(DrawCommandTest, EndingAManualPairingWhosePlayersLeftAreOneMustPlayGroup) {
  DrawMaster::DrawRun run;
  ASSERT_NO_FATAL_FAILURE(StartManualRound("ManualMustPlayLeft", run));
  GTourMaster& master = TheTourMaster;
  const std::vector<int> left = PlayersWhoNeverMet(4, {});
  ASSERT_EQ(left.size(), 4u);
  for (const int slot : left) Slot(slot).group = "A*";
  const std::vector<GBoard> hand = PairByHandAllBut(left);

  EXPECT_EQ(DrawMaster::DrawNextRound(run, 2 * static_cast<int>(hand.size())), DrawOutcome::Completed);
  EXPECT_EQ(master.PendingStatus, 0);
  EXPECT_EQ(master.currentRound, 2u);
  for (const GBoard& pair : hand) {
    EXPECT_EQ(GameOf(pair.black, 2).opponent, pair.white);
    EXPECT_EQ(GameOf(pair.black, 2).colour, -1);
  }
  for (const int slot : left) {
    const int opponent = GameOf(slot, 2).opponent;
    EXPECT_NE(std::find(left.begin(), left.end(), opponent), left.end()) << "slot " << slot;
  }
  ASSERT_NO_FATAL_FAILURE(ExpectEveryPlayerOnOneBoard(true));
  ASSERT_NO_FATAL_FAILURE(ExpectFileHoldsMemory());
}

TEST_F(DrawCommandTest, AManualPairingTheEngineRefusesLeavesTheCountersAsARecountGivesThem) {
  ASSERT_NO_FATAL_FAILURE(StartTournament(SmallField("ManualRefused")));
  GTourMaster& master = TheTourMaster;
  // Slots 1 and 2 sit round 1 out and play round 2: back in round 1 they
  // must not count as leaving it.
  for (const int slot : {1, 2}) Slot(slot).games[0].result = ResultCodes::NotPlaying;
  master.Recount();
  ASSERT_TRUE(master.SaveTournament());
  ASSERT_NO_FATAL_FAILURE(PlayRounds(1));
  DrawMaster::DrawRun run;
  OpenManualRound(run);
  // Of the four players left, three form a 'Must Play' group, which cannot
  // be paired.
  const std::vector<int> left{1, 2, 3, 4};
  for (const int slot : {1, 2, 3}) Slot(slot).group = "B*";
  const std::vector<GBoard> hand = PairByHandAllBut(left);

  EXPECT_EQ(DrawMaster::DrawNextRound(run, 2 * static_cast<int>(hand.size())), DrawOutcome::EngineRefused);
  EXPECT_EQ(master.currentRound, 1u);
  EXPECT_EQ(Slot(1).state, PlayerStates::OutOfDraw);
  EXPECT_EQ(master.ForcedEdits, 0);
  DrawTest::ExpectCountersAsRecounted();
}

TEST_F(DrawCommandTest, HandPairsNumberedPastTheBoardsLeaveNoBoardOfTheRoundBefore) {
  DrawMaster::DrawRun run;
  ASSERT_NO_FATAL_FAILURE(StartManualRound("ManualGap", run));
  GTourMaster& master = TheTourMaster;
  // Ten pairs by hand numbered 1 to 9 and 11: number 11 lies beyond the
  // ten boards a round of 20 players can have.
  for (int i = 0; i < 10; ++i) PairOps::SetGame(i == 9 ? 11 : i + 1, 2 * i + 2, 2 * i + 1, 0, 0);

  EXPECT_EQ(DrawMaster::DrawNextRound(run, 20), DrawOutcome::Incomplete);
  EXPECT_EQ(master.state, TourStates::IncompleteDraw);
  EXPECT_EQ(run.paired, 18);
  ASSERT_EQ(master.Boards.size(), 11u);
  EXPECT_EQ(master.Boards[10].black, 0);
  EXPECT_EQ(master.Boards[10].white, 0);
}

// A draw the file will not take (a full disk) must not stay in memory: the
// next result would be written on top of the file's round before.
TEST_F(DrawCommandTest, ADrawTheFileRefusesIsUndoneInMemoryAndTheNextDrawGoesOn) {
  for (const bool manual : {false, true}) {
    SCOPED_TRACE(manual ? "manual pairing ended" : "automatic draw");
    ASSERT_NO_FATAL_FAILURE(StartTournament(SmallField(manual ? "FullDiskManual" : "FullDisk")));
    ASSERT_NO_FATAL_FAILURE(PlayRounds(1));
    GTourMaster& master = TheTourMaster;
    DrawMaster::DrawRun run;
    if (manual) {
      OpenManualRound(run);
      PairOps::SetGame(1, 2, 1, 0, 0);
    }
    const Snapshot before;
    const GTourMaster::PairingArea pairingBefore = master.GetPairingArea();
    const auto roomsBefore = master.boardsPerRoom;
    ui_.clear();

    Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
    const DrawOutcome outcome = DrawMaster::DrawNextRound(run, manual ? 2 : 0);
    Tools::SetFileFaultHook({});
    EXPECT_EQ(outcome, DrawOutcome::SaveFailed);
    EXPECT_FALSE(run.saved);
    before.ExpectUnchanged();
    EXPECT_EQ(master.GetPairingArea(), pairingBefore);
    EXPECT_EQ(master.boardsPerRoom, roomsBefore);
    ASSERT_FALSE(ui_.boxes().empty());
    EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageCannotWriteFile));
    if (manual) {
      EXPECT_EQ(GameOf(2, 2).opponent, 1) << "the pair made by hand is still there";
    }

    // The disk has room again: the same draw goes through and its results
    // land in its own round.
    DrawMaster::DrawRun again;
    ASSERT_EQ(DrawMaster::DrawNextRound(again, manual ? 2 : 0), DrawOutcome::Completed);
    ASSERT_TRUE(SimulateRoundResults());
    ASSERT_NO_FATAL_FAILURE(ExpectFileHoldsMemory());
  }
}

}  // namespace
