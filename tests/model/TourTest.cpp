/*
 * Exercises GTour and RulesRecord with gtest: rule and tournament defaults, ReBuild and AddPlayer
 * keeping players, bySlot and order in step, Clear, row lookup through GetPlayer, copies and
 * moves, round queries, the club and country code lists, and the static sort-tour pointer.
 * ThreePlayers builds the small tournament most tests start from, ExpectConsistent checks the
 * index invariants after each change, and ExpectTourError runs an action that must throw ETour of
 * a given class. The sort-tour tests change a process-wide pointer, so each saves it first and
 * puts it back or clears it before ending.
 */
#include "model/Tour.h"

#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs action and checks that it raises the program's exception of class cls
// whose text holds the message text.
void ExpectTourError(const std::function<void()>& action, ErrorClass cls, int message) {
  // Only ETour is caught; any other exception leaves the try block and gtest fails the test with
  // it.
  try {
    action();
    // Reached only when action returned without throwing.
    ADD_FAILURE() << "no exception";
  } catch (const ToolsGUI::ETour& error) {
    EXPECT_EQ(error.errorClass(), cls);
    // A substring match: the loaded message text must appear somewhere in what(), which may carry
    // more text around it.
    EXPECT_NE(std::string(error.what()).find(Tools::LoadText(message)), std::string::npos) << error.what();
  }
}

// The players of bySlot 1 to the player count, by number.
std::vector<int> NumbersBySlot(const GTour& tour) {
  std::vector<int> numbers;
  // Slot 0 and the last slot are skipped because they hold nullptr and &spare; with three players
  // bySlot has 5 entries and the loop reads slots 1 to 3.
  for (std::size_t slot = 1; slot + 1 < tour.bySlot.size(); ++slot)
    numbers.push_back(tour.bySlot[slot]->number);
  return numbers;
}

// Checks the invariants of the player structures after ReBuild and AddPlayer.
void ExpectConsistent(const GTour& tour) {
  // The invariants: bySlot is playerCount + 2 long (a null head, the players, the spare) and order
  // is playerCount + 1 long.
  ASSERT_EQ(tour.players.size(), tour.playerCount);
  ASSERT_EQ(tour.bySlot.size(), tour.playerCount + 2);
  ASSERT_EQ(tour.order.size(), tour.playerCount + 1);
  EXPECT_EQ(tour.bySlot.front(), nullptr);
  EXPECT_EQ(tour.bySlot.back(), &tour.spare);
  std::size_t slot = 1;
  // Each slot must point into players in list order, so a copy or move must rebuild bySlot rather
  // than copy the pointers.
  for (const GPlayer& player : tour.players) EXPECT_EQ(tour.bySlot[slot++], &player);
  // Row 0 is no player row: order starts with a 0 placeholder, which matches GetPlayer refusing
  // row 0.
  EXPECT_EQ(tour.order.front(), 0u);
}

// A tournament of three players, one per club and country given.
GTour ThreePlayers() {
  GTour tour;
  // ReBuild runs first so that slots 1 to 3 hold blank players to fill in.
  tour.ReBuild(3);
  const char* clubs[] = {"Northfield", "North End", "Northfield"};
  const char* lands[] = {"England", "Wales", "Wales"};
  for (std::uint32_t slot = 1; slot <= 3; ++slot) {
    GPlayer& player = *tour.bySlot[slot];
    // ClubCode adds a name on first use and gives back its code; the second Northfield reuses the
    // first one's entry.
    player.club = tour.ClubCode(clubs[slot - 1]);
    player.country = tour.LandCode(lands[slot - 1]);
  }
  return tour;
}

TEST(Tour, RulesDefaults) {
  RulesRecord rules;
  EXPECT_EQ(rules.legacy, 0);
  EXPECT_EQ(rules.rounds, 3);
  EXPECT_EQ(rules.tieBreak1, TieBreaks::Sos);
  EXPECT_EQ(rules.tieBreak2, TieBreaks::None);
  EXPECT_EQ(rules.drawSystem, DrawSystems::McMahon);
  EXPECT_EQ(rules.mcmahonBar, 12);
  EXPECT_EQ(rules.topBar, 16);
  EXPECT_EQ(rules.noviceBar, -120);
  EXPECT_EQ(rules.handicapBar, -40);
  EXPECT_EQ(rules.handicapAdjustment, -4);
  EXPECT_EQ(rules.komiPerStone, 60);
  EXPECT_EQ(rules.prizeThreshold, 12);
  EXPECT_EQ(rules.unresolvedScore, 2);
  EXPECT_EQ(rules.supergroupDisplacement, 4);

  rules.legacy = 1;
  rules.rounds = 7;
  rules.mcmahonBar = 0;
  // SetDefaults puts the rule values back but leaves legacy as it was.
  rules.SetDefaults();
  EXPECT_EQ(rules.rounds, 3);
  EXPECT_EQ(rules.mcmahonBar, 12);
  EXPECT_EQ(rules.legacy, 1);
}

TEST(Tour, NewTournamentIsEmpty) {
  GTour tour;
  EXPECT_EQ(tour.state, TourStates::NoTournament);
  EXPECT_EQ(tour.sortDirection, 1);
  // A blank name is 24 spaces, not an empty string.
  EXPECT_EQ(tour.name, std::string(24, ' '));
  EXPECT_EQ(tour.year, 2000u);
  EXPECT_EQ(tour.GetPairingArea(), GTour::PairingArea{});
  EXPECT_EQ(tour.clubs.width, 3);
  EXPECT_EQ(tour.countries.width, 2);
}

TEST(Tour, ReBuildZeroLeavesOnlyTheFixedEntries) {
  GTour tour;
  tour.ReBuild(0);
  ExpectConsistent(tour);
  EXPECT_TRUE(tour.players.empty());
  // With no players bySlot holds only its two fixed entries.
  EXPECT_EQ(tour.bySlot, (std::vector<GPlayer*>{nullptr, &tour.spare}));
  EXPECT_EQ(tour.order, std::vector<std::uint32_t>{0});
  // The spare is numbered one past the last player: 0 + 1 here, 2 + 1 in the next test.
  EXPECT_EQ(tour.spare.number, 1);
  // Each code list starts with two fixed entries; club codes are three letters wide and country
  // codes two.
  EXPECT_EQ(tour.clubs.entries, (std::vector<std::string>{"NOC=No Club", "ZZZ=ZZZ"}));
  EXPECT_EQ(tour.countries.entries, (std::vector<std::string>{"XX=No Land", "ZZ=ZZ"}));
}

TEST(Tour, ReBuildAndAddPlayerKeepTheIndex) {
  GTour tour;
  tour.rules.rounds = 4;
  tour.ReBuild(2);
  ExpectConsistent(tour);
  EXPECT_EQ(NumbersBySlot(tour), (std::vector<int>{1, 2}));
  // Every blank player, the spare included, gets one game per round of rules.rounds, which is why
  // rounds is set before ReBuild.
  EXPECT_EQ(tour.bySlot[1]->games.size(), 4u);
  EXPECT_EQ(tour.spare.number, 3);
  EXPECT_EQ(tour.spare.games.size(), 4u);

  GPlayer newcomer(3, 4);
  newcomer.name = "Brown,Ann";
  tour.AddPlayer(newcomer);
  ExpectConsistent(tour);
  EXPECT_EQ(tour.playerCount, 3u);
  EXPECT_EQ(NumbersBySlot(tour), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(tour.bySlot[3]->name, "Brown,Ann");
  // AddPlayer appends the new player's slot to order.
  EXPECT_EQ(tour.order, (std::vector<std::uint32_t>{0, 1, 2, 3}));

  // A second rebuild starts afresh, the code lists included.
  tour.ClubCode("Northfield");
  tour.ReBuild(1);
  ExpectConsistent(tour);
  // Back to the two fixed entries: the Northfield entry went with the rebuild.
  EXPECT_EQ(tour.clubs.entries.size(), 2u);
}

TEST(Tour, ReBuildThatFailsLeavesTheTournamentAsItWas) {
  GTour tour = ThreePlayers();
  tour.order = {0, 3, 1, 2};
  const GPlayer* first = tour.bySlot[1];
  const std::vector<std::string> clubs = tour.clubs.entries;

  // A corrupt round count makes the blank players impossible to build.
  tour.rules.rounds = -1;
  // A negative round count makes building the blank players fail; ReBuild raises a Warning and, as
  // checked below, leaves every structure untouched.
  ExpectTourError([&tour] { tour.ReBuild(5); }, ErrorClasses::Warning, TextId::NotEnoughMemoryHelp);

  ExpectConsistent(tour);
  EXPECT_EQ(tour.playerCount, 3u);
  // Pointer identity shows the old players list was neither replaced nor reallocated.
  EXPECT_EQ(tour.bySlot[1], first);
  EXPECT_EQ(tour.order, (std::vector<std::uint32_t>{0, 3, 1, 2}));
  EXPECT_EQ(tour.clubs.entries, clubs);
  // With order {0, 3, 1, 2}, row 1 maps to slot 3.
  EXPECT_EQ(tour.GetPlayer(1), tour.bySlot[3]);
}

TEST(Tour, ClearKeepsRulesAndRecords) {
  GTour tour = ThreePlayers();
  tour.rules.rounds = 5;
  tour.state = TourStates::EnteringResults;
  tour.currentRound = tour.latestRound = 2;
  tour.boardsPerRoom[3] = 8;
  tour.name = "Spring Open             ";
  tour.pairing.SetStoredAttempts(9);
  tour.pairingSpare[0] = 1;
  // Clear resets the tournament's details but keeps the rules.
  tour.Clear();
  EXPECT_EQ(tour.rules.rounds, 5);
  EXPECT_EQ(tour.playerCount, 0u);
  // The player records stay in the list; only playerCount drops to 0.
  EXPECT_EQ(tour.players.size(), 3u);
  EXPECT_EQ(tour.state, TourStates::NoTournament);
  EXPECT_EQ(tour.currentRound, 0u);
  EXPECT_EQ(tour.boardsPerRoom[3], 0);
  EXPECT_EQ(tour.name, std::string(24, ' '));
  EXPECT_EQ(tour.GetPairingArea(), GTour::PairingArea{});
  // Two fixed entries plus Northfield and North End: Clear keeps the code lists.
  EXPECT_EQ(tour.clubs.entries.size(), 4u);
}

TEST(Tour, GetPlayerFollowsTheRowOrder) {
  GTour tour = ThreePlayers();
  tour.order = {0, 2, 3, 1};
  // order {0, 2, 3, 1} maps row 1 to slot 2 and row 3 to slot 1.
  EXPECT_EQ(tour.GetPlayer(1), tour.bySlot[2]);
  EXPECT_EQ(tour.GetPlayer(3), tour.bySlot[1]);
  // The new-player row lies past the order; it gives the spare record.
  EXPECT_EQ(tour.GetPlayer(4), &tour.spare);
  // Row 0, a negative row and a row past the new-player row each raise a Software error.
  for (int row : {0, -1, 5}) {
    ExpectTourError([&tour, row] { tour.GetPlayer(row); }, ErrorClasses::Software,
                    TextId::MessageIndexOutOfRange);
  }
  tour.Clear();
  // With playerCount 0 after Clear, row 1 is the new-player row.
  EXPECT_EQ(tour.GetPlayer(1), &tour.spare);
  // PlayerAt gives nullptr for a slot past the count rather than raising.
  EXPECT_EQ(tour.PlayerAt(1), nullptr);
}

TEST(Tour, CopiesAndMovesIndexTheirOwnPlayers) {
  GTour original = ThreePlayers();
  GTour copy(original);
  ExpectConsistent(copy);
  // The copy's slots point at its own players, not the original's.
  EXPECT_NE(copy.bySlot[1], original.bySlot[1]);
  EXPECT_EQ(copy.bySlot[2]->club, original.bySlot[2]->club);

  GTour moved(std::move(copy));
  // Moves and both assignments must rebuild the index as the copy does.
  ExpectConsistent(moved);
  GTour assigned;
  assigned = moved;
  ExpectConsistent(assigned);
  assigned = std::move(moved);
  ExpectConsistent(assigned);
  EXPECT_EQ(assigned.playerCount, 3u);
}

TEST(Tour, RoundQueries) {
  GTour tour;
  EXPECT_FALSE(tour.ViewingPastRound());
  tour.currentRound = 2;
  tour.latestRound = 3;
  // currentRound 2 behind latestRound 3 counts as viewing a past round.
  EXPECT_TRUE(tour.ViewingPastRound());

  GPlayer player(1, 3);
  // games[1] holds round 2, so the player sits out round 2 and plays round 3; the round-2 case
  // therefore gives now false and next true.
  player.games[1].result = ResultCodes::NotPlaying;
  struct Case {
    const char* name;
    std::uint32_t round;
    PlayerState state;
    bool now, next;
  };
  const Case cases[] = {
      {"before the draw, registered", 0, PlayerStates::Registered, true, false},
      {"before the draw, only listed", 0, PlayerStates::Listed, false, false},
      {"round 1", 1, PlayerStates::Listed, true, false},
      {"round 2", 2, PlayerStates::ResultEntered, false, true},
      {"last round", 3, PlayerStates::ResultEntered, true, false},
      {"past the rules", 4, PlayerStates::ResultEntered, false, false},
  };
  for (const auto& c : cases) {
    tour.currentRound = c.round;
    player.state = c.state;
    // now and next start at the opposite of the expected values, so a call that leaves them
    // untouched fails.
    bool now = !c.now;
    bool next = !c.next;
    // The return value must equal next.
    EXPECT_EQ(tour.PlaysNowAndNext(player, now, next), c.next) << c.name;
    EXPECT_EQ(now, c.now) << c.name;
    EXPECT_EQ(next, c.next) << c.name;
  }
  tour.rules.rounds = 1;
  tour.currentRound = 0;
  player.state = PlayerStates::Registered;
  bool now = false;
  bool next = true;
  // next goes in as true and must come back false.
  tour.PlaysNowAndNext(player, now, next);
  EXPECT_FALSE(next);
}

TEST(Tour, CodeLookups) {
  GTour tour = ThreePlayers();
  EXPECT_EQ(tour.bySlot[1]->club, "NOR");
  // North End gets NOS, a code apart from Northfield's NOR.
  EXPECT_EQ(tour.bySlot[2]->club, "NOS");
  const auto entries = tour.clubs.entries.size();
  EXPECT_EQ(tour.ClubCode("Northfield"), "NOR");
  EXPECT_EQ(tour.ClubCode("No Club"), "NOC");
  // Looking up a known name, fixed entries included, adds nothing.
  EXPECT_EQ(tour.clubs.entries.size(), entries);
  EXPECT_EQ(tour.ClubName("NOS"), "North End");
  EXPECT_EQ(tour.LandName("XX"), "No Land");
  EXPECT_EQ(tour.LandName(tour.LandCode("Wales")), "Wales");

  // Empty names and unknown codes raise Software errors; the size check after shows they add no
  // entry either.
  ExpectTourError([&tour] { tour.ClubCode(""); }, ErrorClasses::Software, TextId::MessageCorruptStringList);
  ExpectTourError([&tour] { tour.LandCode(""); }, ErrorClasses::Software, TextId::MessageCorruptStringList);
  ExpectTourError([&tour] { tour.ClubName("QQQ"); }, ErrorClasses::Software,
                  TextId::MessageCorruptStringList);
  ExpectTourError([&tour] { tour.LandName("QQ"); }, ErrorClasses::Software, TextId::MessageCorruptStringList);
  EXPECT_EQ(tour.clubs.entries.size(), entries);

  // A full list gives an empty code.
  tour.countries.capacity = static_cast<std::int32_t>(tour.countries.entries.size());
  EXPECT_EQ(tour.LandCode("Scotland"), "");
}

TEST(Tour, CodesInUse) {
  const GTour tour = ThreePlayers();
  std::list<std::string> entries;
  tour.CodesInUse(entries);
  // Entries come as code=name, club then country per player in slot order, each once: slot 3's
  // Northfield and Wales are already listed.
  EXPECT_EQ(entries, (std::list<std::string>{"NOR=Northfield", "EN=England", "NOS=North End", "WA=Wales"}));

  GPlayer imported;
  imported.club = "NOC";
  imported.country = "WA";
  entries.clear();
  // This overload takes extra players; NOC is added, WA is already there, so the count goes from 4
  // to 5.
  tour.CodesInUse(1, &imported, entries);
  EXPECT_EQ(entries.back(), "NOC=No Club");
  EXPECT_EQ(entries.size(), 5u);

  // A list that holds something already is left alone.
  std::list<std::string> given{"X"};
  tour.CodesInUse(given);
  EXPECT_EQ(given, std::list<std::string>{"X"});

  // A code without entry raises and adds nothing.
  imported.country = "QQ";
  entries.clear();
  ExpectTourError([&] { tour.CodesInUse(1, &imported, entries); }, ErrorClasses::Software,
                  TextId::MessageCorruptStringList);
  // The failing call leaves the list empty, with no partial entries.
  EXPECT_TRUE(entries.empty());
}

TEST(Tour, CodeEntryKind) {
  // 0 for a three-letter code entry, 1 for a two-letter one, 2 for anything else.
  EXPECT_EQ(Tours::CodeEntryKind("NOC=No Club"), 0);
  EXPECT_EQ(Tours::CodeEntryKind("XX=No Land"), 1);
  EXPECT_EQ(Tours::CodeEntryKind("X"), 2);
  EXPECT_EQ(Tours::CodeEntryKind("ABCD=x"), 2);
  EXPECT_EQ(Tours::CodeEntryKind("no separator"), 2);
}

TEST(Tour, TitlePairingAreaAndSortTour) {
  GTour tour;
  tour.name = "  Spring Open           ";
  tour.year = 2024;
  // Title drops the spaces around the name and adds two spaces and the year.
  EXPECT_EQ(tour.Title(), "Spring Open  2024");

  GTour::PairingArea area{};
  area[0] = 7;
  // Markers at ImageSize and at the last byte show the whole area is copied, not only a leading
  // part.
  area[PairPars::ImageSize] = 0xAA;
  area[GTour::PairingAreaSize - 1] = 0x55;
  tour.SetPairingArea(area);
  // The first byte of the area is read back as the pairing attempts.
  EXPECT_EQ(tour.pairing.Attempts(), 7);
  EXPECT_EQ(tour.GetPairingArea(), area);

  // Earlier tests of the process (every load) set it; it is put back after.
  GTour* const before = GTour::SortTour();
  GTour::SetSortTour(&tour);
  EXPECT_EQ(GTour::SortTour(), &tour);
  GTour::SetSortTour(nullptr);
  EXPECT_EQ(GTour::SortTour(), nullptr);
  GTour::SetSortTour(before);
}

TEST(Tour, SortTourIsForgottenWhenItsTournamentGoesAway) {
  {
    GTour gone;
    GTour::SetSortTour(&gone);
  }
  // A tournament that is destroyed while it is the sort tour clears the pointer.
  EXPECT_EQ(GTour::SortTour(), nullptr);

  GTour kept;
  GTour::SetSortTour(&kept);
  // Assigning over the sort tour clears the pointer too.
  kept = GTour();
  EXPECT_EQ(GTour::SortTour(), nullptr);

  // Copies and moves of the sort tour, and other tournaments going away,
  // leave it alone.
  GTour::SetSortTour(&kept);
  {
    GTour copy = kept;
    GTour moved = std::move(copy);
    GTour other;
    other = moved;
  }
  // Only the registered object going away clears it; copies, moves and other tournaments do not.
  EXPECT_EQ(GTour::SortTour(), &kept);
  GTour::SetSortTour(nullptr);
}

}  // namespace
