/*
 * Turns what the Find form's controls hold into search criteria and message texts, without any
 * window. BuildCriteria copies each criterion's tick and text, then puts the rounds pattern from
 * RoundsPattern into Playing. StatusLineId maps a search status to a string-table id. ListsFor
 * takes the drop-down contents from the register lists table, and TextToRemember decides what a
 * box adds after a search.
 */
#include "dialogs/SeekTube.h"

#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>

namespace SeekMaster {

namespace C = RegMaster::FindCriteria;
namespace R = RegMaster::FindResults;

QString RoundsPattern(int rounds, const std::array<QString, RoundEdits>& roundTexts) {
  QString pattern(std::max(rounds, 0), QLatin1Char('*'));
  // Only the first RoundEdits rounds have edits. With rounds 5 and edits "+", "", "-", "*", "*",
  // the pattern is "+*-**".
  const int edited = std::min(rounds, RoundEdits);
  for (int round = 0; round < edited; ++round) {
    const QString& text = roundTexts[static_cast<std::size_t>(round)];
    if (!text.isEmpty()) pattern[round] = text.front();
  }
  return pattern;
}

RegMaster::FindTargets BuildCriteria(const MSeekEntries& entries, int rounds) {
  RegMaster::FindTargets criteria{};
  // The Playing text copied here is overwritten just below by the rounds pattern.
  for (int element = C::Name; element < C::Count; ++element) {
    criteria[element].checked = entries.checked[element];
    criteria[element].text = entries.texts[element];
  }
  criteria[C::Playing].text = RoundsPattern(rounds, entries.roundTexts);
  return criteria;
}

int StatusLineId(int status) {
  if (status == R::Done) return TextId::FindNoPlayersFound;
  if (status == R::NothingChecked) return TextId::FindIllegalFields;
  // The criterion messages follow FindIllegalName in criterion order, so status C::Name + 2 gives
  // FindIllegalName + 2.
  if (status >= C::Name && status <= C::Playing) return TextId::FindIllegalName - C::Name + status;
  return Tools::NoText;
}

QString FoundText(qsizetype count) {
  // The number follows the loaded text with no separator added here.
  return Tools::ToAnsi(Tools::LoadText(TextId::FindFoundCount)) + QString::number(count);
}

SeekLists ListsFor(const RegMaster::RegisterLists& lists) {
  namespace S = RegMaster::RegisterListSlots;
  SeekLists boxes;
  if (const QStringList* known = lists[S::KnownPlayers]) {
    QStringList names;
    for (const QString& line : *known) {
      const qsizetype tab = line.indexOf(QLatin1Char('\t'));
      // A line without a TAB adds no name.
      if (tab >= 0) names.append(line.left(tab));
    }
    boxes[0] = std::move(names);
  }
  // Slot minus KnownPlayers is the box index, so Grades to Groups must directly follow
  // KnownPlayers in the table.
  for (int slot = S::Grades; slot <= S::Groups; ++slot) {
    if (const QStringList* list = lists[static_cast<std::size_t>(slot)])
      boxes[static_cast<std::size_t>(slot - S::KnownPlayers)] = *list;
  }
  return boxes;
}

QString TextToRemember(const QStringList& items, const QString& text) {
  // Only the space is a blank, as everywhere in the register.
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first] == QLatin1Char(' ')) ++first;
  while (end > first && text[end - 1] == QLatin1Char(' ')) --end;
  const QString trimmed = text.mid(first, end - first);
  // With "paris" already listed, "  Paris " gives empty. With no such item it gives "Paris".
  if (trimmed.isEmpty() || items.contains(trimmed, Qt::CaseInsensitive)) return {};
  return trimmed;
}

}  // namespace SeekMaster
