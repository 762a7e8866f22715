/*
 * Fills a player's register fields from a register line in column order, writing each field's
 * normal form back into the line. Checks stop at the first bad field and return its number; the
 * fields already written to the player stay. The round count and the registration state come from
 * the tournament master.
 */
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/CharClasses.h"
#include "tools/Text.h"

#include <cstddef>

namespace RegMaster {

int parse_player(RegisterLine& line, GPlayer& player) {
  const int roundCount = TheTourMaster.rules.rounds;
  // The round codes are set game by game; a record of another tournament
  // would be written past its games.
  if (roundCount < 0 || player.games.size() != static_cast<std::size_t>(roundCount))
    fail(ErrorClasses::Software, TextId::FunctionParsePlayer, TextId::MessageIndexOutOfRange);
  // Missing trailing fields read as empty, so a short line is checked, not overrun.
  if (line.size() < static_cast<std::size_t>(RegisterFields::Count)) line.resize(RegisterFields::Count);

  // The Id column is rewritten from the player's stored number; the text typed there is never
  // read.
  line[RegisterFields::Id] =
      Tours::NumberText(static_cast<unsigned>(player.number)) + Tools::TextConstants::Blank;

  const std::string& mark = line[RegisterFields::Reg];
  if (!check_reg_mark(mark)) return RegisterFields::Reg;
  // Before the close the mark sets the state: empty gives Listed, "R", "J" or "L" gives
  // Registered. From the close on the state is kept, and an empty mark is refused.
  if (TheTourMaster.state < TourStates::RegistrationClosed) {
    player.state = mark.empty() ? PlayerStates::Listed : PlayerStates::Registered;
  } else if (mark.empty()) {
    // Once registration is closed a listed player cannot be imported.
    return RegisterFields::Reg;
  }

  std::string name = normalise_import_name(NameLayouts::FamilyFirst, line[RegisterFields::Name]);
  if (name.empty()) return RegisterFields::Name;
  player.name = name;
  line[RegisterFields::Name] = std::move(name);

  if (!parse_grade(line[RegisterFields::Grade], player.grade)) return RegisterFields::Grade;

  std::string code;
  // code is reused for the country. A bad country leaves the club code already in player.club.
  if (!make_region(ClubCodeSize, line[RegisterFields::Club], code, TextId::FunctionParsePlayer))
    return RegisterFields::Club;
  player.club = code;
  if (!make_region(LandCodeSize, line[RegisterFields::Country], code, TextId::FunctionParsePlayer))
    return RegisterFields::Country;
  player.country = code;

  // All flags start false; text_to_rounds sets those read, and each flag then sets or clears
  // NotPlaying without touching an entered result.
  std::vector<bool> plays(static_cast<std::size_t>(roundCount), false);
  if (!text_to_rounds(line[RegisterFields::Rounds], plays)) return RegisterFields::Rounds;
  for (std::size_t r = 0; r < plays.size(); ++r) set_round_play(plays[r], player.games[r].result);

  std::string group = Tools::Trim(line[RegisterFields::Group]);
  char id = 0;
  int check = GroupChecks::Valid;
  if (!check_group(group, id, check)) return RegisterFields::Group;
  // player.group keeps check_group's two-character form (two blanks for none), while the line gets
  // it trimmed.
  player.group = group;
  line[RegisterFields::Group] = Tools::Trim(group);

  if (!Tools::AllPrintable(line[RegisterFields::Note])) return RegisterFields::Note;
  player.note = line[RegisterFields::Note];
  return RegisterFields::Count;
}

}  // namespace RegMaster
