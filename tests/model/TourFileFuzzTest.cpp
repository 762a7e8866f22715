// Damaged tournament files: a seeded loop cuts and mutates a valid file at
// random and loads each result. Every case must end in a clean load or the
// program's own error, never a crash, a hang or a sanitizer report, and a
// load must never change the file or, when it fails, the tournament; a
// refusal is the director's error and names the file.

#include "TourFileFixtures.h"

#include "common/TestFolder.h"
#include "common/TourFileMutator.h"
#include "model/TourFile.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace {

using TestSupport::ReadFileBytes;
using TestSupport::WriteFileBytes;
using TourFileTest::Dump;
using TourFileTest::SampleTour;
using TourFileTest::SaveWhole;

constexpr unsigned kSeed = 20240917;
constexpr int kCases = 2500;

TEST(TourFileFuzz, DamagedFilesLoadOrAreRefusedCleanly) {
  GTour sample = SampleTour(8, 5, 77, "fuzz.kpf");
  SaveWhole(sample);
  const std::string good = ReadFileBytes("fuzz.kpf");
  const GTour held = SampleTour(3, 2, 78, "held.kpf");
  const std::string heldDump = Dump(held);

  TestSupport::TourFileMutator mutator(kSeed);
  int loaded = 0;
  int refused = 0;
  for (int i = 0; i < kCases; ++i) {
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", case " + std::to_string(i));
    const std::string bytes = mutator.Damage(good);
    WriteFileBytes("fuzz.kpf", bytes);
    GTour tour = held;
    try {
      ASSERT_TRUE(Tours::Load("fuzz.kpf", tour));
      ++loaded;
      ASSERT_EQ(tour.fileName, "fuzz.kpf");
    } catch (const ToolsGUI::ETour& error) {
      ++refused;
      ASSERT_EQ(Dump(tour), heldDump);
      // The director's file, refused: the box names it.
      ASSERT_EQ(error.errorClass(), ErrorClasses::Operator) << error.what();
      ASSERT_EQ(error.fileName(), "fuzz.kpf") << error.what();
    } catch (const std::exception& other) {
      FAIL() << "not the program's error: " << other.what();
    }
    ASSERT_EQ(ReadFileBytes("fuzz.kpf"), bytes);
  }
  // Both outcomes must have been reached for the loop to mean anything.
  EXPECT_GT(loaded, kCases / 20);
  EXPECT_GT(refused, kCases / 2);
}

}  // namespace
