#include "model/Legacy.h"

#include "model/TourStream.h"
#include "tools/BinaryFile.h"
#include "tools/Cp1252.h"
#include "tools/ETour.h"
#include "tools/ErrorReport.h"
#include "tools/Names.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// --- The legacy layout --------------------------------------------------------

// Width of every number field.
constexpr std::size_t kIntWidth = 3;

// Header fields (offsets from the start of the file).
constexpr std::size_t kStoredNameWidth = 12;
constexpr std::size_t kStateOffset = 16;
constexpr std::size_t kCurrentRoundOffset = 20;
constexpr std::size_t kRoundsOffset = 25;
constexpr std::size_t kTieBreak1Offset = 29;
constexpr std::size_t kTieBreak2Offset = 33;
constexpr std::size_t kBarOffset = 37;
constexpr std::size_t kSegregationOffset = 88;
constexpr std::size_t kRoomsOffset = 92;
constexpr std::size_t kRoomStep = 4;
constexpr int kRoomFields = 19;
constexpr int kEndOfRooms = 999;
constexpr std::size_t kPlayerCountOffset = 186;

// Player block fields (offsets from the start of the block).
constexpr std::size_t kRecordSize = 74;
constexpr std::size_t kScoreOffset = 0;
constexpr std::size_t kNameOffset = 2;
constexpr std::size_t kNameWidth = 22;
constexpr std::size_t kGradeOffset = 25;
constexpr std::size_t kClubOffset = 29;
constexpr std::size_t kCountryOffset = 43;
constexpr std::size_t kPlaceWidth = 13;
constexpr std::size_t kNoteOffset = 57;
constexpr std::size_t kNoteWidth = 12;
// The games part: a byte not read, 7 bytes per round, a byte not read.
constexpr std::size_t kGameGroupSize = 7;
constexpr std::size_t kGamesExtra = 2;
constexpr std::size_t kColourInGroup = 3;
constexpr std::size_t kFloatInGroup = 4;
constexpr std::size_t kResultInGroup = 5;
// Bytes after the games part that are not read.
constexpr std::size_t kBlockTail = 2;

// The most rounds a tournament has, and so the longest block there is.
constexpr int kMaxRounds = 12;
// The longest legacy file that can be read whole: a three-digit player count
// of blocks of the most rounds. Bytes beyond it are never looked at.
constexpr std::size_t kMaxLegacyFile =
    Tours::LegacyHeaderSize + 999 * (kRecordSize + kGameGroupSize * kMaxRounds + kGamesExtra + kBlockTail);

// Legacy state code -> tournament state; codes 4 and 5 both give "Draw
// completed", and no code gives "Incomplete draw".
constexpr std::array<TourState, 13> kStateTable = {
    TourStates::NoTournament,       TourStates::WaitingToRegister, TourStates::Registering,
    TourStates::RegistrationClosed, TourStates::DrawCompleted,     TourStates::DrawCompleted,
    TourStates::EnteringResults,    TourStates::RoundCompleted,    TourStates::TournamentCompleted,
    TourStates::WaitingToEditDraw,  TourStates::EditingDraw,       TourStates::ManualDraw,
    TourStates::PastRound};

// Legacy tie-break code -> tie-break.
constexpr std::array<TieBreak, 7> kTieBreakTable = {TieBreaks::Wins, TieBreaks::Sos,  TieBreaks::Sodos,
                                                    TieBreaks::Cuss, TieBreaks::Cusp, TieBreaks::None,
                                                    TieBreaks::None};

// Stones: a quarter-stone difference of McMahon scores beyond one stone,
// at most nine stones.
constexpr int kFreeDifference = 4;
constexpr int kMaxStones = 36;

// --- Errors -------------------------------------------------------------------

[[noreturn]] void Corrupt(short function) {
  Tours::Throw(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
}

[[noreturn]] void ShortRead(short function) {
  Tours::Throw(ErrorClasses::Software, function, TextId::MessageBadReadSize);
}

// --- Fields -------------------------------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number in the three characters at offset: leading blanks, an optional
// sign and digits, nothing else (the platform's integer conversion).
int GetInt(std::string_view block, std::size_t offset) {
  const std::string_view field = block.substr(offset, kIntWidth);
  const std::size_t first = field.find_first_not_of(Tools::CharConstants::Blank);
  int value = 0;
  // The last character must be a digit, so that a bare sign is no number.
  if (field.size() != kIntWidth || first == std::string_view::npos || !IsDigit(field.back()) ||
      !Tools::ParseSignedInt(field.data() + first, field.data() + field.size(), value)) {
    Corrupt(TextId::FunctionGetInt);
  }
  return value;
}

// The text of width characters at offset without its trailing blanks.
std::string TrimmedText(std::string_view block, std::size_t offset, std::size_t width) {
  return Tools::TrimRight(std::string(block.substr(offset, width)));
}

// The next size bytes of the file. A file that ends inside a block was cut
// short or damaged: the director's file to mend, not a fault of ours.
std::string_view ReadBlock(std::string_view& rest, std::size_t size, short function) {
  if (rest.size() < size) Corrupt(function);
  const std::string_view block = rest.substr(0, size);
  rest.remove_prefix(size);
  return block;
}

// The code of a club or country name in list, added when new. A player
// without one gets the list's fixed "none" entry, whose code every list
// holds; a full list cannot come from a sound legacy file.
std::string PlaceCode(Tools::SCodeList& list, const std::string& name, const char* noneEntry) {
  if (name.empty()) return list.CodeOf(noneEntry);
  std::string code;
  const int outcome = list.FindOrAddCode(name, code);
  if (outcome != 1 && outcome != 2) Corrupt(TextId::FunctionDecodeLegacyPlayer);
  return code;
}

// The file's own name as the header stores it: 1252, lower case.
std::string OwnName(const std::filesystem::path& legacyPath) {
  return Tools::ToLower(Cp1252::FromUtf8(legacyPath.filename().string()));
}

// --- Steps of the conversion --------------------------------------------------

// The header into tour, whose rules are the defaults. Every value that later
// indexes a table (state, rounds, current round, rooms, player count) is
// checked here, so that a corrupt header is refused before anything is built.
void LoadOldHeader(std::string_view& rest, const std::filesystem::path& legacyPath, GTour& tour) {
  constexpr short kFunction = TextId::FunctionLoadOldHeader;
  if (rest.size() < static_cast<std::size_t>(Tours::LegacyHeaderSize)) Corrupt(kFunction);
  const std::string_view header = ReadBlock(rest, Tours::LegacyHeaderSize, kFunction);

  // A legacy file renamed after it was written is refused: its converted
  // file would not be the one the director expects.
  if (Tools::ToLower(TrimmedText(header, 0, kStoredNameWidth)) != OwnName(legacyPath)) Corrupt(kFunction);

  const int stateCode = GetInt(header, kStateOffset);
  if (stateCode < 0 || stateCode >= static_cast<int>(kStateTable.size())) Corrupt(kFunction);
  tour.state = kStateTable[static_cast<std::size_t>(stateCode)];

  const int rounds = GetInt(header, kRoundsOffset);
  if (rounds < 1 || rounds > kMaxRounds) Corrupt(kFunction);
  tour.rules.rounds = rounds;

  // The latest round drawn is the current round once that round is
  // complete, and the round before it otherwise.
  const int current = GetInt(header, kCurrentRoundOffset);
  if (current < 0 || current > rounds) Corrupt(kFunction);
  tour.currentRound = static_cast<std::uint32_t>(current);
  const bool roundDone =
      tour.state == TourStates::RoundCompleted || tour.state == TourStates::TournamentCompleted;
  tour.latestRound = tour.currentRound - (current > 0 && !roundDone ? 1 : 0);

  const int count = GetInt(header, kPlayerCountOffset);
  if (count < 0) Corrupt(kFunction);
  tour.playerCount = static_cast<std::uint32_t>(count);

  const auto tieBreak = [&](std::size_t offset) {
    const int code = GetInt(header, offset);
    if (code < 0 || code >= static_cast<int>(kTieBreakTable.size())) Corrupt(kFunction);
    return kTieBreakTable[static_cast<std::size_t>(code)];
  };
  tour.rules.tieBreak1 = tieBreak(kTieBreak1Offset);
  tour.rules.tieBreak2 = tieBreak(kTieBreak2Offset);

  const int bar = GetInt(header, kBarOffset);
  tour.rules.mcmahonBar = static_cast<GradeCode>(bar > 0 ? 4 * bar - 4 : 4 * bar);
  tour.rules.segregation = header[kSegregationOffset] == 'Y' ? 1 : 0;
  tour.rules.handicapAdjustment = -4;
  tour.rules.komiPerStone = 0;
  tour.rules.topBar = static_cast<GradeCode>(rounds * 4 + 64);
  tour.rules.prizeThreshold = static_cast<QuarterPoints>(rounds * 4);

  tour.boardsPerRoom.fill(0);
  tour.roomCount = 0;
  for (int k = 0; k < kRoomFields; ++k) {
    const int boards = GetInt(header, kRoomsOffset + kRoomStep * static_cast<std::size_t>(k));
    if (boards == kEndOfRooms) break;
    if (k >= GTour::MaxRooms || boards < 0) Corrupt(kFunction);
    tour.boardsPerRoom[static_cast<std::size_t>(k)] = boards;
    ++tour.roomCount;
  }
  tour.rules.legacy = 1;
}

// The player fields of a block into player.
void DecodeLegacyPlayer(std::string_view record, GPlayer& player, GTour& tour) {
  const std::string written = TrimmedText(record, kNameOffset, kNameWidth);
  std::string given, second, family;
  player.name = Tools::SplitNameGivenFirst(written, given, second, family)
                    ? family + Tools::TextConstants::Comma + given + Tools::TextConstants::Blank + second
                    : written;
  player.grade = Tours::GradeToInt(record.substr(kGradeOffset, kIntWidth));
  player.club = PlaceCode(tour.clubs, TrimmedText(record, kClubOffset, kPlaceWidth), Tours::NoClubEntry);
  player.country =
      PlaceCode(tour.countries, TrimmedText(record, kCountryOffset, kPlaceWidth), Tours::NoLandEntry);
  player.note = TrimmedText(record, kNoteOffset, kNoteWidth);
  player.group = Tours::NoGroup;
  player.colourBalance = 0;
  player.floatBalance = 0;
  player.floatCount = 0;
  const int scoreByte = static_cast<unsigned char>(record[kScoreOffset]);
  player.entryScore = static_cast<QuarterPoints>(2 * scoreByte - 186);
  player.score = player.entryScore;
}

// The games of a block into player (one per round of the rules), his
// balances and McMahon score; highestBoard keeps the highest board seen.
// Boards index the board list of each round; a tournament has at most one
// board per two players, and the tournament file's reader holds it to that.
void DecodeLegacyGames(std::string_view games, GPlayer& player, int maxBoard, int& highestBoard) {
  for (std::size_t i = 0; i < player.games.size(); ++i) {
    const std::string_view group = games.substr(1 + kGameGroupSize * i, kGameGroupSize);
    GGame& game = player.games[i];
    game.board = GetInt(group, 0);
    if (game.board < 0 || game.board > maxBoard) Corrupt(TextId::FunctionDecodeLegacyGames);
    game.colour = Tours::LegacyColour(group[kColourInGroup]);
    game.floatMark = Tours::LegacyFloat(group[kFloatInGroup]);
    game.result = Tours::LegacyResult(group[kResultInGroup]);
    highestBoard = std::max(highestBoard, game.board);
    if (game.board > 0) {
      player.colourBalance = static_cast<std::int8_t>(player.colourBalance + game.colour);
      player.floatBalance = static_cast<std::int8_t>(player.floatBalance + game.floatMark);
      player.floatCount = static_cast<std::uint8_t>(player.floatCount + std::abs(game.floatMark));
    }
  }
  // The legacy results give exactly the points of the McMahon score: 4 for a
  // win or a win by default, 2 for a jigo, a point for every second round
  // sat out.
  player.score = player.McMahonScore(static_cast<int>(player.games.size()));
}

// The state of a converted player: out of the draw when he sits the latest
// round out, else on a board. Before the first round is drawn there is no
// such game; the state then follows the tournament's: listed while it
// registers, registered once registration is closed, else out of the draw.
PlayerState ConvertedState(const GPlayer& player, const GTour& tour) {
  if (tour.latestRound == 0) {
    if (tour.state == TourStates::Registering) return PlayerStates::Listed;
    if (tour.state == TourStates::RegistrationClosed) return PlayerStates::Registered;
    return PlayerStates::OutOfDraw;
  }
  // The header check keeps the latest round within the games.
  return player.games[tour.latestRound - 1].result == ResultCodes::NotPlaying ? PlayerStates::OutOfDraw
                                                                              : PlayerStates::OnBoard;
}

// The handicap of a pair from their McMahon scores before round r: the
// difference beyond one stone, at most nine, to the lower score; none when
// either is graded above the McMahon bar.
void SetHandicap(GPlayer& a, GPlayer& b, int r, const RulesRecord& rules) {
  const int ma = a.McMahonScore(r - 1);
  const int mb = b.McMahonScore(r - 1);
  const int difference = std::abs(ma - mb);
  int stones = difference > kFreeDifference ? std::min(difference - kFreeDifference, kMaxStones) : 0;
  if (a.grade > rules.mcmahonBar || b.grade > rules.mcmahonBar) stones = 0;
  if (stones == 0) return;
  GPlayer& lower = ma < mb ? a : b;
  GPlayer& higher = ma < mb ? b : a;
  lower.games[static_cast<std::size_t>(r) - 1].stones = static_cast<std::int8_t>(stones);
  higher.games[static_cast<std::size_t>(r) - 1].stones = static_cast<std::int8_t>(-stones);
}

// Opponents and handicaps, round by round, from the boards and colours: the
// legacy file stores no opponent, only who sat where.
void PairByBoards(GTour& tour, int highestBoard) {
  struct Places {
    GPlayer* black = nullptr;
    GPlayer* white = nullptr;
  };
  std::vector<Places> boards(static_cast<std::size_t>(highestBoard) + 1);
  for (int r = 1; r <= tour.rules.rounds; ++r) {
    std::fill(boards.begin(), boards.end(), Places{});
    const auto index = static_cast<std::size_t>(r) - 1;
    for (GPlayer& player : tour.players) {
      const GGame& game = player.games[index];
      Places& places = boards[static_cast<std::size_t>(game.board)];
      if (game.colour < 0) places.black = &player;
      if (game.colour > 0) places.white = &player;
      if (game.colour == 0 || places.black == nullptr || places.white == nullptr) continue;
      places.black->games[index].opponent = places.white->number;
      places.white->games[index].opponent = places.black->number;
      SetHandicap(*places.black, *places.white, r, tour.rules);
    }
  }
}

}  // namespace

namespace Tours {

void LoadLegacy(Tools::BinaryFile& file, GTour& tour) {
  // The file is read whole (it is small) and decoded from memory.
  const std::int64_t size = file.Size();
  if (size < 0 || file.Seek(0) != 0) ShortRead(TextId::FunctionLoadOldHeader);
  std::string bytes(std::min(static_cast<std::size_t>(size), kMaxLegacyFile), '\0');
  if (file.Read(bytes.data(), bytes.size()) != bytes.size()) ShortRead(TextId::FunctionLoadOldHeader);
  DecodeLegacy(bytes, file.Path(), tour);
}

void DecodeLegacy(std::string_view bytes, const std::filesystem::path& legacyPath, GTour& tour) {
  // Built aside, so that a file refused half way leaves nothing
  // half-converted in the caller's tournament.
  GTour converted;
  PairPars::Reset(&converted.pairing);
  std::string_view rest = bytes;
  LoadOldHeader(rest, legacyPath, converted);
  converted.ReBuild(converted.playerCount);

  const auto rounds = static_cast<std::size_t>(converted.rules.rounds);
  const std::size_t gamesSize = kGameGroupSize * rounds + kGamesExtra;
  const int maxBoard = static_cast<int>((converted.playerCount + 1) / 2);
  int highestBoard = 0;
  for (GPlayer& player : converted.players) {
    const std::string_view record = ReadBlock(rest, kRecordSize, TextId::FunctionLoadPlayerGames);
    const std::string_view games = ReadBlock(rest, gamesSize, TextId::FunctionLoadPlayerGames);
    ReadBlock(rest, kBlockTail, TextId::FunctionLoadPlayerGames);
    DecodeLegacyPlayer(record, player, converted);
    DecodeLegacyGames(games, player, maxBoard, highestBoard);
  }
  for (GPlayer& player : converted.players) player.state = ConvertedState(player, converted);
  PairByBoards(converted, highestBoard);
  // A damaged file can seat three players on one board, whose pairs then
  // do not hold both ways; its converted file would never open again.
  if (!GTourStream::IsLoadable(converted)) Corrupt(TextId::FunctionDecodeLegacyGames);

  converted.fileName = ConvertedFileName(legacyPath, converted).string();
  tour = std::move(converted);
}

GradeCode GradeToInt(std::string_view text) {
  constexpr short kFunction = TextId::FunctionGradeToInt;
  // A grade begins with its number; without the digit there is no grade.
  if (text.size() < 2 || !IsDigit(text[0])) Corrupt(kFunction);
  int n = text[0] - '0';
  std::size_t letter = 1;
  if (IsDigit(text[1])) {
    n = 10 * n + (text[1] - '0');
    letter = 2;
  }
  if (letter >= text.size()) Corrupt(kFunction);
  int grade = 0;
  switch (text[letter]) {
    case 'd':
    case 'D':
      grade = n - 1;
      break;
    case 'k':
    case 'K':
      grade = -n;
      break;
    default:
      Corrupt(kFunction);
  }
  if (grade < -60 || grade > 16) Corrupt(kFunction);
  return static_cast<GradeCode>(4 * grade);
}

ResultCode LegacyResult(char letter) {
  switch (letter) {
    case '1':
      return ResultCodes::Win;
    case 'j':
      return ResultCodes::Jigo;
    case 'b':
      return ResultCodes::WonByDefault;
    case 'd':
      return ResultCodes::LostByDefault;
    case 'v':
      return ResultCodes::Void;
    case 'N':
      return ResultCodes::NotPlaying;
    case 'Y':
      return ResultCodes::NoResult;
    default:
      return ResultCodes::Loss;
  }
}

std::int8_t LegacyColour(char letter) {
  if (letter == 'F') return -1;
  return letter == 'S' ? 1 : 0;
}

std::int8_t LegacyFloat(char letter) {
  if (letter == '+') return 1;
  return letter == '-' ? -1 : 0;
}

std::filesystem::path ConvertedFilePath(const std::filesystem::path& legacyPath) {
  std::string name = legacyPath.filename().string();
  const auto dot = name.rfind(Tools::CharConstants::Dot);
  if (dot != std::string::npos) name[dot] = Tools::CharConstants::Underscore;
  std::filesystem::path converted = legacyPath;
  converted.replace_filename(name + ".kpf");
  return converted;
}

std::filesystem::path ConvertedFileName(const std::filesystem::path& legacyPath, GTour& tour) {
  const std::string fileName = Cp1252::FromUtf8(legacyPath.filename().string());
  const std::string baseName = fileName.substr(0, fileName.rfind(Tools::CharConstants::Dot));
  tour.name = Tools::PadRight(baseName, GTour::NameLength);
  return ConvertedFilePath(legacyPath);
}

bool MayReplaceConverted(const std::filesystem::path& legacyPath) {
  const std::filesystem::path converted = ConvertedFilePath(legacyPath);
  std::error_code error;
  // A name that cannot be checked is treated as free: writing it will then
  // fail and be reported, and nothing was replaced.
  if (!std::filesystem::exists(converted, error)) return true;
  return ToolsGUI::ConfirmOverwrite(Cp1252::FromUtf8(converted.string())) == Platform::BoxResult::Yes;
}

}  // namespace Tours
