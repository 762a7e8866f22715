/*
 * Names the string-table ids as int constants, so callers hand LoadText, LoadChars, LoadTextFilled
 * and HasText a TextId name rather than a bare number. Every value is positive, so none equals
 * NoText (0), the number that names no text.
 */
#pragma once
// Numbers of the string-table texts that the code names. Kept sorted by
// number; scripts/add-text adds an entry here and its text to the table.

namespace TextId {
// BEGIN IDS
inline constexpr int CaptionSoftwareError = 111;
// The numbers are not consecutive: 115 and 118 have no name here, so a caller must not reach the
// next caption by adding one.
inline constexpr int CaptionOperatorError = 112;
inline constexpr int CaptionWarning = 113;
inline constexpr int CaptionInformation = 114;
inline constexpr int CaptionFileWarning = 116;
inline constexpr int CaptionSyntaxError = 117;
inline constexpr int CaptionUnknownError = 119;
inline constexpr int ETourClassName = 121;
inline constexpr int CannotStartErrorLog = 122;
inline constexpr int NotEnoughMemoryHelp = 124;
inline constexpr int FatalErrorWillTerminate = 125;
// Being inline constexpr, each name has one value shared by every file that includes this header,
// and it can serve in switch labels and other constant expressions.
inline constexpr int AlreadyExists = 141;
inline constexpr int WishToOverwrite = 142;
inline constexpr int Shutdown = 171;
inline constexpr int Detected = 172;
inline constexpr int HelpFileMissing = 180;
inline constexpr int SystemErrorCode = 181;
inline constexpr int SystemCallFailed = 182;
// A name here does not prove that the table holds its text. LoadText gives the empty text for an
// id without an entry, and HasText tells that case apart from an empty entry.
inline constexpr int ModuleTour = 501;
inline constexpr int ModuleTourStream = 502;
inline constexpr int FunctionGTour = 505;
inline constexpr int FunctionReBuild = 507;
inline constexpr int FunctionLoad = 508;
inline constexpr int FunctionTieValue = 509;
inline constexpr int FunctionClubCode = 514;
inline constexpr int FunctionClubName = 515;
inline constexpr int FunctionLandCode = 516;
inline constexpr int FunctionLandName = 517;
inline constexpr int FunctionByteStream = 520;
inline constexpr int FunctionByteStreamPut = 521;
inline constexpr int FunctionByteStreamGet = 522;
inline constexpr int FunctionGTourStream = 550;
inline constexpr int FunctionSaveFileStamp = 551;
inline constexpr int FunctionSaveFileSize = 552;
inline constexpr int FunctionLoadFileStamp = 553;
inline constexpr int FunctionSaveHeader = 554;
inline constexpr int FunctionLoadHeader = 555;
inline constexpr int FunctionSaveCodes = 556;
inline constexpr int FunctionLoadCodes = 557;
inline constexpr int FunctionSavePlayer = 558;
inline constexpr int FunctionLoadPlayer = 559;
inline constexpr int FunctionLoadOldHeader = 580;
inline constexpr int FunctionLoadPlayerGames = 581;
inline constexpr int FunctionGetInt = 582;
inline constexpr int FunctionGradeToInt = 583;
inline constexpr int FunctionDecodeLegacyPlayer = 584;
inline constexpr int FunctionDecodeLegacyGames = 585;
// Each number must stay unique within the list, since two names with one number would load the
// same text; the list as it stands has no repeats.
inline constexpr int MessageBadWriteSize = 801;
inline constexpr int MessageBadReadSize = 802;
inline constexpr int MessageFilePosError = 803;
inline constexpr int MessageBadFileExtension = 804;
inline constexpr int MessageBytesOverflow = 805;
inline constexpr int MessageIndexOutOfRangeTour = 806;
inline constexpr int MessageCorruptStringList = 809;
inline constexpr int MessageFileCorrupt = 821;
inline constexpr int MessageCannotOpenFile = 822;
inline constexpr int MessageCannotRecogniseExtension = 824;
inline constexpr int MessageFileIncompatible = 825;
inline constexpr int MessageFileSizeTampered = 826;
inline constexpr int MessageCodesAreaFull = 827;
inline constexpr int ModulePrinterAPI = 1501;
inline constexpr int TieBreakHeads = 2304;
inline constexpr int TourStateTexts = 3001;
inline constexpr int ModuleTarnelGUI = 4002;
inline constexpr int ModuleTourMaster = 4201;
inline constexpr int ModuleTextSmith = 4202;
inline constexpr int ModuleRegMaster = 4321;
inline constexpr int ModulePlayerMaster = 4331;
inline constexpr int ModuleTarnelForm = 4601;
inline constexpr int ModuleSettingsMUI = 4703;
inline constexpr int ModulePairEvent = 4710;
inline constexpr int FunctionGetPlayer = 5170;
inline constexpr int FunctionBeginCommand = 5240;
inline constexpr int FunctionSaveTournament = 5252;
// This is a different text from NotEnoughMemoryHelp above: the two names carry different numbers,
// 6040 and 124.
inline constexpr int MessageNotEnoughMemory = 6040;
inline constexpr int MessageIndexOutOfRange = 8010;
inline constexpr int MessageBadCommand = 8030;
// This is the largest number, so an entry added beyond it goes below this line to keep the order
// by number.
inline constexpr int TieBreakNames = 12760;
// END IDS
}  // namespace TextId
