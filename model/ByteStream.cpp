/*
 * Builds and parses the tournament file's blocks in a buffer of fixed size. Each put or get first
 * calls Need, which raises an overflow error when the bytes would pass the end, and only then
 * moves the cursor. Integers go through PutLittleEndian and GetLittleEndian, lowest byte first, so
 * the file's layout does not depend on the host. The rules and game records are written and read
 * by one Move list each, with put choosing the direction. A player record joins name and note into
 * one 64-byte field, which is split again on reading. FileKind and FitPlayerTexts are helpers for
 * file names and text widths.
 */
#include "model/ByteStream.h"

#include "tools/BinaryFile.h"
#include "tools/CharClasses.h"
#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <cstring>
#include <new>
#include <type_traits>

namespace {

using Tools::CharConstants::Nul;
using Tools::CharConstants::Tab;

// The name-and-note field: name, TAB, note, cut to 64 with "ZZZ" or padded
// with zero bytes.
std::string NameField(const GPlayer& player) {
  std::string field = player.name + Tab + player.note;
  Tools::FitWidth(TourFile::NameFieldSize, TourFile::FieldCutMarker, field);
  // Pads a shorter field with zero bytes to exactly 64. Name "Ann" and note "Kyu" give seven
  // characters followed by 57 zeros.
  field.resize(TourFile::NameFieldSize, Nul);
  return field;
}

// Name before the first TAB; note after it up to the first zero byte. A field
// without TAB is all name.
void SplitNameField(const std::string& field, GPlayer& player) {
  const auto tab = field.find(Tab);
  if (tab == std::string::npos) {
    player.name = field;
    player.note.clear();
    return;
  }
  player.name = field.substr(0, tab);
  // The note stops at the first zero, so the padding stays out of it. For "Ann", TAB, "Kyu",
  // zeros, tab is 3 and noteEnd is 7, so the note is 7 - 3 - 1 = 3 characters. A field with no
  // zero gives a note that runs to its end.
  const auto noteEnd = field.find(Nul, tab + 1);
  player.note = field.substr(tab + 1, noteEnd == std::string::npos ? std::string::npos : noteEnd - tab - 1);
}

}  // namespace

namespace Tours {

int FileKind(const std::string& fileName) {
  const auto dot = fileName.rfind(Tools::CharConstants::Dot);
  const std::string extension =
      Tools::ToLower(dot == std::string::npos ? std::string() : fileName.substr(dot));
  if (extension == ".kpf") return FileKinds::Tour;
  // The extension includes its dot. ".95" has size 3 with '9' and then a digit, so it counts as
  // Legacy. ".09b" counts as well because its fourth character is a letter. An empty extension
  // fails the size test before any character is read.
  const bool legacyShape =
      (extension.size() == 3 || extension.size() == 4) &&
      (extension[1] == Tools::CharConstants::Zero || extension[1] == Tools::CharConstants::Nine) &&
      extension[2] >= Tools::CharConstants::Zero && extension[2] <= Tools::CharConstants::Nine;
  if (legacyShape && (extension.size() == 3 || Tools::IsLetter(extension[3]))) return FileKinds::Legacy;
  return FileKinds::Other;
}

void FitPlayerTexts(GPlayer& player) {
  Tools::FitWidth(GPlayer::NameWidth, TourFile::NameCutMarker, player.name);
  Tools::FitWidth(GPlayer::NoteWidth, TourFile::NoteCutMarker, player.note);
}

}  // namespace Tours

ByteStream::ByteStream(int size) {
  // A negative size raises before any allocation. resize zero-fills the new bytes, which gives the
  // zeroed buffer.
  if (size < 0) Tours::Throw(ErrorClasses::Operator, TextId::FunctionByteStream, TextId::NotEnoughMemoryHelp);
  try {
    buffer_.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    Tours::Throw(ErrorClasses::Operator, TextId::FunctionByteStream, TextId::NotEnoughMemoryHelp);
  }
}

void ByteStream::Overflow(bool put) const {
  Tours::Throw(ErrorClasses::Software, put ? TextId::FunctionByteStreamPut : TextId::FunctionByteStreamGet,
               TextId::MessageBytesOverflow);
}

// count is 64-bit, so sums and products such as a record's fixed size plus its games cannot wrap
// before they are compared. A negative count raises too.
void ByteStream::Need(std::int64_t count, bool put) const {
  if (count < 0 || count > Remaining()) Overflow(put);
}

void ByteStream::PutLittleEndian(std::uint64_t value, int bytes) {
  Need(bytes, true);
  std::string encoded;
  Tools::LittleEndian::PutUnsigned(encoded, value, bytes);
  std::memcpy(buffer_.data() + cursor_, encoded.data(), encoded.size());
  cursor_ += encoded.size();
}

std::uint64_t ByteStream::GetLittleEndian(int bytes) {
  Need(bytes, false);
  std::uint64_t value = 0;
  // Byte i goes to bits 8i and up, so the bytes 0x34 then 0x12 read as 0x1234.
  for (int i = 0; i < bytes; ++i)
    value |= std::uint64_t{buffer_[cursor_ + static_cast<std::size_t>(i)]} << (8 * i);
  cursor_ += static_cast<std::size_t>(bytes);
  return value;
}

void ByteStream::PutU8(std::uint8_t value) { PutLittleEndian(value, 1); }
// Casting to the unsigned type of the same width keeps the two's complement bits, so an I16 of -1
// is written as FF FF.
void ByteStream::PutI8(std::int8_t value) { PutLittleEndian(static_cast<std::uint8_t>(value), 1); }
void ByteStream::PutI16(std::int16_t value) { PutLittleEndian(static_cast<std::uint16_t>(value), 2); }
void ByteStream::PutU32(std::uint32_t value) { PutLittleEndian(value, 4); }
void ByteStream::PutI32(std::int32_t value) { PutLittleEndian(static_cast<std::uint32_t>(value), 4); }

// Signed fields are two's complement, which the narrowing conversions keep.
std::uint8_t ByteStream::GetU8() { return static_cast<std::uint8_t>(GetLittleEndian(1)); }
// The read 0xFF becomes -1.
std::int8_t ByteStream::GetI8() { return static_cast<std::int8_t>(GetLittleEndian(1)); }
std::int16_t ByteStream::GetI16() { return static_cast<std::int16_t>(GetLittleEndian(2)); }
std::uint32_t ByteStream::GetU32() { return static_cast<std::uint32_t>(GetLittleEndian(4)); }
std::int32_t ByteStream::GetI32() { return static_cast<std::int32_t>(GetLittleEndian(4)); }

void ByteStream::PutBytes(int count, const void* source) {
  Need(count, true);
  // With count 0, nothing is copied and source is never touched.
  if (count > 0) std::memcpy(buffer_.data() + cursor_, source, static_cast<std::size_t>(count));
  cursor_ += static_cast<std::size_t>(count);
}

void ByteStream::GetBytes(int count, void* target) {
  Need(count, false);
  if (count > 0) std::memcpy(target, buffer_.data() + cursor_, static_cast<std::size_t>(count));
  cursor_ += static_cast<std::size_t>(count);
}

void ByteStream::PutText(const std::string& text) {
  // The size is checked as a 64-bit value before it is narrowed to int, so a huge text cannot turn
  // into a small count.
  Need(static_cast<std::int64_t>(text.size()), true);
  PutBytes(static_cast<int>(text.size()), text.data());
}

void ByteStream::GetText(std::string& text) {
  // Reads exactly text.size() bytes, so the caller sizes text first, as GetPlayer does.
  Need(static_cast<std::int64_t>(text.size()), false);
  GetBytes(static_cast<int>(text.size()), text.data());
}

template <typename Field>
void ByteStream::Move(Field& value, bool put) {
  // Enum codes travel as the byte from ToByte. Other integers use the unsigned type of their own
  // width and go out as sizeof(Field) bytes, so an int16 of -2 becomes FE FF.
  if constexpr (std::is_enum_v<Field>) {
    // A code travels as its byte; a byte with no name is kept as read.
    auto byte = ToByte(value);
    Move(byte, put);
    if (!put) value = FromByte<Field>(byte);
  } else {
    using Bits = std::make_unsigned_t<Field>;
    if (put) {
      PutLittleEndian(static_cast<Bits>(value), sizeof(Field));
    } else {
      value = static_cast<Field>(static_cast<Bits>(GetLittleEndian(sizeof(Field))));
    }
  }
}

void ByteStream::MoveRules(RulesRecord& rules, bool put) {
  // The whole record is checked before the first field, so an overflow moves nothing at all. The
  // order of the Move calls is the file's order.
  Need(RulesRecord::RecordSize(), put);
  Move(rules.legacy, put);
  Move(rules.rounds, put);
  Move(rules.tieBreak1, put);
  Move(rules.tieBreak2, put);
  Move(rules.drawSystem, put);
  Move(rules.ruleSet, put);
  // The file keeps the prize threshold here, out of the rules' own order.
  Move(rules.prizeThreshold, put);
  Move(rules.segregation, put);
  Move(rules.mcmahonBar, put);
  Move(rules.topBar, put);
  Move(rules.noviceBar, put);
  Move(rules.handicapBar, put);
  Move(rules.handicapAdjustment, put);
  Move(rules.komiPerStone, put);
  Move(rules.unresolvedScore, put);
  Move(rules.supergroupDisplacement, put);
}

void ByteStream::MoveGame(GGame& game, bool put) {
  Need(GGame::RecordSize(), put);
  Move(game.board, put);
  Move(game.opponent, put);
  Move(game.komi, put);
  Move(game.stones, put);
  Move(game.colour, put);
  Move(game.floatMark, put);
  Move(game.result, put);
}

void ByteStream::PutRules(const RulesRecord& rules) {
  // Move takes a non-const reference for both directions, so the const rules are put through a
  // copy.
  RulesRecord copy = rules;
  MoveRules(copy, true);
}

void ByteStream::GetRules(RulesRecord& rules) { MoveRules(rules, false); }

void ByteStream::PutGame(const GGame& game) {
  GGame copy = game;
  MoveGame(copy, true);
}

void ByteStream::GetGame(GGame& game) { MoveGame(game, false); }

void ByteStream::PutPlayer(const GPlayer& player) {
  // With 5 games this is 70 bytes, and the whole record of 85 + 70 = 155 bytes must fit before
  // anything is written.
  const std::int64_t gamesSize = static_cast<std::int64_t>(player.games.size()) * GGame::RecordSize();
  Need(TourFile::PlayerFixedSize + gamesSize, true);
  PutI8(ToByte(player.state));
  PutI32(player.number);
  // The name field is always 64 bytes, whatever the lengths of name and note.
  PutText(NameField(player));
  PutText(player.club);
  PutText(player.country);
  PutText(player.group);
  PutI16(player.grade);
  PutI16(player.entryScore);
  PutI16(player.score);
  PutI8(player.colourBalance);
  PutI8(player.floatBalance);
  PutU8(player.floatCount);
  // A code of the wrong width has shifted everything behind it; refuse the
  // record rather than write it misaligned.
  if (Remaining() != gamesSize) Overflow(true);
  for (const GGame& game : player.games) PutGame(game);
}

void ByteStream::GetPlayer(GPlayer& player) {
  // The size comes from the games the player already holds, so the caller sizes his games before
  // the read.
  Need(player.RecordSize(), false);
  player.state = FromByte<PlayerState>(GetI8());
  player.number = GetI32();
  std::string field(TourFile::NameFieldSize, Nul);
  GetText(field);
  // The record fixes the codes' widths whatever the player held before.
  player.club.resize(GPlayer::ClubWidth);
  player.country.resize(GPlayer::CountryWidth);
  player.group.resize(GPlayer::GroupWidth);
  GetText(player.club);
  GetText(player.country);
  GetText(player.group);
  player.grade = GetI16();
  player.entryScore = GetI16();
  player.score = GetI16();
  player.colourBalance = GetI8();
  player.floatBalance = GetI8();
  player.floatCount = GetU8();
  // Reads as many game records as player.games holds.
  for (GGame& game : player.games) GetGame(game);
  // Split only after every read, because the field is a local copy of the record's bytes.
  SplitNameField(field, player);
  // The tie values are not stored in the record, so they start at 0.
  player.tieValue1 = 0;
  player.tieValue2 = 0;
}
