/*
 * Reads the open tournament's draw settings into the tube, writes them back through
 * SettingsMaster::ChangeTraining, forwards the simulating and clearing of results, and parses a
 * typed chance.
 */
#include "dialogs/TrainTube.h"

#include "commands/Commands.h"
#include "draw/SimulatedResults.h"
#include "model/TourMaster.h"
#include "tools/Text.h"

#include <algorithm>
#include <cctype>

namespace TrainMaster {

// Read once at construction. Later changes in TheTourMaster are not seen by this tube.
MTrainTube::MTrainTube()
    : Title(TheTourMaster.Title()),
      DrawMode(static_cast<int>(TheTourMaster.pairing.DrawMode())),
      IncompleteChance(TheTourMaster.pairing.IncompleteChance()) {}

SettingsMaster::TrainingOutcome MTrainTube::Apply() const {
  return SettingsMaster::ChangeTraining(static_cast<::DrawMode>(DrawMode), IncompleteChance);
}

bool MTrainTube::SimulateResults() { return SimulateRoundResults(); }

bool MTrainTube::ClearResults() { return ClearRoundResults(); }

bool MTrainTube::CanSimulate() const {
  const ::DrawMode mode = TheTourMaster.pairing.DrawMode();
  // Both the command state and the mode are read at call time.
  return CommandAllowed(MainCommands::Results, TheTourMaster.state) &&
         (mode == DrawModes::Model || mode == DrawModes::Test);
}

bool MTrainTube::ChanceFromText(const std::string& text, int& chance) {
  const std::string digits = Tools::Trim(text);
  constexpr std::size_t MaxDigits = 3;
  // The length is checked first, so "0999" is refused and stoi never sees more than three digits.
  if (digits.empty() || digits.size() > MaxDigits) return false;
  // Signs and inner blanks fail here, so "-5" or "1 2" is refused. The unsigned char parameter
  // keeps isdigit defined for bytes above 127.
  if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return false;
  const int value = std::stoi(digits);
  if (value > SettingsMaster::MaxIncompleteChance) return false;
  chance = value;
  return true;
}

}  // namespace TrainMaster
