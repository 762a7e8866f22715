/*
 * Builds the fixture tournament described in TextFixtures.h, together with the helpers that the
 * text file tests share. Players holds the six entrants in slot order. Game and SitOut write both
 * sides of each pairing through SetGame, and BuildSmallTour applies them after the players, then
 * sets the round and state fields and recounts. TextFileTest's setup and teardown both reset the
 * global master, the preferences and the code files, so no test sees state left by another.
 */
#include "TextFixtures.h"

#include "common/TestFolder.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"

#include <cstddef>
#include <cstdint>

namespace {

// Grades and entry scores take four units per grade step: 1k is -4, 12k is -48 and 5d is 16.
// Brown's entry of 12 is the 4d bar, below her grade; the other entries equal the grades.
struct PlayerRow {
  const char* name;
  GradeCode grade;
  const char* club;
  const char* country;
  QuarterPoints entry;
};

constexpr PlayerRow Players[] = {
    {"Brown,Ann", 16, "AMB", "AR", 12}, {"Clark,Ben", -4, "BIR", "BO", -4},
    {"Dale,Cy", -4, "AMB", "AR", -4},   {"Evans,Di", -48, "BIR", "BO", -48},
    {"Ford,Ed", -20, "CED", "AR", -20}, {"Grey,Flo", -8, "CED", "BO", -8},
};

// One game of round r between slots black and white.
void Game(int r, int black, int white, int stones, ResultCode blackResult) {
  // Only Win and Loss swap between the two sides; Jigo and NoResult stay the same for both.
  const auto mirror = [](ResultCode result) -> ResultCode {
    if (result == ResultCodes::Win) return ResultCodes::Loss;
    if (result == ResultCodes::Loss) return ResultCodes::Win;
    return result;
  };
  // Black takes colour -1 and plus four quarters per stone, White takes +1 and the negative, so
  // nine stones is 36 for Black and -36 for White.
  TextTest::SetGame(black, r, white, -1, 4 * stones, blackResult);
  TextTest::SetGame(white, r, black, +1, -4 * stones, mirror(blackResult));
}

// A sit-out records no opponent, no colour and no stones.
void SitOut(int r, int slot) { TextTest::SetGame(slot, r, 0, 0, 0, ResultCodes::NotPlaying); }

}  // namespace

namespace TextTest {

void TextFileTest::SetUp() {
  ResetTheTourMaster();
  ThePrefs.Reset();
  RemoveCodeFiles();
}

// Resetting here as well means the next test, even one outside this fixture, starts from a reset
// master and finds no code files.
void TextFileTest::TearDown() {
  ResetTheTourMaster();
  ThePrefs.Reset();
  RemoveCodeFiles();
}

void BuildSmallTour() {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.rules.rounds = 3;
  master.rules.tieBreak1 = TieBreaks::Wins;
  master.rules.tieBreak2 = TieBreaks::Cusp;
  master.ReBuild(6);
  master.fileName = (TestSupport::TestFolder() / "spring.kpf").string();
  master.name = "Spring Cup";
  // The name is padded with blanks to the fixed length; the writers' titles show it trimmed.
  master.name.resize(GTour::NameLength, ' ');
  master.year = 2024;
  master.clubs.entries.insert(master.clubs.entries.end(), {"AMB=Amber", "BIR=Birch", "CED=Cedar"});
  master.countries.entries.insert(master.countries.entries.end(), {"AR=Arland", "BO=Borvia"});
  int slot = 0;
  for (const PlayerRow& row : Players) {
    GPlayer& player = Slot(++slot);
    player.state = PlayerStates::OnBoard;
    player.name = row.name;
    player.grade = row.grade;
    player.club = row.club;
    player.country = row.country;
    player.group = "  ";
    player.note.clear();
    player.entryScore = row.entry;
    player.score = row.entry;
  }
  Game(1, 4, 1, 9, ResultCodes::Loss);
  Game(1, 2, 3, 0, ResultCodes::Jigo);
  SitOut(1, 5);
  SitOut(1, 6);
  Game(2, 2, 1, 3, ResultCodes::Win);
  Game(2, 3, 4, 0, ResultCodes::Win);
  SitOut(2, 5);
  SitOut(2, 6);
  Game(3, 1, 3, 0, ResultCodes::NoResult);
  Game(3, 2, 5, 0, ResultCodes::NoResult);
  SitOut(3, 4);
  SitOut(3, 6);
  // States are set after the games: Evans and Grey are out of the draw, though Evans still has
  // games in rounds 1 and 2.
  Slot(4).state = PlayerStates::OutOfDraw;
  Slot(6).state = PlayerStates::OutOfDraw;
  master.currentRound = 3;
  master.latestRound = 3;
  master.state = TourStates::DrawCompleted;
  master.NextNumber = 7;
  // Recount runs last, once every game and state is in place.
  master.Recount();
}

// at() throws std::out_of_range for a slot past the table; slots count from 1.
GPlayer& Slot(int slot) { return *TheTourMaster.bySlot.at(static_cast<std::size_t>(slot)); }

void SetGame(int slot, int r, int opponent, int colour, int stones, ResultCode result) {
  // Rounds count from 1; stones is stored as std::int8_t, so it must lie between -128 and 127.
  GGame& game = Slot(slot).games.at(static_cast<std::size_t>(r - 1));
  game.opponent = opponent;
  game.colour = static_cast<std::int8_t>(colour);
  game.stones = static_cast<std::int8_t>(stones);
  game.result = result;
}

void WriteCodeFiles() {
  // These codes differ from the tournament's own, so output showing ARL or BV comes from this
  // file; the club file has no line for Cedar.
  TestSupport::WriteFileBytes(AppPath(FileNames::ClubCodeFile), "AMB1=Amber\r\nBI=Birch\r\n");
  TestSupport::WriteFileBytes(AppPath(FileNames::LandCodeFile), "ARL=Arland\r\nBV=Borvia\r\n");
}

void RemoveCodeFiles() {
  // remove returns false for a file that is not there, so this also works when nothing was
  // written.
  std::filesystem::remove(AppPath(FileNames::ClubCodeFile));
  std::filesystem::remove(AppPath(FileNames::LandCodeFile));
  std::filesystem::remove(AppPath(FileNames::RatingClubCodeFile));
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  // An empty list gives an empty string; an empty last element adds a blank line.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  // An empty text gives no lines. Text after the last CR LF becomes one more line, while a final
  // CR LF opens none, so "a\r\n\r\n" gives "a" and "".
  while (start < text.size()) {
    const auto end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace TextTest
