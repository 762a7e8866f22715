// The register sort as the loader, the draw engine and the register grid
// call it on the tournament master. The order of each column in both
// directions is pinned by RegServicesTest and by the model's comparator tests.

#include "model/RegisterSort.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::uint32_t>;

// Rows 1 to the player count of the master's register order.
Rows MasterRows() { return Rows(TheTourMaster.order.begin() + 1, TheTourMaster.order.end()); }

class RegSort : public testing::Test {
 protected:
  // Four players who never lost one: numbers equal slots. The rows start
  // scrambled, so that a sort cannot lean on the order it finds.
  void SetUp() override {
    ResetTheTourMaster();
    TheTourMaster.rules.rounds = 3;
    TheTourMaster.state = TourStates::Registering;
    TheTourMaster.ReBuild(4);
    const char* names[] = {"Cole,Ann", "Able,Bob", "Dunn,Cy", "Bell,Di"};
    for (std::uint32_t slot = 1; slot <= 4; ++slot) TheTourMaster.PlayerAt(slot)->name = names[slot - 1];
    TheTourMaster.order = {0, 3, 1, 4, 2};
  }
  void TearDown() override { ResetTheTourMaster(); }
};

TEST_F(RegSort, RecordsTheSortAndOrdersOnlyByRegisterColumns) {
  struct Case {
    int column;
    int direction;
    Rows rows;
  };
  const Case cases[] = {
      {SortColumns::Id, +1, {1, 2, 3, 4}},         // row r shows number r
      {SortColumns::Id, -1, {4, 3, 2, 1}},         // the highest number first
      {SortColumns::Name, +1, {2, 4, 1, 3}},       // Able, Bell, Cole, Dunn
      {SortColumns::Name, 0, {1, 2, 3, 4}},        // direction 0: slot order
      {SortColumns::RankOrder, +1, {1, 2, 3, 4}},  // no register column: slot order
      {SortColumns::NoColumn, -1, {1, 2, 3, 4}},  {SortColumns::Count, +1, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column) + " direction " + std::to_string(c.direction));
    TheTourMaster.order = {0, 3, 1, 4, 2};
    RegMaster::sort_register(c.column, c.direction);
    EXPECT_EQ(MasterRows(), c.rows);
    EXPECT_EQ(TheTourMaster.sortColumn, c.column);
    EXPECT_EQ(TheTourMaster.sortDirection, c.direction);
  }

  // An empty register only records the sort.
  TheTourMaster.ReBuild(0);
  RegMaster::sort_register(SortColumns::Grade, -1);
  EXPECT_EQ(TheTourMaster.order, Rows{0});
  EXPECT_EQ(TheTourMaster.sortColumn, SortColumns::Grade);
  EXPECT_EQ(TheTourMaster.sortDirection, -1);
}

TEST_F(RegSort, CorruptCodeListStopsTheSortWithTheRowsWholeAndTheSortRecorded) {
  TheTourMaster.PlayerAt(2)->club = "QQQ";
  try {
    RegMaster::sort_register(SortColumns::Club, -1);
    ADD_FAILURE() << "no error for a club code without entry";
  } catch (const ToolsGUI::ETour& error) {
    EXPECT_EQ(error.errorClass(), ErrorClasses::Software);
    EXPECT_NE(std::string(error.what()).find("Corrupt String List"), std::string::npos) << error.what();
  }
  // Every slot still has its row, and the command protocol finds the sort
  // that was asked for, so that it can put the old one back.
  EXPECT_EQ(MasterRows(), (Rows{1, 2, 3, 4}));
  EXPECT_EQ(TheTourMaster.sortColumn, SortColumns::Club);
  EXPECT_EQ(TheTourMaster.sortDirection, -1);
  // Columns that do not look the code up still sort.
  RegMaster::sort_register(SortColumns::Name, -1);
  EXPECT_EQ(MasterRows(), (Rows{3, 1, 4, 2}));
}

}  // namespace
