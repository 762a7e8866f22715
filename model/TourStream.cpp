#include "model/TourStream.h"

#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using TourFile::CodesSize;

// Raises an error of the stream's module "TourStream".
[[noreturn]] void Fail(ErrorClass cls, short function, short message) {
  ToolsGUI::ThrowTour(cls, TextId::ModuleTourStream, function, message);
}

// The header's fields as the file holds them; read whole and checked before
// any of them reaches a tournament.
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

// The stored attempts count of a pairing area: its first field.
std::int32_t StoredAttempts(const GTour::PairingArea& area) {
  PairPars::Image image{};
  std::copy(area.begin(), area.begin() + PairPars::ImageSize, image.begin());
  return PairPars::FromImage(image).StoredAttempts();
}

// A header that the rest of the program can work with, of a file of fileSize
// bytes. A file from outside may hold anything, and these values index the
// games, the rooms and the draw's trial counts.
bool HeaderIsSound(const HeaderImage& header, std::int64_t fileSize) {
  const std::int32_t rounds = header.rules.rounds;
  return rounds >= 1 && rounds <= TourFile::MaxRounds && header.state <= TourStates::Last &&
         header.currentRound <= header.latestRound &&
         header.latestRound <= static_cast<std::uint32_t>(rounds) && header.roomCount >= 0 &&
         header.roomCount <= GTour::MaxRooms && StoredAttempts(header.pairing) >= 0 &&
         TourFile::FileSize(header.playerCount, rounds) == fileSize;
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

// Every game's opponent is a slot of the tournament or 0, and its board one
// that a round of count players can have or 0.
bool GamesInRange(const GPlayer& player, std::uint32_t count) {
  const std::int64_t lastBoard = (std::int64_t{count} + 1) / 2;
  return std::all_of(player.games.begin(), player.games.end(), [&](const GGame& game) {
    return game.opponent >= 0 && game.opponent <= std::int64_t{count} && game.board >= 0 &&
           game.board <= lastBoard;
  });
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
    if (length > area.size() - at) Fail(ErrorClasses::Software, function, TextId::MessageCorruptStringList);
    std::string entry = area.substr(at + 1, length - 1);
    switch (Tours::CodeEntryKind(entry)) {
      case 0:
        clubs.push_back(std::move(entry));
        break;
      case 1:
        countries.push_back(std::move(entry));
        break;
      default:
        Fail(ErrorClasses::Software, function, TextId::MessageCorruptStringList);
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
  if (!HeaderIsSound(header, fileSize)) Fail(ErrorClasses::Operator, function, TextId::MessageFileCorrupt);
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
    if (!GamesInRange(player, fresh.playerCount)) {
      Fail(ErrorClasses::Operator, TextId::FunctionLoadPlayer, TextId::MessageFileCorrupt);
    }
  }
  fresh.fileName = fileName_;
  tour = std::move(fresh);
}
