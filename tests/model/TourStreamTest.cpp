// The tournament file stream: whole-file round trips, the block operations
// that rewrite parts of a file in place, and every refusal of a crafted file,
// which must leave both the tournament in memory and the file as they were.

#include "TourFileFixtures.h"

#include "common/TestFolder.h"
#include "model/ByteStream.h"
#include "model/TourStream.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;
using TestSupport::WriteFileBytes;
using TourFileTest::Dump;
using TourFileTest::ExpectError;
using TourFileTest::LoadWhole;
using TourFileTest::SampleTour;
using TourFileTest::SaveWhole;
using TourFileTest::Set;

constexpr int kTourFile = Tours::FileKinds::Tour;

// The size field of a file's bytes.
std::int64_t SizeField(const std::string& bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 17; i-- > 13;) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return static_cast<std::int32_t>(value);
}

TEST(TourStreamRoundTrip, TwoHundredPlayersOfTwelveRoundsComeBackWhole) {
  GTour tour = SampleTour(200, 12, 20240601, "big.kpf");
  SaveWhole(tour);
  const std::string bytes = ReadFileBytes("big.kpf");
  EXPECT_EQ(bytes.size(), 8610u + 200u * (85u + 14u * 12u));
  EXPECT_EQ(SizeField(bytes), static_cast<std::int64_t>(bytes.size()));
  EXPECT_FALSE(fs::exists("big.kpf.tmp"));

  const GTour loaded = LoadWhole("big.kpf");
  EXPECT_EQ(Dump(loaded), Dump(tour));
  // Tie values, places and marks are not stored.
  const GPlayer& player = *loaded.PlayerAt(17);
  EXPECT_EQ(player.tieValue1, 0);
  EXPECT_EQ(player.tieValue2, 0);
  EXPECT_EQ(player.place, 0);
  EXPECT_EQ(player.marks, (std::array<std::uint8_t, 4>{'*', '+', '-', '~'}));
}

TEST(TourStreamRoundTrip, ANewFileReplacesTheOldOneWhole) {
  GTour first = SampleTour(10, 5, 1, "replace.kpf");
  SaveWhole(first);
  GTour second = SampleTour(4, 2, 2, "replace.kpf");
  SaveWhole(second);
  EXPECT_EQ(ReadFileBytes("replace.kpf").size(), 8610u + 4u * (85u + 28u));
  EXPECT_EQ(Dump(LoadWhole("replace.kpf")), Dump(second));
}

// A small valid file, and loads of crafted variants of it.
class TourStreamCrafted : public testing::Test {
 protected:
  static constexpr std::size_t kRecord = 85 + 14 * 4;

  void SetUp() override {
    sample_ = SampleTour(6, 4, 11, "sample.kpf");
    SaveWhole(sample_);
    good_ = ReadFileBytes("sample.kpf");
  }

  // Offset of the game of round (from 1) of the player in slot.
  static std::size_t GameAt(std::size_t slot, std::size_t round) {
    return 8610 + (slot - 1) * kRecord + 85 + 14 * (round - 1);
  }

  // Loads bytes from "crafted.kpf" into a copy of the sample and checks the
  // error, and that neither the tournament nor the file was changed.
  void ExpectRefused(const std::string& bytes, ErrorClass cls, int module, int function, int message) {
    WriteFileBytes("crafted.kpf", bytes);
    GTour tour = sample_;
    const std::string before = Dump(tour);
    ExpectError(
        [&] {
          GTourStream stream(kTourFile, "crafted.kpf");
          stream.LoadTour(tour);
        },
        cls, module, function, message);
    EXPECT_EQ(Dump(tour), before);
    EXPECT_EQ(ReadFileBytes("crafted.kpf"), bytes);
  }

  void ExpectCorrupt(const std::string& bytes, int function) {
    ExpectRefused(bytes, ErrorClasses::Operator, TextId::ModuleTourStream, function,
                  TextId::MessageFileCorrupt);
  }

  // bytes with the size field made to agree with their length.
  static std::string SizeFixed(std::string bytes) {
    Set(bytes, 13, static_cast<long long>(bytes.size()), 4);
    return bytes;
  }

  GTour sample_;
  std::string good_;
};

TEST_F(TourStreamCrafted, TheStampBlockIsChecked) {
  std::string stamp = good_;
  stamp[3] = 'f';
  ExpectCorrupt(stamp, TextId::FunctionLoadFileStamp);
  std::string version = good_;
  version[12] = '5';
  ExpectRefused(version, ErrorClasses::Operator, TextId::ModuleTourStream, TextId::FunctionLoadFileStamp,
                TextId::MessageFileIncompatible);
  std::string sizeField = good_;
  Set(sizeField, 13, static_cast<long long>(good_.size()) + 1, 4);
  ExpectRefused(sizeField, ErrorClasses::Operator, TextId::ModuleTourStream, TextId::FunctionLoadFileStamp,
                TextId::MessageFileSizeTampered);
  ExpectRefused(good_.substr(0, good_.size() - 1), ErrorClasses::Operator, TextId::ModuleTourStream,
                TextId::FunctionLoadFileStamp, TextId::MessageFileSizeTampered);
  // Too short to hold a stamp at all: corrupt, not a failed read.
  ExpectCorrupt(good_.substr(0, 10), TextId::FunctionLoadFileStamp);
  ExpectCorrupt(std::string(), TextId::FunctionLoadFileStamp);
}

TEST_F(TourStreamCrafted, AnImplausibleHeaderIsCorrupt) {
  const struct {
    const char* what;
    std::size_t offset;
    long long value;
    int width;
  } cases[] = {
      {"no rounds", 18, 0, 4},
      {"13 rounds", 18, 13, 4},
      {"5 rounds for the size", 18, 5, 4},
      {"7 players for the size", 414, 7, 4},
      {"state 13", 301, 13, 1},
      {"current above the rounds", 302, 5, 4},
      {"latest above rounds", 306, 5, 4},
      {"17 rooms", 310, 17, 4},
      {"negative rooms", 310, -1, 4},
      {"negative attempts", 45, -1, 4},
      {"first tie-break 7", 22, 7, 1},
      {"second tie-break 200", 23, 200, 1},
      {"draw system 6", 24, 6, 1},
      {"rule set 2", 25, 2, 1},
      {"segregation 2", 28, 2, 1},
      {"unresolved score 3", 41, 3, 2},
      {"unresolved score -2", 41, -2, 2},
      {"draw mode 3", 93, 3, 1},
      // The draw sums the boards of the sixteen rooms in int.
      {"negative boards in room 1", 314, -1, 4},
      {"int limit of boards in room 16", 374, 0x7FFFFFFF, 4},
      {"boards beyond what a file can seat", 318, 21691668, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    Set(bytes, c.offset, c.value, c.width);
    ExpectCorrupt(bytes, TextId::FunctionLoadHeader);
  }
  // The current round two above the latest round drawn.
  std::string twoAbove = good_;
  Set(twoAbove, 306, 1, 4);
  Set(twoAbove, 302, 3, 4);
  ExpectCorrupt(twoAbove, TextId::FunctionLoadHeader);
  // Short of an empty tournament, though stamp and size field agree.
  ExpectCorrupt(SizeFixed(good_.substr(0, 8000)), TextId::FunctionLoadHeader);
  ExpectCorrupt(SizeFixed(good_.substr(0, 100)), TextId::FunctionLoadHeader);
}

TEST_F(TourStreamCrafted, HeaderValuesAtTheirLimitsLoad) {
  std::string bytes = good_;
  Set(bytes, 310, 16, 4);  // every room in use
  Set(bytes, 45, 0, 4);    // no attempts: the draw refuses, the file is sound
  // A round under way one above the latest drawn, as a converted legacy
  // tournament holds it.
  Set(bytes, 306, 3, 4);
  Set(bytes, 302, 4, 4);
  Set(bytes, 374, 21691667, 4);  // as many boards as the largest file can seat
  Set(bytes, 22, ToByte(TieBreaks::Wins), 1);
  Set(bytes, 24, ToByte(DrawSystems::BarLow), 1);
  Set(bytes, 41, 0, 2);
  WriteFileBytes("limits.kpf", bytes);
  const GTour loaded = LoadWhole("limits.kpf");
  EXPECT_EQ(loaded.roomCount, 16);
  EXPECT_EQ(loaded.pairing.StoredAttempts(), 0);
  EXPECT_EQ(loaded.currentRound, 4u);
  EXPECT_EQ(loaded.latestRound, 3u);
  EXPECT_EQ(loaded.boardsPerRoom[15], 21691667);
}

// Player values that later code sums, indexes with or relies on, each
// refused as a corrupt file.
TEST_F(TourStreamCrafted, APlayerValueOutOfItsRangeIsCorrupt) {
  const auto player = [](std::size_t slot, std::size_t field) { return 8610 + (slot - 1) * kRecord + field; };
  const std::int32_t firstNumber = sample_.PlayerAt(1)->number;
  const struct {
    const char* what;
    std::size_t offset;
    long long value;
    int width;
  } cases[] = {
      {"state 7", player(2, 0), 7, 1},
      {"state 90", player(2, 0), 90, 1},
      {"negative state", player(2, 0), -1, 1},
      {"number 0", player(3, 1), 0, 4},
      {"negative number", player(3, 1), -5, 4},
      {"number at the int limit", player(3, 1), 0x7FFFFFFF, 4},
      {"a number held twice", player(6, 1), firstNumber, 4},
      {"colour 2", GameAt(4, 2) + 11, 2, 1},
      {"float mark -2", GameAt(4, 2) + 12, -2, 1},
      {"unused result 3", GameAt(1, 1) + 13, 3, 1},
      {"result 11", GameAt(1, 4) + 13, 11, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    Set(bytes, c.offset, c.value, c.width);
    ExpectCorrupt(bytes, TextId::FunctionLoadPlayer);
  }
}

TEST_F(TourStreamCrafted, AnOpponentOrBoardOutOfRangeOrOneSidedIsCorrupt) {
  const struct {
    const char* what;
    std::size_t field;
    long long value;
  } cases[] = {
      {"negative opponent", 4, -1},
      {"opponent above the count", 4, 7},
      {"negative board", 0, -1},
      {"board above the boards of 6", 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    Set(bytes, GameAt(5, 3) + c.field, c.value, 4);
    ExpectCorrupt(bytes, TextId::FunctionLoadPlayer);
  }
  // Opponents that are in range but do not hold both ways.
  const std::int32_t opponent = sample_.PlayerAt(5)->games[2].opponent;
  for (const std::int32_t value : {5, opponent == 1 ? 2 : 1}) {
    SCOPED_TRACE(value);
    std::string bytes = good_;
    Set(bytes, GameAt(5, 3) + 4, value, 4);
    ExpectCorrupt(bytes, TextId::FunctionLoadPlayer);
  }

  // The last board of six players and the highest opponent load.
  GTour edge = sample_;
  edge.fileName = "edge.kpf";
  for (std::int32_t slot = 1; slot <= 6; ++slot) {
    GGame& game = edge.PlayerAt(slot)->games[2];
    game.board = (slot + 1) / 2;
    game.opponent = slot % 2 == 1 ? slot + 1 : slot - 1;
  }
  SaveWhole(edge);
  const GTour loaded = LoadWhole("edge.kpf");
  EXPECT_EQ(loaded.PlayerAt(5)->games[2].board, 3);
  EXPECT_EQ(loaded.PlayerAt(5)->games[2].opponent, 6);
}

// The codes area filled with entries of 255 bytes up to an entry at its
// last 32 bytes whose length byte runs past the area.
std::string EntryRunningPastTheArea() {
  std::string area;
  while (area.size() + 255 <= 8192 - 32)
    area +=
        "\xFF"
        "ABC=" +
        std::string(250, 'x');
  area +=
      "\x28"
      "ABC=";
  area.resize(8192, 'x');
  return area;
}

TEST_F(TourStreamCrafted, ACorruptCodesEntryIsADamagedFile) {
  const struct {
    const char* what;
    std::string entries;
  } cases[] = {
      {"= as fifth",
       "\x06"
       "ABCD=Z"},
      {"no =",
       "\x05"
       "ABCD"},
      {"only =", "\x02="},
      {"nothing", "\x01"},
      {"past the end", EntryRunningPastTheArea()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    bytes.replace(418, c.entries.size(), c.entries);
    ExpectRefused(bytes, ErrorClasses::Operator, TextId::ModuleTourStream, TextId::FunctionLoadCodes,
                  TextId::MessageFileCorrupt);
  }
}

// What a whole save of the loaded tournament would refuse is refused at load:
// an entry without a name (the code lists stop their searches at it, so the
// codes behind it go missing) and a player's code without its entry.
TEST_F(TourStreamCrafted, CodesASaveWouldRefuseAreCorrupt) {
  const auto withArea = [this](const std::string& entries) {
    std::string bytes = good_;
    bytes.replace(418, entries.size(), entries);
    return bytes;
  };
  ExpectCorrupt(withArea(std::string("\x05"
                                     "ABC=\0",
                                     6)),
                TextId::FunctionLoadCodes);
  ExpectCorrupt(withArea(std::string("\x04"
                                     "AB=\0",
                                     5)),
                TextId::FunctionLoadCodes);
  for (const auto& [field, code] : {std::pair{69, "QQQ"}, std::pair{72, "QQ"}}) {
    SCOPED_TRACE(code);
    std::string bytes = good_;
    bytes.replace(8610 + kRecord + field, std::string(code).size(), code);
    ExpectCorrupt(bytes, TextId::FunctionLoadCodes);
  }
}

// --- Opening -----------------------------------------------------------------------

TEST_F(TourStreamCrafted, OpeningRefusesOtherKindsMissingAndHeldFiles) {
  ExpectError([] { GTourStream stream(Tours::FileKinds::Other, "sample.kpf"); }, ErrorClasses::Operator,
              TextId::ModuleTour, TextId::FunctionGTourStream, TextId::MessageCannotRecogniseExtension);
  ExpectError([] { GTourStream stream(kTourFile, "missing.kpf"); }, ErrorClasses::Operator,
              TextId::ModuleTour, TextId::FunctionGTourStream, TextId::MessageCannotOpenFile);

  GTour tour = sample_;
  const std::string before = Dump(tour);
  {
    GTourStream holder(kTourFile, "sample.kpf");
    ExpectError(
        [&] {
          GTourStream stream(kTourFile, "sample.kpf");
          stream.LoadTour(tour);
        },
        ErrorClasses::Operator, TextId::ModuleTour, TextId::FunctionGTourStream,
        TextId::MessageCannotOpenFile);
    GTour replacement = SampleTour(2, 1, 5, "sample.kpf");
    ExpectError([&] { SaveWhole(replacement); }, ErrorClasses::Operator, TextId::ModuleTour,
                TextId::FunctionGTourStream, TextId::MessageCannotOpenFile);
  }
  EXPECT_EQ(Dump(tour), before);
  EXPECT_EQ(ReadFileBytes("sample.kpf"), good_);
  EXPECT_FALSE(fs::exists("sample.kpf.tmp"));
}

TEST_F(TourStreamCrafted, AFailedWholeSaveLeavesTheOldFile) {
  GTour broken = SampleTour(6, 4, 12, "sample.kpf");
  broken.PlayerAt(4)->club = "QQQ";  // no entry in the club list
  ExpectError([&] { SaveWhole(broken); }, ErrorClasses::Software, TextId::ModuleTour,
              TextId::FunctionClubName, TextId::MessageCorruptStringList);
  EXPECT_EQ(ReadFileBytes("sample.kpf"), good_);
  EXPECT_FALSE(fs::exists("sample.kpf.tmp"));
}

TEST(TourStreamCreate, AFolderThatDoesNotExistIsAWriteError) {
  GTour tour = SampleTour(2, 1, 3, "no-such-folder/t.kpf");
  ExpectError([&] { SaveWhole(tour); }, ErrorClasses::Operator, TextId::ModuleTour,
              TextId::FunctionGTourStream, TextId::MessageCannotWriteFile);
}

// --- Writing in place ----------------------------------------------------------------

TEST_F(TourStreamCrafted, AHeaderAloneIsRewrittenInPlace) {
  sample_.name = "Renamed Cup             ";
  sample_.state = TourStates::TournamentCompleted;
  {
    GTourStream stream(kTourFile, "sample.kpf");
    stream.SaveHeader(sample_);
  }
  const std::string bytes = ReadFileBytes("sample.kpf");
  ASSERT_EQ(bytes.size(), good_.size());
  EXPECT_EQ(bytes.substr(418), good_.substr(418));
  EXPECT_EQ(bytes.substr(386, 24), sample_.name);
  EXPECT_EQ(Dump(LoadWhole("sample.kpf")), Dump(sample_));
}

TEST_F(TourStreamCrafted, APlayerSlotOutsideTheCountIsRefused) {
  GTourStream stream(kTourFile, "sample.kpf");
  for (const std::int64_t number : {std::int64_t{0}, std::int64_t{7}, std::int64_t{-1}}) {
    ExpectError([&] { stream.SavePlayer(number, sample_); }, ErrorClasses::Software, TextId::ModuleTourStream,
                TextId::FunctionSavePlayer, TextId::MessageIndexOutOfRangeTour);
    ExpectError([&] { stream.SavePlayer(number, sample_, *sample_.PlayerAt(1)); }, ErrorClasses::Software,
                TextId::ModuleTourStream, TextId::FunctionSavePlayer, TextId::MessageIndexOutOfRangeTour);
  }
}

TEST_F(TourStreamCrafted, ANewPlayerInTheNextSlotExtendsTheFileAndItsSizeField) {
  GPlayer newcomer(7, 4);
  newcomer.state = PlayerStates::Registered;
  newcomer.name = "Newcomer, Nina";
  newcomer.note = "";
  newcomer.club = sample_.PlayerAt(1)->club;
  newcomer.country = sample_.PlayerAt(1)->country;
  newcomer.group = "  ";
  sample_.AddPlayer(newcomer);
  {
    GTourStream stream(kTourFile, "sample.kpf");
    stream.SaveHeader(sample_);
    stream.SavePlayer(7, sample_);
  }
  const std::string bytes = ReadFileBytes("sample.kpf");
  EXPECT_EQ(bytes.size(), good_.size() + kRecord);
  EXPECT_EQ(SizeField(bytes), static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(Dump(LoadWhole("sample.kpf")), Dump(sample_));
}

TEST_F(TourStreamCrafted, AnImportAppendsPlayersThenCodesThenHeader) {
  GTour imported = SampleTour(3, 4, 99, "other.kpf");
  std::vector<GPlayer> newcomers;
  for (std::uint32_t slot = 1; slot <= 3; ++slot) {
    GPlayer player = *imported.PlayerAt(slot);
    // Numbered on from the tournament's players, as an import numbers them.
    player.number = static_cast<std::int32_t>(1006 + slot);
    // A new club or country joins the lists behind those already in use.
    for (auto [from, to, code] : {std::tuple{&imported.clubs, &sample_.clubs, player.club},
                                  std::tuple{&imported.countries, &sample_.countries, player.country}}) {
      if (to->EntryOfCode(code).empty()) to->entries.push_back(from->EntryOfCode(code));
    }
    for (GGame& game : player.games) game = GGame();
    newcomers.push_back(player);
  }
  {
    GTourStream stream(kTourFile, "sample.kpf");
    for (GPlayer& player : newcomers) stream.AppendPlayer(player);
    stream.SaveCodes(sample_, 3, newcomers.data());
    for (const GPlayer& player : newcomers) sample_.AddPlayer(player);
    stream.SaveHeader(sample_);
  }
  const GTour loaded = LoadWhole("sample.kpf");
  EXPECT_EQ(loaded.playerCount, 9u);
  EXPECT_EQ(Dump(loaded), Dump(sample_));
}

TEST_F(TourStreamCrafted, ShortReadsAndRefusedWritesAreSoftwareErrors) {
  fs::copy_file("sample.kpf", "sample.03");
  {
    GTourStream legacy(Tours::FileKinds::Legacy, "sample.03");
    ExpectError([&] { legacy.SaveHeader(sample_); }, ErrorClasses::Software, TextId::ModuleTourStream,
                TextId::FunctionSaveHeader, TextId::MessageBadWriteSize);
  }
  EXPECT_EQ(ReadFileBytes("sample.03"), good_);
  GTourStream stream(kTourFile, "sample.kpf");
  stream.File().Seek(0, Tools::SeekFrom::End);
  GPlayer player(1, 4);
  ExpectError([&] { stream.LoadPlayer(player); }, ErrorClasses::Software, TextId::ModuleTourStream,
              TextId::FunctionLoadPlayer, TextId::MessageBadReadSize);
}

// --- Codes area --------------------------------------------------------------------

// A tournament of one player per club entry text given, all of country "XX",
// saved whole as "codes.kpf".
GTour ClubsTour(const std::vector<std::string>& texts) {
  GTour tour = SampleTour(static_cast<std::uint32_t>(texts.size()), 1, 4, "codes.kpf");
  tour.ReBuild(static_cast<std::uint32_t>(texts.size()));
  for (std::uint32_t slot = 1; slot <= texts.size(); ++slot) {
    GPlayer& player = *tour.PlayerAt(slot);
    player.club = texts[slot - 1].substr(0, 3);
    player.country = "XX";
    player.group = "  ";
    tour.clubs.entries.push_back(texts[slot - 1]);
  }
  tour.state = TourStates::Registering;
  tour.currentRound = tour.latestRound = 0;
  return tour;
}

// An entry text of length characters for club code.
std::string ClubEntry(const std::string& code, std::size_t length) {
  return code + "=" + std::string(length - 4, 'n');
}

TEST(TourStreamCodes, AnEntryOf254CharactersIsStoredWithLengthByte255) {
  GTour tour = ClubsTour({ClubEntry("LNG", 254)});
  SaveWhole(tour);
  const std::string bytes = ReadFileBytes("codes.kpf");
  EXPECT_EQ(static_cast<unsigned char>(bytes[418]), 255);
  EXPECT_EQ(bytes.substr(419, 254), ClubEntry("LNG", 254));
  EXPECT_EQ(LoadWhole("codes.kpf").clubs.entries.back(), ClubEntry("LNG", 254));

  tour.clubs.entries.back() += "n";
  GTourStream stream(kTourFile, "codes.kpf");
  ExpectError([&] { stream.SaveCodes(tour); }, ErrorClasses::Software, TextId::ModuleTourStream,
              TextId::FunctionSaveCodes, TextId::MessageBytesOverflow);
}

TEST(TourStreamCodes, EntriesFillingTheAreaExactlyLoadAndOneMoreCharacterIsRefused) {
  // "XX=No Land" takes 11 bytes; 32 entries of 255 and one of 21 take the rest.
  std::vector<std::string> texts;
  for (char c = 'A'; c < 'A' + 32; ++c) texts.push_back(ClubEntry(std::string("C") + c + "C", 254));
  texts.push_back(ClubEntry("END", 20));
  GTour tour = ClubsTour(texts);
  SaveWhole(tour);
  const std::string bytes = ReadFileBytes("codes.kpf");
  EXPECT_NE(bytes[8609], '\0');
  const GTour loaded = LoadWhole("codes.kpf");
  EXPECT_EQ(loaded.clubs.entries, tour.clubs.entries);

  tour.clubs.entries.back() += "n";
  {
    GTourStream stream(kTourFile, "codes.kpf");
    ExpectError([&] { stream.SaveCodes(tour); }, ErrorClasses::Operator, TextId::ModuleTourStream,
                TextId::FunctionSaveCodes, TextId::MessageCodesAreaFull);
  }
  EXPECT_EQ(ReadFileBytes("codes.kpf"), bytes);
  EXPECT_EQ(Dump(LoadWhole("codes.kpf")), Dump(loaded));
}

// The lists give the fixed "NOC=No Club" for the code NOC, so a file that
// stores a shorter entry of that code in a full area would load, and every
// save would then find its entries too long for the area.
TEST(TourStreamCodes, EntriesThatWouldNotFitTheAreaAgainAreCorrupt) {
  // 32 entries of 255 bytes, "XX=No Land" (11), "END=nnnn" (9) and
  // "NOC=No Club" (12) fill the area.
  std::vector<std::string> texts;
  for (char c = 'A'; c < 'A' + 32; ++c) texts.push_back(ClubEntry(std::string("C") + c + "C", 254));
  texts.push_back(ClubEntry("END", 8));
  texts.push_back(Tours::NoClubEntry);
  GTour tour = ClubsTour(texts);
  SaveWhole(tour);
  std::string bytes = ReadFileBytes("codes.kpf");
  ASSERT_EQ(bytes.substr(8610 - 21, 21), "\x09" + ClubEntry("END", 8) + "\x0C" + Tours::NoClubEntry);
  // The same 21 bytes as "END=nnnnnnnnnn" (15) and "NOC=N" (6).
  bytes.replace(8610 - 21, 21, "\x0F" + ClubEntry("END", 14) + "\x06NOC=N");
  WriteFileBytes("codes.kpf", bytes);
  ExpectError([] { LoadWhole("codes.kpf"); }, ErrorClasses::Operator, TextId::ModuleTourStream,
              TextId::FunctionLoadCodes, TextId::MessageFileCorrupt);
}

}  // namespace
