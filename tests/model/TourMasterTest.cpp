/*
 * Checks the counters GTourMaster keeps about its players. Recount builds them all from scratch,
 * while UpdatePlayer and UncountPlayer move them one edit at a time, and a random test holds the
 * two ways equal. Helpers build a three-round master in a chosen state, and players from a state,
 * codes, an entry score and one result per round, numbering each player as it is added. Other
 * tests cover how UpdateState picks a state from the counters, InDraw and PlaysThisRound, and the
 * global TheTourMaster, which is reset before and after use because other tests share it.
 */
#include "model/TourMaster.h"

#include "model/RegisterSort.h"
#include "tools/ETour.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ResultCodes;

// A master of three rounds in the given state and viewed round.
GTourMaster MakeMaster(TourState state, std::uint32_t currentRound) {
  // The rule count is set before ReBuild is called. The latest round is made equal to the viewed
  // one, and tests that need them apart set latestRound afterwards.
  GTourMaster master;
  master.rules.rounds = 3;
  master.ReBuild(0);
  master.state = state;
  master.currentRound = currentRound;
  master.latestRound = currentRound;
  return master;
}

GPlayer MakePlayer(PlayerState state, const std::string& club, const std::string& country,
                   QuarterPoints entry, const std::vector<ResultCode>& results) {
  // The player gets one game per result given, so games[i] below stays in range.
  GPlayer player(0, static_cast<int>(results.size()));
  player.state = state;
  player.name = "Player,Any";
  player.club = club;
  player.country = country;
  player.entryScore = entry;
  for (std::size_t i = 0; i < results.size(); ++i) player.games[i].result = results[i];
  return player;
}

void Add(GTourMaster& master, GPlayer player) {
  // Each player is numbered one above the count held before adding, so the third player added gets
  // number 3.
  player.number = static_cast<std::int32_t>(master.playerCount) + 1;
  master.AddPlayer(player);
}

// Every counter the master keeps from its players, in field order.
std::vector<int> Counters(const GTourMaster& m) {
  // The order is fixed because tests index into it, as index 9 for McMahonBarPopulation, and
  // compare whole vectors against a Recount.
  return {m.ClubsInUse,           m.CountriesInUse,        m.Registered,
          m.PlayingNow,           m.PlayingNext,           m.JoiningNext,
          m.ResultsMissing,       m.PrizeEstimate,         m.ForcedEdits,
          m.McMahonBarPopulation, m.HandicapBarPopulation, m.NoviceBarPopulation,
          m.PrizeWinners,         m.PrizeCandidates};
}

// A count list as code and count pairs in code order.
std::vector<std::pair<std::string, int>> Sorted(const std::vector<TourMaster::GCodeCount>& counts) {
  // Sorting makes the comparison blind to list order, since the order of a count list depends on
  // the order of the edits that built it.
  std::vector<std::pair<std::string, int>> pairs;
  for (const auto& count : counts) pairs.emplace_back(count.Code, count.Count);
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

TEST(TourMaster, RecountCountsNobodyBeforeRegistrationOpens) {
  for (const TourState state : {TourStates::NoTournament, TourStates::WaitingToRegister}) {
    GTourMaster master = MakeMaster(state, 0);
    Add(master, MakePlayer(PlayerStates::Registered, "AAA", "XX", 16, {NoResult, NoResult, NoResult}));
    // Nonzero values set before Recount show what it clears and what it must leave alone.
    master.PendingStatus = 7;
    master.NextNumber = 2;
    master.Registered = 5;
    master.ClubCounts.emplace_back("AAA", 1);
    master.Recount();
    EXPECT_EQ(Counters(master), std::vector<int>(14, 0));
    EXPECT_TRUE(master.ClubCounts.empty() && master.CountryCounts.empty());
    EXPECT_EQ(master.PendingStatus, 7);
    EXPECT_EQ(master.NextNumber, 2);
  }
}

TEST(TourMaster, RecountDuringRegistration) {
  GTourMaster master = MakeMaster(TourStates::Registering, 0);
  // A registered and plays round 1; B only listed; C registered but sits
  // round 1 out and plays round 2.
  Add(master, MakePlayer(PlayerStates::Registered, "AAA", "XX", 12, {NoResult, NoResult, NoResult}));
  Add(master, MakePlayer(PlayerStates::Listed, "BBB", "XX", -40, {NoResult, NoResult, NoResult}));
  Add(master, MakePlayer(PlayerStates::Registered, "AAA", "YY", -120, {NotPlaying, NoResult, NoResult}));
  master.Recount();
  // Registered counts A and C only. PlayingNow counts A alone, as C sits round 1 out. PlayingNext
  // counts A and C, and JoiningNext counts C, who plays round 2 after missing round 1.
  EXPECT_EQ(master.Registered, 2);
  EXPECT_EQ(master.PlayingNow, 1);
  EXPECT_EQ(master.PlayingNext, 2);
  EXPECT_EQ(master.JoiningNext, 1);
  EXPECT_EQ(master.ClubsInUse, 2);  // B's club counts although he is not registered
  EXPECT_EQ(Sorted(master.ClubCounts), (std::vector<std::pair<std::string, int>>{{"AAA", 2}, {"BBB", 1}}));
  EXPECT_EQ(master.CountriesInUse, 2);
  // The bar populations take in listed B too, as the handicap count of two, which includes B's
  // -40, shows.
  EXPECT_EQ(master.McMahonBarPopulation, 1);
  EXPECT_EQ(master.HandicapBarPopulation, 2);  // -40 and -120
  EXPECT_EQ(master.NoviceBarPopulation, 1);
  EXPECT_EQ(master.ResultsMissing, 0);
  EXPECT_EQ(master.PrizeEstimate, 0);
}

TEST(TourMaster, RecountOfADrawnRound) {
  // Round 2 of 3 is being entered. Each player's round 2 and round 3 results, read against his
  // state, decide what he counts for.
  GTourMaster master = MakeMaster(TourStates::EnteringResults, 2);
  Add(master,
      MakePlayer(PlayerStates::OutOfDraw, "AAA", "XX", 0, {Win, NoResult, NoResult}));  // joins round 2
  Add(master, MakePlayer(PlayerStates::OnBoard, "AAA", "XX", 0, {Win, NotPlaying, NoResult}));  // leaves it
  Add(master,
      MakePlayer(PlayerStates::OnBoard, "AAA", "XX", 0, {Loss, NoResult, NotPlaying}));  // result missing
  Add(master, MakePlayer(PlayerStates::ResultEntered, "AAA", "XX", 0, {Loss, Win, NoResult}));       // done
  Add(master, MakePlayer(PlayerStates::OutOfDraw, "AAA", "XX", 0, {Loss, NotPlaying, NotPlaying}));  // sleeps
  master.Recount();
  // ForcedEdits counts players 1 and 2, whose state disagrees with round 2: player 1 is out of the
  // draw yet plays it, and player 2 is on a board yet does not.
  EXPECT_EQ(master.ForcedEdits, 2);
  // Only player 3 is missing a result. Player 1 has none either but is out of the draw, and player
  // 2 is on a board but not playing.
  EXPECT_EQ(master.ResultsMissing, 1);
  // PlayingNow counts players 1, 3 and 4, whose round 2 game is not NotPlaying. PlayingNext counts
  // 1, 2 and 4 for round 3, and JoiningNext is player 2, back after sitting round 2 out.
  EXPECT_EQ(master.PlayingNow, 3);
  EXPECT_EQ(master.PlayingNext, 3);
  EXPECT_EQ(master.JoiningNext, 1);

  // In the last round nobody plays next.
  master.currentRound = 3;
  master.latestRound = 3;
  master.Recount();
  EXPECT_EQ(master.PlayingNext, 0);
  EXPECT_EQ(master.JoiningNext, 0);
  // PlayingNow now reads round 3, where players 1, 2 and 4 play, so it stays 3.
  EXPECT_EQ(master.PlayingNow, 3);

  // Before any draw the round marks are not counted.
  master.state = TourStates::RegistrationClosed;
  master.Recount();
  EXPECT_EQ(master.ForcedEdits, 0);
  EXPECT_EQ(master.ResultsMissing, 0);
}

TEST(TourMaster, PrizeEstimate) {
  // Threshold 3 points; win points 12, 12, 8, 8 and 4.
  GTourMaster master = MakeMaster(TourStates::EnteringResults, 3);
  // The threshold is in quarter points: 12 is 3 points, a win gives 4 and a jigo 2, so Win, Jigo,
  // Jigo reaches 8.
  master.rules.prizeThreshold = 12;
  for (const auto& results : std::vector<std::vector<ResultCode>>{{Win, Win, Win},
                                                                  {Win, WonByDefault, Win},
                                                                  {Win, Win, Loss},
                                                                  {Win, Jigo, Jigo},
                                                                  {Win, Unresolved, Loss}}) {
    Add(master, MakePlayer(PlayerStates::ResultEntered, "AAA", "XX", 0, results));
  }
  master.Recount();
  // Two at the threshold, four within a win of it: 2 + 4 / 2.
  EXPECT_EQ(master.PrizeEstimate, 4);
  // Once the tournament is complete only those at the threshold count, giving 2. Before any draw
  // the estimate is 0.
  master.state = TourStates::TournamentCompleted;
  master.Recount();
  EXPECT_EQ(master.PrizeEstimate, 2);
  master.state = TourStates::RegistrationClosed;
  master.Recount();
  EXPECT_EQ(master.PrizeEstimate, 0);
  // Half a candidate is dropped: 1 winner and 3 candidates give 2.
  master.state = TourStates::RoundCompleted;
  // PlayerAt gives the stored player, so these edits reach the next Recount.
  master.PlayerAt(2)->games[2].result = Loss;  // 12 becomes 8
  master.PlayerAt(4)->games[2].result = Loss;  // 8 becomes 6
  master.Recount();
  EXPECT_EQ(master.PrizeEstimate, 2);
}

// One UpdateState case: the viewed and latest rounds, the missing-result and playing counts, and
// the states before and after.
struct StateCase {
  const char* title;
  std::uint32_t current, latest;
  int missing, playingNow;
  TourState before, after;
};

TEST(TourMaster, UpdateStateFollowsTheRuleOrder) {
  // Cases run from the first rule to the last. With no round viewed the state stays as it was, and
  // viewing an earlier round gives PastRound. Only after those do the missing results decide
  // between completed, drawn and entering.
  const StateCase cases[] = {
      {"no round viewed", 0, 0, 5, 5, TourStates::RegistrationClosed, TourStates::RegistrationClosed},
      {"earlier round viewed", 2, 3, 0, 4, TourStates::EnteringResults, TourStates::PastRound},
      {"last round complete", 3, 3, 0, 4, TourStates::EnteringResults, TourStates::TournamentCompleted},
      {"round complete", 2, 2, 0, 4, TourStates::EnteringResults, TourStates::RoundCompleted},
      {"all results missing", 2, 2, 10, 10, TourStates::EnteringResults, TourStates::DrawCompleted},
      {"some results missing", 2, 2, 4, 10, TourStates::DrawCompleted, TourStates::EnteringResults},
      {"nobody plays", 3, 3, 0, 0, TourStates::TournamentCompleted, TourStates::DrawCompleted},
  };
  // With nobody playing, zero missing out of zero counts as all missing, so even the last round
  // gives DrawCompleted rather than TournamentCompleted.
  for (const StateCase& c : cases) {
    GTourMaster master = MakeMaster(c.before, c.current);
    master.latestRound = c.latest;
    master.ResultsMissing = c.missing;
    master.PlayingNow = c.playingNow;
    // UpdateState is given the counters directly, without a Recount, so each case sets only the
    // fields the cases vary.
    master.UpdateState();
    EXPECT_EQ(master.state, c.after) << c.title;
  }
}

// Three counted players: the edited one alone in club "OLD", two others in
// club "TWO"; returns the master recounted.
GTourMaster ClubFixture() {
  GTourMaster master = MakeMaster(TourStates::Registering, 0);
  Add(master, MakePlayer(PlayerStates::Registered, "OLD", "XX", 0, {NoResult, NoResult, NoResult}));
  Add(master, MakePlayer(PlayerStates::Registered, "TWO", "XX", 0, {NoResult, NoResult, NoResult}));
  Add(master, MakePlayer(PlayerStates::Registered, "TWO", "XX", 0, {NoResult, NoResult, NoResult}));
  // UpdatePlayer moves the counts from where they stand, so Recount first makes them right.
  master.Recount();
  return master;
}

TEST(TourMaster, EditedClubLeavesAndJoinsTheCountList) {
  {
    GTourMaster master = ClubFixture();
    GPlayer edited = *master.PlayerAt(1);
    edited.club = "TWO";
    // The old copy is the stored player. True reports that a code list gained or lost a code; here
    // OLD leaves once its only player moves.
    EXPECT_TRUE(master.UpdatePlayer(*master.PlayerAt(1), edited));
    EXPECT_EQ(master.ClubsInUse, 1);
    EXPECT_EQ(Sorted(master.ClubCounts), (std::vector<std::pair<std::string, int>>{{"TWO", 3}}));
  }
  {
    GTourMaster master = ClubFixture();
    GPlayer edited = *master.PlayerAt(1);
    edited.club = "NEW";
    // OLD is dropped and NEW is added, which leaves two clubs.
    EXPECT_TRUE(master.UpdatePlayer(*master.PlayerAt(1), edited));
    EXPECT_EQ(master.ClubsInUse, 2);
    ASSERT_EQ(master.ClubCounts.size(), 2u);
    EXPECT_EQ(master.ClubCounts.back().Code, "NEW");  // appended at the end
    EXPECT_EQ(master.ClubCounts.back().Count, 1);
  }
  {
    // Another field only: no list changes, false.
    GTourMaster master = ClubFixture();
    GPlayer edited = *master.PlayerAt(2);
    edited.name = "Other,Name";
    EXPECT_FALSE(master.UpdatePlayer(*master.PlayerAt(2), edited));
    EXPECT_EQ(master.ClubCounts.front().Code, "OLD");
  }
}

TEST(TourMaster, EntryScoreEditMovesOnlyItsBarPopulation) {
  GTourMaster master = ClubFixture();
  const GPlayer before = *master.PlayerAt(1);
  ASSERT_EQ(before.entryScore, 0);  // above the handicap bar, below the McMahon bar
  GPlayer after = before;
  // An entry equal to the McMahon bar counts in its population, so only that counter moves. No
  // code list changes, hence false.
  after.entryScore = master.rules.mcmahonBar;
  std::vector<int> expected = Counters(master);
  expected[9] += 1;  // McMahonBarPopulation
  EXPECT_FALSE(master.UpdatePlayer(before, after));
  EXPECT_EQ(Counters(master), expected);
}

TEST(TourMaster, UpdatePlayerChoosesByTheStateOfEachCopy) {
  GTourMaster master = ClubFixture();
  // A default GPlayer as the old copy adds the newcomer's counts without taking any away. Because
  // he is listed, he adds a club and a country but not a registration.
  const GPlayer none;
  GPlayer newcomer = MakePlayer(PlayerStates::Listed, "NEW", "YY", 0, {NoResult, NoResult, NoResult});
  EXPECT_TRUE(master.UpdatePlayer(none, newcomer));
  EXPECT_EQ(master.ClubsInUse, 3);
  EXPECT_EQ(master.CountriesInUse, 2);
  EXPECT_EQ(master.Registered, 3);

  GPlayer gone = newcomer;
  // Emptying the newcomer takes his NEW club and YY country out again.
  gone.state = PlayerStates::Empty;
  EXPECT_TRUE(master.UpdatePlayer(newcomer, gone));
  EXPECT_EQ(master.ClubsInUse, 2);
  EXPECT_EQ(master.CountriesInUse, 1);

  const std::vector<int> before = Counters(master);
  // From a default player to an empty one, nothing is counted on either side, so no counter moves
  // and false comes back.
  EXPECT_FALSE(master.UpdatePlayer(none, gone));
  EXPECT_EQ(Counters(master), before);
  // A code that is not in its list changes nothing when taken out.
  GPlayer stranger = newcomer;
  stranger.club = "ZZZ";
  stranger.country = "ZZ";
  stranger.state = PlayerStates::Listed;
  EXPECT_FALSE(master.UncountPlayer(stranger));
  EXPECT_EQ(master.ClubsInUse, 2);
}

// Takes the player of slot out of the tournament, as deleting him does.
void Erase(GTourMaster& master, std::uint32_t slot) {
  // players holds slot 1 at position 0, while bySlot is indexed by the slot number itself, hence
  // the two offsets. ResetOrder runs last, once the lists and the count agree.
  master.players.erase(std::next(master.players.begin(), slot - 1));
  master.bySlot.erase(master.bySlot.begin() + slot);
  --master.playerCount;
  master.ResetOrder();
}

// A random edit of a player's counted fields.
GPlayer Mutate(GPlayer player, Tools::RandomGenerator& random) {
  static const char* const kClubs[] = {"AAA", "BBB", "CCC", "DDD"};
  static const char* const kCountries[] = {"XX", "YY", "ZZ"};
  static const QuarterPoints kEntries[] = {-130, -120, -44, -40, -36, 0, 8, 12, 16};
  static const ResultCode kResults[] = {Loss,          Jigo,         Win,        Unresolved,
                                        LostByDefault, WonByDefault, NotPlaying, NoResult};
  // Each of one to three edits picks a field at random, and a field drawn twice keeps its last
  // value. The small value sets make players share codes, so lists both gain and lose entries.
  const int edits = random.RandomBetween(1, 3);
  for (int i = 0; i < edits; ++i) {
    switch (random.RandomBelow(5)) {
      case 0:
        player.state = FromByte<PlayerState>(static_cast<std::int8_t>(random.RandomBetween(1, 6)));
        break;
      case 1:
        player.club = kClubs[random.RandomBelow(4)];
        break;
      case 2:
        player.country = kCountries[random.RandomBelow(3)];
        break;
      case 3:
        player.entryScore = kEntries[random.RandomBelow(9)];
        break;
      default:
        // Only games 0 to 2 are touched, as every player here has three rounds.
        player.games[static_cast<std::size_t>(random.RandomBelow(3))].result =
            kResults[random.RandomBelow(8)];
    }
  }
  return player;
}

std::vector<std::string> Codes(const std::vector<TourMaster::GCodeCount>& counts) {
  // Only the codes are kept, sorted, so a change of count alone does not look like a list change.
  std::vector<std::string> codes;
  for (const auto& count : counts) codes.push_back(count.Code);
  std::sort(codes.begin(), codes.end());
  return codes;
}

TEST(TourMaster, IncrementalCountsAgreeWithRecountOverRandomEdits) {
  // A fixed seed repeats the same edits on each run, and the trace names it and the state for any
  // failing step.
  const unsigned kSeed = 20240611;
  Tools::RandomGenerator random(kSeed);
  const std::pair<TourState, std::uint32_t> situations[] = {
      {TourStates::Registering, 0},     {TourStates::RegistrationClosed, 0},  {TourStates::DrawCompleted, 1},
      {TourStates::EnteringResults, 2}, {TourStates::TournamentCompleted, 3}, {TourStates::PastRound, 1}};
  for (const auto& [state, round] : situations) {
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", state " + testing::PrintToString(state));
    GTourMaster master = MakeMaster(state, round);
    master.rules.prizeThreshold = 8;
    GPlayer blank = MakePlayer(PlayerStates::Listed, "AAA", "XX", 0, {NoResult, NoResult, NoResult});
    // Twelve players are drawn from a blank listed one, then one Recount sets the counts that the
    // incremental updates start from.
    for (int i = 0; i < 12; ++i) Add(master, Mutate(blank, random));
    master.Recount();

    for (int step = 0; step < 300; ++step) {
      const auto clubsBefore = Codes(master.ClubCounts);
      const auto countriesBefore = Codes(master.CountryCounts);
      const int action = random.RandomBelow(10);
      bool changed = false;
      // About one step in ten, or whenever the master is empty, adds a newcomer, counting him
      // before Add stores him.
      if (action == 0 || master.playerCount == 0) {
        const GPlayer none;
        const GPlayer newcomer = Mutate(blank, random);
        changed = master.UpdatePlayer(none, newcomer);
        Add(master, newcomer);
      } else {
        const auto slot =
            static_cast<std::uint32_t>(random.RandomBetween(1, static_cast<int>(master.playerCount)));
        // This is a reference to the stored player. UpdatePlayer reads it as the old copy, so it
        // is overwritten only after the update.
        GPlayer& player = *master.PlayerAt(slot);
        if (action == 1) {
          GPlayer gone = player;
          gone.state = PlayerStates::Empty;
          changed = master.UpdatePlayer(player, gone);
          // Erase comes after UpdatePlayer, which still needs the player the reference points to.
          Erase(master, slot);
        } else {
          const GPlayer edited = Mutate(player, random);
          changed = master.UpdatePlayer(player, edited);
          player = edited;
        }
      }
      // The Recount runs on a copy, so the master's own incremental counts carry into the next
      // step unrepaired and any drift shows up.
      GTourMaster recounted = master;
      recounted.Recount();
      ASSERT_EQ(Counters(master), Counters(recounted)) << "step " << step;
      ASSERT_EQ(Sorted(master.ClubCounts), Sorted(recounted.ClubCounts)) << "step " << step;
      ASSERT_EQ(Sorted(master.CountryCounts), Sorted(recounted.CountryCounts)) << "step " << step;
      // Only the code sets are compared, so a step that changes counts within the lists must
      // return false.
      const bool listsChanged =
          clubsBefore != Codes(master.ClubCounts) || countriesBefore != Codes(master.CountryCounts);
      ASSERT_EQ(changed, listsChanged) << "step " << step;
    }
  }
}

TEST(TourMaster, InDrawAndPlaysThisRound) {
  GTourMaster master = MakeMaster(TourStates::RegistrationClosed, 0);
  Add(master, MakePlayer(PlayerStates::Registered, "AAA", "XX", 0, {NotPlaying, NotPlaying, NotPlaying}));
  Add(master, MakePlayer(PlayerStates::Registered, "AAA", "XX", 0, {NotPlaying, NoResult, NoResult}));
  // Registration closed: everybody is in the draw, even one who plays no round.
  EXPECT_TRUE(master.InDraw(1));
  EXPECT_TRUE(master.InDraw(2));
  // Slots 0 and 3 lie outside the two players and are never in the draw.
  EXPECT_FALSE(master.InDraw(0));
  EXPECT_FALSE(master.InDraw(3));
  master.state = TourStates::Registering;
  EXPECT_FALSE(master.InDraw(1));

  // Round 1 drawn: only who plays a round up to the latest one drawn.
  master.state = TourStates::DrawCompleted;
  master.currentRound = 1;
  master.latestRound = 1;
  // While round 1 is the latest drawn, player 2, who sits it out, is not in the draw. Once round 2
  // is drawn he is, while player 1, who plays no round, is out.
  EXPECT_FALSE(master.InDraw(2));
  master.latestRound = 2;
  EXPECT_TRUE(master.InDraw(2));
  EXPECT_FALSE(master.InDraw(1));

  // PlaysThisRound reads the viewed round: player 2 plays round 2 but not round 1, and at 0 no
  // round is viewed.
  EXPECT_FALSE(master.PlaysThisRound(2));
  master.currentRound = 2;
  EXPECT_TRUE(master.PlaysThisRound(2));
  EXPECT_FALSE(master.PlaysThisRound(1));
  EXPECT_FALSE(master.PlaysThisRound(3));
  master.currentRound = 0;
  EXPECT_FALSE(master.PlaysThisRound(2));
}

TEST(TourMaster, TheTourMasterGetPlayerPendingStatusAndReset) {
  // TheTourMaster is a shared global, so it is reset before the test builds its players and again
  // at the end.
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.rules.rounds = 3;
  master.ReBuild(0);
  master.state = TourStates::Registering;
  for (const char* name : {"Smith,John", "Adams,Eve", "Brown,Al"}) {
    GPlayer player = MakePlayer(PlayerStates::Registered, "NOC", "XX", 0, {NoResult, NoResult, NoResult});
    player.name = name;
    Add(master, player);
  }
  master.sortDirection = 1;
  // Adams was added second, yet GetPlayer(1) returns him after the name sort, so GetPlayer counts
  // rows in sorted order rather than slots.
  Tours::SortRegisterRows(master, SortColumns::Name);
  EXPECT_EQ(master.GetPlayer(1)->name, "Adams,Eve");
  // Rows run from 1 to the player count, so 0 and 5 both throw.
  for (const int row : {0, 5}) {
    try {
      master.GetPlayer(row);
      ADD_FAILURE() << "no error for row " << row;
    } catch (const ToolsGUI::ETour& error) {
      EXPECT_EQ(std::string(error.what()), "~SOFTWARE ERROR~TourMaster~GetPlayer~Index out of range~");
    }
  }

  // The first message of a command wins.
  master.SetPendingStatus(3005);
  master.SetPendingStatus(3006);
  EXPECT_EQ(master.PendingStatus, 3005);

  master.Recount();
  // Counters, draw edits and boards are filled so that the reset has something to clear, along
  // with the sort settings.
  master.DrawEditsApplied = 1;
  master.Boards.resize(3);
  ResetTheTourMaster();
  EXPECT_EQ(TheTourMaster.playerCount, 0u);
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_EQ(Counters(TheTourMaster), std::vector<int>(14, 0));
  EXPECT_TRUE(TheTourMaster.Boards.empty() && TheTourMaster.ClubCounts.empty());
  EXPECT_EQ(TheTourMaster.DrawEditsApplied, 0);
  EXPECT_EQ(TheTourMaster.sortColumn, 0);
  EXPECT_EQ(TheTourMaster.sortDirection, 0);
  EXPECT_EQ(TheTourMaster.SavedSortColumn, 0);
  EXPECT_EQ(TheTourMaster.SavedSortDirection, 0);
}

}  // namespace
