#pragma once
// The topics of the main window in the main help file: those the Help menu
// opens and those F1 opens on the window and its controls.

#include "dialogs/ReportHelp.h"
#include "widgets/HelpViewer.h"

namespace MainHelp {

// The Help menu.
inline constexpr int Overview = 15000;
inline constexpr int MainScreen = 15040;  // also F1 anywhere else in the window
inline constexpr int ErrorMessages = ToolsGUI::ErrorMessagesTopic;
inline constexpr int Menus = 15200;
inline constexpr int RegisterEdits = 15300;

// The topics that messages and labels send the director to: the player
// list's format, the start folder and its files with the copies made of a
// tournament, and the glossaries of the pairing report and the rating file.
inline constexpr int ImportFormat = 15400;
inline constexpr int FilesAndFolders = 15410;
inline constexpr int RatingGlossary = ReportHelp::RatingFile;
inline constexpr int PairingGlossary = ReportHelp::PairingReport;

// The register panel.
inline constexpr int FindBtn = 15001;
inline constexpr int RegAllBtn = 15002;
inline constexpr int UnRegAllBtn = 15003;
inline constexpr int FastRegBtn = 15004;
inline constexpr int CloseBtn = 15005;
inline constexpr int PrRegBtn = 15006;
inline constexpr int ReOpenBtn = 15007;
inline constexpr int RestoreBtn = 15008;
inline constexpr int RoundBox = 15009;

// The draw panel.
inline constexpr int PairBtn = 15021;
inline constexpr int ManualBtn = 15022;
inline constexpr int EditBtn = 15023;
inline constexpr int SaveBtn = 15024;
inline constexpr int CancelBtn = 15025;
inline constexpr int PrDrawBtn = 15026;
inline constexpr int PrRankBtn = 15027;
inline constexpr int PrPrizesBtn = 15028;

// The bar boxes: McMahon, handicap and novice.
inline constexpr int MacBox = 15031;
inline constexpr int KomiBox = 15032;
inline constexpr int NoviceBox = 15033;

// The register grid's popup menu, and the draw and results grids.
inline constexpr int RegisterPopup = 15050;
inline constexpr int ResultGrids = 15060;

}  // namespace MainHelp
