/*
 * Checks at compile time that the byte-sized code enums of the tournament model convert neither
 * into one another nor to or from int and uint8_t, and keep one-byte storage, so FromByte and
 * ToByte stay the only path between a code and its file byte. The tests then pin how codes print,
 * the points and character of each result byte, grade texts, the quarter-point split and the
 * score, number and state texts.
 */
#include "model/Game.h"
#include "model/Values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>

namespace {

// True when From converts implicitly to none of To.
template <typename From, typename... To>
constexpr bool ConvertsToNoneOf = (!std::is_convertible_v<From, To> && ...);

// The codes a file stores as bytes must not stand for one another, nor pass
// for a number or take one, except through ToByte and FromByte.
static_assert(ConvertsToNoneOf<ResultCode, PlayerState, TourState, TieBreak, DrawSystem, DrawMode, int>);
static_assert(ConvertsToNoneOf<PlayerState, ResultCode, TourState, TieBreak, DrawSystem, DrawMode, int>);
static_assert(ConvertsToNoneOf<TourState, ResultCode, PlayerState, TieBreak, DrawSystem, DrawMode, int>);
static_assert(ConvertsToNoneOf<TieBreak, ResultCode, PlayerState, TourState, DrawSystem, DrawMode, int>);
static_assert(ConvertsToNoneOf<DrawSystem, ResultCode, PlayerState, TourState, TieBreak, DrawMode, int>);
static_assert(ConvertsToNoneOf<DrawMode, ResultCode, PlayerState, TourState, TieBreak, DrawSystem, int>);
// The other way round: plain ints and bytes cannot turn into any code implicitly.
static_assert(ConvertsToNoneOf<int, ResultCode, PlayerState, TourState, TieBreak, DrawSystem, DrawMode>);
static_assert(
    ConvertsToNoneOf<std::uint8_t, ResultCode, PlayerState, TourState, TieBreak, DrawSystem, DrawMode>);
// Each keeps the width and sign of its byte in the file.
static_assert(std::is_same_v<std::underlying_type_t<PlayerState>, std::int8_t>);
static_assert(sizeof(ResultCode) == 1 && sizeof(TourState) == 1 && sizeof(TieBreak) == 1 &&
              sizeof(DrawSystem) == 1 && sizeof(DrawMode) == 1);

TEST(Values, CodesPrintTheirNamesAndAByteWithoutOneAsItsNumber) {
  // The generic lambda streams any code through its operator<<.
  const auto text = [](auto code) {
    std::ostringstream out;
    out << code;
    return out.str();
  };
  EXPECT_EQ(text(TourStates::DrawCompleted), "TourStates::DrawCompleted");
  // A byte without a named code prints as its number; PlayerState's -1 prints signed rather than
  // as 255.
  EXPECT_EQ(text(FromByte<TourState>(13)), "13");
  EXPECT_EQ(text(ResultCodes::NoResult), "ResultCodes::NoResult");
  EXPECT_EQ(text(FromByte<ResultCode>(3)), "3");
  EXPECT_EQ(text(PlayerStates::Empty), "PlayerStates::Empty");
  EXPECT_EQ(text(FromByte<PlayerState>(-1)), "-1");
  EXPECT_EQ(text(TieBreaks::Wins), "TieBreaks::Wins");
  EXPECT_EQ(text(DrawSystems::BarLow), "DrawSystems::BarLow");
  EXPECT_EQ(text(DrawModes::Test), "DrawModes::Test");
  // gtest's printer uses the same operator<<, so failure messages show the names.
  EXPECT_EQ(testing::PrintToString(TourStates::PastRound), "TourStates::PastRound");
}

TEST(Values, ResultCodesGivePointsAndCharacters) {
  struct Case {
    int code;
    short mcmahonPoints;
    short winPoints;
    char shown;
  };
  // McMahon and win points differ only for byte 5 (2 against 0); each byte shown as '?' scores
  // nothing on either scale.
  const Case cases[] = {
      {0, 0, 0, '-'},  {1, 0, 0, '?'},  {2, 2, 2, '='},    {3, 0, 0, '?'}, {4, 4, 4, '+'},
      {5, 2, 0, 'u'},  {6, 0, 0, 'd'},  {7, 4, 4, 'f'},    {8, 0, 0, 'v'}, {9, 0, 0, '_'},
      {10, 0, 0, '?'}, {11, 0, 0, '?'}, {0xFC, 0, 0, '?'},  // -4 as a signed byte: not a win
  };
  for (const auto& c : cases) {
    // The cast to uint8_t first makes 0xFC arrive at FromByte as a single byte.
    const auto code = FromByte<ResultCode>(static_cast<std::uint8_t>(c.code));
    EXPECT_EQ(GGame::ResultPoints(code), c.mcmahonPoints) << c.code;
    EXPECT_EQ(GGame::WinPoints(code), c.winPoints) << c.code;
    EXPECT_EQ(Tours::ResultChar(code), c.shown) << c.code;
  }
}

TEST(Values, GradeTexts) {
  struct Case {
    GradeCode grade;
    const char* text;
    const char* shortText;
  };
  // Grades go in steps of 4 per rank: -48 / 4 = -12 gives 12k, 8 / 4 = 2 gives 3d, 28 starts the
  // pro ranks; the long text pads single digits to three characters, the short one does not.
  const Case cases[] = {
      {-120, "30k", "30k"},
      {-48, "12k", "12k"},
      {-4, " 1k", "1k"},
      {0, " 1d", "1d"},
      {8, " 3d", "3d"},
      {12, " 4d", "4d"},
      {24, " 7d", "7d"},
      {28, " 1p", "1p"},
      {32, " 2p", "2p"},
      {60, " 9p", "9p"},
      {-396, "99k", "99k"},
      // The unknown grades are fixed texts, although 64 lies above 28.
      {64, " 0p", "0p"},
      {68, " 0d", "0d"},
      {72, " 0k", "0k"},
      // Codes off the steps of 4 truncate toward zero.
      {2, " 1d", "1d"},
      {-2, " 0k", "0k"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tours::GradeText(c.grade), c.text) << c.grade;
    EXPECT_EQ(Tours::GradeShortText(c.grade), c.shortText) << c.grade;
  }
}

TEST(Values, SplitQuarter) {
  int sign = 9;
  int whole = 9;
  int quarters = 9;
  // -13 quarters is minus 3 whole points and 1 quarter.
  Tours::SplitQuarter(-13, sign, whole, quarters);
  EXPECT_EQ(sign, -1);
  EXPECT_EQ(whole, 3);
  EXPECT_EQ(quarters, 1);
  // Zero gives sign 0, not 1.
  Tours::SplitQuarter(0, sign, whole, quarters);
  EXPECT_EQ(sign, 0);
  EXPECT_EQ(whole, 0);
  EXPECT_EQ(quarters, 0);
}

TEST(Values, ScoreTextsUseTheFractionSigns) {
  struct Case {
    QuarterPoints q;
    std::string score;    // ScoreText
    std::string quarter;  // QuarterText
    std::string half;     // HalfText
  };
  // Values are quarter points, so 13 is 3 and a quarter. ScoreText puts the whole part
  // right-aligned in four characters and then a fraction sign or a space; HalfText drops odd
  // quarters, so 13 and 15 show as 3.
  const Case cases[] = {
      {12, "   3 ", "3", "3"},
      {13, "   3\xBC", "3\xBC", "3"},
      {14, "   3\xBD", "3\xBD", "3\xBD"},
      {15, "   3\xBE", "3\xBE", "3"},
      {0, "   0 ", "0", "0"},
      {8, "   2 ", "2", "2"},
      {-14, "  -3\xBD", "-3\xBD", "-3\xBD"},
      // Above -1 point the whole part is 0; the minus must still show.
      {-1, "  -0\xBC", "-0\xBC", "-0"},
      {-2, "  -0\xBD", "-0\xBD", "-0\xBD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tours::ScoreText(c.q), c.score) << c.q;
    EXPECT_EQ(Tours::QuarterText(c.q), c.quarter) << c.q;
    EXPECT_EQ(Tours::HalfText(c.q), c.half) << c.q;
  }
}

TEST(Values, ShortScoreTextShowsHalvesOnly) {
  // The whole part takes two characters, then a half sign or a space; quarters and three quarters
  // show as the bare whole.
  EXPECT_EQ(Tours::ShortScoreText(14), " 3\xBD");
  EXPECT_EQ(Tours::ShortScoreText(12), " 3 ");
  EXPECT_EQ(Tours::ShortScoreText(13), " 3 ");
  EXPECT_EQ(Tours::ShortScoreText(15), " 3 ");
  EXPECT_EQ(Tours::ShortScoreText(48), "12 ");
}

TEST(Values, NumberText) {
  // Four digits, zero-padded; 10000 does not fit and shows as question marks.
  EXPECT_EQ(Tours::NumberText(7), "0007");
  EXPECT_EQ(Tours::NumberText(0), "0000");
  EXPECT_EQ(Tours::NumberText(9999), "9999");
  EXPECT_EQ(Tours::NumberText(10000), "????");
}

TEST(Values, TourStateTexts) {
  EXPECT_EQ(Tours::TourStateText(TourStates::NoTournament), "No tournament selected");
  EXPECT_EQ(Tours::TourStateText(TourStates::EnteringResults), "Entering results");
  EXPECT_EQ(Tours::TourStateText(TourStates::PastRound), "Past round");
  // A byte without a named state gives empty text.
  EXPECT_EQ(Tours::TourStateText(FromByte<TourState>(13)), "");
}

}  // namespace
