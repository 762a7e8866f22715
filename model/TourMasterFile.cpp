// The tournament master's new, open and seed operations and its saves.

#include "draw/BoardList.h"
#include "model/ByteStream.h"
#include "model/Ranking.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "model/TourStream.h"
#include "register/RegMaster.h"
#include "tools/BinaryFile.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Rounds of a new tournament.
constexpr int kNewRounds = 3;
// The top bar sits above every grade a tournament of that many rounds can
// reach.
constexpr GradeCode TopBarFor(int rounds) { return static_cast<GradeCode>(rounds * 4 + 64); }

// Runs save; any failure is reported under the master's module and function
// and gives false. The program's own errors go to the one handler; anything
// else (as a rule a shortage of memory) is logged and shown as the memory
// error.
bool Reported(short function, const std::function<void()>& save) {
  try {
    save();
    return true;
  } catch (const ToolsGUI::ETour& error) {
    ToolsGUI::HandleException(error, TextId::ModuleTourMaster, function);
  } catch (...) {
    ToolsGUI::ReportOperatorError(TextId::ModuleTourMaster, function, TextId::MessageNotEnoughMemory);
  }
  return false;
}

// Runs write on the tournament file of master, opened in place and closed.
void WriteInPlace(GTourMaster& master, const std::function<void(GTourStream&)>& write) {
  GTourStream stream(Tours::FileKinds::Tour, master.fileName);
  write(stream);
  stream.Close();
}

// Writes the record of the player in slot. The writer cuts an over-long name
// or note in the player himself; when the record does not reach the file he
// keeps what he had, so memory and file still agree.
void WriteRecord(GTourStream& stream, GTourMaster& master, std::int64_t slot) {
  Tours::KeptPlayerTexts texts;
  texts.Keep(master, slot);
  try {
    stream.SavePlayer(slot, master);
  } catch (...) {
    texts.PutBack();
    throw;
  }
}

// Bytes of an open file kept before a save overwrites them, to be put back
// when a later step of the same save fails: at most size bytes from offset,
// as far as the file reaches. Putting back is best effort; the failure that
// asked for it is the one reported.
class KeptBytes {
 public:
  KeptBytes(Tools::BinaryFile& file, std::int64_t offset, std::int64_t size) : offset_(offset) {
    const std::int64_t available = std::clamp<std::int64_t>(file.Size() - offset, 0, size);
    bytes_.resize(static_cast<std::size_t>(available));
    if (available > 0 && file.Seek(offset) == offset) {
      bytes_.resize(file.Read(bytes_.data(), bytes_.size()));
    } else {
      bytes_.clear();
    }
  }

  void PutBack(Tools::BinaryFile& file) const {
    if (!bytes_.empty() && file.Seek(offset_) == offset_) file.Write(bytes_);
  }

 private:
  std::int64_t offset_;
  std::vector<unsigned char> bytes_;
};

// The highest player number among the players in slots 1 to the count; 0
// without players.
std::int32_t HighestNumber(const GTour& tour) {
  std::int32_t highest = 0;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot)
    highest = std::max(highest, tour.PlayerAt(slot)->number);
  return highest;
}

// A player of a seed tournament made a new entry of the register.
void SeedPlayer(const GTour& seed, std::int32_t number, GPlayer& player) {
  player.group = Tours::NoGroup;
  player.note.clear();
  player.number = number;
  // Worked out while his old games and the seed's state still stand.
  RegMaster::set_mcmahon_grade(seed, player);
  player.score = player.entryScore;
  player.colourBalance = 0;
  player.floatBalance = 0;
  player.floatCount = 0;
  player.place = 0;
  player.tieValue1 = 0;
  player.tieValue2 = 0;
  player.marks = GPlayer().marks;
  player.state = PlayerStates::Listed;
  std::fill(player.games.begin(), player.games.end(), GGame());
}

}  // namespace

void GTourMaster::New(TourState newState) {
  Boards.clear();
  ClubCounts.clear();
  CountryCounts.clear();
  // Also no file name, the year 2000 and a name of 24 blanks.
  Clear();
  state = newState;

  // The score of an unresolved game and the supergroup displacement keep the
  // values they had.
  const QuarterPoints unresolvedScore = rules.unresolvedScore;
  const std::int16_t supergroupDisplacement = rules.supergroupDisplacement;
  rules = RulesRecord();
  rules.rounds = kNewRounds;
  rules.topBar = TopBarFor(kNewRounds);
  rules.unresolvedScore = unresolvedScore;
  rules.supergroupDisplacement = supergroupDisplacement;
  ReBuild(0);

  DrawEditsApplied = 0;
  PairPars::Reset(&pairing);
  NextNumber = 1;
  Recount();
}

bool GTourMaster::Load(const std::string& path) {
  // Loaded and finished aside: a file that fails at any step must leave the
  // open tournament whole and under its own file name, or the next record
  // save would write into the wrong file.
  GTourMaster loaded;
  if (!Tours::Load(path, loaded)) return false;
  loaded.NextNumber = HighestNumber(loaded) + 1;
  Tours::SetTieValues(loaded);
  DrawMaster::LoadBoards(loaded, loaded.Boards);
  GTour* const sortTour = GTour::SortTour();
  try {
    RegMaster::sort_register(loaded, 0, +1);
    loaded.Recount();
  } catch (...) {
    // The comparators must not be left reading the tournament given up.
    GTour::SetSortTour(sortTour);
    throw;
  }

  // What a load does not set belongs to the running command.
  loaded.PendingStatus = PendingStatus;
  loaded.DrawEditsApplied = DrawEditsApplied;
  loaded.SavedSortColumn = SavedSortColumn;
  loaded.SavedSortDirection = SavedSortDirection;
  *this = std::move(loaded);
  // The register was sorted in the object now gone.
  GTour::SetSortTour(this);
  return true;
}

void GTourMaster::Seed() {
  for (std::uint32_t slot = 1; slot <= playerCount; ++slot)
    SeedPlayer(*this, static_cast<std::int32_t>(slot), *PlayerAt(slot));
  Boards.clear();
  currentRound = 0;
  latestRound = 0;
  sortColumn = 0;
  sortDirection = +1;
  // Numbers now equal slots, so slot order is player-number order.
  ResetOrder();
  reserved.fill(0);
  NextNumber = static_cast<std::int32_t>(playerCount) + 1;
  rules.legacy = 0;
  PairPars::Reset(&pairing);
  DrawEditsApplied = 0;
  state = TourStates::Registering;
  Recount();
}

void GTourMaster::SaveAs(const std::string& path) {
  const std::string oldFileName = fileName;
  fileName = path;
  try {
    Tours::Save(*this);
  } catch (...) {
    fileName = oldFileName;
    throw;
  }
}

bool GTourMaster::SaveTournament() {
  return Reported(TextId::FunctionSaveTournament, [this] { Tours::Save(*this); });
}

bool GTourMaster::SaveHeader() {
  return Reported(TextId::FunctionSaveHeader,
                  [this] { WriteInPlace(*this, [this](GTourStream& stream) { stream.SaveHeader(*this); }); });
}

bool GTourMaster::SavePlayer(std::int64_t slot) { return SavePlayers({slot}); }

bool GTourMaster::SavePlayers(const std::vector<std::int64_t>& slots) {
  return Reported(TextId::FunctionSavePlayer, [&] {
    WriteInPlace(*this, [&](GTourStream& stream) {
      for (const std::int64_t slot : slots) WriteRecord(stream, *this, slot);
    });
  });
}

bool GTourMaster::SavePlayerWithHeader(std::int64_t slot, bool codesChanged) {
  return Reported(TextId::FunctionSavePlayer, [&] { WritePlayerWithHeader(slot, codesChanged); });
}

void GTourMaster::WritePlayerWithHeader(std::int64_t slot, bool codesChanged) {
  WriteInPlace(*this, [&](GTourStream& stream) {
    // The codes area first: it refuses a list that does not fit before it
    // writes a byte, so no record is left naming a code the file lacks. The
    // header, whose player count must agree with the file's size, goes
    // last. Whatever fails, the bytes kept here go back, and a record that
    // extended the file is cut away again, so the file still holds the
    // player as memory will once the caller has undone the change.
    Tools::BinaryFile& file = stream.File();
    const std::int64_t record = TourFile::PlayerOffset(slot, rules.rounds);
    const KeptBytes fixedArea(file, 0, TourFile::PlayersOffset);
    const KeptBytes oldRecord(file, record, TourFile::PlayerRecordSize(rules.rounds));
    try {
      if (codesChanged) stream.SaveCodes(*this);
      WriteRecord(stream, *this, slot);
      stream.SaveHeader(*this);
    } catch (...) {
      oldRecord.PutBack(file);
      fixedArea.PutBack(file);
      file.SetSize(stream.SizeAtOpening());
      throw;
    }
  });
}
