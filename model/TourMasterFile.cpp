// The tournament master's new, open and seed operations and its saves.

#include "model/BoardList.h"
#include "model/ByteStream.h"
#include "model/Legacy.h"
#include "model/Ranking.h"
#include "model/RegisterSort.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "model/TourStream.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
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
// error. A failed save is the failure of the work that saved: its change
// does not stand, and the doubt of the steps it made on the way (a ".bak"
// copy) is not told beside it.
bool Reported(short function, const std::function<void()>& save) {
  try {
    save();
    return true;
  } catch (const ToolsGUI::ETour& error) {
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(error, TextId::ModuleTourMaster, function);
  } catch (...) {
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::ReportOperatorError(TextId::ModuleTourMaster, function, TextId::MessageNotEnoughMemory);
  }
  return false;
}

// The lock of the tournament file path for a master about to open or save
// it: the lock master holds already when it is that file's, else a new one.
// A file open elsewhere raises OPERATOR ERROR 822, a folder that may not be
// written 828, a lock file the disk fails to make 6041 (module "Tour",
// function "Load").
std::shared_ptr<Tools::FileLock> LockFor(const std::shared_ptr<Tools::FileLock>& held,
                                         const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path file =
      std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
  const std::filesystem::path& key = error ? path : file;
  if (held && held->Held() && held->LockedFile() == key) return held;
  auto lock = std::make_shared<Tools::FileLock>();
  switch (lock->Acquire(key)) {
    case Tools::FileResult::Ok:
      return lock;
    case Tools::FileResult::ReadOnly:
      Tours::Throw(ErrorClasses::Operator, TextId::FunctionLoad, TextId::MessageFileReadOnly);
    case Tools::FileResult::InUse:
      Tours::Throw(ErrorClasses::Operator, TextId::FunctionLoad, TextId::MessageCannotOpenFile);
    default:
      Tours::Throw(ErrorClasses::Operator, TextId::FunctionLoad, TextId::MessageCannotWriteFile);
  }
}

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
  player.entryScore = Tours::EntryScoreIn(seed, player);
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
  // The tournament open until now is closed.
  fileLock_.reset();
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
  // The file is ours alone from before it is read until it is closed: a
  // second program (or window) writing it too would erase our changes.
  const int kind = Tours::FileKind(path);
  const bool legacy = kind == Tours::FileKinds::Legacy;
  // Each refusal names the file refused: a legacy file's lock is that of the
  // file it is converted into.
  const std::string locked = legacy ? Tours::ConvertedFilePath(path).string() : path;
  std::shared_ptr<Tools::FileLock> lock;
  Tours::NamingRefusedFile(locked, [&] { lock = LockFor(fileLock_, locked); });
  Tours::NamingRefusedFile(path, [&] {
    // A name the system cannot resolve (a link loop, a folder we may not
    // search) is a file that cannot be opened, reported before anything is
    // read.
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) Tours::Throw(ErrorClasses::Operator, TextId::FunctionLoad, TextId::MessageCannotOpenFile);
    // A file that may not be written cannot take the next result: say so
    // now rather than at the first change.
    if (kind == Tours::FileKinds::Tour && exists && !Tools::IsWritableFile(path)) {
      Tours::Throw(ErrorClasses::Operator, TextId::FunctionLoad, TextId::MessageFileReadOnly);
    }
  });
  if (!LoadAside(path)) return false;
  fileLock_ = std::move(lock);
  return true;
}

bool GTourMaster::LoadAside(const std::string& path) {
  // Loaded and finished aside: a file that fails at any step must leave the
  // open tournament whole and under its own file name, or the next save
  // would write into the wrong file.
  GTourMaster loaded;
  if (!Tours::Load(path, loaded)) return false;
  loaded.NextNumber = HighestNumber(loaded) + 1;
  Tours::SetTieValues(loaded);
  DrawMaster::LoadBoards(loaded, loaded.Boards);
  GTour* const sortTour = GTour::SortTour();
  try {
    Tours::SortRegister(loaded, 0, +1);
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
  loaded.fileLock_ = fileLock_;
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
  std::shared_ptr<Tools::FileLock> lock = LockFor(fileLock_, path);
  const std::string oldFileName = fileName;
  fileName = path;
  try {
    Tours::Save(*this);
  } catch (...) {
    fileName = oldFileName;
    throw;
  }
  fileLock_ = std::move(lock);
}

bool GTourMaster::HoldsFileLock() const { return fileLock_ && fileLock_->Held(); }

bool GTourMaster::SaveTournament() {
  return Reported(TextId::FunctionSaveTournament, [this] { Tours::Save(*this); });
}

// Every change is written as the whole file: a change touches several
// places of the file (a result two records and maybe the header, a new
// player the codes area, a record, the header and the size field), and only
// a new file renamed into place lets a crash leave all of them or none.

bool GTourMaster::SaveHeader() {
  return Reported(TextId::FunctionSaveHeader, [this] { Tours::Save(*this); });
}

bool GTourMaster::SavePlayer(std::int64_t slot) { return SavePlayers({slot}); }

bool GTourMaster::SavePlayers(const std::vector<std::int64_t>&) {
  return Reported(TextId::FunctionSavePlayer, [this] { Tours::Save(*this); });
}

bool GTourMaster::SavePlayerWithHeader(std::int64_t slot, bool codesChanged) {
  return Reported(TextId::FunctionSavePlayer, [&] { WritePlayerWithHeader(slot, codesChanged); });
}

void GTourMaster::WritePlayerWithHeader(std::int64_t, bool) { Tours::Save(*this); }
