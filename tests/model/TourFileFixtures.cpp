/*
 * Builds and checks tournaments for the file tests. SampleTour fills every stored field from one
 * seeded mt19937: player fields are drawn first, then each round is paired, so the same seed
 * always gives the same tournament and any change to the order of draws changes every value after
 * it. Dump turns the stored fields into text so that two tournaments compare as strings. SaveWhole
 * and LoadWhole pass a whole file through GTourStream. Set writes little-endian fields into a byte
 * string. ExpectError and ExpectRefusal run an action and check the ETour it raises.
 */
#include "TourFileFixtures.h"

#include "model/TourStream.h"
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <vector>

namespace TourFileTest {
namespace {

// Game results a sample draws from: every code a stored game can hold.
constexpr ResultCode kResults[] = {
    ResultCodes::Loss,          ResultCodes::Jigo,         ResultCodes::Win,  ResultCodes::Unresolved,
    ResultCodes::LostByDefault, ResultCodes::WonByDefault, ResultCodes::Void, ResultCodes::NoResult};

// Each group code is two characters wide; "  " is the blank group.
const char* const kGroups[] = {"  ", "A*", "B~", "C-", "D+", "1:", "0:"};
// Entries take the form CODE=Name; UseEntry stores the whole entry and gives back the part before
// '='.
const char* const kClubs[] = {"AMS=Amsterdam", "BER=Berlin Go", "CAM=Cambridge",
                              "DUB=Dublin",    "EDI=Edinburgh", "FRA=Frankfurt"};
const char* const kLands[] = {"NL=Netherlands", "DE=Germany", "EN=England", "IE=Ireland", "SC=Scotland"};

// The code of entry, which goes into list on its first use. (Making codes
// with the list's own operation would sort the list, and the file keeps the
// entries in order of first use.)
std::string UseEntry(Tools::SCodeList& list, const std::string& entry) {
  // A linear search keeps each entry once, so repeated draws of the same club add nothing and the
  // list stays in order of first use.
  if (std::find(list.entries.begin(), list.entries.end(), entry) == list.entries.end())
    list.entries.push_back(entry);
  // With no '=', find gives npos and the whole entry is returned; for example, "AMS=Amsterdam"
  // gives "AMS".
  return entry.substr(0, entry.find('='));
}

// Shuffles slots 1..playerCount and pairs neighbours, numbering boards from 1 in pairing order.
// With an odd count, the last slot in the shuffle sits out. Each player's games must already hold
// index round.
void PairRound(GTour& tour, int round, std::mt19937& random) {
  // Gives 0..n-1 by taking the generator's output modulo n.
  const auto below = [&random](std::uint32_t n) { return static_cast<int>(random() % n); };
  std::vector<std::uint32_t> seating(tour.playerCount);
  // Slots start at 1, as PlayerAt is used here.
  std::iota(seating.begin(), seating.end(), 1u);
  std::shuffle(seating.begin(), seating.end(), random);
  std::int32_t board = 0;
  for (std::size_t i = 0; i < seating.size(); i += 2) {
    GGame& first = tour.PlayerAt(seating[i])->games[static_cast<std::size_t>(round)];
    if (i + 1 == seating.size()) {
      first.result = ResultCodes::NotPlaying;  // the odd one out sits this round out
      continue;
    }
    GGame& second = tour.PlayerAt(seating[i + 1])->games[static_cast<std::size_t>(round)];
    ++board;
    first.board = second.board = board;
    first.opponent = static_cast<std::int32_t>(seating[i + 1]);
    second.opponent = static_cast<std::int32_t>(seating[i]);
    // The first of a pair is always -1 and the second 1; handicap, komi and float are then
    // mirrored by negation, so each pair agrees with itself.
    first.colour = -1;
    second.colour = 1;
    // Stones are multiples of 4 from 0 to 36, komi runs from -30 to 30 and the float mark from -1
    // to 1.
    first.stones = static_cast<std::int8_t>(4 * below(10));
    second.stones = static_cast<std::int8_t>(-first.stones);
    first.komi = static_cast<std::int16_t>(below(61) - 30);
    second.komi = static_cast<std::int16_t>(-first.komi);
    first.floatMark = static_cast<std::int8_t>(below(3) - 1);
    second.floatMark = static_cast<std::int8_t>(-first.floatMark);
    // The two results are drawn separately, so a pair's results need not match; this only
    // exercises storage.
    first.result = kResults[below(std::size(kResults))];
    second.result = kResults[below(std::size(kResults))];
  }
}

// Writes one "field value" line; Dump builds all its numeric output with this.
void Line(std::ostringstream& out, const char* field, long long value) {
  out << field << ' ' << value << '\n';
}

}  // namespace

GTour SampleTour(std::uint32_t count, int rounds, unsigned seed, const std::string& fileName) {
  std::mt19937 random(seed);
  const auto below = [&random](std::uint32_t n) { return static_cast<int>(random() % n); };
  GTour tour;
  tour.fileName = fileName;
  RulesRecord& rules = tour.rules;
  rules.legacy = 1;
  rules.rounds = rounds;
  rules.tieBreak1 = TieBreaks::Sodos;
  rules.tieBreak2 = TieBreaks::Wins;
  rules.drawSystem = DrawSystems::BarLow;
  rules.ruleSet = 1;
  rules.prizeThreshold = 14;
  rules.segregation = 1;
  rules.mcmahonBar = 8;
  rules.topBar = 20;
  rules.noviceBar = -100;
  rules.handicapBar = -36;
  rules.handicapAdjustment = -8;
  rules.komiPerStone = 28;
  rules.unresolvedScore = 4;
  rules.supergroupDisplacement = 12;
  tour.pairing = PairPars();
  tour.pairing.SetStoredAttempts(7);
  tour.pairing.SetDrawMode(DrawModes::Test);
  tour.pairing.SetIncompleteChance(33);
  tour.pairing.SetCounts({1, 2, 3}, {4, -1, 6}, {{7, 8, 9}, {10, 11, 12}});
  // The index is added so that each spare byte differs, and a byte moved or lost shows in the
  // dump.
  for (std::size_t i = 0; i < tour.pairingSpare.size(); ++i)
    tour.pairingSpare[i] = static_cast<std::uint8_t>(0xE0 + i);
  tour.state = TourStates::PastRound;
  tour.latestRound = static_cast<std::uint32_t>(rounds);
  // One round below the latest when there are several rounds; with one round both are 1.
  tour.currentRound = static_cast<std::uint32_t>(rounds > 1 ? rounds - 1 : rounds);
  tour.roomCount = 3;
  tour.boardsPerRoom = {40, 35, 25};
  tour.reserved = {0x01020304, -2};
  tour.name = Tools::PadRight("Autumn Open", GTour::NameLength);
  tour.year = 2024;
  // ReBuild must come before PlayerAt, which reads the slots it makes.
  tour.ReBuild(count);
  for (std::uint32_t slot = 1; slot <= count; ++slot) {
    GPlayer& player = *tour.PlayerAt(slot);
    // Player state bytes run from 2 to 6.
    player.state = FromByte<PlayerState>(static_cast<std::int8_t>(2 + below(5)));
    player.number = static_cast<std::int32_t>(slot + 1000);
    player.name = "Player" + std::to_string(slot) + ", Given";
    // Every third slot has an empty note, so empty texts are covered too.
    player.note = slot % 3 == 0 ? "" : "note " + std::to_string(slot);
    player.club = UseEntry(tour.clubs, kClubs[below(std::size(kClubs))]);
    player.country = UseEntry(tour.countries, kLands[below(std::size(kLands))]);
    player.group = kGroups[below(std::size(kGroups))];
    // Grades are multiples of 4 from -120 (4*(0-30)) to 36 (4*(39-30)); entryScore is the grade
    // plus 2, and score adds 0..39 to that.
    player.grade = static_cast<GradeCode>(4 * (below(40) - 30));
    player.entryScore = static_cast<QuarterPoints>(player.grade + 2);
    player.score = static_cast<QuarterPoints>(player.entryScore + below(40));
    player.colourBalance = static_cast<std::int8_t>(below(7) - 3);
    player.floatBalance = static_cast<std::int8_t>(below(5) - 2);
    player.floatCount = static_cast<std::uint8_t>(below(6));
    player.tieValue1 = 99;
    player.tieValue2 = -99;
    player.place = static_cast<std::int16_t>(slot);
    player.marks = {'a', 'b', 'c', 'd'};
  }
  // Pairing comes after all the player draws, because the generator is shared.
  for (int round = 0; round < rounds; ++round) PairRound(tour, round, random);
  return tour;
}

// Leaves out tie values, places and marks, so tournaments that differ only in those dump the same.
std::string Dump(const GTour& tour) {
  std::ostringstream out;
  const RulesRecord& r = tour.rules;
  out << "file " << tour.fileName << '\n';
  // Adding 0LL widens fields of mixed types and enum bytes into one initializer list of long long.
  for (long long value : {0LL + r.legacy, 0LL + r.rounds, 0LL + ToByte(r.tieBreak1),
                          0LL + ToByte(r.tieBreak2), 0LL + ToByte(r.drawSystem), 0LL + r.ruleSet,
                          0LL + r.prizeThreshold, 0LL + r.segregation, 0LL + r.mcmahonBar, 0LL + r.topBar,
                          0LL + r.noviceBar, 0LL + r.handicapBar, 0LL + r.handicapAdjustment,
                          0LL + r.komiPerStone, 0LL + r.unresolvedScore, 0LL + r.supergroupDisplacement}) {
    Line(out, "rule", value);
  }
  for (std::uint8_t byte : tour.GetPairingArea()) Line(out, "pairing", byte);
  Line(out, "state", ToByte(tour.state));
  Line(out, "current", tour.currentRound);
  Line(out, "latest", tour.latestRound);
  Line(out, "rooms", tour.roomCount);
  for (std::int32_t boards : tour.boardsPerRoom) Line(out, "room", boards);
  for (std::int32_t value : tour.reserved) Line(out, "reserved", value);
  // The brackets make trailing spaces and empty texts visible in a difference.
  out << "name [" << tour.name << "]\n";
  Line(out, "year", tour.year);
  Line(out, "count", tour.playerCount);
  for (const std::string& entry : tour.clubs.entries) out << "club " << entry << '\n';
  for (const std::string& entry : tour.countries.entries) out << "country " << entry << '\n';
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    const GPlayer& p = *tour.PlayerAt(slot);
    out << "player " << slot << " [" << p.name << "] [" << p.note << "] [" << p.club << "] [" << p.country
        << "] [" << p.group << "]\n";
    for (long long value : {0LL + ToByte(p.state), 0LL + p.number, 0LL + p.grade, 0LL + p.entryScore,
                            0LL + p.score, 0LL + p.colourBalance, 0LL + p.floatBalance, 0LL + p.floatCount}) {
      Line(out, " field", value);
    }
    for (const GGame& g : p.games) {
      // The int{} casts make one-byte fields print as numbers, not as characters.
      out << " game " << g.board << ' ' << g.opponent << ' ' << g.komi << ' ' << int{g.stones} << ' '
          << int{g.colour} << ' ' << int{g.floatMark} << ' ' << int{ToByte(g.result)} << '\n';
    }
  }
  return out.str();
}

void SaveWhole(GTour& tour) {
  GTourStream::WriteNewFile(tour.fileName, [&tour](GTourStream& stream) { stream.SaveTour(tour); });
}

GTour LoadWhole(const std::string& fileName) {
  GTour tour;
  GTourStream stream(Tours::FileKinds::Tour, fileName);
  stream.LoadTour(tour);
  return tour;
}

// The cast to uint64 gives negative values their two's-complement bytes: -8 at width 2 becomes F8
// FF. operator[] does no bounds check, so offset+width must lie inside bytes.
void Set(std::string& bytes, std::size_t offset, long long value, int width) {
  for (int i = 0; i < width; ++i) {
    bytes[offset + static_cast<std::size_t>(i)] =
        static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF);
  }
}

namespace {

// Only ETour is caught here; any other exception goes on to gtest, which reports the test as
// failed. message serves only to label the failure when nothing is raised.
void ExpectText(const std::function<void()>& action, ErrorClass cls, int message, const std::string& text,
                const std::string& fileName) {
  try {
    action();
    ADD_FAILURE() << "no error raised; expected message " << message;
  } catch (const ToolsGUI::ETour& error) {
    EXPECT_EQ(error.errorClass(), cls) << error.what();
    // The whole error text is compared, so module, function and message ids all have to match.
    EXPECT_EQ(error.what(), text);
    EXPECT_EQ(error.fileName(), fileName);
  }
}

}  // namespace

void ExpectError(const std::function<void()>& action, ErrorClass cls, int module, int function, int message) {
  // An error named with no file is expected to carry an empty file name.
  ExpectText(action, cls, message, ToolsGUI::ErrorText(cls, module, function, message), "");
}

void ExpectRefusal(const std::function<void()>& action, int module, int function, int message,
                   const std::string& fileName) {
  // A refusal is always of the Operator class and must name the file it refused.
  ExpectText(action, ErrorClasses::Operator, message,
             ToolsGUI::ErrorText(ErrorClasses::Operator, module, function, message), fileName);
}

}  // namespace TourFileTest
