#include "printing/PrintMaster.h"

#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "register/RegMaster.h"
#include "textfiles/PrintFiles.h"
#include "textfiles/RankFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <string>

namespace PrintMaster {

namespace {

using Refusals::Refusal;
using Refusals::RefusedIf;

int PlayerRecords() { return static_cast<int>(TheTourMaster.playerCount); }

// The boards of the current round (the vector's element 0 is not a board).
int CurrentBoards() { return std::max(0, static_cast<int>(TheTourMaster.Boards.size()) - 1); }

// writer's file written with count records.
std::filesystem::path Written(TextFile& writer, int count) {
  writer.Write(count);
  writer.Commit();
  return writer.FileName();
}

// The master's rooms in use and boards per room, put back as they were
// when this goes.
class RoomsKept {
 public:
  RoomsKept() : count_(TheTourMaster.roomCount), boards_(TheTourMaster.boardsPerRoom) {}
  ~RoomsKept() {
    TheTourMaster.roomCount = count_;
    TheTourMaster.boardsPerRoom = boards_;
  }
  RoomsKept(const RoomsKept&) = delete;
  RoomsKept& operator=(const RoomsKept&) = delete;

 private:
  decltype(GTourMaster::roomCount) count_;
  decltype(GTourMaster::boardsPerRoom) boards_;
};

}  // namespace

Refusal RegisterRefusal() { return RefusedIf(PlayerRecords() == 0, TextId::MessageNoPlayersToPrint); }

std::filesystem::path WriteRegisterFile(int column) {
  RegMaster::sort_register(column, +1);
  RegisterPriFile writer(AppPath(FileNames::RegisterPrintFile), &TheTourMaster);
  return Written(writer, PlayerRecords());
}

Refusal DrawRefusal(int kind) {
  return RefusedIf(
      TheTourMaster.currentRound == 0 || CurrentBoards() == 0,
      kind == DrawResPriFile::DrawKind ? TextId::MessageNoDrawToPrint : TextId::MessageNoResultsToPrint);
}

std::filesystem::path WriteDrawFile(int kind) {
  const char* name =
      kind == DrawResPriFile::DrawKind ? FileNames::DrawPrintFile : FileNames::ResultsPrintFile;
  // The writer recounts the rooms in use into the master for the file's
  // sake; a print changes nothing of the tournament, so the rooms as the
  // file on disk has them are put back whatever happens.
  const RoomsKept rooms;
  DrawResPriFile writer(kind, AppPath(name), &TheTourMaster);
  return Written(writer, CurrentBoards());
}

int DrawPrinted(int kind) {
  return kind == DrawResPriFile::DrawKind ? TextId::MessageDrawPrinted : TextId::MessageResultsPrinted;
}

Refusal RankRefusal() { return RefusedIf(PlayerRecords() == 0, TextId::MessageNoRankListToPrint); }

std::filesystem::path WriteRankFile() {
  StdRankFile writer(AppPath(FileNames::RankPrintFile), &TheTourMaster);
  writer.BuildRankList();
  writer.Commit();
  return writer.FileName();
}

Refusal PrizeRefusal() {
  const PrizePriFile writer({}, &TheTourMaster);
  return RefusedIf(writer.PrizeRows() == 0, TextId::MessageNoPrizesToPrint);
}

std::filesystem::path WritePrizeFile() {
  Tours::RankSortByWins(TheTourMaster);
  PrizePriFile writer(AppPath(FileNames::PrizePrintFile), &TheTourMaster);
  return Written(writer, writer.PrizeRows());
}

std::string PrizeBoxText() {
  return Tools::LoadText(TextId::PrizesListedFor) + Tours::HalfText(TheTourMaster.rules.prizeThreshold) +
         Tools::LoadText(TextId::PrizesWinsOrMore);
}

Refusal RankForCards() {
  return RefusedIf(Tours::RankSort(TheTourMaster) == 0, TextId::MessageNoCardsToPrint);
}

int MostCards() { return PlayerRecords(); }

int LastCardOffered() {
  constexpr int LeadersCards = 24;
  return std::min(LeadersCards, MostCards());
}

std::filesystem::path WriteCardsFile(int first, int last) {
  CardsPriFile writer(AppPath(FileNames::CardsPrintFile), first, last, &TheTourMaster);
  return Written(writer, last - first + 1);
}

bool AsksBeforePrinting(TourState state) {
  return state == TourStates::EditingDraw || state == TourStates::ManualDraw;
}

std::filesystem::path PdfFileOf(Printout printout, int first, int last) {
  // The printouts in the order of Printout; the round's prints name it.
  static constexpr struct {
    const char* word;
    bool ofRound;
  } Kinds[] = {{"register", false}, {"draw", true},   {"results", true},  {"ranklist", true},
               {"prizelist", true}, {"cards", false}, {"testpage", false}};
  const auto& named = Kinds[static_cast<std::size_t>(printout)];
  std::string kind = named.word;
  if (named.ofRound && TheTourMaster.currentRound != 0)
    kind += "-r" + std::to_string(TheTourMaster.currentRound);
  if (printout == Printout::Cards) kind += "-" + std::to_string(first) + "-" + std::to_string(last);
  const std::filesystem::path tournament = TheTourMaster.fileName;
  if (tournament.empty()) return TheStartFolder() / (kind + ".pdf");
  return tournament.parent_path() / (tournament.stem().string() + "-" + kind + ".pdf");
}

}  // namespace PrintMaster
