/*
 * Fills the shared TheTourMaster with test tournaments and offers helpers that drive and check the
 * draw. BuildTour resets the master and then uses one seeded generator to make the players, play
 * the earlier rounds at random and open the next round. The order of these calls fixes the
 * sequence of random numbers, so a seed gives its field again. PlayRound writes each game through
 * PlayGame, which keeps both players' colour and float tallies in step. PairTool's draw order is a
 * second piece of shared state: SetOrder fills it, OrderSlots reads it, and DrawOrderTest clears
 * it around each test.
 */
#include "DrawFixtures.h"

#include "draw/McMahonBars.h"
#include "draw/PairTool.h"
#include "model/RegisterSort.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/ETour.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each name goes through ClubCode, so a plan draws from the first plan.clubs of these; MakePlayers
// clamps that count to the array size, as it does for the countries.
constexpr std::array<const char*, 12> ClubNames{"Amber", "Birch", "Cedar",   "Delta",   "Ember", "Fjord",
                                                "Grove", "Heath", "Juniper", "Kestrel", "Lotus", "Maple"};
constexpr std::array<const char*, 6> CountryNames{"Arland", "Borvia", "Calden", "Dornia", "Estra", "Fenmark"};

// True with the given percent chance.
bool Chance(Tools::RandomGenerator& random, int percent) { return random.RandomBelow(100) < percent; }

// The entry score the register gives at the close of registration, without
// group codes: grades below the novice bar count as the bar, grades from the
// McMahon bar up as the bar; 0 outside McMahon and Bar Low.
QuarterPoints EntryScore(const RulesRecord& rules, GradeCode grade) {
  if (rules.drawSystem != DrawSystems::McMahon && rules.drawSystem != DrawSystems::BarLow) return 0;
  // std::clamp needs noviceBar not above mcmahonBar; with bars -80 and 0, grade -100 gives -80 and
  // grade 8 gives 0.
  return std::clamp(grade, rules.noviceBar, rules.mcmahonBar);
}

void MakePlayers(const DrawTest::TourPlan& plan, Tools::RandomGenerator& random) {
  const int clubs = std::clamp(plan.clubs, 1, static_cast<int>(ClubNames.size()));
  const int countries = std::clamp(plan.countries, 1, static_cast<int>(CountryNames.size()));
  // Counts the steps of 4 between the bounds: the defaults -80 and 24 give 26, so a player gets
  // one of 27 grades. A reversed range gives 0 and leaves only lowestGrade.
  const int grades = std::max(0, (plan.highestGrade - plan.lowestGrade) / 4);
  for (int slot = 1; slot <= plan.players; ++slot) {
    GPlayer& player = DrawTest::Slot(slot);
    player.state = PlayerStates::Registered;
    player.name = "Player" + std::to_string(slot) + ", Test";
    player.note.clear();
    player.grade = static_cast<GradeCode>(plan.lowestGrade + 4 * random.RandomBelow(grades + 1));
    // The club roll happens only when the no-club roll fails, so players without a club use one
    // random number fewer; reordering these draws shifts every later choice of the seed.
    player.club =
        Chance(random, plan.noClubPercent)
            ? std::string(PairTool::NoClub)
            : TheTourMaster.ClubCode(ClubNames[static_cast<std::size_t>(random.RandomBelow(clubs))]);
    player.country =
        TheTourMaster.LandCode(CountryNames[static_cast<std::size_t>(random.RandomBelow(countries))]);
    // Two spaces mean no group; a coded player gets a letter A to C and one of four attributes.
    player.group = "  ";
    if (Chance(random, plan.groupPercent)) {
      player.group[0] = static_cast<char>('A' + random.RandomBelow(3));
      player.group[1] = "*~-+"[random.RandomBelow(4)];
    }
    player.entryScore = EntryScore(TheTourMaster.rules, player.grade);
    player.score = player.entryScore;
  }
}

// Pairs the players present in round r at random, one bye for an odd count.
void PlayRound(const DrawTest::TourPlan& plan, Tools::RandomGenerator& random, int r) {
  std::vector<int> present;
  for (int slot = 1; slot <= plan.players; ++slot) {
    GPlayer& player = DrawTest::Slot(slot);
    // Each score is refreshed from McMahonScore(r - 1) before pairing, because the float marks
    // below compare these scores.
    player.score = player.McMahonScore(r - 1);
    if (Chance(random, plan.absentPercent)) {
      player.games[static_cast<std::size_t>(r - 1)].result = ResultCodes::NotPlaying;
    } else {
      present.push_back(slot);
    }
  }
  Tools::Shuffle(present.begin(), present.end(), random);
  // With an odd count, the last slot after the shuffle takes the bye, recorded as NotPlaying.
  if (present.size() % 2 != 0) {
    DrawTest::Slot(present.back()).games[static_cast<std::size_t>(r - 1)].result = ResultCodes::NotPlaying;
    present.pop_back();
  }
  for (std::size_t i = 0; i + 1 < present.size(); i += 2) {
    const GPlayer& a = DrawTest::Slot(present[i]);
    const GPlayer& b = DrawTest::Slot(present[i + 1]);
    // The mark is seen from a's side: -1 when a has the higher score, +1 when lower. PlayGame
    // gives b the opposite.
    const int floatMark = a.score == b.score ? 0 : (a.score > b.score ? -1 : +1);
    // The stronger player wins two games in three; one game in twenty is a jigo.
    const bool aStronger = a.grade >= b.grade;
    // Rolls 0 to 2 (3 in 60) are jigo, and rolls 3 to 42 (40 in 60) go to the stronger player.
    // Equal grades count a as the stronger.
    const int roll = random.RandomBelow(60);
    const ResultCode result = roll < 3                   ? ResultCodes::Jigo
                              : (roll < 43) == aStronger ? ResultCodes::Win
                                                         : ResultCodes::Loss;
    DrawTest::PlayGame(r, present[i], present[i + 1], result, floatMark);
    // Boards follow the pair index: entries 0 and 1 play at board 1, and entries 2 and 3 at board
    // 2.
    DrawTest::Slot(present[i]).games[static_cast<std::size_t>(r - 1)].board = static_cast<int>(i / 2 + 1);
    DrawTest::Slot(present[i + 1]).games[static_cast<std::size_t>(r - 1)].board = static_cast<int>(i / 2 + 1);
  }
}

// Opens round r for its draw: who plays it waits, the others sit out.
void OpenRound(const DrawTest::TourPlan& plan, Tools::RandomGenerator& random, int r) {
  // In round 1 a waiting player is only registered; later rounds wait with the last result
  // entered.
  const PlayerState waiting = r == 1 ? PlayerStates::Registered : PlayerStates::ResultEntered;
  int lastWaiting = 0;
  int count = 0;
  for (int slot = 1; slot <= plan.players; ++slot) {
    GPlayer& player = DrawTest::Slot(slot);
    player.score = player.McMahonScore(r - 1);
    const bool absent = Chance(random, plan.absentPercent);
    player.state = absent ? PlayerStates::OutOfDraw : waiting;
    if (absent) player.games[static_cast<std::size_t>(r - 1)].result = ResultCodes::NotPlaying;
    if (!absent) {
      lastWaiting = slot;
      ++count;
    }
  }
  // With evenDraw, the highest-numbered waiting slot sits out when the count is odd. When nobody
  // waits, the count is 0, so the slot 0 in lastWaiting is never touched.
  if (plan.evenDraw && count % 2 != 0) {
    DrawTest::Slot(lastWaiting).state = PlayerStates::OutOfDraw;
    DrawTest::Slot(lastWaiting).games[static_cast<std::size_t>(r - 1)].result = ResultCodes::NotPlaying;
  }
}

}  // namespace

namespace DrawTest {

void DrawOrderTest::SetUp() {
  PairTool::ClearOrder();
  Tools::ResetRandom();
}

void DrawOrderTest::TearDown() {
  PairTool::ClearOrder();
  ResetTheTourMaster();
}

void BuildTour(const TourPlan& plan) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  // Rounds are held to 1 to 12, and played is then held below this, so round played + 1 always
  // exists. For example, rounds 5 with played 9 plays 4 rounds and opens round 5.
  master.rules.rounds = std::clamp(plan.rounds, 1, 12);
  master.rules.drawSystem = plan.system;
  master.pairing.SetStoredAttempts(plan.attempts);
  // A negative player count builds an empty master.
  master.ReBuild(static_cast<std::uint32_t>(std::max(plan.players, 0)));
  master.name = "Draw Test";
  // The name is padded with spaces to the fixed tour name length.
  master.name.resize(GTour::NameLength, ' ');
  master.NextNumber = plan.players + 1;

  Tools::RandomGenerator random(plan.seed);
  MakePlayers(plan, random);
  const int played = std::clamp(plan.played, 0, master.rules.rounds - 1);
  for (int r = 1; r <= played; ++r) PlayRound(plan, random, r);
  OpenRound(plan, random, played + 1);

  master.currentRound = static_cast<std::uint32_t>(played + 1);
  master.latestRound = master.currentRound;
  master.state = played == 0 ? TourStates::RegistrationClosed : TourStates::RoundCompleted;
  // Float-history counters and the master's totals are counted only after every game and state is
  // written, since they read them.
  PairTool::CountFloatCodes();
  master.Recount();
}

std::string Describe(const TourPlan& plan) {
  return "seed " + std::to_string(plan.seed) + ", " + std::to_string(plan.players) + " players, " +
         std::to_string(plan.played) + " of " + std::to_string(plan.rounds) + " rounds played";
}

void PlainTour(int count, int round, int rounds) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.rules.rounds = rounds;
  master.ReBuild(static_cast<std::uint32_t>(count));
  master.currentRound = static_cast<std::uint32_t>(round);
  master.latestRound = static_cast<std::uint32_t>(round);
  // Round 0 stands for registration still open.
  master.state = round == 0 ? TourStates::Registering : TourStates::RegistrationClosed;
  for (int slot = 1; slot <= count; ++slot) {
    GPlayer& player = Slot(slot);
    player.state = round <= 1 ? PlayerStates::Registered : PlayerStates::ResultEntered;
    player.name = "Player" + std::to_string(slot) + ", Test";
    player.club = PairTool::NoClub;
    player.country = "XX";
    player.group = "  ";
    player.note.clear();
  }
}

// at() throws std::out_of_range for a slot beyond bySlot.
GPlayer& Slot(int slot) { return *TheTourMaster.bySlot.at(static_cast<std::size_t>(slot)); }

void PlayGame(int round, int a, int b, ResultCode resultOfA, int floatMarkOfA) {
  // Jigo, NotPlaying and the other codes stay the same for b.
  const auto mirror = [](ResultCode result) -> ResultCode {
    switch (result) {
      case ResultCodes::Win:
        return ResultCodes::Loss;
      case ResultCodes::Loss:
        return ResultCodes::Win;
      case ResultCodes::WonByDefault:
        return ResultCodes::LostByDefault;
      case ResultCodes::LostByDefault:
        return ResultCodes::WonByDefault;
      default:
        return result;
    }
  };
  // Writes one side's game of the round and adds its colour and float mark to that player's
  // running balances. games.at throws when the round lies beyond the player's games.
  const auto record = [round](int slot, int opponent, int colour, int floatMark, ResultCode result) {
    GPlayer& player = Slot(slot);
    GGame& game = player.games.at(static_cast<std::size_t>(round - 1));
    game.opponent = opponent;
    game.colour = static_cast<std::int8_t>(colour);
    game.floatMark = static_cast<std::int8_t>(floatMark);
    game.result = result;
    player.colourBalance = static_cast<std::int8_t>(player.colourBalance + colour);
    player.floatBalance = static_cast<std::int8_t>(player.floatBalance + floatMark);
    if (floatMark != 0) ++player.floatCount;
  };
  // a takes Black (-1) and b takes White (+1) with the negated mark, so the two balances move in
  // opposite directions.
  record(a, b, -1, floatMarkOfA, resultOfA);
  record(b, a, +1, -floatMarkOfA, mirror(resultOfA));
}

void SetOrder(const std::vector<int>& slots) {
  // Sized slots.size() + 1 so that positions 1 to n hold the slots and entry 0 stays unused.
  PairTool::InitOrder(static_cast<int>(slots.size()) + 1);
  std::copy(slots.begin(), slots.end(), PairTool::DrawOrder.begin() + 1);
}

std::vector<int> OrderSlots(int first, int last) {
  // The range is inclusive: first 2 and last 4 give three slots.
  return {PairTool::DrawOrder.begin() + first, PairTool::DrawOrder.begin() + last + 1};
}

int CloseRegistration() {
  GTourMaster& master = TheTourMaster;
  // The steps follow the close command: sort, put late players to sleep, propose the bar, then set
  // entry scores and bar groups. Entry scores must come after the bar is adjusted.
  RegMaster::sort_register(SortColumns::Reg, +1);
  RegMaster::close_late_players(RegMaster::LateChoices::SleepFirstRound);
  int population = 0;
  const int code = DrawMaster::AutoBar(master, population);
  RulesRecord& rules = master.rules;
  // A McMahon bar below the handicap bar is lifted to it before the entry scores are set from it.
  if (rules.mcmahonBar < rules.handicapBar) rules.mcmahonBar = rules.handicapBar;
  DrawMaster::SetEntryScores(rules.noviceBar, rules.handicapBar, rules.mcmahonBar, master);
  RegMaster::set_bar_groups();
  master.state = TourStates::RegistrationClosed;
  master.Recount();
  EXPECT_TRUE(master.SaveTournament());
  return code;
}

void ExpectCountersAsRecounted() {
  const GTourMaster& kept = TheTourMaster;
  // Recounting a copy leaves the master under test with its own counters.
  GTourMaster recounted = kept;
  recounted.Recount();
  const auto counters = [](const GTourMaster& m) {
    return std::vector<int>{
        m.Registered,      m.PlayingNow,           m.PlayingNext,           m.JoiningNext,
        m.ResultsMissing,  m.ForcedEdits,          m.PrizeEstimate,         m.PrizeWinners,
        m.PrizeCandidates, m.McMahonBarPopulation, m.HandicapBarPopulation, m.NoviceBarPopulation};
  };
  EXPECT_EQ(counters(kept), counters(recounted))
      << "registered, playing now and next, joining, missing, forced edits, prizes, bar populations";
}

void ExpectPairError(const std::function<void()>& action) {
  // The check passes only when a std::runtime_error that is not an ETour carries exactly the
  // pairing message. ETour is caught before runtime_error, and any other exception type propagates
  // out of the test.
  try {
    action();
    ADD_FAILURE() << "no draw error";
  } catch (const ToolsGUI::ETour& e) {
    ADD_FAILURE() << "ETour instead of the plain draw error: " << e.what();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), PairTool::UnknownPairingMessage);
  }
}

}  // namespace DrawTest
