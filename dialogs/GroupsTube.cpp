/*
 * Holds the state of the group dialog: the two alphabets, the distinct group texts of all players
 * and the Id and attribute indices it opens on, all read from TheTourMaster once in the
 * constructor. ParseCode turns a two-character code into indices. CodeFromId and CodeFromAttribute
 * take the index just changed, force or clear the other one and return a status. Valid pairs go to
 * Compose, which builds the code and checks it against GroupsInUse.
 */
#include "dialogs/GroupsTube.h"

#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "model/Values.h"
#include "tools/Text.h"

#include <algorithm>

namespace TourGroupsMaster {

namespace {

constexpr const char* IdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ";

// The model's group marks and a blank for no attribute; Top MM Group and
// Supergroup are both written ":".
std::string AttributeAlphabet() {
  std::string marks = std::string(Tours::GroupMarks) + ' ';
  // Both positions then hold the same character, so a search for it always finds TopGroup, the
  // earlier index; only ParseCode turns it into Supergroup, and only after a digit.
  marks[Attributes::Supergroup] = marks[Attributes::TopGroup];
  return marks;
}

bool IsLetter(int id) { return id >= Ids::FirstLetter && id <= Ids::LastLetter; }
bool IsDigit(int id) { return id >= Ids::FirstDigit && id <= Ids::LastDigit; }

// index := the first position of c in alphabet; unchanged when c is not in it.
void FindIndex(const std::string& alphabet, char c, int& index) {
  // Callers preset index to its blank value, so a character outside the alphabet reads as blank.
  const std::size_t position = alphabet.find(c);
  if (position != std::string::npos) index = static_cast<int>(position);
}

// The player of register row, null for a row that shows none.
const GPlayer* PlayerOfRow(int row, int count) {
  if (row < 1 || row > count) return nullptr;
  return TheTourMaster.GetPlayer(row);
}

// Both indices within their alphabets: 0, else the status that refuses them.
int RangeStatus(int id, int attribute) {
  // Negative indices are refused before too large ones; Chosen (0) here only means both are in
  // range.
  if (id < 0 || attribute < 0) return GroupStatus::BelowRange;
  if (id >= Ids::Count || attribute >= Attributes::Count) return GroupStatus::AboveRange;
  return GroupStatus::Chosen;
}

}  // namespace

MGroupsTube::MGroupsTube(int playerRow)
    : Title(TheTourMaster.Title()),
      AttributeChars(AttributeAlphabet()),
      IdChars(IdAlphabet),
      PlayerCount(static_cast<int>(TheTourMaster.playerCount)) {
  if (const GPlayer* player = PlayerOfRow(playerRow, PlayerCount)) {
    PlayerRow = playerRow;
    // Padded so that code[0] and code[1] exist for a short or empty group.
    const std::string code = Tools::PadRight(player->group, GPlayer::GroupWidth);
    FindIndex(IdChars, code[0], IdIndex);
    FindIndex(AttributeChars, code[1], AttributeIndex);
  }
  // Each distinct group text is kept once, in the order of the first row that has it.
  for (int row = 1; row <= PlayerCount; ++row) {
    std::string group = Tours::GroupText(TheTourMaster, TheTourMaster.GetPlayer(row));
    if (std::find(GroupsInUse.begin(), GroupsInUse.end(), group) == GroupsInUse.end())
      GroupsInUse.push_back(std::move(group));
  }
}

bool MGroupsTube::ParseCode(const std::string& code, int& id, int& attribute) const {
  id = Ids::Blank;
  attribute = Attributes::None;
  if (code.size() < 2) return false;
  FindIndex(IdChars, code[0], id);
  FindIndex(AttributeChars, code[1], attribute);
  // Any non-digit Id is accepted with whatever attribute was found, so "A*" gives 10 and 0.
  if (!IsDigit(id)) return true;
  if (attribute != Attributes::TopGroup) {
    id = Ids::Blank;
    attribute = Attributes::None;
    return false;
  }
  // The first ":" found is Top MM Group's; after a digit it is a supergroup.
  attribute = Attributes::Supergroup;
  return true;
}

int MGroupsTube::CodeFromId(int& id, int& attribute, std::string& code) const {
  code = NoGroup;
  // Checked first, as Compose indexes the alphabets with both values.
  if (const int refused = RangeStatus(id, attribute); refused != GroupStatus::Chosen) return refused;
  if (id == Ids::TopGroup) attribute = Attributes::TopGroup;
  // After these two lines an Id from 0 to 9 always has its own attribute and goes straight to
  // Compose: id 3 with attribute 1 becomes "3:".
  if (IsDigit(id)) attribute = Attributes::Supergroup;
  if (IsLetter(id) && attribute >= Attributes::TopGroup) {
    attribute = Attributes::None;
    return GroupStatus::ChooseAttribute;
  }
  if (id == Ids::Blank) {
    attribute = Attributes::None;
    return GroupStatus::ChooseBoth;
  }
  return Compose(id, attribute, code);
}

int MGroupsTube::CodeFromAttribute(int& id, int& attribute, std::string& code) const {
  code = NoGroup;
  if (const int refused = RangeStatus(id, attribute); refused != GroupStatus::Chosen) return refused;
  if (attribute == Attributes::TopGroup) id = Ids::TopGroup;
  // Id 0, letters and blank all fail here.
  if (attribute == Attributes::Supergroup && !IsDigit(id)) {
    id = Ids::Blank;
    return GroupStatus::ChooseDigit;
  }
  if (attribute < Attributes::TopGroup && !IsLetter(id)) {
    id = Ids::Blank;
    return GroupStatus::ChooseLetter;
  }
  if (attribute == Attributes::None) {
    id = Ids::Blank;
    return GroupStatus::ChooseBoth;
  }
  return Compose(id, attribute, code);
}

int MGroupsTube::Compose(int id, int attribute, std::string& code) const {
  code = {IdChars[static_cast<std::size_t>(id)], AttributeChars[static_cast<std::size_t>(attribute)]};
  // An exact match of the two characters against the texts gathered at opening.
  const bool inUse = std::find(GroupsInUse.begin(), GroupsInUse.end(), code) != GroupsInUse.end();
  return inUse ? GroupStatus::Chosen : GroupStatus::NoMembers;
}

std::string MGroupsTube::CellText(int row) const {
  const GPlayer* player = PlayerOfRow(row, PlayerCount);
  if (player == nullptr) return {};
  std::string line = Tools::PadRight(player->group, GPlayer::GroupWidth);
  Tools::AppendField(line, Tours::FormattedNameText(TheTourMaster, player));
  Tools::AppendField(line, Tours::GradeText(TheTourMaster, player));
  Tools::AppendField(line, Tours::CountryClubText(TheTourMaster, player));
  return line;
}

}  // namespace TourGroupsMaster
