#include "mainwindow/RegisterFixture.h"

#include "common/TestFolder.h"
#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace TestSupport {

namespace {

constexpr std::array<const char*, 12> FamilyNames = {"Abbot", "Baker",  "Carter", "Dunn",  "Ellis", "Fisher",
                                                     "Grant", "Harper", "Irving", "Jones", "Kemp",  "Lowe"};
constexpr std::array<const char*, 6> GivenNames = {"Alan", "Beth", "Colin", "Dora", "Evan", "Fay"};
constexpr std::array<const char*, 8> Clubs = {"Leeds", "York",   "Bath",    "Ely",
                                              "Hull",  "Oxford", "Cardiff", "Norwich"};
constexpr std::array<const char*, 3> Countries = {"England", "Wales", "Scotland"};

}  // namespace

void BuildRegister(int count, int listedEvery, const std::string& fileName) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.rules.rounds = 3;
  for (int number = 1; number <= count; ++number) {
    const int index = number - 1;
    GPlayer player(number, master.rules.rounds);
    const bool listed = listedEvery > 0 && number % listedEvery == 0;
    player.state = listed ? PlayerStates::Listed : PlayerStates::Registered;
    player.name = std::string(FamilyNames[static_cast<std::size_t>(index) % FamilyNames.size()]) + "," +
                  GivenNames[static_cast<std::size_t>(index / FamilyNames.size()) % GivenNames.size()];
    // 30 kyu to 4 dan in steps of 3 grades.
    player.grade = static_cast<GradeCode>(-120 + (index * 12) % 144);
    player.club = master.ClubCode(Clubs[static_cast<std::size_t>(index) % Clubs.size()]);
    player.country = master.LandCode(Countries[static_cast<std::size_t>(index) % Countries.size()]);
    player.group = "  ";
    player.note = index % 5 == 0 ? "vegetarian" : "";
    master.AddPlayer(player);
  }
  master.NextNumber = count + 1;
  RegMaster::sort_register(0, +1);
  master.Recount();
  master.SaveAs((TestFolder() / fileName).string());
}

void PlayRounds(int rounds) {
  TheTourMaster.state = TourStates::RegistrationClosed;
  TheTourMaster.Recount();
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  for (int round = 1; round <= rounds; ++round) {
    DrawMaster::DrawRun run;
    ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawMaster::DrawOutcome::Completed) << "round " << round;
    for (std::size_t board = 1; board < TheTourMaster.Boards.size(); ++board)
      ASSERT_TRUE(DrawMaster::SetBoardResult(static_cast<int>(board), ResultCodes::Win, ResultCodes::Loss));
  }
}

void ReadBack(GTourMaster& tour) { ASSERT_TRUE(tour.LoadAside(TheTourMaster.fileName)); }

bool FakePlayerEditor::CloseEdit(int message) {
  log_.Add("CloseEdit", message);
  return closeEditAnswer;
}
bool FakePlayerEditor::ValidateEditField() {
  log_.Add("ValidateEditField");
  return validateAnswer;
}
void FakePlayerEditor::EditPlayerFocus(int row) { log_.Add("EditPlayerFocus", row); }
void FakePlayerEditor::ShowEditForm() { log_.Add("ShowEditForm"); }
void FakePlayerEditor::EditCurrentRow() { log_.Add("EditCurrentRow"); }
void FakePlayerEditor::FillEditIdList() { log_.Add("FillEditIdList"); }
void FakePlayerEditor::FollowEditedPlayer(int row) {
  editedRow = row;
  log_.Add("FollowEditedPlayer", row);
}
void FakePlayerEditor::SetEditField(int column) { editField = column; }

void ExpectNothingCut(const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap() || label->text().contains(QLatin1Char('\n'))) continue;
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
        << label->text().toStdString();
    EXPECT_LE(label->geometry().right(), label->parentWidget()->contentsRect().right())
        << label->text().toStdString();
  }
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
  }
}

std::filesystem::path ScreenshotFile(const std::string& name) {
  const std::filesystem::path folder = TARNEL_SCREENSHOT_DIR;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder / name;
}

}  // namespace TestSupport
