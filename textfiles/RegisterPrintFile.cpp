#include "textfiles/PrintFiles.h"

#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/StringLists.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <system_error>
#include <vector>

namespace {

// The register columns: ID, REG, NAME, GRADE, CLUB, COUNTRY, ROUNDS, GROUP,
// NOTE; their keywords are consecutive texts from "ID" on.
constexpr int RegisterColumns = 9;

// The keyword of register column 0 to 8; empty for any other sort (the
// rank order), which the print command never leaves in force.
std::string ColumnKeyword(int column) {
  if (column < 0 || column >= RegisterColumns) return std::string();
  return Tools::LoadText(TextId::HeadId + column);
}

// The REG mark: "R" from registration on, whatever the draw has done since.
std::string RegisteredMark(const GPlayer& player) {
  return player.state >= PlayerStates::Registered ? "R" : Tools::TextConstants::Underscore;
}

}  // namespace

RegisterPriFile::RegisterPriFile(std::filesystem::path fileName, GTourMaster* tour)
    : TextFile(std::move(fileName), tour),
      landCodes_(TextSmith::ReadCodeFile(FileNames::LandCodeFile, TextId::NoLandCodeFile, tour->countries)) {}

void RegisterPriFile::WriteHeader() {
  const GTourMaster& tour = *Tour();
  std::string title = Tools::LoadText(TextId::RegisterSortedBy) + ColumnKeyword(tour.sortColumn);
  Tools::AppendField(title, Tools::Trim(tour.name) + Tools::TextConstants::Blank +
                                Tools::IntToStd(static_cast<int>(tour.year)));
  Tools::AppendField(title, Tools::IntToStd(tour.rules.rounds));
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordPage));
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordOf));
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.playerCount)));
  Add(title);

  std::string keywords = ColumnKeyword(0);
  for (int column = 1; column < RegisterColumns; ++column)
    Tools::AppendField(keywords, ColumnKeyword(column));
  Add(keywords);
}

void RegisterPriFile::WriteLine(int index) {
  GTourMaster& tour = *Tour();
  const int row = index + 1;
  if (row < 1 || row > static_cast<int>(tour.playerCount)) return;
  const GPlayer* player = tour.GetPlayer(row);
  if (player == nullptr) return;

  std::string line = Tools::FormatInt(TextSmith::NumberMask, player->number);
  Tools::AppendField(line, RegisteredMark(*player));
  Tools::AppendField(line, player->name);
  Tools::AppendField(line, Tours::GradeText(tour, player));
  Tools::AppendField(line, Tours::ClubText(tour, player));
  Tools::AppendField(line, CountryCode(*player));
  Tools::AppendField(line, Tours::RoundsText(tour, player));
  Tools::AppendField(line, Tours::GroupText(tour, player));
  Tools::AppendField(line, Tours::NoteText(tour, player));
  Add(line);
}

std::string RegisterPriFile::CountryCode(const GPlayer& player) const {
  return landCodes_ ? landCodes_->Of(player.country) : player.country;
}
