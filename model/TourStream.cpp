#include "model/TourStream.h"

#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using TourFile::CodesSize;

// Raises an error of the stream's module "TourStream".
[[noreturn]] void Fail(ErrorClass cls, short function, short message) {
  ToolsGUI::ThrowTour(cls, TextId::ModuleTourStream, function, message);
}

// The header's fields as the file holds them; read whole and checked before
// any of them reaches the caller's tournament.
struct HeaderImage {
  RulesRecord rules;                                   // the rules record
  GTour::PairingArea pairing{};                        // pairing parameters and spare bytes
  TourState state = TourStates::NoTournament;          // any byte until checked
  std::uint32_t currentRound = 0;                      // the round shown
  std::uint32_t latestRound = 0;                       // the latest round drawn
  std::int32_t roomCount = 0;                          // any value until checked
  std::array<std::int32_t, GTour::MaxRooms> boards{};  // boards per room
  std::array<std::int32_t, 2> reserved{};              // kept as read
  std::string name = std::string(GTour::NameLength, ' ');
  std::uint32_t year = 0;         // year of the tournament
  std::uint32_t playerCount = 0;  // any value until checked
};

void EncodeHeader(const GTour& tour, ByteStream& block) {
  block.PutRules(tour.rules);
  const GTour::PairingArea pairing = tour.GetPairingArea();
  block.PutBytes(GTour::PairingAreaSize, pairing.data());
  block.PutU8(ToByte(tour.state));
  block.PutU32(tour.currentRound);
  block.PutU32(tour.latestRound);
  block.PutI32(tour.roomCount);
  for (const std::int32_t boards : tour.boardsPerRoom) block.PutI32(boards);
  for (const std::int32_t value : tour.reserved) block.PutI32(value);
  // The name is kept at 24 characters; fitting it here guards the fields
  // behind it should it ever be otherwise.
  block.PutText(Tools::PadRight(tour.name, GTour::NameLength));
  block.PutU32(tour.year);
  block.PutU32(tour.playerCount);
}

HeaderImage DecodeHeader(ByteStream& block) {
  HeaderImage header;
  block.GetRules(header.rules);
  block.GetBytes(GTour::PairingAreaSize, header.pairing.data());
  header.state = FromByte<TourState>(block.GetU8());
  header.currentRound = block.GetU32();
  header.latestRound = block.GetU32();
  header.roomCount = block.GetI32();
  for (std::int32_t& boards : header.boards) boards = block.GetI32();
  for (std::int32_t& value : header.reserved) value = block.GetI32();
  block.GetText(header.name);
  header.year = block.GetU32();
  header.playerCount = block.GetU32();
  return header;
}

// The most boards one room can be given: as many as there are players in
// the largest file the size field allows. The rules take three digits a
// room and the draw adds the boards beyond them to the last room, so no
// tournament comes near it; the draw sums the sixteen rooms in int.
constexpr std::int64_t kMostBoardsPerRoom =
    (std::numeric_limits<std::int32_t>::max() - TourFile::PlayersOffset) / TourFile::PlayerRecordSize(1);

// The scores an unresolved game can be given: zero, a jigo or a win.
constexpr std::array<QuarterPoints, 3> kUnresolvedScores{0, 2, 4};

// Rules whose codes name one of a fixed set (tie-breaks, draw system, rule
// set, segregation, the unresolved score, the training draw mode): they pick
// table rows and dialog items, and no writer stores any other value.
bool CodesAreKnown(const RulesRecord& rules, const PairPars& pairing) {
  return rules.tieBreak1 <= TieBreaks::Wins && rules.tieBreak2 <= TieBreaks::Wins &&
         rules.drawSystem <= DrawSystems::BarLow && rules.ruleSet <= 1 && rules.segregation <= 1 &&
         std::find(kUnresolvedScores.begin(), kUnresolvedScores.end(), rules.unresolvedScore) !=
             kUnresolvedScores.end() &&
         pairing.DrawMode() <= DrawModes::Test;
}

// A header that the rest of the program can work with, read into tour, of a
// file of fileSize bytes. A file from outside may hold anything, and these
// values index the games, the rooms and the draw's trial counts. The current
// round may stand one above the latest round drawn: a converted legacy
// tournament whose round is under way holds it so.
bool HeaderIsSound(const GTour& tour, std::int64_t fileSize) {
  const std::int32_t rounds = tour.rules.rounds;
  if (rounds < 1 || rounds > TourFile::MaxRounds || tour.state > TourStates::Last) return false;
  const std::int64_t current = tour.currentRound;
  const std::int64_t latest = tour.latestRound;
  if (latest > rounds || current > rounds || current > latest + 1) return false;
  if (tour.roomCount < 0 || tour.roomCount > GTour::MaxRooms) return false;
  if (std::any_of(tour.boardsPerRoom.begin(), tour.boardsPerRoom.end(),
                  [](std::int32_t boards) { return boards < 0 || boards > kMostBoardsPerRoom; })) {
    return false;
  }
  return tour.pairing.StoredAttempts() >= 0 && CodesAreKnown(tour.rules, tour.pairing) &&
         TourFile::FileSize(tour.playerCount, rounds) == fileSize;
}

void ApplyHeader(const HeaderImage& header, GTour& tour) {
  tour.rules = header.rules;
  tour.SetPairingArea(header.pairing);
  tour.state = header.state;
  tour.currentRound = header.currentRound;
  tour.latestRound = header.latestRound;
  tour.roomCount = header.roomCount;
  tour.boardsPerRoom = header.boards;
  tour.reserved = header.reserved;
  tour.name = header.name;
  tour.year = header.year;
  tour.playerCount = header.playerCount;
}

// An entry of the codes area that the code lists can search past: a club or
// country entry with a name behind its "=". The lists stop their searches at
// an entry without one, so every code stored after it would go missing.
bool EntryIsWhole(const std::string& entry) {
  const std::uint8_t kind = Tours::CodeEntryKind(entry);
  if (kind > 1) return false;
  const std::size_t nameAt = (kind == 0 ? GPlayer::ClubWidth : GPlayer::CountryWidth) + 1;
  return entry.size() > nameAt;
}

// The result codes a game can hold; 1 and 3 are unused.
constexpr std::array<ResultCode, 9> kResultCodes{
    ResultCodes::Loss,       ResultCodes::Jigo,          ResultCodes::Win,
    ResultCodes::Unresolved, ResultCodes::LostByDefault, ResultCodes::WonByDefault,
    ResultCodes::Void,       ResultCodes::NotPlaying,    ResultCodes::NoResult};

bool IsResultCode(ResultCode result) {
  return std::find(kResultCodes.begin(), kResultCodes.end(), result) != kResultCodes.end();
}

// The values of one player that later code relies on: a known state, a
// positive number below the int limit (the next number is the highest plus
// one), and games whose opponent is another slot of the tournament or
// 0, whose board is one that a round of count players can have or 0, and
// whose colour, float mark and result are ones the program gives.
bool PlayerIsSound(const GPlayer& player, std::uint32_t count, std::uint32_t slot) {
  if (player.state < PlayerStates::Empty || player.state > PlayerStates::ResultEntered) return false;
  if (player.number < 1 || player.number == std::numeric_limits<std::int32_t>::max()) return false;
  const std::int64_t lastBoard = (std::int64_t{count} + 1) / 2;
  const auto mark = [](std::int8_t value) { return value >= -1 && value <= 1; };
  return std::all_of(player.games.begin(), player.games.end(), [&](const GGame& game) {
    return game.opponent >= 0 && game.opponent <= std::int64_t{count} &&
           game.opponent != std::int64_t{slot} && game.board >= 0 && game.board <= lastBoard &&
           mark(game.colour) && mark(game.floatMark) && IsResultCode(game.result);
  });
}

// Pairs hold both ways: the opponent of every game names the player back in
// his game of the same round, so no player sits on two boards of a round
// and a result entered on one board reaches both its players. Player
// numbers are unique: the register finds a player by his number.
bool PairsAreSound(const GTour& tour) {
  std::vector<std::int32_t> numbers;
  numbers.reserve(tour.playerCount);
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    const GPlayer& player = *tour.PlayerAt(slot);
    numbers.push_back(player.number);
    for (std::size_t r = 0; r < player.games.size(); ++r) {
      const std::int32_t opponent = player.games[r].opponent;
      if (opponent == 0) continue;
      const GPlayer* other = tour.PlayerAt(opponent);
      if (other == nullptr || r >= other->games.size() ||
          other->games[r].opponent != static_cast<std::int32_t>(slot)) {
        return false;
      }
    }
  }
  std::sort(numbers.begin(), numbers.end());
  return std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end();
}

// What a whole save of the tournament asks of its code lists: every
// player's club and country has a whole entry, and the entries in use, each
// once, fit in the codes area. A file that fails here would load, and every
// later save of it would be refused.
bool CodesAreSound(const GTour& tour) {
  std::unordered_set<std::string> inUse;
  std::size_t bytes = 0;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    const GPlayer& player = *tour.PlayerAt(slot);
    for (std::string entry :
         {tour.clubs.EntryOfCode(player.club), tour.countries.EntryOfCode(player.country)}) {
      if (!EntryIsWhole(entry) || entry.size() > TourFile::MaxCodeEntryText) return false;
      const std::size_t stored = entry.size() + 1;
      if (inUse.insert(std::move(entry)).second) bytes += stored;
    }
  }
  return bytes <= static_cast<std::size_t>(CodesSize);
}

}  // namespace

// --- Opening and closing -------------------------------------------------------

GTourStream::GTourStream(int kind, const std::string& fileName) : fileName_(fileName), file_(&owned_) {
  Tools::BinaryFile::Mode mode = Tools::BinaryFile::Mode::ReadOnly;
  if (kind == Tours::FileKinds::Tour) {
    mode = Tools::BinaryFile::Mode::ReadWrite;
  } else if (kind != Tours::FileKinds::Legacy) {
    Tours::Throw(ErrorClasses::Operator, TextId::FunctionGTourStream,
                 TextId::MessageCannotRecogniseExtension);
  }
  if (owned_.Open(fileName, mode) != Tools::FileResult::Ok) {
    Tours::Throw(ErrorClasses::Operator, TextId::FunctionGTourStream, TextId::MessageCannotOpenFile);
  }
  // A refused stamp leaves the constructor through owned_'s destructor, which
  // closes the file.
  if (kind == Tours::FileKinds::Tour) LoadFileStamp();
  sizeAtOpening_ = owned_.Size();
}

GTourStream::GTourStream(Tools::BinaryFile& created, const std::string& fileName)
    : fileName_(fileName), file_(&created) {
  SaveFileStamp();
  SaveCodes();
}

void GTourStream::WriteNewFile(const std::string& fileName, const std::function<void(GTourStream&)>& write) {
  std::exception_ptr failure;
  const Tools::FileResult result = Tools::SaveFileSafely(fileName, [&](Tools::BinaryFile& out) {
    try {
      GTourStream stream(out, fileName);
      write(stream);
      stream.Close();
      return true;
    } catch (...) {
      // Carried out of the safe save, which then drops the temporary file.
      failure = std::current_exception();
      return false;
    }
  });
  if (failure) std::rethrow_exception(failure);
  switch (result) {
    case Tools::FileResult::Ok:
      return;
    case Tools::FileResult::InUse:
      Tours::Throw(ErrorClasses::Operator, TextId::FunctionGTourStream, TextId::MessageCannotOpenFile);
    case Tools::FileResult::ReadOnly:
      Tours::Throw(ErrorClasses::Operator, TextId::FunctionGTourStream, TextId::MessageFileReadOnly);
    default:
      // The file could not be made, synced or put in place (a full disk, an
      // I/O error, a folder that refuses the rename): a file error, never
      // a shortage of memory.
      Tours::Throw(ErrorClasses::Operator, TextId::FunctionGTourStream, TextId::MessageCannotWriteFile);
  }
}

GTourStream::~GTourStream() {
  // The temporary file of a new file is WriteNewFile's to finish or drop.
  if (file_ != &owned_) return;
  try {
    Close();
  } catch (...) {
    // Reported already when it was a software error; the file's own error,
    // if any, is the one the caller hears of.
  }
}

void GTourStream::Close() {
  if (closed_) return;
  closed_ = true;
  if (file_->Size() != sizeAtOpening_) SaveFileSize();
  // The sync at close is where a full disk or a failing device shows up
  // last: that is the file refusing the write, not a fault of ours.
  if (file_ == &owned_ && !owned_.Close()) {
    Fail(ErrorClasses::Operator, TextId::FunctionSaveFileSize, TextId::MessageCannotWriteFile);
  }
}

// --- Positioning and moving bytes ----------------------------------------------

void GTourStream::SeekTo(std::int64_t offset, short function) {
  if (file_->Seek(offset) != offset) Fail(ErrorClasses::Software, function, TextId::MessageFilePosError);
}

void GTourStream::ExpectPosition(std::int64_t offset, short function) {
  if (file_->Position() != offset) Fail(ErrorClasses::Software, function, TextId::MessageFilePosError);
}

void GTourStream::WriteAll(const void* data, std::size_t size, short function) {
  if (file_->Write(data, size) == size) return;
  // A write the system refused (full disk, I/O error, size limit) is the
  // file's error; a file not open for writing, or a short count without an
  // error, would be ours.
  const int error = file_->LastError();
  if (error != 0 && error != EBADF) Fail(ErrorClasses::Operator, function, TextId::MessageCannotWriteFile);
  Fail(ErrorClasses::Software, function, TextId::MessageBadWriteSize);
}

void GTourStream::ReadAll(void* data, std::size_t size, short function) {
  if (file_->Read(data, size) != size) Fail(ErrorClasses::Software, function, TextId::MessageBadReadSize);
}

// --- Stamp block ---------------------------------------------------------------

bool GTourStream::VersionMatches(const std::string& version) { return version == TourFile::Version; }

void GTourStream::SaveFileStamp() {
  ByteStream block(TourFile::StampBlockSize);
  block.PutText(TourFile::Stamp);
  block.PutText(TourFile::Version);
  block.PutI32(static_cast<std::int32_t>(sizeAtOpening_));
  SeekTo(TourFile::StampOffset, TextId::FunctionSaveFileStamp);
  WriteAll(block.Data(), static_cast<std::size_t>(block.Size()), TextId::FunctionSaveFileStamp);
}

void GTourStream::SaveFileSize() {
  ByteStream block(TourFile::SizeFieldLength);
  block.PutI32(static_cast<std::int32_t>(file_->Size()));
  SeekTo(TourFile::SizeFieldOffset, TextId::FunctionSaveFileSize);
  WriteAll(block.Data(), static_cast<std::size_t>(block.Size()), TextId::FunctionSaveFileSize);
}

void GTourStream::LoadFileStamp() {
  constexpr short function = TextId::FunctionLoadFileStamp;
  SeekTo(TourFile::StampOffset, function);
  // A file too short for a stamp has none: corrupt, not a failed read.
  if (file_->Size() < TourFile::StampBlockSize)
    Fail(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
  ByteStream block(TourFile::StampBlockSize);
  ReadAll(block.Data(), static_cast<std::size_t>(block.Size()), function);
  std::string stamp(TourFile::StampLength, ' ');
  std::string version(TourFile::VersionLength, ' ');
  block.GetText(stamp);
  block.GetText(version);
  const std::int32_t sizeField = block.GetI32();
  if (stamp != TourFile::Stamp) Fail(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
  if (!VersionMatches(version)) Fail(ErrorClasses::Operator, function, TextId::MessageFileIncompatible);
  if (sizeField != file_->Size()) Fail(ErrorClasses::Operator, function, TextId::MessageFileSizeTampered);
}

// --- Codes area ------------------------------------------------------------------

void GTourStream::SaveCodes() {
  // Part of making a new file: a full disk here is the file's write error
  // like any other, never the memory warning.
  const std::string blank(CodesSize, Tools::CharConstants::Nul);
  SeekTo(TourFile::CodesOffset, TextId::FunctionSaveCodes);
  WriteAll(blank.data(), blank.size(), TextId::FunctionSaveCodes);
}

void GTourStream::SaveCodes(const GTour& tour) { SaveCodes(tour, 0, nullptr); }

void GTourStream::SaveCodes(const GTour& tour, int count, const GPlayer players[]) {
  std::list<std::string> entries;
  tour.CodesInUse(count, players, entries);
  WriteCodes(entries);
}

void GTourStream::WriteCodes(const std::list<std::string>& entries) {
  constexpr short function = TextId::FunctionSaveCodes;
  // The whole area is built and checked before a byte is written, so a
  // refused list leaves the old area in the file, still loadable.
  std::string area;
  area.reserve(CodesSize);
  for (const std::string& entry : entries) {
    const std::size_t length = entry.size() + 1;
    if (length > TourFile::MaxCodeEntryText + 1)
      Fail(ErrorClasses::Software, function, TextId::MessageBytesOverflow);
    if (length > CodesSize - area.size())
      Fail(ErrorClasses::Operator, function, TextId::MessageCodesAreaFull);
    area.push_back(static_cast<char>(length));
    area += entry;
  }
  area.resize(CodesSize, Tools::CharConstants::Nul);
  SeekTo(TourFile::CodesOffset, function);
  WriteAll(area.data(), area.size(), function);
  ExpectPosition(TourFile::PlayersOffset, function);
}

void GTourStream::LoadCodes(GTour& tour) {
  constexpr short function = TextId::FunctionLoadCodes;
  SeekTo(TourFile::CodesOffset, function);
  std::string area(CodesSize, Tools::CharConstants::Nul);
  ReadAll(area.data(), area.size(), function);
  ExpectPosition(TourFile::PlayersOffset, function);
  // Collected aside, so that a corrupt entry leaves the lists as they were.
  std::vector<std::string> clubs;
  std::vector<std::string> countries;
  std::size_t at = 0;
  while (at < area.size() && area[at] != Tools::CharConstants::Nul) {
    const std::size_t length = static_cast<unsigned char>(area[at]);
    // An entry running past the area, or one of no known kind, is damage
    // of the file, as a nameless entry is.
    if (length > area.size() - at) Fail(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
    std::string entry = area.substr(at + 1, length - 1);
    const std::uint8_t kind = Tours::CodeEntryKind(entry);
    // A club or country entry without a name: the file was damaged here.
    if (kind <= 1 && !EntryIsWhole(entry)) Fail(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
    switch (kind) {
      case 0:
        clubs.push_back(std::move(entry));
        break;
      case 1:
        countries.push_back(std::move(entry));
        break;
      default:
        Fail(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
    }
    at += length;
  }
  tour.clubs.entries.insert(tour.clubs.entries.end(), clubs.begin(), clubs.end());
  tour.countries.entries.insert(tour.countries.entries.end(), countries.begin(), countries.end());
}

// --- Header ----------------------------------------------------------------------

void GTourStream::SaveHeader(const GTour& tour) {
  constexpr short function = TextId::FunctionSaveHeader;
  SeekTo(TourFile::HeaderOffset, function);
  ByteStream block(TourFile::HeaderSize);
  EncodeHeader(tour, block);
  WriteAll(block.Data(), static_cast<std::size_t>(block.Size()), function);
  ExpectPosition(TourFile::CodesOffset, function);
}

void GTourStream::LoadHeader(GTour& tour) {
  constexpr short function = TextId::FunctionLoadHeader;
  const std::int64_t fileSize = file_->Size();
  // No player count can agree with a file shorter than an empty tournament.
  if (fileSize < TourFile::PlayersOffset) Fail(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
  SeekTo(TourFile::HeaderOffset, function);
  ByteStream block(TourFile::HeaderSize);
  ReadAll(block.Data(), static_cast<std::size_t>(block.Size()), function);
  ExpectPosition(TourFile::CodesOffset, function);
  const HeaderImage header = DecodeHeader(block);
  // Checked in a tournament of its own before any of it reaches tour.
  GTour read;
  ApplyHeader(header, read);
  if (!HeaderIsSound(read, fileSize)) Fail(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
  ApplyHeader(header, tour);
}

// --- Player records --------------------------------------------------------------

void GTourStream::WriteRecord(GPlayer& player) {
  Tours::FitPlayerTexts(player);
  ByteStream block(player.RecordSize());
  block.PutPlayer(player);
  WriteAll(block.Data(), static_cast<std::size_t>(block.Size()), TextId::FunctionSavePlayer);
}

void GTourStream::SeekSlot(std::int64_t number, const GTour& master, const GPlayer* player) {
  if (number < 1 || number > std::int64_t{master.playerCount} || player == nullptr) {
    Fail(ErrorClasses::Software, TextId::FunctionSavePlayer, TextId::MessageIndexOutOfRangeTour);
  }
  SeekTo(TourFile::PlayersOffset + (number - 1) * player->RecordSize(), TextId::FunctionSavePlayer);
}

void GTourStream::SavePlayer(GPlayer& player) { WriteRecord(player); }

void GTourStream::AppendPlayer(GPlayer& player) {
  if (file_->Seek(0, Tools::SeekFrom::End) != file_->Size()) {
    Fail(ErrorClasses::Software, TextId::FunctionSavePlayer, TextId::MessageFilePosError);
  }
  WriteRecord(player);
}

void GTourStream::SavePlayer(std::int64_t number, GTour& master) {
  GPlayer* player = master.PlayerAt(number);
  SeekSlot(number, master, player);
  WriteRecord(*player);
}

void GTourStream::SavePlayer(std::int64_t number, const GTour& master, GPlayer& player) {
  SeekSlot(number, master, &player);
  WriteRecord(player);
}

void GTourStream::LoadPlayer(GPlayer& player) {
  ByteStream block(player.RecordSize());
  ReadAll(block.Data(), static_cast<std::size_t>(block.Size()), TextId::FunctionLoadPlayer);
  block.GetPlayer(player);
}

// --- Whole tournament ------------------------------------------------------------

void GTourStream::SaveTour(GTour& tour) {
  SaveHeader(tour);
  SaveCodes(tour);
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    GPlayer* player = tour.PlayerAt(slot);
    if (player == nullptr)
      Fail(ErrorClasses::Software, TextId::FunctionSavePlayer, TextId::MessageIndexOutOfRangeTour);
    WriteRecord(*player);
  }
}

bool GTourStream::IsLoadable(const GTour& tour) {
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    const GPlayer* player = tour.PlayerAt(slot);
    if (player == nullptr || player->games.size() != static_cast<std::size_t>(tour.rules.rounds) ||
        !PlayerIsSound(*player, tour.playerCount, slot)) {
      return false;
    }
  }
  return HeaderIsSound(tour, TourFile::FileSize(tour.playerCount, tour.rules.rounds)) &&
         PairsAreSound(tour) && CodesAreSound(tour);
}

void GTourStream::LoadTour(GTour& tour) {
  // Everything goes into a fresh tournament first: a file that fails half
  // way must not leave the caller's tournament half replaced.
  GTour fresh;
  fresh.sortColumn = tour.sortColumn;
  fresh.sortDirection = tour.sortDirection;
  LoadHeader(fresh);
  fresh.ReBuild(fresh.playerCount);
  LoadCodes(fresh);
  for (std::uint32_t slot = 1; slot <= fresh.playerCount; ++slot) {
    GPlayer& player = *fresh.PlayerAt(slot);
    LoadPlayer(player);
    if (!PlayerIsSound(player, fresh.playerCount, slot)) {
      Fail(ErrorClasses::Operator, TextId::FunctionLoadPlayer, TextId::MessageFileCorrupt);
    }
  }
  if (!PairsAreSound(fresh))
    Fail(ErrorClasses::Operator, TextId::FunctionLoadPlayer, TextId::MessageFileCorrupt);
  if (!CodesAreSound(fresh))
    Fail(ErrorClasses::Operator, TextId::FunctionLoadCodes, TextId::MessageFileCorrupt);
  fresh.fileName = fileName_;
  tour = std::move(fresh);
}
