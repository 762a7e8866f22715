#pragma once
// The model behind the Training dialog and the simulated results: the draw
// mode and the chance of an incomplete model draw of the open tournament,
// and the filling and clearing of the viewed round's results by simulation,
// which the Tools menu and the results grid offer only in Model and Test
// mode while results may be entered.

#include "commands/TrainingChange.h"

#include <string>

namespace TrainMaster {

class MTrainTube {
 public:
  // The title, draw mode and chance of TheTourMaster.
  MTrainTube();

  // Stores the draw mode and the chance in the tournament and writes its
  // file (SettingsMaster::ChangeTraining).
  SettingsMaster::TrainingOutcome Apply() const;
  // Simulates, or clears, the results of every board of the viewed round,
  // then recounts and updates the state; false at the first board whose
  // result could not be stored, the file's error raised when the file
  // refused it (earlier boards keep theirs).
  bool SimulateResults();
  bool ClearResults();
  // Results may be entered in the tournament's state and the tournament's
  // draw mode is Model or Test.
  bool CanSimulate() const;

  // The chance a director typed: true, with chance set, for one to three
  // digits (blanks around them allowed) of a value from 0 to
  // SettingsMaster::MaxIncompleteChance; false, chance unchanged, for
  // anything else, so that a larger number is never cut to a byte.
  static bool ChanceFromText(const std::string& text, int& chance);

  // The tournament title for the caption (1252).
  std::string Title;
  // DrawModes as a number: 0 Normal, 1 Model, 2 Test.
  int DrawMode = 0;
  // N: one model draw in N is left incomplete; 0 none.
  int IncompleteChance = 0;
};

}  // namespace TrainMaster
