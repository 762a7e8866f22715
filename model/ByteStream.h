#pragma once
// The tournament file's byte layout and the bounded buffer in which each of
// its blocks (stamp, header, player record) is built before it is written and
// parsed after it is read. Every field is encoded explicitly little-endian,
// one field after the other without gaps; nothing is copied from a struct.
//
// The file: the stamp block (17 bytes), the header (401), the codes area
// (8192), then one record of 85 + 14 x rounds bytes per player, slot 1 first.
// An empty tournament is exactly 8610 bytes.

#include "model/Game.h"
#include "model/Player.h"
#include "model/Tour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TourFile {

// The stamp every tournament file starts with.
inline constexpr const char* Stamp = "TourFile";
inline constexpr int StampLength = 8;
// The one format version this program reads and writes.
inline constexpr const char* Version = "1.0.4";
inline constexpr int VersionLength = 5;
// Bytes of the size field behind the version.
inline constexpr int SizeFieldLength = 4;

// Bytes of the stamp block: stamp, version, size field.
inline constexpr int StampBlockSize = StampLength + VersionLength + SizeFieldLength;
// Bytes of the header: rules, pairing area, state, current and latest round,
// room count, 16 room sizes, two reserved numbers, name, year, player count.
inline constexpr int HeaderSize = RulesRecord::RecordSize() + GTour::PairingAreaSize + 1 + 4 + 4 + 4 +
                                  GTour::MaxRooms * 4 + 2 * 4 + GTour::NameLength + 4 + 4;
// Bytes of the codes area.
inline constexpr int CodesSize = 8192;

// Offsets of the blocks from the start of the file.
inline constexpr int StampOffset = 0;
inline constexpr int SizeFieldOffset = StampLength + VersionLength;
inline constexpr int HeaderOffset = StampBlockSize;
inline constexpr int CodesOffset = HeaderOffset + HeaderSize;
inline constexpr int PlayersOffset = CodesOffset + CodesSize;

// Bytes of the name-and-note field of a player record.
inline constexpr int NameFieldSize = 64;
// Bytes of a player record before its games.
inline constexpr int PlayerFixedSize =
    1 + 4 + NameFieldSize + GPlayer::ClubWidth + GPlayer::CountryWidth + GPlayer::GroupWidth + 3 * 2 + 3;

// The markers that end a text cut to its width in the file.
inline constexpr const char* NameCutMarker = "XXX";
inline constexpr const char* NoteCutMarker = "YYY";
inline constexpr const char* FieldCutMarker = "ZZZ";

// The most rounds a tournament has.
inline constexpr int MaxRounds = 12;

// The most characters of one codes-area entry: its length byte counts itself.
inline constexpr int MaxCodeEntryText = 254;
// The longest club and country names whose entries the codes area keeps:
// the code and "=" come before the name.
inline constexpr int MaxClubName = MaxCodeEntryText - GPlayer::ClubWidth - 1;
inline constexpr int MaxCountryName = MaxCodeEntryText - GPlayer::CountryWidth - 1;

// Bytes of a player record for rounds games.
constexpr std::int64_t PlayerRecordSize(std::int64_t rounds) {
  return PlayerFixedSize + rounds * GGame::RecordSize();
}

// Offset of the record in slot (1 to the player count) for rounds games.
constexpr std::int64_t PlayerOffset(std::int64_t slot, std::int64_t rounds) {
  return PlayersOffset + (slot - 1) * PlayerRecordSize(rounds);
}

// The size of a complete file of count players of rounds games.
constexpr std::int64_t FileSize(std::int64_t count, std::int64_t rounds) {
  return PlayerOffset(count + 1, rounds);
}

static_assert(HeaderSize == 401 && CodesOffset == 418 && PlayersOffset == 8610 && PlayerFixedSize == 85);

}  // namespace TourFile

namespace Tours {

// What a file name holds, by its extension.
namespace FileKinds {
inline constexpr int Legacy = 0;  // ".03", ".95", ".09b": an earlier generation's file, read only
inline constexpr int Tour = 1;    // ".kpf" in any case
inline constexpr int Other = 2;   // anything else: not a tournament file
}  // namespace FileKinds

// The kind of fileName (FileKinds) by the text from its last "." on, "A" to
// "Z" taken as "a" to "z".
int FileKind(const std::string& fileName);

// Cuts the player's name to 47 characters with "XXX" and his note to 16 with
// "YYY" in the player himself, as every record written stores them.
void FitPlayerTexts(GPlayer& player);

}  // namespace Tours

// A buffer of a fixed size with a cursor. Every put and get checks first that
// the bytes it moves lie between the cursor and the end, then moves the
// cursor past them; one that would pass the end raises SOFTWARE ERROR 805
// "Bytes Overflow" (module "Tour", function "ByteStream.put" or
// "ByteStream.get") and moves nothing.
class ByteStream {
 public:
  // A zeroed buffer of size bytes with the cursor at its first byte. A size
  // below 0 or one that cannot be allocated raises OPERATOR ERROR 124 (module
  // "Tour", function "ByteStream").
  explicit ByteStream(int size);

  // The whole buffer, for the file's read and write.
  unsigned char* Data() { return buffer_.data(); }
  const unsigned char* Data() const { return buffer_.data(); }
  // Bytes in the buffer.
  int Size() const { return static_cast<int>(buffer_.size()); }
  // Bytes before the cursor.
  int Position() const { return static_cast<int>(cursor_); }
  // Bytes from the cursor to the end.
  int Remaining() const { return static_cast<int>(buffer_.size() - cursor_); }

  void PutU8(std::uint8_t value);
  void PutI8(std::int8_t value);
  void PutI16(std::int16_t value);
  void PutU32(std::uint32_t value);
  void PutI32(std::int32_t value);
  // count raw bytes of source.
  void PutBytes(int count, const void* source);
  // Every character of text.
  void PutText(const std::string& text);
  // The 28-byte rules record.
  void PutRules(const RulesRecord& rules);
  // The 14-byte game record.
  void PutGame(const GGame& game);
  // One player record: the fixed part, then exactly one game record per game
  // filling the buffer to its end (805 when a code of the wrong width leaves
  // any other room). The caller has cut name and note (Tours::FitPlayerTexts).
  void PutPlayer(const GPlayer& player);

  std::uint8_t GetU8();
  std::int8_t GetI8();
  std::int16_t GetI16();
  std::uint32_t GetU32();
  std::int32_t GetI32();
  // count raw bytes into target.
  void GetBytes(int count, void* target);
  // As many characters as text holds, overwriting them.
  void GetText(std::string& text);
  void GetRules(RulesRecord& rules);
  void GetGame(GGame& game);
  // One record into player: codes of their file widths, one game record per
  // game he holds, name and note split at the first TAB of the name field;
  // both tie values 0; marks, place and the draw's working fields untouched.
  void GetPlayer(GPlayer& player);

 private:
  // Raises 805 for a put or a get.
  [[noreturn]] void Overflow(bool put) const;
  // Raises 805 unless count bytes lie between cursor and end.
  void Need(std::int64_t count, bool put) const;
  void PutLittleEndian(std::uint64_t value, int bytes);
  std::uint64_t GetLittleEndian(int bytes);
  // One integer field, put or got with the width of its type; one list of
  // fields serves writer and reader of a block, so the two cannot differ.
  template <typename Field>
  void Move(Field& value, bool put);
  void MoveRules(RulesRecord& rules, bool put);
  void MoveGame(GGame& game, bool put);

  std::vector<unsigned char> buffer_;  // owned; its size never changes
  std::size_t cursor_ = 0;             // next byte to put or get
};
