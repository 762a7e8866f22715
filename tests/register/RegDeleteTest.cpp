// Deleting register rows: which players end in which slots, what the file
// holds afterwards (records, size, codes area), and that a refused range or
// a failed write leaves tournament and file as they were.

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "model/ByteStream.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestSupport::ReadFileBytes;

constexpr int kRounds = 3;
constexpr std::int64_t kRecordSize = TourFile::PlayerRecordSize(kRounds);

// The player numbers of slots 1 to the player count.
std::vector<int> NumbersBySlot(const GTour& tour) {
  std::vector<int> numbers;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot)
    numbers.push_back(tour.PlayerAt(slot)->number);
  return numbers;
}

// The tournament file read back into a tournament of its own.
GTour Reload() {
  GTour tour;
  EXPECT_TRUE(Tours::Load(TheTourMaster.fileName, tour));
  return tour;
}

// Every test starts from five registered players numbered 1 to 5 in slots 1
// to 5, each of his own club, sorted by number and saved as a file.
class RegDelete : public testing::Test {
 protected:
  void SetUp() override {
    ResetTheTourMaster();
    GTourMaster& master = TheTourMaster;
    master.New(TourStates::Registering);
    master.fileName = (TestSupport::TestFolder() / "delete.kpf").string();
    const char* const names[] = {"Ash,Ann", "Bell,Bob", "Cole,Cal", "Dorn,Dee", "Eyre,Eve"};
    const char* const clubs[] = {"Leeds", "York", "Bath", "Ely", "Hull"};
    for (int number = 1; number <= 5; ++number) {
      GPlayer player(number, kRounds);
      player.state = PlayerStates::Registered;
      player.name = names[number - 1];
      player.club = master.ClubCode(clubs[number - 1]);
      player.country = master.LandCode("England");
      player.group = "  ";
      player.note = "";
      master.AddPlayer(player);
    }
    master.NextNumber = 6;
    RegMaster::sort_register(0, +1);
    master.Recount();
    ASSERT_TRUE(master.SaveTournament());
    fileBefore_ = ReadFileBytes(master.fileName);
    ASSERT_EQ(static_cast<std::int64_t>(fileBefore_.size()), TourFile::FileSize(5, kRounds));
  }

  // Memory and file are still those of SetUp.
  void ExpectNothingChanged() {
    EXPECT_EQ(NumbersBySlot(TheTourMaster), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(TheTourMaster.order, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(TheTourMaster.bySlot.size(), 7u);
    EXPECT_EQ(TheTourMaster.bySlot.back(), &TheTourMaster.spare);
    EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
    EXPECT_EQ(TheTourMaster.NextNumber, 6);
    EXPECT_EQ(TheTourMaster.GetPlayer(2)->name, "Bell,Bob");
    EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), fileBefore_);
  }

  TestSupport::FakeUiServices ui_;
  std::string fileBefore_;
};

TEST_F(RegDelete, TheLastPlayersMoveIntoTheFreedSlotsAndTheFileIsCut) {
  EXPECT_TRUE(RegMaster::delete_players(2, 3));

  GTourMaster& master = TheTourMaster;
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(master.playerCount, 3u);
  EXPECT_EQ(NumbersBySlot(master), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(master.PlayerAt(2)->name, "Dorn,Dee");
  EXPECT_EQ(master.order, (std::vector<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(master.bySlot.size(), 5u);
  EXPECT_EQ(master.bySlot.back(), &master.spare);
  EXPECT_EQ(master.NextNumber, 6);
  EXPECT_EQ(master.Registered, 3);
  EXPECT_EQ(master.state, TourStates::Registering);

  const std::string bytes = ReadFileBytes(master.fileName);
  EXPECT_EQ(static_cast<std::int64_t>(bytes.size()),
            static_cast<std::int64_t>(fileBefore_.size()) - 2 * kRecordSize);
  // Slot 1 is untouched; the file is written anew, so its codes area lists
  // the codes still in use.
  EXPECT_EQ(bytes.substr(TourFile::PlayersOffset, kRecordSize),
            fileBefore_.substr(TourFile::PlayersOffset, kRecordSize));

  GTour file = Reload();
  EXPECT_EQ(file.playerCount, 3u);
  EXPECT_EQ(NumbersBySlot(file), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(file.PlayerAt(3)->name, "Eyre,Eve");
  EXPECT_EQ(file.ClubName(file.PlayerAt(3)->club), "Hull");
}

TEST_F(RegDelete, RowsFollowTheRegisterSortAndTheHighestNumbersAreGivenAgain) {
  // Sorted by number descending, rows 1 and 2 are players 5 and 4.
  RegMaster::sort_register(0, -1);
  RegMaster::delete_players(1, 2);

  GTourMaster& master = TheTourMaster;
  EXPECT_EQ(NumbersBySlot(master), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(master.NextNumber, 4);
  // The register is sorted again as it was.
  EXPECT_EQ(master.sortColumn, 0);
  EXPECT_EQ(master.sortDirection, -1);
  EXPECT_EQ(master.order, (std::vector<std::uint32_t>{0, 3, 2, 1}));
  EXPECT_EQ(NumbersBySlot(Reload()), (std::vector<int>{1, 2, 3}));
  // The last slots went: no record was moved.
  EXPECT_EQ(ReadFileBytes(master.fileName).substr(TourFile::PlayersOffset),
            fileBefore_.substr(TourFile::PlayersOffset, 3 * kRecordSize));
}

TEST_F(RegDelete, DeletingEveryoneLeavesAnEmptyFileWaitingForPlayers) {
  RegMaster::delete_players(1, 5);

  GTourMaster& master = TheTourMaster;
  EXPECT_EQ(master.playerCount, 0u);
  EXPECT_TRUE(master.players.empty());
  EXPECT_EQ(master.bySlot, (std::vector<GPlayer*>{nullptr, &master.spare}));
  EXPECT_EQ(master.order, (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(master.state, TourStates::WaitingToRegister);
  EXPECT_EQ(master.NextNumber, 1);
  EXPECT_EQ(master.Registered, 0);

  EXPECT_EQ(ReadFileBytes(master.fileName).size(), 8610u);
  GTour file = Reload();
  EXPECT_EQ(file.playerCount, 0u);
  EXPECT_EQ(file.state, TourStates::WaitingToRegister);
}

TEST_F(RegDelete, ABadRangeIsRefusedAndChangesNothing) {
  struct Case {
    unsigned first;
    unsigned last;
  };
  for (const Case& c : {Case{0, 2}, Case{3, 2}, Case{4, 6}}) {
    ui_.clear();
    EXPECT_FALSE(RegMaster::delete_players(c.first, c.last));
    ASSERT_EQ(ui_.boxes().size(), 1u) << c.first << '-' << c.last;
    EXPECT_EQ(ui_.boxes()[0].text, "Could not delete players");
    ExpectNothingChanged();
  }
}

TEST_F(RegDelete, AFileInUsePassesItsErrorOnAndChangesNothing) {
  Tools::BinaryFile holder;
  ASSERT_EQ(holder.Open(TheTourMaster.fileName, Tools::BinaryFile::Mode::ReadWrite), Tools::FileResult::Ok);
  EXPECT_THROW(RegMaster::delete_players(2, 3), ToolsGUI::ETour);
  holder.Close();
  EXPECT_TRUE(ui_.boxes().empty());
  ExpectNothingChanged();
}

// Boxes go to the fake; the first box also runs a hook.
class HookedUi final : public Platform::UiServices {
 public:
  HookedUi(TestSupport::FakeUiServices& fake, std::function<void()> hook)
      : fake_(fake), hook_(std::move(hook)) {
    Platform::SetCurrentUi(this);
  }
  ~HookedUi() override { Platform::SetCurrentUi(&fake_); }
  HookedUi(const HookedUi&) = delete;
  HookedUi& operator=(const HookedUi&) = delete;

  int messageBox(const std::string& caption, const std::string& text, Platform::BoxIcon icon,
                 Platform::BoxButtons buttons) override {
    RunHook();
    return fake_.messageBox(caption, text, icon, buttons);
  }
  void plainBox(const std::string& text) override {
    RunHook();
    fake_.plainBox(text);
  }
  void beep() override { fake_.beep(); }
  void setWaitCursor(bool wait) override { fake_.setWaitCursor(wait); }
  void showHelp(const std::filesystem::path& helpFile, int context) override {
    fake_.showHelp(helpFile, context);
  }
  std::filesystem::path openFileName(const std::string& caption, const std::string& filter,
                                     const std::filesystem::path& startFolder) override {
    return fake_.openFileName(caption, filter, startFolder);
  }
  std::filesystem::path saveFileName(const std::string& caption, const std::string& filter,
                                     const std::filesystem::path& startFolder,
                                     const std::string& suggestedName) override {
    return fake_.saveFileName(caption, filter, startFolder, suggestedName);
  }

 private:
  void RunHook() {
    if (hook_) std::exchange(hook_, nullptr)();
  }

  TestSupport::FakeUiServices& fake_;
  std::function<void()> hook_;
};

TEST_F(RegDelete, AWriteThatFailsHalfWayGivesBackTournamentAndFile) {
  // The process may not write past the middle of slot 3's record: the new
  // file stops there half-written. The limit is lifted when the error is
  // shown, so that nothing after it is held back by the limit.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = before;
  limited.rlim_cur = static_cast<rlim_t>(TourFile::PlayerOffset(3, kRounds) + 10);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  {
    HookedUi ui(ui_, [&before] { setrlimit(RLIMIT_FSIZE, &before); });
    EXPECT_FALSE(RegMaster::delete_players(2, 3));
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(ui_.boxes().size(), 1u);
  ExpectNothingChanged();
  EXPECT_EQ(NumbersBySlot(Reload()), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
