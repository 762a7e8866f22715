#include "commands/PlayerImport.h"

#include "commands/TourSnapshot.h"
#include "model/ByteStream.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Cp1252.h"
#include "tools/ErrorLog.h"
#include "tools/ErrorReport.h"
#include "tools/Names.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <list>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

namespace RegListsMaster {

namespace {

using Tools::TextConstants::CrLf;
namespace K = ImportKeys;
namespace Kinds = ImportNameKinds;

// The string-table text of each keyword, by its place in ImportKeys.
constexpr std::array<int, K::Count> KeywordTexts = {
    TextId::HeadId,     TextId::HeadReg,    TextId::HeadGiven, TextId::HeadFamily, TextId::HeadName,
    TextId::HeadNameGF, TextId::HeadNameFG, TextId::HeadGrade, TextId::HeadClub,   TextId::HeadCountry,
    TextId::HeadRounds, TextId::HeadGroup,  TextId::HeadNote,  TextId::HeadRating,
};

// The fewest fields a header names: a name, the grade and the club.
constexpr int MinimumFields = 3;
// The most characters of a text an error shows.
constexpr std::size_t ShownChars = 512;

// The keyword (its place in ImportKeys) that piece is, in any case; -1 for
// none.
int KeywordOf(const std::string& piece) {
  const std::string upper = Tools::ToUpper(piece);
  for (int key = 0; key < K::Count; ++key)
    if (upper == Tools::LoadText(KeywordTexts[static_cast<std::size_t>(key)])) return key;
  return -1;
}

// The message about the first field of line longer than the tournament file
// keeps; 0 when every one fits. The name alone may be longer: the file cuts
// it, and the duplicate checks compare it as cut.
int TooLongField(const RegMaster::RegisterLine& line) {
  namespace F = RegMaster::RegisterFields;
  if (line[F::Club].size() > static_cast<std::size_t>(TourFile::MaxClubName))
    return TextId::ImportClubTooLong;
  if (line[F::Country].size() > static_cast<std::size_t>(TourFile::MaxCountryName))
    return TextId::ImportCountryTooLong;
  if (line[F::Group].size() > static_cast<std::size_t>(GPlayer::GroupWidth))
    return TextId::ImportGroupTooLong;
  if (line[F::Note].size() > static_cast<std::size_t>(GPlayer::NoteWidth)) return TextId::ImportNoteTooLong;
  return 0;
}

// The bytes of the codes area that the entries in use take, entry by entry
// as the players come, so that the line whose new club or country no longer
// fits is known.
class CodesRoom {
 public:
  explicit CodesRoom(const GTour& tour) : tour_(tour) {
    for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) Add(*tour.PlayerAt(slot));
  }

  // Counts the entries of player's club and country not counted before;
  // false when the area can no longer hold them all.
  bool Add(const GPlayer& player) {
    for (std::string entry :
         {tour_.clubs.EntryOfCode(player.club), tour_.countries.EntryOfCode(player.country)}) {
      const std::size_t stored = entry.size() + 1;
      if (inUse_.insert(std::move(entry)).second) bytes_ += stored;
    }
    return bytes_ <= static_cast<std::size_t>(TourFile::CodesSize);
  }

 private:
  const GTour& tour_;
  std::unordered_set<std::string> inUse_;
  std::size_t bytes_ = 0;
};

bool Has(const ImportHeader& layout, int key) {
  return layout.ImportKeyColumn[static_cast<std::size_t>(key)] >= 0;
}

// The text of the key's column in a line; empty when the header lacks the
// key or the line has no such column.
const std::string& Field(const ImportHeader& layout, const ImportFields& fields, int key) {
  static const std::string none;
  const int column = layout.ImportKeyColumn[static_cast<std::size_t>(key)];
  if (column < 0 || column >= layout.ImportFieldCount || column >= K::Count) return none;
  return fields[static_cast<std::size_t>(column)];
}

std::string Spaced(const ImportHeader& layout, const ImportFields& fields, int key) {
  return Tools::SingleSpaces(Field(layout, fields, key));
}

// How normalise_import_name reads the name text of each name kind.
int NameLayout(int kind) {
  switch (kind) {
    case Kinds::GivenAndFamily:
    case Kinds::FamilyFirst:
      return RegMaster::NameLayouts::FamilyFirst;
    case Kinds::FamilyOnly:
      return RegMaster::NameLayouts::OnePart;
    case Kinds::GivenFirst:
      return RegMaster::NameLayouts::GivenFirst;
    default:
      return 0;
  }
}

// The first "%" of text replaced by value.
std::string WithValue(std::string text, const std::string& value) {
  const std::size_t mark = text.find('%');
  if (mark != std::string::npos) text.replace(mark, 1, value);
  return text;
}

ImportOutcome Refused(int message) { return {0, Refusals::Refusal(message), 0}; }

// A header or line error: message, its whole text and the line it is about
// (0 for the header).
ImportOutcome Refused(int message, std::string text, int line) {
  return {0, Refusals::Refusal(message, {}, std::move(text)), line};
}

// An accepted player and the index of his line in the file.
struct AcceptedLine {
  GPlayer player;
  std::size_t index = 0;
};

// What an accepted player takes from the tournament as it stands: he sits
// out the rounds already drawn, and has no group where groups do not count.
// The mark "R" that every player carries once registration has closed
// registers him; from the first draw on his late entry puts him out of the
// drawn round.
void TakeIn(GPlayer& player) {
  const GTourMaster& master = TheTourMaster;
  const std::size_t drawn = std::min<std::size_t>(master.latestRound, player.games.size());
  for (std::size_t i = 0; i < drawn; ++i) player.games[i].result = ResultCodes::NotPlaying;
  if (!Tours::UsesEntryScores(master.rules.drawSystem)) player.group = Tours::NoGroup;
  if (master.state >= TourStates::RegistrationClosed) player.state = PlayerStates::Registered;
}

// The index of the first accepted player whose name, upper-cased, an
// earlier one has too; accepted.size() when no two share a name.
std::size_t FirstDuplicate(const std::vector<AcceptedLine>& accepted) {
  std::unordered_set<std::string> names;
  names.reserve(accepted.size());
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    if (!names.insert(Tools::ToUpper(accepted[i].player.name)).second) return i;
  }
  return accepted.size();
}

// The accepted players appended to the tournament master in file order and
// the whole file written. Errors pass to the caller.
void AppendAndWrite(std::vector<AcceptedLine>& accepted) {
  GTourMaster& master = TheTourMaster;
  for (AcceptedLine& line : accepted) {
    line.player.number = master.NextNumber++;
    RegMaster::init_late_player(line.player);
    master.AddPlayer(line.player);
  }
  if (master.state < TourStates::Registering) master.state = TourStates::Registering;
  RegMaster::sort_register(0, +1);
  master.Recount();
  Tours::Save(master);
}

// Memory becomes the tournament as its file now holds it, as the next start
// reads it. Should the reading fail, the tournament built here stays: it is
// what was written, and the import has happened; the failure is logged.
void ReadBack() {
  try {
    TheTourMaster.Load(TheTourMaster.fileName);
  } catch (const std::exception& error) {
    ToolsGUI::GlobalErrorLog().Log(
        ToolsGUI::LogText(TextId::ModuleImportPlayerList, TextId::FunctionImportPlayersError, error.what()));
  } catch (...) {
    ToolsGUI::LastWin32ErrorText(TextId::ModuleImportPlayerList, TextId::FunctionImportPlayersError);
  }
}

// Checks every line after the header, the accepted players into accepted;
// the outcome of the first refusal, or an empty outcome when there is none.
ImportOutcome CheckLines(const std::string& fileName, const std::vector<std::string>& lines,
                         const ImportHeader& layout, std::vector<AcceptedLine>& accepted) {
  const int rounds = TheTourMaster.rules.rounds;
  accepted.reserve(lines.size());
  CodesRoom room(TheTourMaster);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // A provisional number: the real one is given when he is appended.
    GPlayer player(static_cast<int>(i) + 1, rounds);
    std::string nameText;
    const int result = ParseImportLine(layout, lines[i], nameText, player);
    if (result == ImportLines::Skipped) continue;
    const int lineNumber = static_cast<int>(i) + 1;
    int message = result;
    if (message == ImportLines::Accepted && !room.Add(player)) message = TextId::MessageCodesAreaFull;
    if (message != ImportLines::Accepted)
      return Refused(message, LineErrorText(fileName, lines[i], lineNumber, nameText, message), lineNumber);
    TakeIn(player);
    accepted.push_back({std::move(player), i});
  }
  const std::size_t duplicate = FirstDuplicate(accepted);
  if (duplicate == accepted.size()) return {};
  const AcceptedLine& later = accepted[duplicate];
  const int lineNumber = static_cast<int>(later.index) + 1;
  const int message = TextId::ImportDuplicateInFile;
  return Refused(
      message,
      LineErrorText(fileName, lines[later.index], lineNumber, Tools::ToUpper(later.player.name), message),
      lineNumber);
}

}  // namespace

int ParseImportHeader(const std::string& header, ImportHeader& layout) {
  layout.ImportKeyColumn = NoKeyColumns;
  layout.ImportNameKind = Kinds::None;
  std::list<std::string> pieces;
  layout.ImportFieldCount = Tools::SplitTabList(header, K::Count, pieces);
  if (layout.ImportFieldCount < MinimumFields) return TextId::ImportTooFewFields;
  if (layout.ImportFieldCount > K::Count) return TextId::ImportTooManyFields;

  int identified = 0;
  int column = 0;
  for (const std::string& piece : pieces) {
    if (const int key = KeywordOf(piece); key >= 0) {
      layout.ImportKeyColumn[static_cast<std::size_t>(key)] = column;
      ++identified;
    }
    ++column;
  }
  if (identified != layout.ImportFieldCount) return TextId::ImportHeaderUnidentified;

  int nameColumns = 0;
  for (const int key : {K::Family, K::Given, K::Name, K::NameGF, K::NameFG})
    if (Has(layout, key)) ++nameColumns;
  // Each later rule that applies overrides the one before.
  if (Has(layout, K::Family)) layout.ImportNameKind = Kinds::FamilyOnly;
  if (Has(layout, K::Given)) layout.ImportNameKind = Kinds::GivenAndFamily;
  if (Has(layout, K::Name) || Has(layout, K::NameGF)) layout.ImportNameKind = Kinds::GivenFirst;
  if (Has(layout, K::NameFG)) layout.ImportNameKind = Kinds::FamilyFirst;
  if (nameColumns == 0) return TextId::ImportNameMandatory;
  if (nameColumns == 1 && Has(layout, K::Given)) return TextId::ImportGivenWithoutFamily;
  if (nameColumns == 2 && !(Has(layout, K::Given) && Has(layout, K::Family)))
    return TextId::ImportBadNamePair;
  if (nameColumns >= 3) return TextId::ImportTooManyNameFields;

  if (!Has(layout, K::Club)) return TextId::ImportClubMandatory;
  if (!Has(layout, K::Grade)) return TextId::ImportGradeMandatory;
  return 0;
}

int ParseImportName(const ImportHeader& layout, const ImportFields& fields, std::string& nameText) {
  switch (layout.ImportNameKind) {
    case Kinds::GivenAndFamily: {
      nameText = Spaced(layout, fields, K::Family);
      const std::string given = Spaced(layout, fields, K::Given);
      if (!given.empty()) nameText += Tools::TextConstants::Comma + given;
      break;
    }
    case Kinds::FamilyOnly:
      nameText = Spaced(layout, fields, K::Family);
      break;
    case Kinds::GivenFirst:
      nameText = Spaced(layout, fields, Has(layout, K::Name) ? K::Name : K::NameGF);
      break;
    case Kinds::FamilyFirst:
      nameText = Spaced(layout, fields, K::NameFG);
      break;
    default:
      nameText.clear();
      break;
  }
  if (nameText.empty()) return TextId::ImportNameMandatory;
  if (!Tools::IsValidName(nameText)) return TextId::ImportNameSyntax;
  return 0;
}

int FillImportPlayer(const ImportHeader& layout, const ImportFields& fields, const std::string& nameText,
                     RegMaster::RegisterLine& line) {
  namespace F = RegMaster::RegisterFields;
  line.assign(F::Count, std::string());
  // Once registration has closed only registered players can come in.
  if (TheTourMaster.state < TourStates::RegistrationClosed) {
    line[F::Reg] = Tools::ToUpper(Tools::Trim(Field(layout, fields, K::Reg)));
  } else {
    line[F::Reg] = Tours::RegMarks[0];
  }
  line[F::Name] = RegMaster::normalise_import_name(NameLayout(layout.ImportNameKind), nameText);
  if (line[F::Name].empty()) return TextId::ImportNameSyntax;
  line[F::Grade] = Spaced(layout, fields, K::Grade);
  if (line[F::Grade].empty()) return TextId::ImportGradeMandatory;
  line[F::Club] = Spaced(layout, fields, K::Club);
  if (line[F::Club].empty()) return TextId::ImportClubMandatory;
  line[F::Country] = Has(layout, K::Country) ? Spaced(layout, fields, K::Country) : ThePrefs.DefaultCountry;
  line[F::Rounds] = Has(layout, K::Rounds) ? Spaced(layout, fields, K::Rounds)
                                           : RegMaster::new_player_rounds(TheTourMaster);
  line[F::Group] = Tools::RemoveSpaces(Field(layout, fields, K::Group));
  line[F::Note] = Tools::Trim(Field(layout, fields, K::Note));
  return TooLongField(line);
}

int ParseImportLine(const ImportHeader& layout, const std::string& lineText, std::string& nameText,
                    GPlayer& player) {
  nameText.clear();
  const std::string trimmed = Tools::Trim(lineText);
  if (trimmed.empty()) return ImportLines::Skipped;
  ImportFields fields;
  const int pieces = Tools::SplitTabCount(trimmed, K::Count, fields.data());
  if (std::all_of(fields.begin(), fields.end(), [](const std::string& piece) { return piece.empty(); }))
    return ImportLines::Skipped;
  if (pieces != layout.ImportFieldCount) return TextId::ImportFieldCountDiffers;

  if (const int message = ParseImportName(layout, fields, nameText); message != 0) return message;
  RegMaster::RegisterLine line;
  if (const int message = FillImportPlayer(layout, fields, nameText, line); message != 0) return message;
  const int field = RegMaster::parse_player(line, player);
  if (field < RegMaster::RegisterFields::Count) return RegMaster::FieldMessageBase + field;
  // The name as the file will keep it: two names alike up to the cut are
  // one name there.
  Tours::FitPlayerTexts(player);
  if (RegMaster::find_name(Tools::ToUpper(player.name)) != 0) return TextId::ImportDuplicateInRegister;
  return ImportLines::Accepted;
}

std::string CheckTextChars(const std::string& text) {
  std::string shown = "<";
  for (const char c : std::string_view(text).substr(0, ShownChars)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= '!' && byte <= '~') {
      shown += c;
    } else if (byte == 127) {
      shown += '^';
    } else if (c == Tools::CharConstants::Tab) {
      shown += '~';
    } else if (c == '\r') {
      shown += '/';
    } else {
      shown += ':';
    }
  }
  return shown + ">";
}

std::string UnidentifiedFields(const std::string& header) {
  std::list<std::string> pieces;
  Tools::SplitTabList(header, K::Count, pieces);
  std::string shown;
  for (const std::string& piece : pieces) {
    if (piece.empty() || KeywordOf(piece) >= 0) continue;
    if (!shown.empty()) shown += Tools::TextConstants::Blank;
    shown += CheckTextChars(piece);
  }
  return shown;
}

std::string HeaderErrorText(const std::string& fileName, const std::string& header, int message) {
  std::string text = Tools::LoadText(TextId::ImportHeaderErrorTitle) + fileName + CrLf + CrLf +
                     CheckTextChars(header) + CrLf + CrLf;
  if (message == TextId::ImportHeaderUnidentified)
    text += WithValue(Tools::LoadText(TextId::ImportNotUnderstood), UnidentifiedFields(header)) + CrLf + CrLf;
  return text + Tools::LoadText(message) + Tools::LoadText(TextId::ImportSeeHeaderFormat);
}

std::string LineErrorText(const std::string& fileName, const std::string& lineText, int lineNumber,
                          const std::string& name, int message) {
  std::string text = Tools::LoadText(TextId::ImportLineErrorTitle) + std::to_string(lineNumber) + CrLf +
                     CrLf + fileName + CrLf + CrLf + CheckTextChars(lineText) + CrLf + CrLf;
  if (message == TextId::ImportDuplicateInFile || message == TextId::ImportDuplicateInRegister) {
    text += WithValue(Tools::LoadText(message), name);
  } else {
    text += Tools::LoadText(message) + CrLf + CrLf;
  }
  return text + Tools::LoadText(TextId::ImportSeePlayerFormat);
}

std::string ImportedStatus(int count) {
  return WithValue(Tools::LoadText(TextId::ImportDone), std::to_string(count));
}

ImportOutcome ImportPlayerList(const std::filesystem::path& file) {
  const std::string fileName = Cp1252::FromUtf8(file.string());
  std::vector<std::string> lines;
  if (!Cp1252::ReadOutsideTextLines(file, lines)) return Refused(TextId::MessageCannotOpenFile);
  if (lines.size() < 2) return Refused(TextId::ImportFileEmpty);
  const std::string header = Tools::ToUpper(Tools::Trim(lines[0]));
  if (header.empty()) return Refused(TextId::ImportNoHeader);
  ImportHeader layout;
  if (const int message = ParseImportHeader(header, layout); message != 0)
    return Refused(message, HeaderErrorText(fileName, header, message), 0);

  // The line checks add new clubs and countries to the master's lists and
  // the write adds the players: all of it is undone by any refusal or
  // failure, so memory stays as the untouched file has it.
  const MainCommands::TourSnapshot before;
  bool writing = false;
  ImportOutcome outcome;
  try {
    std::vector<AcceptedLine> accepted;
    outcome = CheckLines(fileName, lines, layout, accepted);
    if (!outcome.Imported()) {
      before.Restore();
      return outcome;
    }
    writing = true;
    AppendAndWrite(accepted);
    outcome.imported = static_cast<int>(accepted.size());
  } catch (const std::bad_alloc&) {
    before.Restore();
    return Refused(writing ? TextId::MessageNotEnoughMemory : TextId::ImportMemoryLow);
  } catch (...) {
    before.Restore();
    throw;
  }
  ReadBack();
  return outcome;
}

}  // namespace RegListsMaster
