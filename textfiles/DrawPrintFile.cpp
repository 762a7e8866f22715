#include "textfiles/PrintFiles.h"

#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The boards of the round: the board vector holds no board in element 0.
int BoardCount(const GTourMaster& tour) { return std::max(0, static_cast<int>(tour.Boards.size()) - 1); }

// Counts the rooms that have boards; with none, room 1 takes every board of
// the round, so that the printout always has a room to print. Kept in the
// master (not in the file), as the draw panel would set it.
void RecountRooms(GTourMaster& tour, int boards) {
  tour.roomCount = static_cast<std::int32_t>(std::count_if(
      tour.boardsPerRoom.begin(), tour.boardsPerRoom.end(), [](std::int32_t n) { return n != 0; }));
  if (tour.roomCount == 0) {
    tour.roomCount = 1;
    tour.boardsPerRoom[0] = boards;
  }
}

// "value unit" in plain decimal.
std::string Counted(int value, int unit) {
  return Tools::IntToStd(value) + Tools::TextConstants::Blank + Tools::LoadText(unit);
}

}  // namespace

DrawResPriFile::DrawResPriFile(int kind, std::filesystem::path fileName, GTourMaster* tour)
    : TextFile(std::move(fileName), tour), kind_(kind) {}

void DrawResPriFile::WriteHeader() {
  GTourMaster& tour = *Tour();
  std::string title = Tools::LoadText(TextId::KeywordRound);
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.currentRound)));
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordDraw + kind_));
  Tools::AppendField(title, Tools::Trim(tour.name));
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.year)));
  Add(title);

  const int boards = BoardCount(tour);
  RecountRooms(tour, boards);
  std::string rooms = Tools::LoadText(TextId::KeywordRooms);
  Tools::AppendField(rooms, Tools::IntToStd(tour.roomCount));
  Tools::AppendField(rooms, Tools::LoadText(TextId::KeywordBoards));
  Tools::AppendField(rooms, Tools::IntToStd(boards));
  Add(rooms);

  // The rooms' own counts, as the director set them; the printout fits the
  // ranges to the boards there are.
  int first = 1;
  for (std::size_t i = 0; i < tour.boardsPerRoom.size(); ++i) {
    const int count = tour.boardsPerRoom[i];
    if (count == 0) continue;
    const int last = first + count - 1;
    std::string room = Tools::LoadText(TextId::KeywordRoom);
    Tools::AppendField(room, Tools::IntToStd(static_cast<int>(i) + 1));
    Tools::AppendField(room, Tools::LoadText(TextId::KeywordBoards));
    Tools::AppendField(room, Tools::IntToStd(first));
    Tools::AppendField(room, Tools::LoadText(TextId::KeywordTo));
    Tools::AppendField(room, Tools::IntToStd(last));
    Add(room);
    first = last + 1;
  }

  std::string headings = Tools::LoadText(TextId::KeywordBoard);
  Tools::AppendField(headings, Tools::LoadText(TextId::KeywordBlack));
  Tools::AppendField(headings, Tools::LoadText(TextId::KeywordHandicap));
  Tools::AppendField(headings, Tools::LoadText(TextId::KeywordWhite));
  Add(headings);
}

void DrawResPriFile::WriteLine(int index) {
  const GTourMaster& tour = *Tour();
  const int board = index + 1;
  if (board < 1 || board > BoardCount(tour)) return;
  const GBoard& pair = tour.Boards[static_cast<std::size_t>(board)];
  const GPlayer* black = tour.PlayerAt(pair.black);
  const GPlayer* white = tour.PlayerAt(pair.white);

  // A draw file shows no results, even for boards that already have them.
  const auto result = [this, &tour](const GPlayer* player) {
    if (player == nullptr || kind_ == DrawKind) return std::string(Tools::TextConstants::Underscore);
    return Tours::ResultText(tour, player);
  };
  const auto text = [this](const GPlayer* player) {
    return player != nullptr ? PlayerText(player) : std::string("? ?");
  };

  std::string line = Tools::FormatInt(TextSmith::BoardMask, board);
  Tools::AppendField(line, result(black));
  Tools::AppendField(line, text(black));
  Tools::AppendField(line, HandicapText(pair.black, pair.white));
  Tools::AppendField(line, result(white));
  Tools::AppendField(line, text(white));
  Add(line);
}

std::string DrawResPriFile::PlayerText(const GPlayer* player) const {
  if (player == nullptr) return std::string();
  const GTourMaster& tour = *Tour();
  const std::string name = Tours::NameText(tour, player);
  const auto bracketed = [&name](const std::string& detail) {
    return name + Tools::TextConstants::Blank + Tools::TextConstants::OpenBracket + detail +
           Tools::TextConstants::CloseBracket;
  };
  switch (ThePrefs.NameStyle) {
    case PrefsMaster::Styles::None: {
      // The score the player brings into the round in a draw, the score
      // after it in the results.
      const int round = static_cast<int>(tour.currentRound) - (kind_ == DrawKind ? 1 : 0);
      return bracketed(Tours::QuarterText(player->McMahonScore(round)));
    }
    case PrefsMaster::Styles::Code:
      return bracketed(Tours::GradeText(tour, player));
    default:
      return name;
  }
}

std::string DrawResPriFile::HandicapText(int blackSlot, int whiteSlot) const {
  const GTourMaster& tour = *Tour();
  const int round = static_cast<int>(tour.currentRound);
  if (round < 1 || blackSlot == 0 || whiteSlot == 0) return std::string();
  const GPlayer* black = tour.PlayerAt(blackSlot);
  if (black == nullptr || tour.PlayerAt(whiteSlot) == nullptr) return std::string();
  const GGame* game = black->RoundGame(round);
  if (game == nullptr) return std::string();

  // Whole stones and whole points, cut towards zero.
  const int stones = game->stones / 4;
  const int komi = game->komi / 4;
  const std::string st = Counted(stones, TextId::HandicapSt);
  if (komi > 0) return st + " + " + Counted(komi, TextId::HandicapKomi);
  if (komi < 0) return st + " - " + Counted(-komi, TextId::HandicapKomi);
  if (stones > 1) return Counted(stones, TextId::HandicapStones);
  if (stones == 1) return Tools::LoadText(TextId::HandicapNoKomi);
  return std::string();
}
