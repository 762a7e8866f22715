// The Edit Player model: loading a player or a blank new one, the form's
// lists, every field check with its code and message, the whole-player
// check in its order, writing the player back (and a write the file refuses
// leaving memory and file as they were), late entries, and the texts of
// scores, tie-breaks, balances and the games grid.

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "model/BoardList.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerTube.h"
#include "register/RegMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using PlayerMaster::MEditPlayerTube;
using PlayerMaster::CheckCodes::Accepted;
using TestSupport::ReadFileBytes;
namespace Codes = PlayerMaster::CheckCodes;

// Loads a string-table text by its id, so expected messages are compared with the table's own
// entries instead of copies of their wording.
std::string Text(int id) { return Tools::LoadText(id); }

// One player of the fixtures.
struct Entry {
  const char* name;
  // A grade code; the expectations below pair -12 with "3k", -20 with "5k" and -40 with "10k".
  GradeCode grade;
  const char* club;
  const char* country;
};

// Slots 1 to 4, numbers 1 to 4.
constexpr Entry kPlayers[] = {{"Hart,Anna", -12, "Leeds", "England"},
                              {"Brown,Tom", 0, "York", "England"},
                              {"Lee,Kim", -20, "Leeds", "Wales"},
                              {"Moss,Jo", -40, "Bath", "England"}};
// Each fixture player gets four game slots, so RoundBits and the games part of every Stored line
// have four entries.
constexpr int kRounds = 4;

// The stored fields of a player as one line, names of codes resolved, so
// that memory and a reloaded file compare as texts.
std::string Stored(const GTour& tour, const GPlayer& p) {
  // Group and note go inside brackets so that blanks stay visible: the default group of two blanks
  // shows as "[  ]", and an empty note as "[]".
  std::string line = std::to_string(p.number) + " s" + std::to_string(ToByte(p.state)) + " " + p.name + " g" +
                     std::to_string(p.grade) + " " + tour.ClubName(p.club) + "/" + tour.LandName(p.country) +
                     " [" + p.group + "] [" + p.note + "] e" + std::to_string(p.entryScore) + " m" +
                     std::to_string(p.score);
  // Each game adds "opponent:result". A player with no games drawn yet gives " 0:10 0:10 0:10
  // 0:10" in the saved lines below.
  for (const GGame& g : p.games)
    line += " " + std::to_string(g.opponent) + ":" + std::to_string(ToByte(g.result));
  return line;
}

// Every model call here works on the global TheTourMaster, so the fixture resets it around each
// test.
class EditPlayerTube : public testing::Test {
 protected:
  // The reset before a test clears whatever an earlier suite left behind; the reset after it keeps
  // this test's tournament out of later ones.
  void SetUp() override { ResetTheTourMaster(); }
  void TearDown() override { ResetTheTourMaster(); }

  // Four listed-and-registered players of a McMahon tournament in the state
  // of registration, saved as a file.
  static void StartTournament() {
    GTourMaster& m = TheTourMaster;
    // The tournament starts in the registration state; several checks depend on that state, and
    // later tests change it to see the difference (for example, unknown grades are refused after
    // the close).
    m.New(TourStates::Registering);
    m.rules.rounds = kRounds;
    // The name is padded to its stored width; TitleText is built from it and the year ("Spring
    // Open  2024").
    m.name = Tools::PadRight("Spring Open", GTour::NameLength);
    m.year = 2024;
    for (const Entry& e : kPlayers) {
      // Each player takes NextNumber, which is raised after every add, so the four players get
      // numbers 1 to 4 and the next free number is 5.
      GPlayer p(m.NextNumber, kRounds);
      p.state = PlayerStates::Registered;
      p.name = e.name;
      p.grade = e.grade;
      // Entry score and current score both start at the grade code, so InitialMMS loads as that
      // code (-20 for Lee,Kim).
      p.entryScore = p.score = e.grade;
      p.club = m.ClubCode(e.club);
      p.country = m.LandCode(e.country);
      // Two blanks is the group form that the saved lines below show for a player without a group.
      p.group = "  ";
      p.note.clear();
      m.AddPlayer(p);
      ++m.NextNumber;
    }
    // Counts are refreshed before the save so that memory and file agree from the start.
    m.Recount();
    // The file path ends up in fileName, which Reloaded and ReadFileBytes later read back.
    m.SaveAs((TestSupport::TestFolder() / "edit.kpf").string());
  }

  // StartTournament with rounds 1 to latest drawn and latest viewed: 1
  // against 2 and 3 against 4 on boards 1 and 2, the odd player Black and
  // winning the earlier rounds, the latest round without results.
  static void StartDrawnTournament(int latest) {
    StartTournament();
    GTourMaster& m = TheTourMaster;
    // Setting both currentRound and latestRound makes the viewed round the latest one, which the
    // RegMark and playing-mark tests rely on.
    m.state = TourStates::DrawCompleted;
    m.currentRound = m.latestRound = static_cast<std::uint32_t>(latest);
    for (int slot = 1; slot <= 4; ++slot) {
      GPlayer& p = *m.PlayerAt(slot);
      const bool odd = slot % 2 == 1;
      p.state = PlayerStates::OnBoard;
      for (int r = 1; r <= latest; ++r) {
        GGame& g = p.games[static_cast<std::size_t>(r - 1)];
        // Slots 1 and 2 share board 1; slots 3 and 4 share board 2.
        g.board = (slot + 1) / 2;
        // An odd slot plays the next slot and an even slot the previous one, so the pairs are 1–2
        // and 3–4 in every round.
        g.opponent = odd ? slot + 1 : slot - 1;
        // The games grid below shows colour -1 as "B" for Anna (slot 1) and colour 1 as "W" for
        // Tom (slot 2).
        g.colour = odd ? -1 : 1;
        // With latest 3, rounds 1 and 2 hold a win for slots 1 and 3 and a loss for slots 2 and 4,
        // and round 3 holds NoResult.
        g.result = r == latest ? ResultCodes::NoResult : odd ? ResultCodes::Win : ResultCodes::Loss;
      }
      // The score is worked out again from the results just written, so it matches the games
      // before the save.
      p.score = p.McMahonScore(latest);
    }
    m.Recount();
    // The board list is rebuilt from the games so that it is saved in line with them.
    DrawMaster::LoadBoards(m, m.Boards);
    ASSERT_TRUE(m.SaveTournament());
  }

  // Fills the tube's boxes as the form captures them.
  void Capture(const char* name, const char* grade, const char* club, const char* country,
               const char* group = "", const char* note = "") {
    // Group and note default to empty, so the four-argument calls leave those two boxes blank.
    tube_.NameText = name;
    tube_.GradeText = grade;
    tube_.ClubText = club;
    tube_.CountryText = country;
    tube_.GroupText = group;
    tube_.NoteText = note;
  }

  // The register row of the blank new player.
  static int NewRow() { return static_cast<int>(TheTourMaster.playerCount) + 1; }

  // The tournament as its file holds it.
  static GTour Reloaded() {
    // A fresh GTour read from the saved file. An EXPECT, not an ASSERT, so a failed load is
    // reported and the test goes on to compare.
    GTour back;
    EXPECT_TRUE(Tours::Load(TheTourMaster.fileName, back));
    return back;
  }

  // Collects message boxes; tests check that none were shown, or that exactly one was shown per
  // failed write.
  TestSupport::FakeUiServices ui;
  MEditPlayerTube tube_;  // the working tube, as the form is handed it
};

// --- Loading --------------------------------------------------------------------

TEST_F(EditPlayerTube, ANewTubeHoldsThePlaceholderCaptions) {
  // A default tube uses -1 for its counts and rows and holds captions rather than a player's
  // texts.
  const MEditPlayerTube tube;
  EXPECT_EQ(tube.State, 0);
  EXPECT_EQ(tube.Players, -1);
  EXPECT_EQ(tube.RegisterRow, -1);
  EXPECT_EQ(tube.CurrentField, -1);
  EXPECT_EQ(tube.DuplicateNumber, -1);
  EXPECT_EQ(tube.NameText, "Family Given");
  EXPECT_EQ(tube.GradeText, "Grade");
  EXPECT_EQ(tube.ClubText, "Club");
  EXPECT_EQ(tube.CountryText, "Country");
  EXPECT_EQ(tube.NoteText, "Note");
  EXPECT_TRUE(tube.NumberText.empty());
  EXPECT_TRUE(tube.GroupText.empty());
  EXPECT_TRUE(tube.RoundBits.empty());
}

TEST_F(EditPlayerTube, SelectingAnExistingPlayerLoadsHisRecordAndTexts) {
  StartTournament();
  GPlayer& kim = *TheTourMaster.PlayerAt(3);
  // Kim's record is changed in memory before she is selected, so the loaded texts show the normal
  // forms: the note trimmed to "paid", round 2 clear in RoundBits, and RegMark 0 because she is
  // Listed.
  kim.group = "B*";
  kim.note = " paid ";
  kim.games[1].result = ResultCodes::NotPlaying;
  kim.state = PlayerStates::Listed;

  tube_.SelectPlayer(3);
  const MEditPlayerTube& t = tube_;
  EXPECT_EQ(t.State, PlayerMaster::TubeStates::Existing);
  EXPECT_EQ(t.RegisterRow, 3);
  EXPECT_EQ(t.Players, 4);
  EXPECT_EQ(t.Rounds, kRounds);
  EXPECT_EQ(t.TitleText, "Spring Open  2024");
  EXPECT_EQ(t.NumberText, "0003");
  EXPECT_EQ(t.NameText, "Lee,Kim");
  EXPECT_EQ(t.GradeText, "5k");
  EXPECT_EQ(t.ClubText, "Leeds");
  EXPECT_EQ(t.CountryText, "Wales");
  EXPECT_EQ(t.GroupText, "B*");
  EXPECT_EQ(t.NoteText, "paid");
  EXPECT_EQ(t.InitialMMS, -20);
  EXPECT_EQ(t.RegMark, 0) << "listed";
  EXPECT_EQ(t.RoundBits, (std::vector<bool>{true, false, true, true}));
  EXPECT_FALSE(t.NoNewPlayer);
  EXPECT_EQ(Stored(TheTourMaster, t.Player), Stored(TheTourMaster, kim));

  // A row beyond the new-player row changes nothing; row 0 keeps the player.
  TheTourMaster.name = Tools::PadRight("Renamed", GTour::NameLength);
  // Row 6 is past the new-player row 5, so the tube is not reloaded: the title stays the old one
  // even though the tournament was renamed.
  tube_.SelectPlayer(6);
  EXPECT_EQ(t.TitleText, "Spring Open  2024");
  // Row 0 keeps the player already in the tube.
  tube_.SelectPlayer(0);
  EXPECT_EQ(t.RegisterRow, 3);
  EXPECT_EQ(t.NameText, "Lee,Kim");

  // Selects row 1 and also records which field the form should focus.
  tube_.SelectPlayerField(PlayerMaster::FocusFields::Note, 1);
  EXPECT_EQ(t.NameText, "Hart,Anna");
  EXPECT_EQ(t.RegMark, 1);
  EXPECT_EQ(t.CurrentField, PlayerMaster::FocusFields::Note);
}

TEST_F(EditPlayerTube, TheRegMarkShowsAJoinOrLeaveOfTheViewedRound) {
  StartDrawnTournament(3);
  GTourMaster& m = TheTourMaster;
  // Player 2 leaves round 3; player 4 sits outside the draw and joins it.
  m.PlayerAt(2)->games[2].result = ResultCodes::NotPlaying;
  m.PlayerAt(4)->state = PlayerStates::OutOfDraw;
  // Players 1 and 3 keep the registered mark 1; player 2, who leaves round 3, gets 3; player 4,
  // who is outside the draw, gets 2 for joining it.
  const int expected[] = {1, 3, 1, 2};
  for (int row = 1; row <= 4; ++row) {
    tube_.SelectPlayer(row);
    EXPECT_EQ(tube_.RegMark, expected[row - 1]) << row;
  }
}

TEST_F(EditPlayerTube, SelectingTheNewPlayerRowGivesABlankPlayerForTheRoundsAhead) {
  constexpr ResultCode None = ResultCodes::NoResult;
  constexpr ResultCode Away = ResultCodes::NotPlaying;
  struct Case {
    const char* name;
    TourState state;
    int viewed;
    PlayerState playerState;
    int regMark;
    std::vector<ResultCode> results;
    bool noNewPlayer;
  };
  // In each case the rounds up to the viewed one come out NotPlaying and later rounds NoResult.
  // For example, "drawn" views round 2, so rounds 1 and 2 are away and RoundBits[0] is false.
  const Case cases[] = {
      {"registering", TourStates::Registering, 0, PlayerStates::Listed, 0, {None, None, None, None}, false},
      {"closed", TourStates::RegistrationClosed, 0, PlayerStates::Listed, 0, {None, None, None, None}, true},
      {"drawn", TourStates::DrawCompleted, 2, PlayerStates::OutOfDraw, 1, {Away, Away, None, None}, false},
      {"past round", TourStates::PastRound, 1, PlayerStates::OutOfDraw, 1, {Away, None, None, None}, true},
  };
  for (const Case& c : cases) {
    StartTournament();
    TheTourMaster.state = c.state;
    // The viewed round is set before the selection because the blank player's games are built from
    // it.
    TheTourMaster.currentRound = static_cast<std::uint32_t>(c.viewed);
    // A next number of 9 shows that the blank player takes NextNumber ("0009") and not the row
    // count plus one.
    TheTourMaster.NextNumber = 9;
    tube_.SelectPlayer(NewRow());
    const MEditPlayerTube& t = tube_;
    EXPECT_EQ(t.State, PlayerMaster::TubeStates::NewPlayer) << c.name;
    EXPECT_EQ(t.RegisterRow, 5) << c.name;
    EXPECT_EQ(t.CurrentField, PlayerMaster::FocusFields::Name) << c.name;
    EXPECT_EQ(t.Player.number, 9) << c.name;
    EXPECT_EQ(t.Player.state, c.playerState) << c.name;
    EXPECT_EQ(t.RegMark, c.regMark) << c.name;
    EXPECT_EQ(t.NumberText, "0009") << c.name;
    EXPECT_TRUE(t.NameText.empty() && t.GradeText.empty() && t.ClubText.empty()) << c.name;
    std::vector<ResultCode> results;
    for (const GGame& g : t.Player.games) results.push_back(g.result);
    EXPECT_EQ(results, c.results) << c.name;
    EXPECT_EQ(t.RoundBits.size(), 4u) << c.name;
    EXPECT_EQ(t.RoundBits[0], c.results[0] != Away) << c.name;
    EXPECT_EQ(t.NoNewPlayer, c.noNewPlayer) << c.name;
    // Only the RegistrationClosed case counts as closed; the past-round state does not, even
    // though it also sets NoNewPlayer.
    EXPECT_EQ(PlayerMaster::RegisterClosed(), c.state == TourStates::RegistrationClosed) << c.name;
  }
}

// --- Lists --------------------------------------------------------------------------

TEST_F(EditPlayerTube, TheFormsListsInRegisterOrderWithEveryGradeAndGroup) {
  StartTournament();
  // Entries 1 to 4 give the slots in register order (3, 1, 4, 2); the numbers list follows that
  // order and ends with the next free number, 0007.
  TheTourMaster.order = {0, 3, 1, 4, 2};
  TheTourMaster.NextNumber = 7;

  // The "stale" first items must be gone afterwards, so FillLists replaces its lists rather than
  // appending to them.
  QStringList numbers{"stale"}, grades{"stale"}, groups{"stale"};
  tube_.FillLists(numbers, grades, groups);
  EXPECT_EQ(numbers, (QStringList{"0003", "0001", "0004", "0002", "0007"}));
  EXPECT_EQ(tube_.Players, 4);

  // 118 grades: the three zero grades come first, then the professional grades going down. 1p is
  // followed by 7d, 1d by 1k, and the list ends at "99k".
  ASSERT_EQ(grades.size(), 118);
  EXPECT_EQ(grades.mid(0, 5), (QStringList{"0p", "0d", "0k", "9p", "8p"}));
  EXPECT_EQ(grades.indexOf("1p") + 1, grades.indexOf("7d"));
  EXPECT_EQ(grades.indexOf("1d") + 1, grades.indexOf("1k"));
  EXPECT_EQ(grades.last(), "99k");

  ASSERT_EQ(groups.size(), 118);
  EXPECT_EQ(groups.mid(0, 5), (QStringList{"A-", "A+", "A~", "A*", "B-"}));
  // Items 104 to 107 are "none", a single blank, the empty text and "0:"; the last item is empty
  // too.
  EXPECT_EQ(groups.mid(104, 4), (QStringList{"none", " ", "", "0:"}));
  EXPECT_EQ(groups.last(), "");
  // Every item the list offers passes the group check of a McMahon tournament.
  for (const QString& listed : groups) {
    std::string item = Tools::ToStd(listed);
    EXPECT_EQ(tube_.ValidateGroup(item), Accepted) << item;
  }
}

TEST_F(EditPlayerTube, AddToListsReplacesTheKnownLineOfTheSameName) {
  StartTournament();
  QStringList numbers{"0001"}, clubs{"leeds"}, countries, notes;
  // Two lines for Hart,Anna differ only in case. Only the line with the same case is dropped, and
  // her current line is added at the end.
  QStringList known{"Hart,Anna\t9k\tOld\tGone\t", "HART,ANNA\t1k\tx\ty", "Lee,Kim\t5k\tLeeds\tWales"};
  tube_.SelectPlayer(1);
  tube_.NoteText = "late";
  tube_.AddToLists(numbers, known, clubs, countries, notes);
  EXPECT_EQ(numbers, (QStringList{"0001", "0005"}));
  // "leeds" already stands in the list in lower case, so "Leeds" is not added a second time.
  EXPECT_EQ(clubs, QStringList{"leeds"}) << "already there in another case";
  EXPECT_EQ(countries, QStringList{"England"});
  EXPECT_EQ(notes, QStringList{"late"});
  EXPECT_EQ(known, (QStringList{"HART,ANNA\t1k\tx\ty", "Lee,Kim\t5k\tLeeds\tWales",
                                "Hart,Anna\t3k\tLeeds\tEngland"}));

  // The whole register joins the lists; the tube keeps its state.
  tube_ = MEditPlayerTube();
  QStringList allClubs, allCountries, allKnown, allNumbers, allNotes;
  tube_.AddTourToLists(allNumbers, allKnown, allClubs, allCountries, allNotes);
  EXPECT_EQ(tube_.State, 0);
  EXPECT_EQ(allClubs, (QStringList{"Leeds", "York", "Bath"}));
  EXPECT_EQ(allCountries, (QStringList{"England", "Wales"}));
  EXPECT_EQ(allKnown.size(), 4);
  // Each known line is name, grade text, club and country joined by tabs; Moss's code -40 appears
  // as "10k".
  EXPECT_EQ(allKnown[3], "Moss,Jo\t10k\tBath\tEngland");
  // Only the next free number is added, not the numbers already in use.
  EXPECT_EQ(allNumbers, QStringList{"0005"});
  EXPECT_TRUE(allNotes.isEmpty());
}

// --- Field checks ----------------------------------------------------------------------

// One check of a text: the code and the text afterwards.
struct TextCase {
  // The text a check is given.
  const char* input;
  // The code the check must return.
  int code;
  // The text expected afterwards: the normal form when the check accepts it, the input unchanged
  // when the check refuses it.
  const char* output;
};

// Each case runs on its own copy, since a check rewrites the text it is handed.
void ExpectTextChecks(const char* what, int (*check)(std::string&), std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) {
    std::string text = c.input;
    EXPECT_EQ(check(text), c.code) << what << " [" << c.input << "]";
    EXPECT_EQ(text, c.output) << what << " [" << c.input << "]";
  }
}

TEST_F(EditPlayerTube, NumberCheckRewritesAValidNumberOnly) {
  StartTournament();  // next free number 5
  const TextCase cases[] = {
      {" 3 ", Accepted, "0003"},          {"5", Accepted, "0005"},
      {"0", Codes::NumberZero, "0"},      {"3a", Codes::NumberNotDigits, "3a"},
      {"", Codes::NumberNotDigits, ""},   {"-3", Codes::NumberNotDigits, "-3"},
      {"6", Codes::NumberAboveNext, "6"}, {"99999999999", Codes::NumberAboveNext, "99999999999"}};
  for (const TextCase& c : cases) {
    std::string text = c.input;
    // A marker value, so a ResultValue left over from an earlier case would fail the comparisons
    // below.
    tube_.ResultValue = -7;
    EXPECT_EQ(tube_.ValidateNumber(text), c.code) << c.input;
    EXPECT_EQ(text, c.output) << c.input;
    if (c.code == Accepted) {
      // An accepted number leaves its value in ResultValue, for example 3 for " 3 ".
      EXPECT_EQ(tube_.ResultValue, std::stoi(c.output)) << c.input;
    }
    if (c.code == Codes::NumberAboveNext) {
      // A number above the next free one leaves that top of the range, 5, which the refusal
      // message quotes.
      EXPECT_EQ(tube_.ResultValue, 5) << c.input;
    }
  }
  // Built from the ResultValue of 5 left by the last case; the second argument is false here.
  EXPECT_EQ(Refusals::TextOf(tube_.CheckRefusal(Codes::NumberAboveNext, false)),
            "The player number must be in the range\n1 ... 5");
}

TEST_F(EditPlayerTube, NameGradeAndNoteChecksBringTheTextIntoItsNormalForm) {
  StartTournament();
  // Blank runs become the comma between family and given name; capitals follow apostrophes,
  // hyphens and blanks. An empty name passes this field check, but blanks only, a double hyphen or
  // two commas are refused.
  ExpectTextChecks("name", &MEditPlayerTube::CheckNameField,
                   {{"smith  adam", Accepted, "Smith,Adam"},
                    {"o'dorn-hart,  anna mae", Accepted, "O'Dorn-Hart,Anna Mae"},
                    {"", Accepted, ""},
                    {"   ", Codes::Name, "   "},
                    {"smith--adam", Codes::Name, "smith--adam"},
                    {"smith,adam,bo", Codes::Name, "smith,adam,bo"}});
  // Letters are lowered ("3D" becomes "3d"); "10d" is refused, while "0k" still passes during
  // registration.
  ExpectTextChecks("grade", &MEditPlayerTube::CheckGradeField,
                   {{"3D", Accepted, "3d"},
                    {"12K", Accepted, "12k"},
                    {"0k", Accepted, "0k"},
                    {"", Accepted, ""},
                    {"3x", Codes::Grade, "3x"},
                    {"10d", Codes::Grade, "10d"}});
  // Blank runs fold to one blank and the ends are trimmed; a tab or byte 0xE9 is refused, and its
  // text stays unchanged.
  ExpectTextChecks("note", &MEditPlayerTube::ValidateNote,
                   {{"  paid   late ", Accepted, "paid late"},
                    {"", Accepted, ""},
                    {"paid\tlate", Codes::Note, "paid\tlate"},
                    {"caf\xE9", Codes::Note, "caf\xE9"}});

  // From the close of registration the unknown grades are refused.
  TheTourMaster.state = TourStates::RegistrationClosed;
  ExpectTextChecks("closed grade", &MEditPlayerTube::CheckGradeField,
                   {{"0k", Codes::Grade, "0k"}, {"0D", Codes::Grade, "0D"}, {"2p", Accepted, "2p"}});
}

TEST_F(EditPlayerTube, ClubAndCountryChecksAddANewNameToTheTournamentsList) {
  StartTournament();
  // Words get capitals and blank runs fold; blanks only become an accepted empty club. A leading
  // hyphen or a double hyphen is refused.
  ExpectTextChecks("club", &MEditPlayerTube::CheckClubField,
                   {{"  north   leeds ", Accepted, "North Leeds"},
                    {"leeds", Accepted, "Leeds"},
                    {" ", Accepted, ""},
                    {"leeds--west", Codes::Club, "leeds--west"},
                    {"-york", Codes::Club, "-york"}});
  ExpectTextChecks("country", &MEditPlayerTube::CheckCountryField,
                   {{"new  zealand", Accepted, "New Zealand"}, {"wales2", Codes::Country, "wales2"}});
  // True when an entry of the code list resolves by NameOf to exactly that name.
  const auto listed = [](const Tools::SCodeList& list, const std::string& name) {
    return std::any_of(list.entries.begin(), list.entries.end(),
                       [&list, &name](const std::string& entry) { return list.NameOf(entry) == name; });
  };
  EXPECT_TRUE(listed(TheTourMaster.clubs, "North Leeds")) << "entered even though no player is saved";
  EXPECT_TRUE(listed(TheTourMaster.countries, "New Zealand"));
  EXPECT_TRUE(ui.boxes().empty());

  GPlayer p(9, kRounds);
  // The check used at save time matches "york" to the listed "York" and stores that club's code in
  // p.
  EXPECT_EQ(MEditPlayerTube::ValidateClub("york", p), Accepted);
  EXPECT_EQ(TheTourMaster.ClubName(p.club), "York");
  // At save time an empty country is refused, although an empty club passes the club field check.
  EXPECT_EQ(MEditPlayerTube::ValidateCountry("", p), Codes::Country);
  EXPECT_EQ(MEditPlayerTube::ValidateClub("a  b", p), Codes::Club) << "no blank folding at save";
}

TEST_F(EditPlayerTube, GroupCheckKeepsTheCaseAndNamesItsReason) {
  StartTournament();
  const struct {
    const char* input;
    int code;
    const char* output;
    int reason;
  } cases[] = {{"none", Accepted, "", 0},         {"", Accepted, "", 0},       {"  ", Accepted, "", 0},
               {"a*b", Accepted, "a*", 0},        {" B~ ", Accepted, "B~", 0}, {"3:", Accepted, "3:", 0},
               {"None", Codes::Group, "None", 2}, {"A", Codes::Group, "A", 2}, {"3 ", Codes::Group, "3 ", 3},
               {"*A", Codes::Group, "*A", 4}};
  for (const auto& c : cases) {
    std::string text = c.input;
    EXPECT_EQ(tube_.ValidateGroup(text), c.code) << c.input;
    EXPECT_EQ(text, c.output) << c.input;
    EXPECT_EQ(tube_.GroupError, c.reason) << c.input;
  }
  // Swiss has no groups: every code is refused, with the reason's message at
  // a save and the general one when the box is left.
  TheTourMaster.rules.drawSystem = DrawSystems::Swiss;
  std::string group = "A*";
  EXPECT_EQ(tube_.ValidateGroup(group), Codes::Group);
  EXPECT_EQ(tube_.GroupError, 1);
  EXPECT_EQ(Refusals::TextOf(tube_.CheckRefusal(Codes::Group, true)), Text(7281));
  EXPECT_EQ(Refusals::TextOf(tube_.CheckRefusal(Codes::Group, false)), Text(7231));
  std::string none = "none";
  EXPECT_EQ(tube_.ValidateGroup(none), Accepted);
}

TEST_F(EditPlayerTube, RegMarkAndInitialScoreRanges) {
  // CheckStatus answers true for marks outside 0 to 3, that is for -1 and 4.
  for (int mark = -1; mark <= 4; ++mark)
    EXPECT_EQ(MEditPlayerTube::CheckStatus(mark), mark < 0 || mark > 3) << mark;
  // Initial scores from -396 to 112 pass; one step beyond either end is refused.
  for (const int mms : {-396, 0, 112}) EXPECT_EQ(MEditPlayerTube::ValidateMMS(mms), Accepted) << mms;
  for (const int mms : {-397, 113, 116})
    EXPECT_EQ(MEditPlayerTube::ValidateMMS(mms), Codes::InitialMms) << mms;
}

TEST_F(EditPlayerTube, EveryCodeHasItsMessage) {
  MEditPlayerTube tube;
  // DuplicateNumber 12 appears as "0012" in the duplicate message, and GroupError 3 selects the
  // group text.
  tube.DuplicateNumber = 12;
  tube.GroupError = 3;
  const struct {
    int code;
    std::string message;
  } cases[] = {{Codes::NumberZero, "Player numbers start at 1."},
               {Codes::NumberDeleted, Text(7223)},
               {Codes::NumberNotDigits, "A player number consists of digits only and cannot be empty, ."},
               {Codes::RegMark, "Impossible registration status."},
               {Codes::Name, Text(7226)},
               {Codes::DuplicateName, "This player is duplicated at player number 0012."},
               {Codes::Grade, Text(7228)},
               {Codes::Club, Text(7229)},
               {Codes::Country, Text(7230)},
               {Codes::Group, Text(7283)},
               {Codes::NotWritten, "The player file is corrupt"},
               {Codes::Note, "Non-printable character in Note."},
               {Codes::InitialMms, "Initial MMS out of range."},
               {Accepted, ""},
               {13, ""}};
  // Accepted and the unused code 13 give an empty message; every other code must give a text.
  for (const auto& c : cases) {
    EXPECT_EQ(Refusals::TextOf(tube.CheckRefusal(c.code, true)), c.message) << c.code;
    if (c.code != Accepted && c.code != 13) {
      EXPECT_FALSE(c.message.empty()) << c.code;
    }
  }
  EXPECT_EQ(Text(7226).substr(0, 12), "Name error.\n");
  // Mark 3 is the leaving mark, as in the RegMark test; mark 0 has no change text.
  EXPECT_EQ(MEditPlayerTube::ChangeText(3), "Player LEAVING draw this round");
  EXPECT_EQ(MEditPlayerTube::ChangeText(0), "");
}

// --- The whole player -------------------------------------------------------------------

// Every field starts wrong; each pass mends the field whose code came back,
// so the codes come out in the order of the checks, and nothing reaches the
// tournament until the last one passes.
TEST_F(EditPlayerTube, ValidatePlayerReportsTheFirstFailingFieldInOrder) {
  StartTournament();
  const std::string fileBefore = ReadFileBytes(TheTourMaster.fileName);
  tube_.SelectPlayer(2);
  const std::string before = Stored(TheTourMaster, tube_.Player);
  MEditPlayerTube& t = tube_;
  // Every field starts wrong, so each pass of ValidatePlayer stops at the first check in order and
  // touches neither memory nor the file.
  t.NumberText = "x";
  t.RegMark = 7;
  Capture("9lives", "", "-", "", "A", "a\tb");
  t.InitialMMS = 200;

  const struct {
    int code;
    void (*mend)(MEditPlayerTube&);
  } steps[] = {
      {Codes::NumberNotDigits, [](MEditPlayerTube& tube) { tube.NumberText = "1"; }},
      {Codes::NumberNotDigits, [](MEditPlayerTube& tube) { tube.NumberText = "2"; }},
      {Codes::RegMark, [](MEditPlayerTube& tube) { tube.RegMark = 1; }},
      {Codes::Name, [](MEditPlayerTube& tube) { tube.NameText = "hart anna"; }},
      {Codes::DuplicateName, [](MEditPlayerTube& tube) { tube.NameText = "brown  tom"; }},
      {Codes::Grade, [](MEditPlayerTube& tube) { tube.GradeText = "2D"; }},
      {Codes::Club, [](MEditPlayerTube& tube) { tube.ClubText = "York"; }},
      {Codes::Country, [](MEditPlayerTube& tube) { tube.CountryText = "Wales"; }},
      {Codes::Group, [](MEditPlayerTube& tube) { tube.GroupText = "none"; }},
      {Codes::Note, [](MEditPlayerTube& tube) { tube.NoteText = " new  note "; }},
      {Codes::InitialMms, [](MEditPlayerTube& tube) { tube.InitialMMS = 4; }},
  };
  for (const auto& step : steps) {
    ASSERT_EQ(t.ValidatePlayer(), step.code);
    EXPECT_EQ(Stored(TheTourMaster, t.Player), before) << step.code;
    EXPECT_EQ(Stored(TheTourMaster, *TheTourMaster.PlayerAt(2)), before) << step.code;
    EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), fileBefore) << step.code;
    step.mend(t);
  }
  // Still 1, from the refused "Hart,Anna" step.
  EXPECT_EQ(t.DuplicateNumber, 1);
  EXPECT_EQ(t.NameText, "Brown,Tom") << "his own name";
  ASSERT_EQ(t.ValidatePlayer(), Accepted);
  EXPECT_EQ(t.NumberText, "0002");
  EXPECT_EQ(t.GradeText, "2d");
  EXPECT_EQ(t.NoteText, "new note");
  EXPECT_EQ(t.ResultValue, 0);
  EXPECT_FALSE(t.GradeChanged) << "the draw has not started";
  const GPlayer& saved = *TheTourMaster.PlayerAt(2);
  // Grade 2d gives code 4, and InitialMMS 4 sets both entry and current score. "none" is stored as
  // two blanks, and RegMark 1 stores state 2.
  EXPECT_EQ(Stored(TheTourMaster, saved),
            "2 s2 Brown,Tom g4 York/Wales [  ] [new note] e4 m4 0:10 0:10 0:10 0:10");
  EXPECT_EQ(Stored(TheTourMaster, t.Player), Stored(TheTourMaster, saved));
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(EditPlayerTube, DuplicateNamesAreFoundInAnyCase) {
  StartTournament();
  tube_.SelectPlayer(NewRow());
  Capture("LEE, KIM", "1k", "Bath", "England");
  // "LEE, KIM" normalizes to Lee,Kim, so player 3 is found in spite of the case, and nothing is
  // added.
  EXPECT_EQ(tube_.ValidatePlayer(), Codes::DuplicateName);
  EXPECT_EQ(tube_.DuplicateNumber, 3);
  EXPECT_EQ(tube_.DuplicateText(), "This player is duplicated at player number 0003.");
  EXPECT_EQ(TheTourMaster.playerCount, 4u);
  // An empty name gets no further than the name check.
  tube_.NameText.clear();
  // An empty name, accepted by CheckNameField, is refused by the whole-player check.
  EXPECT_EQ(tube_.ValidatePlayer(), Codes::Name);
}

TEST_F(EditPlayerTube, ANewPlayerIsAppendedToTheTournamentAndItsFile) {
  StartTournament();
  const auto sizeBefore = std::filesystem::file_size(TheTourMaster.fileName);
  tube_.SelectPlayer(NewRow());
  Capture("west  amy", "7K", "North Leeds", "England", "C+", "late");
  tube_.RegMark = 1;
  tube_.InitialMMS = -28;
  // "7K" gives code -28; InitialMMS is set to the same value, so entry and current score are both
  // -28.
  ASSERT_EQ(tube_.ValidatePlayer(), Accepted);

  GTourMaster& m = TheTourMaster;
  ASSERT_EQ(m.playerCount, 5u);
  EXPECT_EQ(m.NextNumber, 6);
  EXPECT_EQ(m.GetPlayer(5), m.PlayerAt(5));
  const std::string amy = "5 s2 West,Amy g-28 North Leeds/England [C+] [late] e-28 m-28 0:10 0:10 0:10 0:10";
  EXPECT_EQ(Stored(m, *m.PlayerAt(5)), amy);
  EXPECT_EQ(Stored(m, tube_.Player), amy);
  // The file grows by exactly one player record, the size of a four-round GPlayer.
  EXPECT_EQ(std::filesystem::file_size(m.fileName),
            sizeBefore + static_cast<unsigned>(GPlayer(1, kRounds).RecordSize()));
  const GTour back = Reloaded();
  ASSERT_EQ(back.playerCount, 5u);
  for (std::uint32_t slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(Stored(back, *back.PlayerAt(slot)), Stored(m, *m.PlayerAt(slot))) << slot;
  }

  // The form then moves on to the next blank player.
  tube_.SelectPlayerField(PlayerMaster::FocusFields::Name, tube_.RegisterRow + 1);
  EXPECT_EQ(tube_.State, PlayerMaster::TubeStates::NewPlayer);
  EXPECT_EQ(tube_.NumberText, "0006");
}

TEST_F(EditPlayerTube, AnEditedPlayerReplacesHisRecordAndTheTickFollowsRegistration) {
  StartTournament();
  GTourMaster& m = TheTourMaster;
  tube_.SelectPlayer(1);
  tube_.RegMark = 0;
  // RegMark 0 stores state 1, and each cleared round is stored with result 9 instead of 10
  // ("0:9").
  tube_.RoundBits = {true, false, true, false};
  tube_.ClubText = "York";
  ASSERT_EQ(tube_.ValidatePlayer(), Accepted);
  const std::string anna = "1 s1 Hart,Anna g-12 York/England [  ] [] e-12 m-12 0:10 0:9 0:10 0:9";
  EXPECT_EQ(Stored(m, *m.PlayerAt(1)), anna);
  EXPECT_EQ(m.playerCount, 4u);
  const GTour back = Reloaded();
  EXPECT_EQ(Stored(back, *back.PlayerAt(1)), anna);

  // Once registration has closed the tick no longer changes the state.
  m.state = TourStates::RegistrationClosed;
  tube_.SelectPlayer(1);
  tube_.RegMark = 1;
  ASSERT_EQ(tube_.ValidatePlayer(), Accepted);
  EXPECT_EQ(m.PlayerAt(1)->state, PlayerStates::Listed);
}

// The register may be sorted again while the form holds a player: the save
// finds him by his number, and a player deleted meanwhile is not written.
TEST_F(EditPlayerTube, ASaveWritesThePlayerBeingEditedWhereverTheRegisterNowShowsHim) {
  StartTournament();
  GTourMaster& m = TheTourMaster;
  tube_.SelectPlayer(1);  // Hart,Anna, number 1
  // Sorting by name puts Brown,Tom (number 2) on row 1, while the tube still holds Hart from row
  // 1.
  RegMaster::sort_register(RegMaster::RegisterFields::Name, +1);
  ASSERT_EQ(m.GetPlayer(1)->number, 2) << "row 1 now shows Brown,Tom";
  const std::string tom = Stored(m, *m.PlayerAt(2));
  tube_.NameText = "Hart,Anne";
  ASSERT_EQ(tube_.ValidatePlayer(), Accepted);
  // The save found Hart by number and moved RegisterRow to row 2, where the sorted register now
  // shows her; her slot 1 was written and Tom's record was left alone.
  EXPECT_EQ(tube_.RegisterRow, 2);
  EXPECT_EQ(m.PlayerAt(1)->name, "Hart,Anne");
  EXPECT_EQ(Stored(m, *m.PlayerAt(2)), tom);
  const GTour back = Reloaded();
  for (std::uint32_t slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(Stored(back, *back.PlayerAt(slot)), Stored(m, *m.PlayerAt(slot))) << slot;
  }

  tube_.SelectPlayer(4);  // Moss,Jo, the last slot
  // Deletes register row 4, the player the tube holds.
  ASSERT_TRUE(RegMaster::delete_players(4, 4));
  const std::string fileBefore = ReadFileBytes(m.fileName);
  tube_.NoteText = "gone";
  // The save is refused: the slot is gone (GetPlayer(4) is now the spare), and the file bytes stay
  // the same.
  EXPECT_EQ(tube_.ValidatePlayer(), Codes::NumberDeleted);
  EXPECT_EQ(m.playerCount, 3u);
  EXPECT_EQ(m.GetPlayer(4), &m.spare);
  EXPECT_EQ(ReadFileBytes(m.fileName), fileBefore);
}

// The file is held by another opener, so the register's write fails: the
// save reports it, and the tournament in memory stays as the file has it.
TEST_F(EditPlayerTube, ASaveTheFileRefusesLeavesMemoryAndFileInAgreement) {
  StartDrawnTournament(2);
  GTourMaster& m = TheTourMaster;
  const std::string fileBefore = ReadFileBytes(m.fileName);
  std::vector<std::string> playersBefore;
  for (std::uint32_t slot = 1; slot <= 4; ++slot) playersBefore.push_back(Stored(m, *m.PlayerAt(slot)));
  const int registeredBefore = m.Registered;
  const int clubsBefore = m.ClubsInUse;

  Tools::BinaryFile holder;
  // While this second handle stays open the tournament's writes fail; it is closed only after
  // memory has been checked.
  ASSERT_EQ(holder.Open(m.fileName, Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);

  // A new player, and an edit that makes player 2 leave the viewed round.
  tube_.SelectPlayer(NewRow());
  Capture("West,Amy", "2d", "Hull", "Wales");
  // The refused new player keeps the tube in the NewPlayer state with its typed texts, and
  // ResultValue 7 is left.
  EXPECT_EQ(tube_.ValidatePlayer(), Codes::NotWritten);
  EXPECT_EQ(tube_.ResultValue, 7);
  EXPECT_EQ(tube_.State, PlayerMaster::TubeStates::NewPlayer) << "the typed values stay for another try";
  EXPECT_EQ(tube_.NameText, "West,Amy");

  tube_.SelectPlayer(2);
  tube_.RoundBits[1] = false;
  tube_.NoteText = "gone home";
  EXPECT_EQ(tube_.ValidatePlayer(), Codes::NotWritten);
  // The tube's copy also drops the round-2 leave and shows NoResult again.
  EXPECT_EQ(tube_.Player.games[1].result, ResultCodes::NoResult);
  EXPECT_EQ(Refusals::TextOf(tube_.CheckRefusal(Codes::NotWritten, true)), "The player file is corrupt");

  ASSERT_EQ(ui.boxes().size(), 2u) << "each failed write is reported once";
  EXPECT_EQ(m.playerCount, 4u);
  EXPECT_EQ(m.NextNumber, 5);
  // Five order entries, with row 5 still on the spare, so no half-added player stays behind.
  EXPECT_EQ(m.order.size(), 5u);
  EXPECT_EQ(m.GetPlayer(5), &m.spare);
  EXPECT_EQ(m.state, TourStates::DrawCompleted) << "the leave did not stand";
  EXPECT_EQ(m.Registered, registeredBefore);
  EXPECT_EQ(m.ClubsInUse, clubsBefore);
  for (std::uint32_t slot = 1; slot <= 4; ++slot)
    EXPECT_EQ(Stored(m, *m.PlayerAt(slot)), playersBefore[slot - 1]);
  holder.Close();
  EXPECT_EQ(ReadFileBytes(m.fileName), fileBefore);

  // Nothing was lost: with the file free the same save goes through.
  EXPECT_EQ(tube_.ValidatePlayer(), Accepted);
  EXPECT_EQ(tube_.ResultValue, 3);
  const GTour back = Reloaded();
  EXPECT_EQ(Stored(back, *back.PlayerAt(2)), Stored(m, *m.PlayerAt(2)));
}

// --- After the draw ---------------------------------------------------------------------------

TEST_F(EditPlayerTube, PlayingMarksOfTheViewedRoundMakeAPlayerJoinOrLeaveItsDraw) {
  StartDrawnTournament(3);
  GTourMaster& m = TheTourMaster;
  // Save with the playing mark of round 3 set or cleared; the form recounts
  // after every save.
  const auto save = [this, &m](int row, bool plays) {
    tube_.SelectPlayer(row);
    tube_.RoundBits[2] = plays;
    EXPECT_EQ(tube_.ValidatePlayer(), Accepted) << row;
    m.Recount();
    return tube_.ResultValue;
  };
  // Player 1 leaving moves the tournament to WaitingToEditDraw, and ResultValue is 3.
  EXPECT_EQ(save(1, false), 3);
  EXPECT_EQ(m.state, TourStates::WaitingToEditDraw);
  EXPECT_EQ(save(3, false), 3);
  EXPECT_EQ(m.ForcedEdits, 2);
  // Player 1 rejoining gives 4; player 3's leave is still pending, so the state stays waiting.
  EXPECT_EQ(save(1, true), 4);
  EXPECT_EQ(m.state, TourStates::WaitingToEditDraw);
  // Player 3 rejoining as well gives 5 and restores DrawCompleted; his round-3 result is NoResult
  // again.
  EXPECT_EQ(save(3, true), 5) << "the last pending leave undone";
  EXPECT_EQ(m.state, TourStates::DrawCompleted);
  EXPECT_EQ(m.PlayerAt(3)->games[2].result, ResultCodes::NoResult);
  const GTour back = Reloaded();
  EXPECT_EQ(Stored(back, *back.PlayerAt(3)), Stored(m, *m.PlayerAt(3)));

  // A grade changed once the draw has started is flagged for the form.
  tube_.SelectPlayer(4);
  tube_.GradeText = "9k";
  ASSERT_EQ(tube_.ValidatePlayer(), Accepted);
  EXPECT_TRUE(tube_.GradeChanged);
  // After the draw a new grade only sets GradeChanged for the form; ResultValue is 0.
  EXPECT_EQ(tube_.ResultValue, 0);
}

TEST_F(EditPlayerTube, ALateEntryStartsFromHisMcMahonGradeAndOnePointPerPairOfRoundsBefore) {
  for (const int latest : {2, 3}) {
    StartDrawnTournament(latest);
    tube_.SelectPlayer(NewRow());
    Capture("West,Amy", "2k", "Hull", "Wales");
    tube_.InitialMMS = 40;  // replaced by his McMahon grade
    ASSERT_EQ(tube_.ValidatePlayer(), Accepted) << latest;
    const GPlayer& amy = *TheTourMaster.PlayerAt(5);
    // The entry score is the grade code of "2k" (-8), whatever InitialMMS says (it was 40).
    EXPECT_EQ(amy.entryScore, -8) << latest;
    // Latest 3 leaves two rounds before entry, one pair, so one point of 4 is added: -8 + 4 = -4.
    // Latest 2 leaves one round, no pair, so the score stays -8.
    EXPECT_EQ(amy.score, latest == 3 ? -4 : -8) << latest;
    EXPECT_EQ(amy.state, PlayerStates::OutOfDraw) << latest;
    const GTour back = Reloaded();
    EXPECT_EQ(Stored(back, *back.PlayerAt(5)), Stored(TheTourMaster, amy)) << latest;
  }
}

TEST_F(EditPlayerTube, ScoresFollowTheGradeGroupAndInitialScoreBeingEdited) {
  StartDrawnTournament(3);
  tube_.SelectPlayer(1);  // won rounds 1 and 2, 3k
  int initial = 99, current = 99;
  // An empty grade sets both scores to 0.
  tube_.MMSFromGrade("", "", initial, current);
  EXPECT_EQ(initial, 0);
  EXPECT_EQ(current, 0);
  initial = current = 99;
  tube_.MMSFromGrade("3q", "", initial, current);
  EXPECT_EQ(initial, 99) << "a grade that does not parse changes nothing";
  tube_.MMSFromGrade("1k", "A", initial, current);
  EXPECT_EQ(initial, 99) << "nor does a bad group";
  // "1k" gives an initial -4; the two wins add 4 each, so current is -4 + 8.
  tube_.MMSFromGrade("1k", "", initial, current);
  EXPECT_EQ(initial, -4);
  EXPECT_EQ(current, -4 + 8);
  tube_.MMSFromGrade("1k", "2:", initial, current);
  EXPECT_EQ(initial, 12 + 2 * 4) << "bar and two supergroup steps";
  // A round marked as sat out loses its win (one round sat out scores nothing).
  tube_.RoundBits[1] = false;
  tube_.MMSFromInitial("1k", "", 10, current);
  EXPECT_EQ(current, 10 + 4);
  current = 7;
  // An empty grade leaves current at 7.
  tube_.MMSFromInitial("", "", 10, current);
  EXPECT_EQ(current, 7);
}

TEST_F(EditPlayerTube, GradeAndGroupApplyTogetherOrNotAtAll) {
  StartTournament();
  const struct {
    const char* name;
    TourState state;
    DrawSystem system;
    const char* grade;
    const char* group;
    bool applies;
    GradeCode gradeAfter;
    const char* groupAfter;
  } cases[] = {
      {"both valid", TourStates::Registering, DrawSystems::McMahon, "2D", "b-", true, 4, "b-"},
      {"empty group", TourStates::Registering, DrawSystems::McMahon, "5k", "", true, -20, "  "},
      {"bad group", TourStates::Registering, DrawSystems::McMahon, "5k", "5", false, 99, "zz"},
      {"bad grade", TourStates::Registering, DrawSystems::McMahon, "5", "", false, 99, "zz"},
      {"group in Swiss", TourStates::Registering, DrawSystems::Swiss, "5k", "A*", false, 99, "zz"},
      {"unknown grade after close", TourStates::RegistrationClosed, DrawSystems::McMahon, "0k", "", false, 99,
       "zz"},
  };
  for (const auto& c : cases) {
    TheTourMaster.state = c.state;
    TheTourMaster.rules.drawSystem = c.system;
    GPlayer p(1, kRounds);
    p.grade = 99;
    p.group = "zz";
    // Both are stored only when both pass; a refused grade or group leaves 99 and "zz". An empty
    // group is stored as two blanks.
    EXPECT_EQ(PlayerMaster::ApplyGradeAndGroup(c.grade, c.group, p), c.applies) << c.name;
    EXPECT_EQ(p.grade, c.gradeAfter) << c.name;
    EXPECT_EQ(p.group, c.groupAfter) << c.name;
  }
}

// --- Display texts -------------------------------------------------------------------------------

TEST_F(EditPlayerTube, ScoreTieBreakAndBalanceTexts) {
  StartTournament();
  TheTourMaster.rules.tieBreak1 = TieBreaks::Sos;
  TheTourMaster.rules.tieBreak2 = TieBreaks::None;
  tube_.SelectPlayer(1);
  GPlayer& p = tube_.Player;
  p.score = 14;
  p.colourBalance = -2;
  p.floatBalance = 1;
  p.floatCount = 3;
  // Tie index 3 has no label.
  EXPECT_EQ(tube_.TieLabel(1), "SoS");
  EXPECT_EQ(tube_.TieLabel(2), "No second tie");
  EXPECT_EQ(tube_.TieLabel(3), "");
  // Before any round an existing player's value is worked out as 0.
  EXPECT_EQ(tube_.TieText(1), "0");
  EXPECT_EQ(tube_.TieText(2), "");
  // Values count quarters: 27 is 6¾, 6 is 1½ and 26 is 6½. For Wins, 27 shows "6", since a quarter
  // is dropped and only a half shows.
  EXPECT_EQ(PlayerMaster::TieValueText(TieBreaks::Sos, 27), "6\xBE");
  TheTourMaster.rules.tieBreak1 = TieBreaks::None;
  TheTourMaster.rules.tieBreak2 = TieBreaks::Wins;
  EXPECT_EQ(tube_.TieLabel(1), "No first tie");
  EXPECT_EQ(tube_.TieLabel(2), "Wins");
  EXPECT_EQ(tube_.TieText(2), "0");
  EXPECT_EQ(PlayerMaster::TieValueText(TieBreaks::Wins, 6), "1\xBD");
  EXPECT_EQ(PlayerMaster::TieValueText(TieBreaks::Wins, 26), "6\xBD");
  EXPECT_EQ(PlayerMaster::TieValueText(TieBreaks::Wins, 27), "6") << "only a half shows";
  // An unknown tie-break code, or index 0, gives an empty label.
  EXPECT_EQ(PlayerMaster::TieBreakLabel(1, FromByte<TieBreak>(7)), "");
  EXPECT_EQ(PlayerMaster::TieBreakLabel(0, TieBreaks::Sos), "");

  // Score 14 quarters shows as 3½; -5 shows as -1¼.
  EXPECT_EQ(tube_.CurrentMMSText(), "3\xBD");
  EXPECT_EQ(MEditPlayerTube::MMSValueText(-5), "-1\xBC");
  EXPECT_EQ(tube_.ColourBalanceText(), "Colour Balance -2");
  EXPECT_EQ(tube_.FloatBalanceText(), "Up/Dn Balance  1");
  EXPECT_EQ(tube_.UnevenGamesText(), "Uneven Games   3");
}

// The games grid as rows of seven cells joined by "|".
std::string GridRows(const MEditPlayerTube& tube, int rows) {
  // Columns 1 to 7 of each round from 1 to rows, each followed by "|", with a newline after each
  // round.
  std::string text;
  for (int round = 1; round <= rows; ++round) {
    for (int column = 1; column <= 7; ++column) text += tube.GameCellText(round, column) + "|";
    text += "\n";
  }
  return text;
}

TEST_F(EditPlayerTube, GamesGridCells) {
  StartDrawnTournament(2);
  GTourMaster& m = TheTourMaster;
  GPlayer& anna = *m.PlayerAt(1);
  // Stones and komi also count quarters: stones 8 shows "2", komi 2 shows "0½", and Tom's -30
  // shows "-7½". Float marks 1 and -1 show "Up" and "Down".
  anna.games[0].stones = 8;
  anna.games[0].komi = 2;
  anna.games[0].floatMark = 1;
  anna.games[1].result = ResultCodes::LostByDefault;
  anna.games[1].floatMark = -1;
  anna.games[2].result = ResultCodes::NotPlaying;
  GPlayer& tom = *m.PlayerAt(2);
  tom.games[0].stones = -8;
  tom.games[0].komi = -30;
  tom.games[1].colour = 0;

  tube_.SelectPlayer(1);
  // Round 3 is NotPlaying and shows "..." throughout; round 4, still to draw, shows "Y"; round 5
  // lies beyond the four rounds and shows "...".
  EXPECT_EQ(GridRows(tube_, 5),
            "Y|Tom Brown|B|Up|2|0\xBD|1|\n"
            "Y|Tom Brown|B|Down|...|...|Dloss|\n"
            "...|...|...|...|...|...|...|\n"
            "Y|...|...|...|...|...|...|\n"
            "...|...|...|...|...|...|...|\n");
  tube_.SelectPlayer(2);
  // Tom's round-2 colour 0 shows "?", as does his NoResult result.
  EXPECT_EQ(GridRows(tube_, 2), "Y|Anna Hart|W|Even|-2|-7\xBD|0|\nY|Anna Hart|?|Even|...|...|?|\n");
  // Round 0 and columns 0 or 8 lie outside the grid and give empty texts.
  EXPECT_EQ(tube_.GameCellText(0, 1), "");
  EXPECT_EQ(tube_.GameCellText(1, 8), "");
  EXPECT_EQ(tube_.GameCellText(1, 0), "");

  // A new player plays every round still to be drawn.
  tube_.SelectPlayer(NewRow());
  // With round 2 the latest, the new player sits out rounds 1 and 2 and shows "Y" for rounds 3 and
  // 4.
  EXPECT_EQ(GridRows(tube_, 4),
            "...|...|...|...|...|...|...|\n...|...|...|...|...|...|...|\n"
            "Y|...|...|...|...|...|...|\nY|...|...|...|...|...|...|\n");

  // Before the draw the opponent, colour and float cells are empty.
  m.state = TourStates::RegistrationClosed;
  // The player is loaded with no round drawn, so opponent, colour and float come out empty;
  // raising latestRound and calling UpdateRounds lets the stored stones, komi and results show
  // again.
  m.latestRound = m.currentRound = 0;
  tube_.SelectPlayer(1);
  m.latestRound = 2;  // the stored games still show through
  tube_.UpdateRounds();
  EXPECT_EQ(GridRows(tube_, 3), "Y||||2|0\xBD|1|\nY||||...|...|Dloss|\n...|...|...|...|...|...|...|\n");

  tube_ = MEditPlayerTube();
  // A default tube gives empty cells.
  EXPECT_EQ(tube_.GameCellText(1, 1), "");
}

TEST_F(EditPlayerTube, ResultCellsByCode) {
  // Indexed by result code: 9 gives "...", 10 gives "?", and codes 1, 3 and 11 give empty texts.
  const char* expected[] = {"0", "", "J", "", "1", "Unfin", "Dloss", "Fwin", "Void", "...", "?", ""};
  for (int code = 0; code <= 11; ++code) {
    GGame game;
    game.result = FromByte<ResultCode>(static_cast<std::uint8_t>(code));
    EXPECT_EQ(PlayerMaster::ResultCellText(game), expected[code]) << code;
  }
}

TEST_F(EditPlayerTube, TheSavedCopyPutsTheTubeBackAfterARefusedDuplicate) {
  StartTournament();
  tube_.SelectPlayer(4);
  // A copy taken before the edit; assigning it back restores the texts and the record after the
  // refused save.
  const MEditPlayerTube saved = tube_;
  Capture("hart anna", "2k", "  bath ", "England", "none");
  EXPECT_EQ(tube_.ValidatePlayer(), Codes::DuplicateName);
  tube_ = saved;
  EXPECT_EQ(tube_.NameText, "Moss,Jo");
  EXPECT_EQ(tube_.GradeText, "10k");
  EXPECT_EQ(Stored(TheTourMaster, tube_.Player), Stored(TheTourMaster, *TheTourMaster.PlayerAt(4)));
}

}  // namespace
