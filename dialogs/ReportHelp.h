#pragma once
// The help of the pairing report and of the rating export dialog: the
// topics of the main help file that explain their headings, which F1 opens
// on them.

#include "prefs/Paths.h"

namespace ReportHelp {

inline constexpr const char* File = FileNames::MainHelpFile;

inline constexpr int RatingFile = 15500;     // the rating file's headings
inline constexpr int PairingReport = 15510;  // the pairing report's headings

}  // namespace ReportHelp
