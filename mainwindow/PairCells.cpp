/*
 * Builds the draw grid's cell texts from the tournament data and checks typed H+K texts, with no
 * widget involved; the grid calls these to fill its rows and to accept or refuse an edit.
 */
#include "mainwindow/PairCells.h"

#include "draw/DrawEdits.h"
#include "draw/PairDefects.h"
#include "model/PlayerTexts.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace PairCells {

RowTexts HeaderTexts() {
  return {std::string(), Tools::LoadText(TextId::DrawHeaderBlack), Tools::LoadText(TextId::HeaderHandicap),
          Tools::LoadText(TextId::DrawHeaderWhite), Tools::LoadText(TextId::HeaderComment)};
}

std::string NameText(const GTour& tour, int slot, int style) {
  // Slot 0, a negative slot and any slot past playerCount give an empty text; with 12 players,
  // slot 13 shows nothing.
  if (slot <= 0 || static_cast<std::uint32_t>(slot) > tour.playerCount) return {};
  return Tours::DrawNameText(tour, tour.PlayerAt(slot), style);
}

RowTexts BoardRow(const GTour& tour, const GBoard& board, int row, int style) {
  RowTexts texts;
  texts[Columns::Number] = std::to_string(row);
  texts[Columns::Black] = NameText(tour, board.black, style);
  // Without White the H+K cell stays empty, but the comment cell is still filled from UpsetText.
  if (board.white != 0) texts[Columns::Handicap] = Tours::HandicapText(tour, board.black, board.white);
  texts[Columns::White] = NameText(tour, board.white, style);
  texts[Columns::Comment] = Tours::UpsetText(tour, board.black, board.white);
  return texts;
}

int CheckHandicap(const std::string& text) {
  int stones = 0;
  int komi = 0;
  // Stones and komi are parsed into locals and dropped; only the parse code is returned.
  return DrawMaster::ParseHandicap(Tools::Trim(text), stones, komi);
}

int HandicapMessage(int code) { return DrawMaster::HandicapMessage(code); }

int FirstBadCharacter(const std::string& text) {
  // "13+80" gives -1; "13 +80" gives 2, the position of the blank.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c < '0' || c > '9') && c != '+' && c != '-') return static_cast<int>(i);
  }
  return -1;
}

std::string StoredHandicap(const std::string& text) { return Tools::RemoveSpaces(text); }

int PairWarning(bool playedBefore, bool reversed) {
  // Both flags together give the combined message, checked before either single one.
  if (playedBefore && reversed) return TextId::MessageRepeatAndStrangeColours;
  if (playedBefore) return TextId::MessageRepeatGame;
  if (reversed) return TextId::MessageStrangeColours;
  return Tools::NoText;
}

}  // namespace PairCells
