#include "common/GlobalsReset.h"

#include "commands/DrawPanelMaster.h"
#include "common/TestFolder.h"
#include "draw/PairTool.h"
#include "model/Tour.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Prefs.h"
#include "register/RegFind.h"
#include "tools/BinaryFile.h"
#include "tools/CharClasses.h"
#include "tools/ErrorLog.h"
#include "tools/Platform.h"
#include "tools/Random.h"
#include "tools/SystemServices.h"
#include "tools/UiServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace TestSupport {

namespace {

// Runs before the fixture of each test is built, so its constructor and
// SetUp already see the fresh globals.
class GlobalsResetListener final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& /*test*/) override { ResetGlobals(); }
};

}  // namespace

void ResetGlobals() {
  // The folder first: a test that changed the current folder must not make
  // the next one resolve its files elsewhere.
  std::error_code ignored;
  std::filesystem::current_path(TestFolder(), ignored);
  Platform::SetStartFolder(TestFolder());
  Platform::SetFixedTime(std::nullopt);

  Platform::SetCurrentUi(nullptr);
  Tools::SetSystemServices(nullptr);
  // A test stopped by a failed assertion may leave its injected file fault.
  Tools::SetFileFaultHook({});
  ToolsGUI::GlobalErrorLog().Reset();

  // A manual pairing a test left open holds the file of its tournament.
  DrawPanelMaster::ForgetManualRound();
  ResetTheTourMaster();
  GTour::SetSortTour(nullptr);
  PairTool::ClearOrder();
  RegMaster::clear_register_lists(RegMaster::TheRegisterLists);
  ResetEditTubes();
  ThePrefs.Reset();
  // A saver is a window's, and goes with it.
  PrefsMaster::SetPrefsSaver(nullptr);
  Tools::InitCharClasses();

  Tools::ResetRandom();
  // The one-attempt shuffle is clock-seeded in the program; a fixed seed here
  // makes a test that draws with one attempt repeat exactly.
  Tools::ShuffleRandom().Seed(Tools::RandomGenerator::DefaultSeed);

  // Last, once nothing holds a file open: the files an earlier test left
  // (preferences, log, tournaments, lock files) would otherwise be found by
  // the next, as if the program had been run before.
  std::vector<std::filesystem::path> leftovers;
  for (const auto& entry : std::filesystem::directory_iterator(TestFolder(), ignored))
    leftovers.push_back(entry.path());
  for (const auto& leftover : leftovers) std::filesystem::remove_all(leftover, ignored);
}

void InstallGlobalsReset() { testing::UnitTest::GetInstance()->listeners().Append(new GlobalsResetListener); }

}  // namespace TestSupport
