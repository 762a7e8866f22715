#include "common/TourFileMutator.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace TestSupport {

namespace {

// Where the blocks of a tournament file lie, and the fields worth hitting.
constexpr std::size_t kSizeField = 13;
constexpr std::size_t kHeader = 17;
constexpr std::size_t kHeaderSize = 401;
constexpr std::size_t kRounds = 18;
constexpr std::size_t kPlayerCount = 414;
constexpr std::size_t kCodes = 418;
constexpr std::size_t kCodesSize = 8192;
constexpr std::size_t kPlayers = 8610;
constexpr std::size_t kPlayerFixed = 85;
constexpr std::size_t kGameSize = 14;

// The header fields worth hitting with whole values: rounds, attempts,
// state, current and latest round, rooms in use, boards of rooms 1, 2 and
// 16, year, player count.
constexpr std::size_t kFieldOffsets[] = {18, 45, 301, 302, 306, 310, 314, 318, 374, 410, 414};

// A field of a player record or of one of his games: where and how wide.
struct Field {
  std::size_t offset;
  int width;
};
// State, number, grade, the three scores' neighbours, balances, float count.
constexpr Field kPlayerFields[] = {{0, 1}, {1, 4}, {76, 2}, {78, 2}, {80, 2}, {82, 1}, {83, 1}, {84, 1}};
// Board, opponent, komi, stones, colour, float mark, result.
constexpr Field kGameFields[] = {{0, 4}, {4, 4}, {8, 2}, {10, 1}, {11, 1}, {12, 1}, {13, 1}};
// The club, country and group codes.
constexpr Field kCodeFields[] = {{69, 3}, {72, 2}, {74, 2}};

std::uint32_t Get32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The low width bytes of value at offset, lowest first.
void Set(std::string& bytes, std::size_t offset, std::uint64_t value, int width) {
  for (int i = 0; i < width && offset + i < bytes.size(); ++i)
    bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::uint32_t TourFileMutator::EdgeValue() {
  const std::uint32_t values[] = {0,      1,      2,      6,          7,          12,
                                  13,     16,     17,     0x7F,       0x80,       0xFF,
                                  0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  if (Below(4) == 0) return static_cast<std::uint32_t>(random_());
  return values[Below(std::size(values))];
}

void TourFileMutator::DamagePlayerField(std::string& bytes) {
  const std::uint32_t rounds = Get32(bytes, kRounds);
  const std::uint32_t count = Get32(bytes, kPlayerCount);
  if (rounds == 0 || rounds > 12 || count == 0) return;
  const std::size_t record = kPlayerFixed + kGameSize * rounds;
  const std::size_t start = kPlayers + Below(count) * record;
  Field field{};
  switch (Below(3)) {
    case 0:
      field = kPlayerFields[Below(std::size(kPlayerFields))];
      break;
    case 1: {
      const Field game = kGameFields[Below(std::size(kGameFields))];
      field = {kPlayerFixed + kGameSize * Below(rounds) + game.offset, game.width};
      break;
    }
    default: {
      // A code of letters that no entry of the codes area may hold.
      const Field code = kCodeFields[Below(std::size(kCodeFields))];
      for (int i = 0; i < code.width && start + code.offset + i < bytes.size(); ++i)
        bytes[start + code.offset + i] = static_cast<char>('A' + Below(26));
      return;
    }
  }
  // Half the time a number that names a player of the file, so that
  // opponents and player numbers clash instead of falling out of range.
  const std::uint32_t value = Below(2) == 0 ? static_cast<std::uint32_t>(Below(count + 2)) : EdgeValue();
  Set(bytes, start + field.offset, value, field.width);
}

void TourFileMutator::DamageCodeLength(std::string& bytes) {
  std::vector<std::size_t> lengths;
  for (std::size_t at = kCodes; at < kCodes + kCodesSize && at < bytes.size() && bytes[at] != '\0';
       at += static_cast<unsigned char>(bytes[at])) {
    lengths.push_back(at);
  }
  if (lengths.empty()) return;
  const std::size_t at = lengths[Below(lengths.size())];
  const auto length = static_cast<unsigned char>(bytes[at]);
  const int values[] = {1, 2, 3, 4, 5, length - 1, length + 1, length + 3, static_cast<int>(Below(256))};
  bytes[at] = static_cast<char>(values[Below(std::size(values))]);
}

std::string TourFileMutator::Damage(const std::string& good) {
  std::string bytes = good;
  switch (Below(9)) {
    case 0:  // cut short
      bytes.resize(Below(bytes.size()));
      break;
    case 1:  // a few bytes anywhere
      for (std::size_t n = 1 + Below(8); n > 0; --n) bytes[Below(bytes.size())] = Byte();
      break;
    case 2:  // the header
      for (std::size_t n = 1 + Below(4); n > 0; --n) bytes[kHeader + Below(kHeaderSize)] = Byte();
      break;
    case 3:  // the player records
      if (bytes.size() > kPlayers) {
        for (std::size_t n = 1 + Below(6); n > 0; --n)
          bytes[kPlayers + Below(bytes.size() - kPlayers)] = Byte();
      }
      break;
    case 4:  // a whole header field, often a small or extreme value
      Set(bytes, kFieldOffsets[Below(std::size(kFieldOffsets))], EdgeValue(), 4);
      break;
    case 5: {  // a stretch of the codes area
      const std::size_t from = kCodes + Below(kCodesSize);
      for (std::size_t i = from; i < std::min<std::size_t>(from + 1 + Below(300), kPlayers); ++i)
        bytes[i] = Byte();
      break;
    }
    case 6:  // a whole field of one player or one of his games
      DamagePlayerField(bytes);
      break;
    case 7:  // one entry of the codes area cut or run into the next
      DamageCodeLength(bytes);
      break;
    default:  // extra bytes at the end
      for (std::size_t n = 1 + Below(400); n > 0; --n) bytes.push_back(Byte());
      break;
  }
  if (bytes.size() >= kHeader && Below(2) == 0) Set(bytes, kSizeField, bytes.size(), 4);
  return bytes;
}

}  // namespace TestSupport
