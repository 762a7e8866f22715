#include "playereditor/EditPlayerTube.h"

#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "playereditor/PlayerFiles.h"
#include "register/RegFind.h"
#include "register/RegMaster.h"
#include "tools/CharClasses.h"
#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/StringLists.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

// The program's two tubes, made at start-up and kept to the end (declared
// for the main window in mainwindow/EditTubes.h).
PlayerMaster::MEditPlayerTube TheEditTube;
PlayerMaster::MEditPlayerTube TheSavedTube;

void ResetEditTubes() {
  TheEditTube = PlayerMaster::MEditPlayerTube();
  TheSavedTube = PlayerMaster::MEditPlayerTube();
}

namespace PlayerMaster {
namespace {

using Tools::ToAnsi;

// The message of check code c (1 to 10) is FieldMessageBase + c.
constexpr int FieldMessageBase = TextId::PlayerNumberStartsAtOne - 1;
// The message of group reason r (1 to 4) is GroupMessageBase + r.
constexpr int GroupMessageBase = TextId::GroupNotAllowed - 1;
// The highest change code that has a message.
constexpr int LastChangeCode = RegMaster::ChangeCodes::NotWritten;
// The last group reason that has a message.
constexpr int LastGroupReason = 4;

// The grade list: the unknown grades, then 9p down to 99k.
constexpr GradeCode UnknownGrades[] = {GradeCodes::UnknownPro, GradeCodes::UnknownDan,
                                       GradeCodes::UnknownKyu};
constexpr GradeCode HighestListedGrade = 60;  // 9p
constexpr int GradeStep = 4;
// The attributes of a special group in the order the group list offers them.
constexpr std::string_view ListedAttributes = "-+~*";
// The fields of a known-player line the tube writes: name, grade, club, country.
constexpr int KnownLineFields = 4;

std::string TableText(int id) { return Tools::LoadText(id); }

// The form's five lists while the values of one tube, or of every player
// in turn, are added to them: the next free number, the club, country and
// note (each once, case-blind), and the known-player line of the name in
// place of any line of that name.
class ListAdders {
 public:
  ListAdders(QStringList& numbers, QStringList& knownNames, QStringList& clubs, QStringList& countries,
             QStringList& notes)
      : numbers_(numbers), clubs_(clubs), countries_(countries), notes_(notes), known_(knownNames) {}

  void Add(const MEditPlayerTube& tube) {
    numbers_.Add(ToAnsi(Tools::FormatInt(NumberPicture, TheTourMaster.NextNumber)));
    clubs_.Add(ToAnsi(tube.ClubText));
    countries_.Add(ToAnsi(tube.CountryText));
    notes_.Add(ToAnsi(tube.NoteText));
    const std::string fields[KnownLineFields] = {tube.NameText, tube.GradeText, tube.ClubText,
                                                 tube.CountryText};
    std::string line;
    Tools::JoinTab(KnownLineFields, fields, line);
    known_.Replace(ToAnsi(tube.NameText), ToAnsi(line));
  }

  // The known-player lines written back into their list.
  void Commit() { known_.Commit(); }

 private:
  Tools::UniqueAdder numbers_, clubs_, countries_, notes_;
  Tools::KeyedLines known_;
};

bool RegistrationOpen() { return TheTourMaster.state < TourStates::RegistrationClosed; }

// Whether the draw of the first round has been made: the opponent, colour
// and float cells have something to show from then on.
bool DrawStarted() { return TheTourMaster.state > TourStates::RegistrationClosed; }

// make_region, with a corrupt code list reported here rather than raised:
// the checks run as the director leaves a box, where nothing would catch it.
bool MakeRegion(int codeSize, std::string& name, std::string& code) {
  try {
    return RegMaster::make_region(codeSize, name, code);
  } catch (const std::exception& e) {
    ToolsGUI::HandleException(e, TextId::ModulePlayerMaster, TextId::FunctionMakeRegion);
    code.clear();
    return false;
  }
}

// The club or country box's check: blanks folded, the name capitalised and
// given a code in the tournament's list.
int CheckRegionField(int codeSize, int failCode, std::string& text) {
  std::string name = Tools::SingleSpaces(text);
  if (name.empty()) {
    text.clear();
    return CheckCodes::Accepted;
  }
  std::string code;
  if (!MakeRegion(codeSize, name, code)) return failCode;
  text = name;
  return CheckCodes::Accepted;
}

// The code of the club or country text as the form captured it.
int RegionCode(int codeSize, int failCode, const std::string& text, std::string& code) {
  std::string name = text;
  return MakeRegion(codeSize, name, code) ? CheckCodes::Accepted : failCode;
}

// The round marks applied to the games of player, round by round.
void ApplyRoundBits(const std::vector<bool>& bits, GPlayer& player) {
  const std::size_t rounds = std::min(bits.size(), player.games.size());
  for (std::size_t i = 0; i < rounds; ++i) RegMaster::set_round_play(bits[i], player.games[i].result);
}

// What a save changes in the tournament master before the player's record
// is handed to RegMaster::replace_player (which gives back its own changes
// when the record does not reach the file): the appended new player, the
// next free number and the state a join or leave of the drawn round sets.
class SaveRollback {
 public:
  SaveRollback()
      : state_(TheTourMaster.state),
        nextNumber_(TheTourMaster.NextNumber),
        playerCount_(TheTourMaster.playerCount) {}

  void Restore() const {
    GTourMaster& master = TheTourMaster;
    if (master.playerCount == playerCount_ + 1) {
      // Undoes GTour::AddPlayer: the appended player is the last slot and
      // the last register row.
      master.players.pop_back();
      master.playerCount = playerCount_;
      master.bySlot.resize(static_cast<std::size_t>(playerCount_) + 2);
      master.bySlot.back() = &master.spare;
      master.order.resize(static_cast<std::size_t>(playerCount_) + 1);
    }
    master.state = state_;
    master.NextNumber = nextNumber_;
  }

 private:
  TourState state_;
  std::int32_t nextNumber_;
  std::uint32_t playerCount_;
};

}  // namespace

// --- Construction and loading ---------------------------------------------------

MEditPlayerTube::MEditPlayerTube()
    : NameText(TableText(TextId::PlaceholderName)),
      ClubText(TableText(TextId::PlaceholderClub)),
      CountryText(TableText(TextId::PlaceholderCountry)),
      NoteText(TableText(TextId::PlaceholderNote)),
      GradeText(TableText(TextId::PlaceholderGrade)) {}

void MEditPlayerTube::UpdateRounds() {
  Rounds = TheTourMaster.rules.rounds;
  ViewedRound = static_cast<int>(TheTourMaster.currentRound);
  LatestRound = static_cast<int>(TheTourMaster.latestRound);
}

void MEditPlayerTube::SelectPlayer(int row) {
  GTourMaster& master = TheTourMaster;
  const int count = static_cast<int>(master.playerCount);
  if (row < 0 || row > count + 1) return;
  Players = count;
  TitleText = master.Title();
  UpdateRounds();
  RoundBits.resize(static_cast<std::size_t>(std::max(Rounds, 0)));
  if (row <= count) {
    if (row == 0) return;
    Player.Assign(*master.GetPlayer(row));
    RegisterRow = row;
    LoadPlayerTexts();
  } else {
    Player = GPlayer(master.NextNumber, Rounds);
    Player.state =
        master.state <= TourStates::RegistrationClosed ? PlayerStates::Listed : PlayerStates::OutOfDraw;
    // A new player sits out the rounds drawn up to the one viewed and
    // plays every round after it.
    for (int r = 1; r <= static_cast<int>(Player.games.size()); ++r) {
      Player.games[static_cast<std::size_t>(r - 1)].result =
          r <= ViewedRound ? ResultCodes::NotPlaying : ResultCodes::NoResult;
    }
    RegisterRow = count + 1;
    CurrentField = FocusFields::Name;
    LoadNewPlayer();
  }
  Player.FillRoundBits(RoundBits);
  NoNewPlayer = master.state == TourStates::RegistrationClosed || master.state == TourStates::PastRound;
}

void MEditPlayerTube::SelectPlayerField(int field, int row) {
  SelectPlayer(row);
  CurrentField = field;
}

void MEditPlayerTube::LoadNewPlayer() {
  NumberText = Tours::NumberText(static_cast<unsigned>(TheTourMaster.NextNumber));
  NameText.clear();
  GradeText.clear();
  ClubText.clear();
  CountryText.clear();
  GroupText.clear();
  NoteText.clear();
  InitialMMS = 0;
  State = TubeStates::NewPlayer;
  RegMark = Player.state >= PlayerStates::Registered ? TickMarks::Registered : TickMarks::NotRegistered;
}

void MEditPlayerTube::LoadPlayerTexts() {
  const GTourMaster& master = TheTourMaster;
  NumberText = Tours::NumberText(master, &Player);
  NameText = Player.name;
  GradeText = Tours::GradeText(master, &Player);
  ClubText = Tours::ClubText(master, &Player);
  CountryText = Tours::CountryText(master, &Player);
  GroupText = Tours::GroupText(master, &Player);
  NoteText = Tours::NoteText(master, &Player);
  InitialMMS = Player.entryScore;
  State = TubeStates::Existing;
  RegMark = Player.state >= PlayerStates::Registered ? TickMarks::Registered : TickMarks::NotRegistered;
  if (LatestRound > 0) {
    if (Player.WaitingInRound(ViewedRound)) RegMark = TickMarks::Joining;
    if (Player.AbsentInRound(ViewedRound)) RegMark = TickMarks::Leaving;
  }
}

// --- The form's lists ---------------------------------------------------------------

void MEditPlayerTube::FillNumberList(QStringList& numbers) {
  GTourMaster& master = TheTourMaster;
  numbers.clear();
  Players = static_cast<int>(master.playerCount);
  for (int row = 1; row <= Players; ++row) {
    numbers.append(ToAnsi(Tools::FormatInt(NumberPicture, master.GetPlayer(row)->number)));
  }
  numbers.append(ToAnsi(Tools::FormatInt(NumberPicture, master.NextNumber)));
}

void MEditPlayerTube::FillLists(QStringList& numbers, QStringList& grades, QStringList& groups) {
  FillNumberList(numbers);

  grades.clear();
  for (const GradeCode grade : UnknownGrades) grades.append(ToAnsi(Tours::GradeShortText(grade)));
  for (int grade = HighestListedGrade; grade >= GradeCodes::NinetyNineKyu; grade -= GradeStep) {
    grades.append(ToAnsi(Tours::GradeShortText(static_cast<GradeCode>(grade))));
  }

  groups.clear();
  for (char id = 'A'; id <= 'Z'; ++id) {
    for (const char attribute : ListedAttributes) groups.append(ToAnsi(std::string{id, attribute}));
  }
  groups.append(ToAnsi(TableText(TextId::GroupNoneItem)));
  groups.append(QString(Tools::TextConstants::Blank));
  groups.append(QString());
  // The supergroup codes themselves, so that every item of the list passes
  // the group check.
  for (char digit = '0'; digit <= '9'; ++digit) {
    groups.append(ToAnsi(std::string{digit, Tools::CharConstants::Colon}));
  }
  groups.append(QString());
}

void MEditPlayerTube::AddToLists(QStringList& numbers, QStringList& knownNames, QStringList& clubs,
                                 QStringList& countries, QStringList& notes) {
  ListAdders lists(numbers, knownNames, clubs, countries, notes);
  lists.Add(*this);
  lists.Commit();
}

void MEditPlayerTube::AddTourToLists(QStringList& numbers, QStringList& knownNames, QStringList& clubs,
                                     QStringList& countries, QStringList& notes) {
  GTourMaster& master = TheTourMaster;
  const int state = State;
  // One set of adders for the whole register: each player costs a few
  // lookups, not a scan of every list.
  ListAdders lists(numbers, knownNames, clubs, countries, notes);
  for (int row = 1; row <= static_cast<int>(master.playerCount); ++row) {
    const GPlayer* player = master.GetPlayer(row);
    if (player == nullptr) continue;
    Player.Assign(*player);
    LoadPlayerTexts();
    lists.Add(*this);
  }
  lists.Commit();
  State = state;
}

void MEditPlayerTube::LoadPlayerFile(QStringList& knownPlayers) {
  PlayerMaster::LoadPlayerFile(knownPlayers);
}

void MEditPlayerTube::LoadCodeLists(QStringList& clubNames, QStringList& countryNames) {
  PlayerMaster::LoadCodeLists(clubNames, countryNames);
}

void MEditPlayerTube::LoadFromFile(int codeWidth, const std::filesystem::path& file, QStringList& names) {
  PlayerMaster::LoadFromFile(codeWidth, file, names);
}

// --- Scores while editing -------------------------------------------------------------

// The scores follow the playing marks the form has read back from its games
// grid, so the current score shown is the one a save would store.
void MEditPlayerTube::MMSFromGrade(const std::string& gradeText, const std::string& groupText,
                                   int& initialMMS, int& currentMMS) const {
  if (gradeText.empty()) {
    initialMMS = 0;
    currentMMS = 0;
    return;
  }
  GPlayer copy = Player;
  ApplyRoundBits(RoundBits, copy);
  if (!ApplyGradeAndGroup(gradeText, groupText, copy)) return;
  RegMaster::set_mcmahon_grade(copy);
  initialMMS = copy.entryScore;
  currentMMS = copy.McMahonScore(ViewedRound);
}

void MEditPlayerTube::MMSFromInitial(const std::string& gradeText, const std::string& groupText,
                                     int initialMMS, int& currentMMS) const {
  GPlayer copy = Player;
  ApplyRoundBits(RoundBits, copy);
  if (!ApplyGradeAndGroup(gradeText, groupText, copy)) return;
  copy.entryScore = static_cast<QuarterPoints>(initialMMS);
  currentMMS = copy.McMahonScore(ViewedRound);
}

// --- Field checks ------------------------------------------------------------------------

int MEditPlayerTube::ValidateNumber(std::string& text) {
  std::string digits = Tools::RemoveSpaces(text);
  int number = 0;
  switch (RegMaster::check_player_id(digits, number)) {
    case RegMaster::PlayerIdChecks::Valid:
      text = digits;
      ResultValue = number;
      return CheckCodes::Accepted;
    case RegMaster::PlayerIdChecks::Zero:
      return CheckCodes::NumberZero;
    case RegMaster::PlayerIdChecks::AboveNext:
      ResultValue = number;
      return CheckCodes::NumberAboveNext;
    default:
      return CheckCodes::NumberNotDigits;
  }
}

bool MEditPlayerTube::CheckStatus(int mark) {
  return mark < TickMarks::NotRegistered || mark > TickMarks::Leaving;
}

int MEditPlayerTube::CheckNameField(std::string& text) {
  std::string name = text;
  if (name.empty()) return CheckCodes::Accepted;
  if (!RegMaster::normalise_name(name)) return CheckCodes::Name;
  text = name;
  return CheckCodes::Accepted;
}

int MEditPlayerTube::ValidateName(std::string& text, GPlayer& player) {
  const int code = CheckNameField(text);
  if (code != CheckCodes::Accepted) return code;
  const std::string& name = text;
  // The box's own check lets an empty name pass for the form to ask for
  // one; a record must never be written without a name.
  if (name.empty()) return CheckCodes::Name;
  const int row = RegMaster::find_name(Tools::ToUpper(name));
  if (row != 0 && row != RegisterRow) {
    DuplicateNumber = TheTourMaster.GetPlayer(row)->number;
    return CheckCodes::DuplicateName;
  }
  player.name = name;
  return CheckCodes::Accepted;
}

int MEditPlayerTube::CheckGradeField(std::string& text) {
  if (text.empty()) return CheckCodes::Accepted;
  GPlayer scratch;
  return ValidateGrade(text, scratch);
}

int MEditPlayerTube::ValidateGrade(std::string& text, GPlayer& player) {
  std::string grade = text;
  if (!RegMaster::parse_grade(grade, player.grade)) return CheckCodes::Grade;
  text = grade;
  return CheckCodes::Accepted;
}

int MEditPlayerTube::CheckClubField(std::string& text) {
  return CheckRegionField(RegMaster::ClubCodeSize, CheckCodes::Club, text);
}

int MEditPlayerTube::CheckCountryField(std::string& text) {
  return CheckRegionField(RegMaster::LandCodeSize, CheckCodes::Country, text);
}

int MEditPlayerTube::ValidateClub(const std::string& text, GPlayer& player) {
  return RegionCode(RegMaster::ClubCodeSize, CheckCodes::Club, text, player.club);
}

int MEditPlayerTube::ValidateCountry(const std::string& text, GPlayer& player) {
  return RegionCode(RegMaster::LandCodeSize, CheckCodes::Country, text, player.country);
}

int MEditPlayerTube::ValidateGroup(std::string& text) {
  GroupError = 0;
  if (text == TableText(TextId::GroupNoneItem)) {
    text.clear();
    return CheckCodes::Accepted;
  }
  std::string group = Tools::Trim(text);
  char id = 0;
  int check = RegMaster::GroupChecks::Valid;
  if (!RegMaster::check_group(group, id, check)) {
    GroupError = -check;
    return CheckCodes::Group;
  }
  text = Tools::Trim(group);
  return CheckCodes::Accepted;
}

int MEditPlayerTube::ValidateNote(std::string& text) {
  std::string note = Tools::SingleSpaces(text);
  if (!Tools::AllPrintable(note)) return CheckCodes::Note;
  text = std::move(note);
  return CheckCodes::Accepted;
}

int MEditPlayerTube::ValidateMMS(int initialMMS) {
  return initialMMS < LowestInitialMms || initialMMS > HighestInitialMms ? CheckCodes::InitialMms
                                                                         : CheckCodes::Accepted;
}

int MEditPlayerTube::ValidatePlayer() {
  GPlayer player = Player;
  int code = ValidateNumber(NumberText);
  if (code != CheckCodes::Accepted) return code;
  if (ResultValue != Player.number) return CheckCodes::NumberNotDigits;
  if (State == TubeStates::Existing && !FindRegisterRow()) return CheckCodes::NumberDeleted;
  if (CheckStatus(RegMark)) return CheckCodes::RegMark;
  // Once registration has closed the draw owns the player's state; the
  // tick only shows it.
  if (RegistrationOpen()) {
    if (RegMark == TickMarks::NotRegistered) player.state = PlayerStates::Listed;
    if (RegMark == TickMarks::Registered) player.state = PlayerStates::Registered;
  }
  if ((code = ValidateName(NameText, player)) != CheckCodes::Accepted) return code;
  if ((code = ValidateGrade(GradeText, player)) != CheckCodes::Accepted) return code;
  GradeChanged = DrawStarted() && player.grade != Player.grade;
  if ((code = ValidateClub(ClubText, player)) != CheckCodes::Accepted) return code;
  if ((code = ValidateCountry(CountryText, player)) != CheckCodes::Accepted) return code;
  if ((code = ValidateGroup(GroupText)) != CheckCodes::Accepted) return code;
  player.group = GroupText.empty() ? std::string(Tours::NoGroup) : GroupText;
  if ((code = ValidateNote(NoteText)) != CheckCodes::Accepted) return code;
  player.note = NoteText;
  ApplyRoundBits(RoundBits, player);
  if ((code = ValidateMMS(InitialMMS)) != CheckCodes::Accepted) return code;
  player.entryScore = static_cast<QuarterPoints>(InitialMMS);
  player.score = player.McMahonScore(LatestRound);
  return WritePlayer(player);
}

// The register may have been sorted again, or players deleted, since the
// player was loaded: the row that still shows him, by his number, is the one
// the checks and the save use, so that the save never replaces another
// player.
bool MEditPlayerTube::FindRegisterRow() {
  const GTourMaster& master = TheTourMaster;
  const auto row = static_cast<std::size_t>(std::max(RegisterRow, 0));
  const bool inRegister =
      RegisterRow >= 1 && RegisterRow <= static_cast<int>(master.playerCount) && row < master.order.size();
  const GPlayer* shown = inRegister ? master.PlayerAt(master.order[row]) : nullptr;
  if (shown != nullptr && shown->number == Player.number) return true;
  const int found = RegMaster::row_of_id(Player.number);
  if (found == 0) return false;
  RegisterRow = found;
  return true;
}

// The accepted player into the tournament and its file: a new player is
// appended first, then the record replaces the row's and is written. Memory
// follows the file: when the record cannot be written, everything the save
// changed is put back.
int MEditPlayerTube::WritePlayer(GPlayer& player) {
  GTourMaster& master = TheTourMaster;
  const bool newPlayer = State == TubeStates::NewPlayer;
  const SaveRollback rollback;
  try {
    if (newPlayer) {
      RegMaster::set_late_entry_mms(player);
      master.AddPlayer(player);
      ++master.NextNumber;
    }
    ResultValue = RegMaster::ChangeCodes::None;
    if (DrawStarted()) RegMaster::compare_round_status(Player, player, ResultValue);
    // A new player was nobody before: the counters take him in rather than
    // move from the blank record, which never was counted.
    GPlayer before = Player;
    if (newPlayer) before.state = PlayerStates::Empty;
    if (RegMaster::replace_player(before, player, RegisterRow, ResultValue) ==
        RegMaster::WriteResults::Failed) {
      rollback.Restore();
      return CheckCodes::NotWritten;
    }
  } catch (...) {
    rollback.Restore();
    throw;
  }
  Player.Assign(player);
  return CheckCodes::Accepted;
}

// --- Messages ------------------------------------------------------------------------------

Refusals::Refusal MEditPlayerTube::CheckRefusal(int code, bool afterSave) const {
  using Refusals::Refusal;
  switch (code) {
    case CheckCodes::NumberZero:
    case CheckCodes::NumberDeleted:
    case CheckCodes::NumberNotDigits:
    case CheckCodes::RegMark:
    case CheckCodes::Name:
    case CheckCodes::Grade:
    case CheckCodes::Club:
    case CheckCodes::Country:
      return Refusal(FieldMessageBase + code);
    case CheckCodes::NumberAboveNext:
      return {TextId::PlayerNumberRange,
              {},
              Tools::LoadText(TextId::PlayerNumberRange) + Tools::IntToStd(ResultValue)};
    case CheckCodes::DuplicateName:
      return {TextId::PlayerDuplicated, {}, DuplicateText()};
    case CheckCodes::Group:
      if (afterSave && GroupError >= 1 && GroupError <= LastGroupReason) {
        return Refusal(GroupMessageBase + GroupError);
      }
      return Refusal(TextId::UnknownGroupError);
    case CheckCodes::NotWritten:
      return Refusal(TextId::PlayerChangeTexts + RegMaster::ChangeCodes::NotWritten);
    case CheckCodes::Note:
      return Refusal(TextId::NoteNotPrintable);
    case CheckCodes::InitialMms:
      return Refusal(TextId::InitialMmsOutOfRange);
    default:
      return {};
  }
}

std::string MEditPlayerTube::ChangeText(int changeCode) {
  if (changeCode < 1 || changeCode > LastChangeCode) return {};
  return Tools::LoadText(TextId::PlayerChangeTexts + changeCode);
}

std::string MEditPlayerTube::DuplicateText() const {
  std::string text = Tools::LoadText(TextId::PlayerDuplicated);
  const std::size_t mark = text.find(Tools::CharConstants::Question);
  if (mark != std::string::npos) {
    text.replace(mark, 1, Tours::NumberText(static_cast<unsigned>(DuplicateNumber)));
  }
  return text;
}

// --- Display texts --------------------------------------------------------------------------

std::string MEditPlayerTube::CurrentMMSText() const { return PointsText(Player.score); }

std::string MEditPlayerTube::MMSValueText(int quarterPoints) { return PointsText(quarterPoints); }

std::string MEditPlayerTube::ColourBalanceText() const {
  return Tools::LoadText(TextId::ColourBalanceLabel) + Tools::IntToStd(Player.colourBalance);
}

std::string MEditPlayerTube::FloatBalanceText() const {
  return Tools::LoadText(TextId::FloatBalanceLabel) + Tools::IntToStd(Player.floatBalance);
}

std::string MEditPlayerTube::UnevenGamesText() const {
  return Tools::LoadText(TextId::UnevenGamesLabel) + Tools::IntToStd(Player.floatCount);
}

std::string MEditPlayerTube::TieLabel(int slot) const {
  const RulesRecord& rules = TheTourMaster.rules;
  if (slot == 1) return TieBreakLabel(slot, rules.tieBreak1);
  if (slot == 2) return TieBreakLabel(slot, rules.tieBreak2);
  return {};
}

std::string MEditPlayerTube::TieText(int slot) const {
  const GTourMaster& master = TheTourMaster;
  if (slot != 1 && slot != 2) return {};
  const TieBreak tieBreak = slot == 1 ? master.rules.tieBreak1 : master.rules.tieBreak2;
  // The stored values are those of the last ranking; a result changed since
  // may have changed an opponent's score. An existing player's value is
  // worked out afresh, and nothing of the tournament is changed for it.
  if (State == TubeStates::Existing)
    return TieValueText(tieBreak, Tours::CurrentTieValue(master, tieBreak, Player));
  return TieValueText(tieBreak, slot == 1 ? Player.tieValue1 : Player.tieValue2);
}

std::string MEditPlayerTube::GameCellText(int round, int column) const {
  if (round < 1 || column < 0 || column >= GameColumns::Count || State == TubeStates::Empty) return {};
  const std::string nothing = TableText(TextId::GameCellEmpty);
  if (round > Rounds) return nothing;
  const bool notDrawnYet = round > LatestRound;
  if (State == TubeStates::NewPlayer) {
    // A new player plays every round still to be drawn.
    return column == GameColumns::Playing && notDrawnYet ? TableText(TextId::GameCellPlaying) : nothing;
  }
  if (column != GameColumns::Playing && notDrawnYet) return nothing;
  const GGame* game = Player.RoundGame(round);
  if (game == nullptr) return nothing;
  switch (column) {
    case GameColumns::Playing:
      return PlayingCellText(*game);
    case GameColumns::Opponent:
      return OpponentCellText(*game);
    case GameColumns::Colour:
      return ColourCellText(*game);
    case GameColumns::Float:
      return FloatCellText(*game);
    case GameColumns::Stones:
      return StonesCellText(*game);
    case GameColumns::Komi:
      return KomiCellText(*game);
    case GameColumns::Result:
      return ResultCellText(*game);
    default:
      return {};
  }
}

// --- Free functions -----------------------------------------------------------------------

bool RegisterClosed() { return TheTourMaster.state == TourStates::RegistrationClosed; }

bool ApplyGradeAndGroup(const std::string& gradeText, const std::string& groupText, GPlayer& player) {
  std::string gradeCopy = gradeText;
  std::string group = groupText;
  GradeCode grade = 0;
  if (!RegMaster::parse_grade(gradeCopy, grade)) return false;
  char id = 0;
  int check = RegMaster::GroupChecks::Valid;
  if (!RegMaster::check_group(group, id, check)) return false;
  player.grade = grade;
  player.group = group;
  return true;
}

std::string PointsText(int quarterPoints) {
  return Tours::QuarterText(static_cast<QuarterPoints>(quarterPoints));
}

std::string TieBreakLabel(int slot, TieBreak tieBreak) {
  if ((slot != 1 && slot != 2) || tieBreak > TieBreaks::Wins) return {};
  if (tieBreak == TieBreaks::None) return TableText(slot == 1 ? TextId::TieNoFirst : TextId::TieNoSecond);
  return TableText(TextId::TieBreakNames + ToByte(tieBreak));
}

std::string TieValueText(TieBreak tieBreak, int value) {
  const auto points = static_cast<QuarterPoints>(value);
  if (tieBreak >= TieBreaks::Cuss && tieBreak <= TieBreaks::Sodos) return Tours::QuarterText(points);
  if (tieBreak == TieBreaks::Wins) return Tours::HalfText(points);
  return {};
}

std::string PlayingCellText(const GGame& game) {
  return TableText(game.result == ResultCodes::NotPlaying ? TextId::GameCellEmpty : TextId::GameCellPlaying);
}

std::string OpponentCellText(const GGame& game) {
  if (!DrawStarted()) return {};
  if (game.opponent == 0) return TableText(TextId::GameCellEmpty);
  return Tours::NameText(TheTourMaster, TheTourMaster.PlayerAt(game.opponent));
}

std::string ColourCellText(const GGame& game) {
  if (!DrawStarted()) return {};
  if (game.colour < 0) return "B";
  if (game.colour > 0) return "W";
  return game.opponent == 0 ? TableText(TextId::GameCellEmpty) : "?";
}

std::string FloatCellText(const GGame& game) {
  if (!DrawStarted()) return {};
  if (game.result == ResultCodes::NotPlaying) return TableText(TextId::GameCellEmpty);
  switch (game.floatMark) {
    case -1:
      return "Down";
    case 0:
      return "Even";
    case 1:
      return "Up";
    default:
      return TableText(TextId::GameCellEmpty);
  }
}

namespace {

// A value kept four times over (stones, komi) in whole units with the sign
// of a quarter, half or three-quarter left, as scores are shown, so that a
// half-point komi is not shown as none; "..." for none.
std::string QuarteredCellText(int quartered) {
  if (quartered == 0) return TableText(TextId::GameCellEmpty);
  return Tours::QuarterText(static_cast<QuarterPoints>(quartered));
}

}  // namespace

std::string StonesCellText(const GGame& game) { return QuarteredCellText(game.stones); }

std::string KomiCellText(const GGame& game) { return QuarteredCellText(game.komi); }

std::string ResultCellText(const GGame& game) {
  switch (game.result) {
    case ResultCodes::Loss:
      return "0";
    case ResultCodes::Jigo:
      return "J";
    case ResultCodes::Win:
      return "1";
    case ResultCodes::Unresolved:
      return "Unfin";
    case ResultCodes::LostByDefault:
      return "Dloss";
    case ResultCodes::WonByDefault:
      return "Fwin";
    case ResultCodes::Void:
      return "Void";
    case ResultCodes::NotPlaying:
      return TableText(TextId::GameCellEmpty);
    case ResultCodes::NoResult:
      return "?";
    default:
      return {};
  }
}

}  // namespace PlayerMaster
