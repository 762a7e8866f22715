#pragma once
// A small tournament for the text file tests, built in TheTourMaster, and a
// test base that gives every test a fresh master, default preferences, no
// code files in the start folder and a scripted user interface.
//
// The tournament "Spring Cup" 2024: 3 rounds, all drawn, round 3 being
// viewed with no result entered yet; tie-breaks WINS then CUSP; McMahon bar
// 4d, novice bar 30k. Clubs AMB=Amber, BIR=Birch, CED=Cedar; countries
// AR=Arland, BO=Borvia. Slot: name, grade, club, country, entry score:
//   1 Brown,Ann  5d AMB AR  12   2 Clark,Ben 1k BIR BO  -4
//   3 Dale,Cy    1k AMB AR  -4   4 Evans,Di 12k BIR BO -48
//   5 Ford,Ed    5k CED AR -20   6 Grey,Flo  2k CED BO  -8
// Games (Black first; stones in whole stones for Black):
//   round 1: 4-1 nine stones, White 1 wins; 2-3 even, jigo; 5 and 6 sit out
//   round 2: 2-1 three stones, Black 2 wins; 3-4 even, Black 3 wins;
//            5 and 6 sit out
//   round 3: 1-3 and 2-5, even, no result yet; 4 and 6 sit out
// Player 6 sits out every round, so he is not listed. Rank order: 1, 2, 3
// (2 and 3 tie on score 2, WINS 6 and CUSP 14 and share place 2), 5, 4.

#include "common/FakeUiServices.h"
#include "model/Player.h"
#include "model/Values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TextTest {

// Fresh master and preferences, no code files, the fake interface.
class TextFileTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TestSupport::FakeUiServices ui;
};

// Builds the tournament above in a fresh TheTourMaster, recounted; its file
// name is "spring.kpf" in the start folder.
void BuildSmallTour();

// The player of a slot of TheTourMaster.
GPlayer& Slot(int slot);

// Records one side of a game of round r (from 1): opponent slot (0 none),
// colour, stones in quarter units as the draw signs them, result.
void SetGame(int slot, int r, int opponent, int colour, int stones, ResultCode result);

// The code files of the start folder, one line each in the list (CR LF
// ends): "GoClubCode.kpi" holds "AMB1=Amber" and "BI=Birch" (no Cedar),
// "GoLandCode.kpi" holds "ARL=Arland" and "BV=Borvia".
void WriteCodeFiles();
// Removes both code files and the rating club codes.
void RemoveCodeFiles();

// The lines joined with CR LF after each, as a text file holds them.
std::string CrLfLines(const std::vector<std::string>& lines);

// The lines of a text (split at CR LF; a final CR LF opens no line).
std::vector<std::string> SplitCrLf(const std::string& text);

}  // namespace TextTest
