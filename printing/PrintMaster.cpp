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

namespace PrintMaster {

namespace {

int PlayerRecords() { return static_cast<int>(TheTourMaster.playerCount); }

// The boards of the current round (the vector's element 0 is not a board).
int CurrentBoards() { return std::max(0, static_cast<int>(TheTourMaster.Boards.size()) - 1); }

// writer's file written with count records.
std::filesystem::path Written(TextFile& writer, int count) {
  writer.Write(count);
  writer.Commit();
  return writer.FileName();
}

}  // namespace

int RegisterRefusal() { return PlayerRecords() == 0 ? TextId::MessageNoPlayersToPrint : 0; }

std::filesystem::path WriteRegisterFile(int column) {
  RegMaster::sort_register(column, +1);
  RegisterPriFile writer(AppPath(FileNames::RegisterPrintFile), &TheTourMaster);
  return Written(writer, PlayerRecords());
}

int DrawRefusal(int kind) {
  if (TheTourMaster.currentRound != 0 && CurrentBoards() != 0) return 0;
  return kind == DrawResPriFile::DrawKind ? TextId::MessageNoDrawToPrint : TextId::MessageNoResultsToPrint;
}

std::filesystem::path WriteDrawFile(int kind) {
  const char* name =
      kind == DrawResPriFile::DrawKind ? FileNames::DrawPrintFile : FileNames::ResultsPrintFile;
  DrawResPriFile writer(kind, AppPath(name), &TheTourMaster);
  return Written(writer, CurrentBoards());
}

int DrawPrinted(int kind) {
  return kind == DrawResPriFile::DrawKind ? TextId::MessageDrawPrinted : TextId::MessageResultsPrinted;
}

int RankRefusal() { return PlayerRecords() == 0 ? TextId::MessageNoRankListToPrint : 0; }

std::filesystem::path WriteRankFile() {
  StdRankFile writer(AppPath(FileNames::RankPrintFile), &TheTourMaster);
  writer.BuildRankList();
  writer.Commit();
  return writer.FileName();
}

int PrizeRefusal() {
  const PrizePriFile writer({}, &TheTourMaster);
  return writer.PrizeRows() == 0 ? TextId::MessageNoPrizesToPrint : 0;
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

int RankForCards() { return Tours::RankSort(TheTourMaster) == 0 ? TextId::MessageNoCardsToPrint : 0; }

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

}  // namespace PrintMaster
