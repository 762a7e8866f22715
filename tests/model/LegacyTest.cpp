#include "model/Legacy.h"

#include "TourFileFixtures.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "draw/DrawDriver.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/Random.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

// --- Legacy files built byte by byte from the layout --------------------------
// Bytes the reader must not look at are '#', so that reading one shows up as
// a refused number or a wrong text.

constexpr char kUnread = '#';

// A number field: three characters, right-aligned.
std::string Num(int value) {
  char field[8];
  std::snprintf(field, sizeof field, "%3d", value);
  return field;
}

// text padded with blanks (or cut) to width.
std::string Pad(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

void Put(std::string& bytes, std::size_t offset, const std::string& text) {
  bytes.replace(offset, text.size(), text);
}

// One round of a player: board, colour, float and result letters.
struct Game {
  int board = 0;
  char colour = ' ';
  char floatMark = ' ';
  char result = 'Y';
};

struct Player {
  unsigned char scoreByte = 93;  // entry score 2 x 93 - 186 = 0
  std::string name = "Ann Lee";
  std::string grade = "5k";
  std::string club = "Leeds";
  std::string country = "England";
  std::string note;
  std::vector<Game> games;  // one per round; missing rounds are empty games
};

struct Header {
  std::string storedName = "SPRING.95";
  int state = 6;
  int currentRound = 4;
  int rounds = 4;
  int tieBreak1 = 1;
  int tieBreak2 = 2;
  int bar = 3;
  char segregation = 'Y';
  std::vector<int> rooms = {10, 8};  // the 999 follows
  int playerCount = -1;              // -1: the number of players given
};

std::string Bytes(const Header& header, const std::vector<Player>& players) {
  std::string bytes(Tours::LegacyHeaderSize, kUnread);
  Put(bytes, 0, Pad(header.storedName, 12));
  Put(bytes, 16, Num(header.state));
  Put(bytes, 20, Num(header.currentRound));
  Put(bytes, 25, Num(header.rounds));
  Put(bytes, 29, Num(header.tieBreak1));
  Put(bytes, 33, Num(header.tieBreak2));
  Put(bytes, 37, Num(header.bar));
  bytes[88] = header.segregation;
  std::size_t room = 0;
  for (; room < header.rooms.size() && room < 19; ++room) Put(bytes, 92 + 4 * room, Num(header.rooms[room]));
  if (room < 19) Put(bytes, 92 + 4 * room, Num(999));
  Put(bytes, 186, Num(header.playerCount >= 0 ? header.playerCount : static_cast<int>(players.size())));

  for (const Player& player : players) {
    std::string block(74, kUnread);
    block[0] = static_cast<char>(player.scoreByte);
    Put(block, 2, Pad(player.name, 22));
    Put(block, 25, Pad(player.grade, 3));
    Put(block, 29, Pad(player.club, 13));
    Put(block, 43, Pad(player.country, 13));
    Put(block, 57, Pad(player.note, 12));
    block += kUnread;
    for (int r = 0; r < header.rounds; ++r) {
      const Game game = static_cast<std::size_t>(r) < player.games.size() ? player.games[r] : Game{};
      block += Num(game.board) + game.colour + game.floatMark + game.result + kUnread;
    }
    block += std::string(3, kUnread);  // the games part's last byte and the 2 bytes after it
    bytes += block;
  }
  return bytes;
}

// Offset of player p's (from 1) block in a file of that many rounds.
std::size_t BlockOffset(int p, int rounds) {
  return 191 + static_cast<std::size_t>(p - 1) * (78 + 7 * rounds);
}

// Offset of the board field of round r (from 1) in player p's block.
std::size_t BoardOffset(int p, int r, int rounds) { return BlockOffset(p, rounds) + 75 + 7 * (r - 1); }

// Four players over four rounds, round 3 the latest drawn:
//  round 1: Ann (Black) loses to Bo on board 1; Cy and Smith sit out.
//  round 2: Ann (Black) beats Bo on board 2, one stone behind after round 1;
//           Cy (Black) wins by default against Smith, far behind, on board 1.
//  round 3: Bo (Black) and Ann draw on board 1; Smith alone on board 2 (void);
//           Cy sits out again.
std::vector<Player> FourPlayers() {
  Player ann;
  ann.note = "vegan";
  ann.games = {{1, 'F', ' ', '0'}, {2, 'F', ' ', '1'}, {1, 'S', ' ', 'j'}};
  Player bo;
  bo.scoreByte = 95;  // entry 4
  bo.name = "Bo Wen Chan";
  bo.grade = "4K";
  bo.games = {{1, 'S', '+', '1'}, {2, 'S', ' ', '0'}, {1, 'F', ' ', 'j'}};
  Player cy;
  cy.scoreByte = 100;  // entry 14
  cy.name = "Cy";
  cy.grade = "1d";
  cy.club = "Tokyo Ki-in";
  cy.country = "Japan";
  cy.games = {{0, ' ', ' ', 'N'}, {1, 'F', '+', 'b'}, {0, ' ', ' ', 'N'}};
  Player smith;
  smith.scoreByte = 78;  // entry -30
  smith.name = "Smith, John";
  smith.grade = "10k";
  smith.club = "";
  smith.country = "Wales";
  smith.note = " late";
  smith.games = {{0, ' ', ' ', 'N'}, {1, 'S', '-', 'd'}, {2, 'F', ' ', 'v'}};
  return {ann, bo, cy, smith};
}

// Writes bytes as the legacy file name in the test folder.
std::filesystem::path WriteLegacy(const std::string& name, const std::string& bytes) {
  const std::filesystem::path file = TestSupport::TestFolder() / name;
  TestSupport::WriteFileBytes(file, bytes);
  return file;
}

// The text of the program's exception action raises; empty when it raises
// none (another exception type fails the test).
std::string TourErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ToolsGUI::ETour& error) {
    return error.what();
  }
  return std::string();
}

std::string Corrupt(int function) {
  return ToolsGUI::ErrorText(ErrorClasses::Operator, TextId::ModuleTour, static_cast<std::int16_t>(function),
                             TextId::MessageFileCorrupt);
}

std::string ShortRead(int function) {
  return ToolsGUI::ErrorText(ErrorClasses::Software, TextId::ModuleTour, static_cast<std::int16_t>(function),
                             TextId::MessageBadReadSize);
}

// Decodes bytes as read from SPRING.95 in the test folder into a fresh tour.
GTour Decode(const std::string& bytes) {
  GTour tour;
  Tours::DecodeLegacy(bytes, TestSupport::TestFolder() / "SPRING.95", tour);
  return tour;
}

std::vector<std::int32_t> Opponents(const GTour& tour, int r) {
  std::vector<std::int32_t> opponents;
  for (const GPlayer& player : tour.players) opponents.push_back(player.games[r - 1].opponent);
  return opponents;
}

std::vector<int> Stones(const GTour& tour, int r) {
  std::vector<int> stones;
  for (const GPlayer& player : tour.players) stones.push_back(player.games[r - 1].stones);
  return stones;
}

std::string ClubOf(const GTour& tour, const GPlayer& player) { return tour.ClubName(player.club); }

// --- Conversion ---------------------------------------------------------------

TEST(Legacy, ConvertsAWholeTournamentFromTheOpenFile) {
  const std::string bytes = Bytes(Header{}, FourPlayers());
  const std::filesystem::path legacy = WriteLegacy("SPRING.95", bytes);
  Tools::BinaryFile file;
  ASSERT_EQ(file.Open(legacy, Tools::BinaryFile::Mode::ReadOnly), Tools::FileResult::Ok);
  GTour tour;
  Tours::LoadLegacy(file, tour);
  file.Close();
  EXPECT_EQ(TestSupport::ReadFileBytes(legacy), bytes) << "the legacy file is never changed";

  // Header: code 6 with round 4 is round 4 under way, the latest drawn 3.
  EXPECT_EQ(tour.state, TourStates::EnteringResults);
  EXPECT_EQ(tour.currentRound, 4u);
  EXPECT_EQ(tour.latestRound, 3u);
  EXPECT_EQ(tour.rules.rounds, 4);
  EXPECT_EQ(tour.rules.tieBreak1, TieBreaks::Sos);
  EXPECT_EQ(tour.rules.tieBreak2, TieBreaks::Sodos);
  EXPECT_EQ(tour.rules.mcmahonBar, 8);
  EXPECT_EQ(tour.rules.segregation, 1);
  EXPECT_EQ(tour.rules.handicapAdjustment, -4);
  EXPECT_EQ(tour.rules.komiPerStone, 0);
  EXPECT_EQ(tour.rules.topBar, 80);
  EXPECT_EQ(tour.rules.prizeThreshold, 16);
  EXPECT_EQ(tour.rules.legacy, 1);
  EXPECT_EQ(tour.rules.drawSystem, DrawSystems::McMahon);
  EXPECT_EQ(tour.rules.noviceBar, RulesRecord().noviceBar);
  EXPECT_EQ(tour.pairing.Attempts(), PairPars().Attempts()) << "the default pairing parameters, able to draw";
  EXPECT_EQ(tour.roomCount, 2);
  EXPECT_EQ(tour.boardsPerRoom[0], 10);
  EXPECT_EQ(tour.boardsPerRoom[1], 8);
  for (int room = 2; room < GTour::MaxRooms; ++room) EXPECT_EQ(tour.boardsPerRoom[room], 0) << room;
  EXPECT_EQ(tour.reserved[0], 0);
  EXPECT_EQ(tour.fileName, (TestSupport::TestFolder() / "SPRING_95.kpf").string());
  EXPECT_EQ(tour.name, "SPRING" + std::string(18, ' '));

  // Players.
  ASSERT_EQ(tour.playerCount, 4u);
  const GPlayer& ann = *tour.bySlot[1];
  const GPlayer& bo = *tour.bySlot[2];
  const GPlayer& cy = *tour.bySlot[3];
  const GPlayer& smith = *tour.bySlot[4];
  EXPECT_EQ(ann.number, 1);
  EXPECT_EQ(smith.number, 4);
  EXPECT_EQ(ann.name, "Lee,Ann ");
  EXPECT_EQ(bo.name, "Chan,Bo Wen");
  EXPECT_EQ(cy.name, "Cy, ");
  EXPECT_EQ(smith.name, "Smith, John") << "a name the given-first split refuses is kept as written";
  EXPECT_EQ(ann.grade, -20);
  EXPECT_EQ(bo.grade, -16);
  EXPECT_EQ(cy.grade, 0);
  EXPECT_EQ(smith.grade, -40);
  EXPECT_EQ(ClubOf(tour, ann), "Leeds");
  EXPECT_EQ(bo.club, ann.club);
  EXPECT_EQ(ClubOf(tour, cy), "Tokyo Ki-in");
  EXPECT_EQ(smith.club, "NOC") << "a player without a club gets the no-club code";
  EXPECT_EQ(tour.LandName(ann.country), "England");
  EXPECT_EQ(bo.country, ann.country);
  EXPECT_EQ(tour.LandName(cy.country), "Japan");
  EXPECT_EQ(tour.LandName(smith.country), "Wales");
  EXPECT_EQ(tour.clubs.entries.size(), 4u);
  EXPECT_EQ(tour.countries.entries.size(), 5u);
  EXPECT_EQ(ann.note, "vegan");
  EXPECT_EQ(smith.note, " late");
  EXPECT_EQ(ann.group, "  ");

  // Scores: entry 2s - 186, then the legacy points; Cy gains a point only
  // for his second round sat out.
  EXPECT_EQ(ann.entryScore, 0);
  EXPECT_EQ(bo.entryScore, 4);
  EXPECT_EQ(cy.entryScore, 14);
  EXPECT_EQ(smith.entryScore, -30);
  EXPECT_EQ(ann.score, 6);
  EXPECT_EQ(bo.score, 10);
  EXPECT_EQ(cy.score, 22);
  EXPECT_EQ(smith.score, -30);

  // Games, balances (only games on a board count) and states from round 3.
  EXPECT_EQ(bo.games[0].floatMark, 1);
  EXPECT_EQ(cy.games[1].result, ResultCodes::WonByDefault);
  EXPECT_EQ(smith.games[1].result, ResultCodes::LostByDefault);
  EXPECT_EQ(smith.games[2].result, ResultCodes::Void);
  EXPECT_EQ(ann.games[3].result, ResultCodes::NoResult);
  EXPECT_EQ(ann.colourBalance, -1);
  EXPECT_EQ(bo.colourBalance, 1);
  EXPECT_EQ(smith.colourBalance, 0);
  EXPECT_EQ(bo.floatBalance, 1);
  EXPECT_EQ(bo.floatCount, 1);
  EXPECT_EQ(cy.floatBalance, 1);
  EXPECT_EQ(smith.floatBalance, -1);
  EXPECT_EQ(smith.floatCount, 1);
  EXPECT_EQ(ann.state, PlayerStates::OnBoard);
  EXPECT_EQ(cy.state, PlayerStates::OutOfDraw);
  EXPECT_EQ(smith.state, PlayerStates::OnBoard);

  // Opponents from boards and colours; handicaps from the McMahon scores
  // before the round: Ann is 8 behind Bo in round 2 (one stone), Smith 44
  // behind Cy (nine stones at most), Ann 4 behind Bo in round 3 (none).
  EXPECT_EQ(Opponents(tour, 1), (std::vector<std::int32_t>{2, 1, 0, 0}));
  EXPECT_EQ(Opponents(tour, 2), (std::vector<std::int32_t>{2, 1, 4, 3}));
  EXPECT_EQ(Opponents(tour, 3), (std::vector<std::int32_t>{2, 1, 0, 0}));
  EXPECT_EQ(Stones(tour, 1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Stones(tour, 2), (std::vector<int>{4, -4, -36, 36}));
  EXPECT_EQ(Stones(tour, 3), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ann.games[1].komi, 0);
}

TEST(Legacy, PlayerGradedAboveTheBarGetsNoHandicap) {
  std::vector<Player> players = FourPlayers();
  players[2].grade = "4d";  // 12, above the bar of 8
  EXPECT_EQ(Stones(Decode(Bytes(Header{}, players)), 2), (std::vector<int>{4, -4, 0, 0}));
}

TEST(Legacy, StateTableAndLatestRound) {
  struct Case {
    int code, current;
    TourState state;
    unsigned latest;
  };
  const Case cases[] = {
      {0, 0, TourStates::NoTournament, 0},        {1, 0, TourStates::WaitingToRegister, 0},
      {2, 0, TourStates::Registering, 0},         {3, 0, TourStates::RegistrationClosed, 0},
      {4, 3, TourStates::DrawCompleted, 2},       {5, 3, TourStates::DrawCompleted, 2},
      {6, 3, TourStates::EnteringResults, 2},     {7, 3, TourStates::RoundCompleted, 3},
      {8, 3, TourStates::TournamentCompleted, 3}, {9, 3, TourStates::WaitingToEditDraw, 2},
      {10, 3, TourStates::EditingDraw, 2},        {11, 3, TourStates::ManualDraw, 2},
      {12, 3, TourStates::PastRound, 2},          {4, 1, TourStates::DrawCompleted, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state code " << c.code << ", current round " << c.current);
    Header header;
    header.state = c.code;
    header.currentRound = c.current;
    const GTour tour = Decode(Bytes(header, {}));
    EXPECT_EQ(tour.state, c.state);
    EXPECT_EQ(tour.currentRound, static_cast<unsigned>(c.current));
    EXPECT_EQ(tour.latestRound, c.latest);
  }
}

// Before the first round is drawn there is no game of the latest round to
// look at; the players' state follows the tournament's.
TEST(Legacy, PlayerStateBeforeAnyRoundIsDrawn) {
  const struct {
    int code;
    PlayerState state;
  } cases[] = {{1, PlayerStates::OutOfDraw},
               {2, PlayerStates::Listed},
               {3, PlayerStates::Registered},
               {4, PlayerStates::OutOfDraw}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Header header;
    header.state = c.code;
    header.currentRound = c.code == 4 ? 1 : 0;
    std::vector<Player> players(2);
    EXPECT_EQ(Decode(Bytes(header, players)).bySlot[2]->state, c.state);
  }
}

TEST(Legacy, TieBreaksBarsAndSegregation) {
  const TieBreak tieBreaks[] = {TieBreaks::Wins, TieBreaks::Sos,  TieBreaks::Sodos, TieBreaks::Cuss,
                                TieBreaks::Cusp, TieBreaks::None, TieBreaks::None};
  for (int code = 0; code <= 6; ++code) {
    Header header;
    header.tieBreak1 = code;
    header.tieBreak2 = 6 - code;
    const GTour tour = Decode(Bytes(header, {}));
    EXPECT_EQ(tour.rules.tieBreak1, tieBreaks[code]) << code;
    EXPECT_EQ(tour.rules.tieBreak2, tieBreaks[6 - code]) << code;
  }
  const struct {
    int b;
    GradeCode bar;
    char segregation;
  } bars[] = {{3, 8, 'Y'}, {1, 0, 'N'}, {0, 0, 'y'}, {-2, -8, ' '}};
  for (const auto& c : bars) {
    Header header;
    header.bar = c.b;
    header.segregation = c.segregation;
    const GTour tour = Decode(Bytes(header, {}));
    EXPECT_EQ(tour.rules.mcmahonBar, c.bar) << c.b;
    EXPECT_EQ(tour.rules.segregation, c.segregation == 'Y' ? 1 : 0) << c.segregation;
  }
}

TEST(Legacy, Rooms) {
  Header header;
  header.rooms = {};
  EXPECT_EQ(Decode(Bytes(header, {})).roomCount, 0);
  header.rooms = std::vector<int>(16, 5);
  const GTour full = Decode(Bytes(header, {}));
  EXPECT_EQ(full.roomCount, 16);
  EXPECT_EQ(full.boardsPerRoom[15], 5);
  header.rooms = std::vector<int>(17, 5);  // one more room than a tournament keeps
  EXPECT_EQ(TourErrorOf([&] { Decode(Bytes(header, {})); }), Corrupt(TextId::FunctionLoadOldHeader));
  header.rooms = std::vector<int>(19, 5);  // no end mark at all
  EXPECT_EQ(TourErrorOf([&] { Decode(Bytes(header, {})); }), Corrupt(TextId::FunctionLoadOldHeader));
}

// Blocks are 74 + 7 x rounds + 2 + 2 bytes: the second player is found
// right behind the first whatever the number of rounds.
TEST(Legacy, BlockSizeFollowsTheRounds) {
  for (const int rounds : {1, 3, 12}) {
    SCOPED_TRACE(rounds);
    Header header;
    header.rounds = rounds;
    header.currentRound = rounds;
    header.state = 7;
    Player first;
    Player second;
    second.name = "Di Oak";
    for (int r = 0; r < rounds; ++r) {
      first.games.push_back({1, 'F', ' ', '1'});
      second.games.push_back({1, 'S', ' ', '0'});
    }
    const std::string bytes = Bytes(header, {first, second});
    EXPECT_EQ(bytes.size(), 191 + 2 * (74 + 7 * static_cast<std::size_t>(rounds) + 2 + 2));
    const GTour tour = Decode(bytes);
    EXPECT_EQ(tour.bySlot[2]->name, "Oak,Di ");
    EXPECT_EQ(tour.bySlot[2]->games[rounds - 1].opponent, 1);
    EXPECT_EQ(tour.bySlot[1]->score, 4 * rounds);
  }
}

TEST(Legacy, GradeTexts) {
  const struct {
    const char* text;
    GradeCode grade;
  } grades[] = {{"1d", 0},  {"9d", 32},    {"30k", -120}, {"5K", -20}, {"10k", -40},
                {"1D ", 0}, {"60k", -240}, {"17d", 64},   {"0k", 0}};
  for (const auto& c : grades) EXPECT_EQ(Tours::GradeToInt(c.text), c.grade) << c.text;
  for (const char* text : {"0x", "61k", "18d", "5p", "", "5", "12", " 5k", "kk", "x5k"}) {
    EXPECT_EQ(TourErrorOf([&] { Tours::GradeToInt(text); }), Corrupt(TextId::FunctionGradeToInt)) << text;
  }
}

TEST(Legacy, LetterDecoders) {
  const struct {
    char letter;
    ResultCode result;
  } results[] = {
      {'0', ResultCodes::Loss},         {'1', ResultCodes::Win},           {'j', ResultCodes::Jigo},
      {'b', ResultCodes::WonByDefault}, {'d', ResultCodes::LostByDefault}, {'v', ResultCodes::Void},
      {'N', ResultCodes::NotPlaying},   {'Y', ResultCodes::NoResult},      {'J', ResultCodes::Loss},
      {'n', ResultCodes::Loss},         {' ', ResultCodes::Loss}};
  for (const auto& c : results) EXPECT_EQ(Tours::LegacyResult(c.letter), c.result) << c.letter;
  EXPECT_EQ(Tours::LegacyColour('F'), -1);
  EXPECT_EQ(Tours::LegacyColour('S'), 1);
  EXPECT_EQ(Tours::LegacyColour('f'), 0);
  EXPECT_EQ(Tours::LegacyFloat('+'), 1);
  EXPECT_EQ(Tours::LegacyFloat('-'), -1);
  EXPECT_EQ(Tours::LegacyFloat(' '), 0);
}

TEST(Legacy, ConvertedFileName) {
  const std::filesystem::path folder = TestSupport::TestFolder() / "old";
  const struct {
    const char* legacy;
    const char* converted;
    const char* name;
  } cases[] = {
      {"SPRING.95", "SPRING_95.kpf", "SPRING"},
      {"autumn.03a", "autumn_03a.kpf", "autumn"},
      {"club.night.09b", "club.night_09b.kpf", "club.night"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ.95", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_95.kpf", "ABCDEFGHIJKLMNOPQRSTUVWX"},
  };
  for (const auto& c : cases) {
    GTour tour;
    EXPECT_EQ(Tours::ConvertedFileName(folder / c.legacy, tour), folder / c.converted);
    EXPECT_EQ(tour.name, Tools::PadRight(c.name, GTour::NameLength)) << c.legacy;
  }
}

// --- Refusals -----------------------------------------------------------------

// A refused file leaves the caller's tournament exactly as it was.
void ExpectRefused(const std::string& bytes, const std::string& error,
                   const std::filesystem::path& path = TestSupport::TestFolder() / "SPRING.95") {
  GTour tour;
  tour.ReBuild(2);
  tour.fileName = "current.kpf";
  tour.state = TourStates::Registering;
  tour.bySlot[1]->name = "Kept,Player";
  EXPECT_EQ(TourErrorOf([&] { Tours::DecodeLegacy(bytes, path, tour); }), error);
  EXPECT_EQ(tour.fileName, "current.kpf");
  EXPECT_EQ(tour.state, TourStates::Registering);
  EXPECT_EQ(tour.playerCount, 2u);
  EXPECT_EQ(tour.bySlot[1]->name, "Kept,Player");
  EXPECT_EQ(tour.rules.legacy, 0);
}

TEST(Legacy, FileCopiedUnderAnotherNameIsRefused) {
  const std::string bytes = Bytes(Header{}, FourPlayers());
  const std::filesystem::path copy = WriteLegacy("AUTUMN.95", bytes);
  ExpectRefused(bytes, Corrupt(TextId::FunctionLoadOldHeader), copy);
  // The stored name is compared without case and trailing blanks.
  EXPECT_NO_THROW(Decode(bytes)) << "SPRING.95 itself";
  GTour tour;
  EXPECT_NO_THROW(Tours::DecodeLegacy(bytes, TestSupport::TestFolder() / "spring.95", tour));
}

// Values that would index a table or break the tournament's limits are
// refused as a corrupt file, like a field that is no number.
TEST(Legacy, RefusesCorruptValues) {
  const std::string good = Bytes(Header{}, FourPlayers());
  const auto patched = [&good](std::size_t offset, const std::string& text) {
    std::string bytes = good;
    Put(bytes, offset, text);
    return bytes;
  };
  const auto withHeader = [](const std::function<void(Header&)>& change) {
    Header header;
    change(header);
    return Bytes(header, FourPlayers());
  };
  const std::string header = Corrupt(TextId::FunctionLoadOldHeader);
  const struct {
    const char* what;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"shorter than a header", good.substr(0, 190), header},
      {"empty file", "", header},
      {"state code 13", patched(16, " 13"), header},
      {"state code -1", patched(16, " -1"), header},
      {"13 rounds", withHeader([](Header& h) { h.rounds = 13; }), header},
      {"13 rounds, no players", patched(25, " 13").substr(0, 191), header},
      {"0 rounds", patched(25, "  0"), header},
      {"current round above the rounds", patched(20, "  5"), header},
      {"negative current round", patched(20, " -1"), header},
      {"negative player count", patched(186, " -1").substr(0, 191), header},
      {"tie-break code 7", patched(29, "  7"), header},
      {"tie-break code -1", patched(33, " -1"), header},
      {"room size not a number", patched(96, " 8x"), Corrupt(TextId::FunctionGetInt)},
      {"state not a number", patched(16, "   "), Corrupt(TextId::FunctionGetInt)},
      {"a bare sign", patched(20, "  -"), Corrupt(TextId::FunctionGetInt)},
      {"trailing blank", patched(20, "4  "), Corrupt(TextId::FunctionGetInt)},
      {"board not a number", patched(BoardOffset(2, 2, 4), "b 2"), Corrupt(TextId::FunctionGetInt)},
      {"negative board", patched(BoardOffset(3, 2, 4), " -1"), Corrupt(TextId::FunctionDecodeLegacyGames)},
      {"board beyond one per two players", patched(BoardOffset(1, 1, 4), "  3"),
       Corrupt(TextId::FunctionDecodeLegacyGames)},
      {"bad grade of the last player", patched(BlockOffset(4, 4) + 25, "0x "),
       Corrupt(TextId::FunctionGradeToInt)},
      // A file cut short is damaged like any other, not a fault of the program.
      {"last block cut short", good.substr(0, good.size() - 1), Corrupt(TextId::FunctionLoadPlayerGames)},
      {"more players announced than stored", patched(186, "  5"), Corrupt(TextId::FunctionLoadPlayerGames)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused(c.bytes, c.error);
  }
}

TEST(Legacy, UnreadableFileIsABadRead) {
  Tools::BinaryFile closed;
  GTour tour;
  EXPECT_EQ(TourErrorOf([&] { Tours::LoadLegacy(closed, tour); }), ShortRead(TextId::FunctionLoadOldHeader));
}

// --- The converted file -------------------------------------------------------

TEST(Legacy, ExistingConvertedFileIsReplacedOnlyWhenTheDirectorAgrees) {
  TestSupport::FakeUiServices ui;
  const std::filesystem::path legacy = TestSupport::TestFolder() / "WINTER.95";
  const std::filesystem::path converted = TestSupport::TestFolder() / "WINTER_95.kpf";
  std::filesystem::remove(converted);

  EXPECT_TRUE(Tours::MayReplaceConverted(legacy));
  EXPECT_TRUE(ui.boxes().empty()) << "no question while there is nothing to replace";

  TestSupport::WriteFileBytes(converted, "rounds played since");
  ui.setNextAnswer(Platform::BoxResult::No);
  EXPECT_FALSE(Tours::MayReplaceConverted(legacy));
  ui.setNextAnswer(Platform::BoxResult::Yes);
  EXPECT_TRUE(Tours::MayReplaceConverted(legacy));
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].buttons, Platform::BoxButtons::YesNoDefaultNo);
  EXPECT_EQ(ui.boxes()[0].caption, Tools::LoadText(TextId::CaptionFileWarning));
  EXPECT_EQ(ui.boxes()[0].text.find(converted.string()), 0u) << ui.boxes()[0].text;
  EXPECT_EQ(TestSupport::ReadFileBytes(converted), "rounds played since") << "asking changes nothing";
}

// Every stored field of tour, with the code lists as a file keeps them: the
// entries in use, in order of first use.
std::string StoredFields(GTour tour) {
  std::list<std::string> inUse;
  tour.CodesInUse(inUse);
  tour.clubs.entries.clear();
  tour.countries.entries.clear();
  for (const std::string& entry : inUse)
    (Tours::CodeEntryKind(entry) == 0 ? tour.clubs : tour.countries).entries.push_back(entry);
  return TourFileTest::Dump(tour);
}

// In the middle of a round the converted file holds the current round one
// above the latest round drawn. It opens again as it was converted, with the
// boards of the round under way, and the tournament goes on from there.
TEST(Legacy, ConvertedFileOfARoundUnderWayOpensAgain) {
  TestSupport::FakeUiServices ui;
  // The master and the register comparators' tournament, which the loads
  // below change, are left as the test found them, and so is the folder.
  struct Restore {
    GTour* sortTour = GTour::SortTour();
    ~Restore() {
      ResetTheTourMaster();
      GTour::SetSortTour(sortTour);
      std::filesystem::remove(TestSupport::TestFolder() / "AUTUMN.95");
      std::filesystem::remove(TestSupport::TestFolder() / "AUTUMN_95.kpf");
    }
  } restore;
  Header header;
  header.storedName = "AUTUMN.95";
  header.state = 6;  // results being entered
  header.currentRound = 3;
  const std::filesystem::path legacy = WriteLegacy("AUTUMN.95", Bytes(header, FourPlayers()));
  GTour converted;
  ASSERT_TRUE(Tours::Load(legacy.string(), converted));
  ASSERT_EQ(converted.currentRound, 3u);
  ASSERT_EQ(converted.latestRound, 2u);

  GTour reopened;
  ASSERT_TRUE(Tours::Load(converted.fileName, reopened));
  EXPECT_EQ(StoredFields(reopened), StoredFields(converted));

  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  ASSERT_TRUE(master.Load(converted.fileName));
  EXPECT_EQ(StoredFields(master), StoredFields(converted));
  // Round 3: Bo (Black) and Ann on board 1, Smith alone on board 2.
  ASSERT_EQ(master.Boards.size(), 3u);
  EXPECT_EQ(master.Boards[1].black, 2);
  EXPECT_EQ(master.Boards[1].white, 1);
  EXPECT_EQ(master.Boards[2].black, 4);
  EXPECT_EQ(master.ResultsMissing, 0);
  master.UpdateState();
  EXPECT_EQ(master.state, TourStates::RoundCompleted);
  DrawMaster::DrawRun run;
  EXPECT_EQ(DrawMaster::DrawNextRound(run), DrawMaster::DrawOutcome::Completed);
  EXPECT_TRUE(run.saved);
  EXPECT_EQ(master.currentRound, 4u);
  EXPECT_EQ(master.latestRound, 4u);
}

// --- Robustness ---------------------------------------------------------------

// Mutated and truncated legacy files are converted or refused with the
// program's exception, never anything worse; whatever is converted holds
// only values the rest of the program can index with.
TEST(Legacy, MutatedFilesAreConvertedOrRefusedCleanly) {
  constexpr unsigned kSeed = 20240611;
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  Tools::RandomGenerator random(kSeed);
  const std::string good = Bytes(Header{}, FourPlayers());
  const std::string alphabet = "0123456789 -+9FSNYjbdvk#";
  int converted = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string bytes = good;
    const int mutations = 1 + random.RandomBelow(4);
    for (int m = 0; m < mutations; ++m) {
      // Past the stored name mostly, so that most files get beyond it.
      const auto offset =
          static_cast<std::size_t>(random.RandomBetween(12, static_cast<int>(bytes.size()) - 1));
      switch (random.RandomBelow(3)) {
        case 0:
          bytes[offset] =
              alphabet[static_cast<std::size_t>(random.RandomBelow(static_cast<int>(alphabet.size())))];
          break;
        case 1:
          bytes[offset] = static_cast<char>(random.RandomBelow(256));
          break;
        default:
          if (offset + 3 <= bytes.size()) Put(bytes, offset, Num(random.RandomBetween(-99, 999)));
      }
    }
    if (random.RandomBelow(5) == 0)
      bytes.resize(static_cast<std::size_t>(random.RandomBelow(static_cast<int>(bytes.size()))));
    SCOPED_TRACE(i);
    GTour tour;
    try {
      Tours::DecodeLegacy(bytes, TestSupport::TestFolder() / "SPRING.95", tour);
    } catch (const ToolsGUI::ETour&) {
      continue;
    }
    ++converted;
    ASSERT_LE(tour.state, TourStates::Last);
    ASSERT_GE(tour.rules.rounds, 1);
    ASSERT_LE(tour.rules.rounds, 12);
    ASSERT_LE(tour.currentRound, static_cast<std::uint32_t>(tour.rules.rounds));
    ASSERT_LE(tour.latestRound, tour.currentRound);
    ASSERT_LE(tour.roomCount, GTour::MaxRooms);
    for (const GPlayer& player : tour.players) {
      ASSERT_EQ(player.games.size(), static_cast<std::size_t>(tour.rules.rounds));
      for (const GGame& game : player.games) {
        ASSERT_GE(game.board, 0);
        ASSERT_LE(game.board, static_cast<std::int32_t>((tour.playerCount + 1) / 2));
        ASSERT_GE(game.opponent, 0);
        ASSERT_LE(game.opponent, static_cast<std::int32_t>(tour.playerCount));
      }
      ASSERT_FALSE(tour.ClubName(player.club).empty());
      ASSERT_FALSE(tour.LandName(player.country).empty());
    }
  }
  EXPECT_GT(converted, 100) << "the mutations should leave many files convertible";
}

}  // namespace
