// The tournament file byte by byte: the expected files here are put together
// from the offsets of the format, never by the encoder under test.

#include "TourFileFixtures.h"

#include "common/TestFolder.h"
#include "model/ByteStream.h"
#include "model/TourStream.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

using TestSupport::ReadFileBytes;
using TourFileTest::Dump;
using TourFileTest::ExpectError;
using TourFileTest::LoadWhole;
using TourFileTest::SaveWhole;
using TourFileTest::Set;

// Replaces exactly text.size() bytes in place, so the file keeps its length as long as the text
// lies inside it.
void SetText(std::string& bytes, std::size_t offset, const std::string& text) {
  bytes.replace(offset, text.size(), text);
}

// The pairing area of the default parameters (3 attempts, criteria 1 2 3,
// weights 1.0, chance 10), laid out by hand, with the spare bytes given.
std::string DefaultPairingArea(char spare) {
  // The area is 256 bytes: attempts at 0, criteria at 4, 8 and 12, four doubles from 16 to 47,
  // chance at 49, and spare bytes from 242 to the end.
  std::string area(256, '\0');
  Set(area, 0, 3, 4);
  for (int i = 0; i < 3; ++i) Set(area, 4 + 4 * static_cast<std::size_t>(i), i + 1, 4);
  for (int i = 0; i < 4; ++i) Set(area, 16 + 8 * static_cast<std::size_t>(i), 0x3FF0000000000000LL, 8);
  Set(area, 49, 10, 1);
  // These 14 spare bytes get a chosen fill, so a test can show they are kept as they were.
  for (std::size_t i = 242; i < 256; ++i) area[i] = spare;
  return area;
}

// An empty tournament as a new one starts: 3 rounds, default pairing.
GTour EmptyTour(const std::string& fileName) {
  GTour tour;
  tour.fileName = fileName;
  tour.state = TourStates::WaitingToRegister;
  tour.rules.topBar = 76;
  tour.pairing = PairPars();
  // ReBuild(0) leaves no players, so the file ends right after the codes area.
  tour.ReBuild(0);
  return tour;
}

// The 8610 bytes of EmptyTour's file, by offset.
std::string EmptyFile() {
  std::string file(8610, '\0');
  // The stamp takes 13 bytes, so the size field starts at 13 and the rules record at 17.
  SetText(file, 0, "TourFile1.0.4");
  // The size field holds the whole file's length, header included.
  Set(file, 13, 8610, 4);
  // Rules record at 17.
  Set(file, 18, 3, 4);     // rounds
  Set(file, 22, 3, 1);     // first tie-break SOS
  Set(file, 26, 12, 2);    // prize threshold, between rule set and segregation
  Set(file, 29, 12, 2);    // McMahon bar
  Set(file, 31, 76, 2);    // top bar
  Set(file, 33, -120, 2);  // novice bar
  Set(file, 35, -40, 2);   // handicap bar
  Set(file, 37, -4, 2);    // handicap adjustment
  Set(file, 39, 60, 2);    // komi per stone
  Set(file, 41, 2, 2);     // unresolved score
  Set(file, 43, 4, 2);     // supergroup displacement
  // The pairing area runs from 45 to 300, which puts the state byte at 301.
  SetText(file, 45, DefaultPairingArea('\0'));
  Set(file, 301, 1, 1);  // state
  // The name takes 24 bytes from 386, and the year follows at 410. The player count at 414 and the
  // codes area from 418 stay zero.
  SetText(file, 386, std::string(24, ' '));
  Set(file, 410, 2000, 4);
  return file;
}

TEST(TourFileFormat, EmptyTournamentIsExactly8610BytesAndLoadsBack) {
  GTour tour = EmptyTour("empty.kpf");
  SaveWhole(tour);
  const std::string bytes = ReadFileBytes("empty.kpf");
  ASSERT_EQ(bytes.size(), 8610u);
  EXPECT_EQ(bytes, EmptyFile());

  const GTour loaded = LoadWhole("empty.kpf");
  EXPECT_EQ(loaded.playerCount, 0u);
  // The codes area in the file is all zero, yet each loaded list holds two entries, so these come
  // from the load and not from the file.
  EXPECT_EQ(loaded.clubs.entries, (std::vector<std::string>{"NOC=No Club", "ZZZ=ZZZ"}));
  EXPECT_EQ(loaded.countries.entries, (std::vector<std::string>{"XX=No Land", "ZZ=ZZ"}));
  EXPECT_EQ(Dump(loaded), Dump(tour));
}

// Three players over three rounds with every kind of field: cut texts, the
// exact widths, empty texts, a fixed code entry in use, signed values.
class TourFileThreePlayers : public testing::Test {
 protected:
  // Each record is 85 fixed bytes plus 14 per game; with 3 rounds that makes 127, and 8610 + 3*127
  // gives the 8991 checked below.
  static constexpr std::size_t kRecord = 85 + 14 * 3;

  void SetUp() override {
    tour_ = EmptyTour("three.kpf");
    tour_.state = TourStates::EnteringResults;
    tour_.currentRound = 2;
    tour_.latestRound = 2;
    tour_.roomCount = 2;
    tour_.boardsPerRoom[0] = 1;
    tour_.boardsPerRoom[1] = 1;
    tour_.reserved = {7, -1};
    tour_.name = "Spring Cup              ";
    tour_.year = 2023;
    // Odd doubles and spare bytes in the area must come back bit for bit.
    area_ = DefaultPairingArea('\x5A');
    // bit_cast writes the exact bits of each double, so any change to a value while it is stored
    // would show.
    Set(area_, 16, static_cast<long long>(std::bit_cast<std::uint64_t>(-2.25)), 8);
    Set(area_, 24, static_cast<long long>(std::bit_cast<std::uint64_t>(1e10)), 8);
    Set(area_, 50, -1, 2);  // MODEL uneven: not counted
    GTour::PairingArea held{};
    for (std::size_t i = 0; i < held.size(); ++i) held[i] = static_cast<std::uint8_t>(area_[i]);
    // The area goes in as raw bytes, so it must come back exactly as written.
    tour_.SetPairingArea(held);
    tour_.ReBuild(3);
    // Lists are filled after ReBuild; the fixed NOC entry that the second player uses is not
    // pushed here.
    tour_.clubs.entries.push_back("TIG=Tigers");
    tour_.countries.entries.push_back("GB=Great Britain");
    tour_.countries.entries.push_back("NL=Netherlands");

    GPlayer& first = *tour_.PlayerAt(1);
    // Name and note are too long: 50+1+20 is 71 bytes against a 64-byte field. They are cut to
    // 44+"XXX" and 13+"YYY", and 47+1+16 makes 64.
    first = MakePlayer(1, std::string(50, 'N'), std::string(20, 'n'), "TIG", "GB", "A*");
    first.state = PlayerStates::OnBoard;
    first.grade = -8;
    first.entryScore = -8;
    first.score = -4;
    first.colourBalance = -1;
    first.floatBalance = 1;
    first.floatCount = 1;
    // The fields go in the order SetGame writes them: board, opponent, komi, stones, colour, float
    // mark, result.
    first.games[0] = {1, 2, 26, 8, -1, 1, ResultCodes::Win};
    first.games[1] = {1, 3, -26, -8, 1, -1, ResultCodes::NoResult};
    GPlayer& second = *tour_.PlayerAt(2);
    // Here 47 + tab + 16 fills the field exactly, so nothing is cut.
    second = MakePlayer(2, std::string(46, 'M') + ",", std::string(16, 'm'), "NOC", "GB", "  ");
    second.games[0] = {1, 1, -26, -8, 1, -1, ResultCodes::Loss};
    second.games[1].result = ResultCodes::NotPlaying;
    GPlayer& third = *tour_.PlayerAt(3);
    // An empty name and note give just a tab in the record.
    third = MakePlayer(3, "", "", "TIG", "NL", "1:");
    third.grade = 24;
    third.games[1] = {1, 1, 26, 8, -1, 1, ResultCodes::NoResult};
  }

  static GPlayer MakePlayer(int number, const std::string& name, const std::string& note, const char* club,
                            const char* country, const char* group) {
    GPlayer player(number, 3);
    player.state = PlayerStates::ResultEntered;
    player.name = name;
    player.note = note;
    player.club = club;
    player.country = country;
    player.group = group;
    return player;
  }

  // The whole file, put together by offset.
  std::string ExpectedFile() const {
    std::string file = EmptyFile();
    file.resize(8610 + 3 * kRecord, '\0');
    Set(file, 13, static_cast<long long>(file.size()), 4);
    SetText(file, 45, area_);
    // EnteringResults is stored as 5. Current round, latest round, room count and both room sizes
    // follow as 4-byte fields from 302 to 321.
    Set(file, 301, 5, 1);
    Set(file, 302, 2, 4);
    Set(file, 306, 2, 4);
    Set(file, 310, 2, 4);
    Set(file, 314, 1, 4);
    Set(file, 318, 1, 4);
    Set(file, 378, 7, 4);
    Set(file, 382, -1, 4);
    SetText(file, 386, "Spring Cup              ");
    Set(file, 410, 2023, 4);
    Set(file, 414, 3, 4);
    // Codes area: in order of first use, club before country, each once.
    SetText(file, 418, "\x0BTIG=Tigers\x11GB=Great Britain\x0CNOC=No Club\x0FNL=Netherlands");

    const std::size_t p1 = 8610;
    // The state byte for OnBoard is 5, against 6 for the other players in ResultEntered. The
    // number follows at 1, the 64-byte name field at 5, the 7 code bytes at 69, then grade, entry
    // score, score and the three one-byte balances up to 84.
    Set(file, p1 + 0, 5, 1);
    Set(file, p1 + 1, 1, 4);
    SetText(file, p1 + 5, std::string(44, 'N') + "XXX\t" + std::string(13, 'n') + "YYY");
    SetText(file, p1 + 69, "TIGGBA*");
    Set(file, p1 + 76, -8, 2);
    Set(file, p1 + 78, -8, 2);
    Set(file, p1 + 80, -4, 2);
    Set(file, p1 + 82, -1, 1);
    Set(file, p1 + 83, 1, 1);
    Set(file, p1 + 84, 1, 1);
    // In the result bytes Win is 4 and NoResult 10; games left at their defaults are written with
    // 10 as well.
    SetGame(file, p1 + 85, 1, 2, 26, 8, -1, 1, 4);
    SetGame(file, p1 + 99, 1, 3, -26, -8, 1, -1, 10);
    SetGame(file, p1 + 113, 0, 0, 0, 0, 0, 0, 10);

    const std::size_t p2 = p1 + kRecord;
    Set(file, p2 + 0, 6, 1);
    Set(file, p2 + 1, 2, 4);
    // 47 + TAB + 16: the field is full, with no zero byte.
    SetText(file, p2 + 5, std::string(46, 'M') + ",\t" + std::string(16, 'm'));
    SetText(file, p2 + 69, "NOCGB  ");
    // A Loss is written as 0; the second player's second game holds only NotPlaying, which is 9.
    SetGame(file, p2 + 85, 1, 1, -26, -8, 1, -1, 0);
    SetGame(file, p2 + 99, 0, 0, 0, 0, 0, 0, 9);
    SetGame(file, p2 + 113, 0, 0, 0, 0, 0, 0, 10);

    const std::size_t p3 = p2 + kRecord;
    Set(file, p3 + 0, 6, 1);
    Set(file, p3 + 1, 3, 4);
    SetText(file, p3 + 5, "\t");  // and 63 zero bytes
    SetText(file, p3 + 69, "TIGNL1:");
    Set(file, p3 + 76, 24, 2);
    SetGame(file, p3 + 85, 0, 0, 0, 0, 0, 0, 10);
    SetGame(file, p3 + 99, 1, 1, 26, 8, -1, 1, 10);
    SetGame(file, p3 + 113, 0, 0, 0, 0, 0, 0, 10);
    return file;
  }

  // Each game takes 14 bytes: 4+4+2+1+1+1+1.
  static void SetGame(std::string& file, std::size_t at, int board, int opponent, int komi, int stones,
                      int colour, int floatMark, int result) {
    Set(file, at, board, 4);
    Set(file, at + 4, opponent, 4);
    Set(file, at + 8, komi, 2);
    Set(file, at + 10, stones, 1);
    Set(file, at + 11, colour, 1);
    Set(file, at + 12, floatMark, 1);
    Set(file, at + 13, result, 1);
  }

  GTour tour_;
  std::string area_;
};

TEST_F(TourFileThreePlayers, EveryByteIsWhereTheFormatPutsIt) {
  SaveWhole(tour_);
  const std::string bytes = ReadFileBytes("three.kpf");
  ASSERT_EQ(bytes.size(), 8991u);
  const std::string expected = ExpectedFile();
  // Comparing byte by byte reports the first offset that differs, not two 8991-byte strings.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    ASSERT_EQ(bytes[i], expected[i]) << "first difference at " << i;
}

TEST_F(TourFileThreePlayers, CutsAreMadeInMemoryAndEverythingReadsBack) {
  SaveWhole(tour_);
  // The save cuts the names in memory too, so memory matches what the file holds.
  EXPECT_EQ(tour_.PlayerAt(1)->name, std::string(44, 'N') + "XXX");
  EXPECT_EQ(tour_.PlayerAt(1)->note, std::string(13, 'n') + "YYY");

  const GTour loaded = LoadWhole("three.kpf");
  EXPECT_EQ(loaded.PlayerAt(2)->name, std::string(46, 'M') + ",");
  EXPECT_EQ(loaded.PlayerAt(2)->note, std::string(16, 'm'));
  EXPECT_EQ(loaded.PlayerAt(3)->name, "");
  EXPECT_EQ(loaded.PlayerAt(3)->note, "");
  // The fixed entry a player uses is stored, and so appears twice on loading.
  EXPECT_EQ(loaded.clubs.entries,
            (std::vector<std::string>{"NOC=No Club", "ZZZ=ZZZ", "TIG=Tigers", "NOC=No Club"}));
  EXPECT_EQ(loaded.countries.entries,
            (std::vector<std::string>{"XX=No Land", "ZZ=ZZ", "GB=Great Britain", "NL=Netherlands"}));
  // The loaded list gains a second NOC entry, and the expected dump must have it as well.
  GTour expected = tour_;
  expected.clubs.entries.push_back("NOC=No Club");
  EXPECT_EQ(Dump(loaded), Dump(expected));
}

// --- ByteStream ------------------------------------------------------------------

TEST(TourFileByteStream, AnOverrunRaisesBytesOverflowAndMovesNothing) {
  // 3 bytes: after PutU8 only 2 are left, so a 4-byte PutI32 overflows.
  ByteStream block(3);
  block.PutU8(1);
  ExpectError([&] { block.PutI32(5); }, ErrorClasses::Software, TextId::ModuleTour,
              TextId::FunctionByteStreamPut, TextId::MessageBytesOverflow);
  // The failed put leaves the position where it was.
  EXPECT_EQ(block.Position(), 1);
  // This fills the block to exactly 3 bytes, so even a one-character text overflows.
  block.PutI16(-2);
  ExpectError([&] { block.PutText("x"); }, ErrorClasses::Software, TextId::ModuleTour,
              TextId::FunctionByteStreamPut, TextId::MessageBytesOverflow);

  ByteStream reader(2);
  ExpectError([&] { reader.GetI32(); }, ErrorClasses::Software, TextId::ModuleTour,
              TextId::FunctionByteStreamGet, TextId::MessageBytesOverflow);
  // The failed GetI32 moved nothing, so GetI16 still reads the two zero bytes from 0.
  EXPECT_EQ(reader.GetI16(), 0);
  std::string text(1, '?');
  // The reader is now at its end, and the one-character text finds no byte left.
  ExpectError([&] { reader.GetText(text); }, ErrorClasses::Software, TextId::ModuleTour,
              TextId::FunctionByteStreamGet, TextId::MessageBytesOverflow);
}

TEST(TourFileByteStream, AnImpossibleSizeIsNotEnoughMemory) {
  // A negative size is an Operator error asking for memory, not a Software error.
  ExpectError([] { ByteStream block(-1); }, ErrorClasses::Operator, TextId::ModuleTour,
              TextId::FunctionByteStream, TextId::NotEnoughMemoryHelp);
}

TEST(TourFileByteStream, SignedFieldsRoundTripAtTheirLimits) {
  ByteStream block(1 + 1 + 2 + 4 + 4);
  block.PutI8(-128);
  block.PutU8(255);
  block.PutI16(-32768);
  block.PutI32(-2147483647 - 1);
  block.PutU32(0xFFFFFFFFu);
  const std::string bytes(reinterpret_cast<const char*>(block.Data()), 12);
  // Every field is stored little-endian in two's complement: -32768 is 00 80 and INT32_MIN is 00
  // 00 00 80.
  EXPECT_EQ(bytes, std::string("\x80\xFF\x00\x80\x00\x00\x00\x80\xFF\xFF\xFF\xFF", 12));
  ByteStream parse(12);
  std::copy(bytes.begin(), bytes.end(), parse.Data());
  EXPECT_EQ(parse.GetI8(), -128);
  EXPECT_EQ(parse.GetU8(), 255);
  EXPECT_EQ(parse.GetI16(), -32768);
  EXPECT_EQ(parse.GetI32(), -2147483647 - 1);
  EXPECT_EQ(parse.GetU32(), 0xFFFFFFFFu);
}

TEST(TourFileByteStream, ACodeOfTheWrongWidthIsRefused) {
  GPlayer player(1, 2);
  player.club = "TIGE";
  // The club code must be exactly 3 bytes wide; 4 or 2 characters both raise the overflow.
  ByteStream longer(player.RecordSize());
  ExpectError([&] { longer.PutPlayer(player); }, ErrorClasses::Software, TextId::ModuleTour,
              TextId::FunctionByteStreamPut, TextId::MessageBytesOverflow);
  player.club = "TI";
  ByteStream shorter(player.RecordSize());
  ExpectError([&] { shorter.PutPlayer(player); }, ErrorClasses::Software, TextId::ModuleTour,
              TextId::FunctionByteStreamPut, TextId::MessageBytesOverflow);
}

// Reads a record whose name field is given.
GPlayer ReadNameField(const std::string& field) {
  // A record with no games is 85 bytes. The field given must be at most 64 bytes, because it
  // overwrites the name field at offset 5.
  GPlayer written(1, 0);
  written.club = "ABC";
  written.country = "XY";
  written.group = "  ";
  ByteStream block(written.RecordSize());
  block.PutPlayer(written);
  std::copy(field.begin(), field.end(), block.Data() + 5);
  ByteStream parse(written.RecordSize());
  // The bytes are copied into a fresh stream, so parsing starts at position 0.
  std::copy(block.Data(), block.Data() + block.Size(), parse.Data());
  GPlayer read(1, 0);
  parse.GetPlayer(read);
  return read;
}

TEST(TourFileByteStream, TheNameFieldSplitsAtItsFirstTab) {
  const GPlayer noTab = ReadNameField(std::string(64, 'Q'));
  EXPECT_EQ(noTab.name, std::string(64, 'Q'));
  EXPECT_EQ(noTab.note, "");
  // 7 + tab + 4 + tab + 4 is 17 bytes, and 47 zeros make 64. Only the first tab splits the field,
  // and the trailing zeros are dropped.
  const GPlayer twoTabs = ReadNameField(std::string("Doe, Jo\tnote\tmore") + std::string(47, '\0'));
  EXPECT_EQ(twoTabs.name, "Doe, Jo");
  EXPECT_EQ(twoTabs.note, "note\tmore");
  // The codes come back at their widths even into a record built without them.
  EXPECT_EQ(noTab.club, "ABC");
  EXPECT_EQ(noTab.group, "  ");
}

TEST(TourFileByteStream, AnUncutFieldOver64IsCutWithZzz) {
  GPlayer player(1, 0);
  player.club = "ABC";
  player.country = "XY";
  player.group = "  ";
  player.name = std::string(50, 'a');
  player.note = std::string(20, 'b');
  ByteStream block(player.RecordSize());
  block.PutPlayer(player);
  const std::string field(reinterpret_cast<const char*>(block.Data()) + 5, 64);
  // Without the in-memory cut, PutPlayer keeps the 50-byte name and cuts the note to 10+"ZZZ", and
  // 50+1+13 makes 64.
  EXPECT_EQ(field, std::string(50, 'a') + "\t" + std::string(10, 'b') + "ZZZ");
}

// --- File kinds ------------------------------------------------------------------

TEST(TourFileKind, ExtensionsGiveTheirKinds) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {
      {"spring.kpf", 1}, {"SPRING.KPF", 1}, {"old.03.kpf", 1}, {"/a/b.c/t.Kpf", 1},  //
      {"x.03", 0},       {"x.95", 0},       {"x.09b", 0},      {"x.90Z", 0},         //
      {"x.13", 2},       {"x.0", 2},        {"x.0a", 2},       {"x.095", 2},         //
      {"x.09_", 2},      {"x", 2},          {"", 2},           {"x.txt", 2},         //
      {"x.kpf.bak", 2},  {".kpf", 1},
  };
  // The streamed name labels whichever case fails.
  for (const auto& c : cases) EXPECT_EQ(Tours::FileKind(c.name), c.kind) << c.name;
}

}  // namespace
