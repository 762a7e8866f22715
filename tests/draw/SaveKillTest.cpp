// A tournament file survives the program being killed at any moment of any
// change: a child process opens the tournament and makes one change; the
// parent kills it after a random delay within the change's own duration,
// many times over, and each time the file must hold the tournament before
// the change or after it, byte for byte, and open again. The temporary and
// lock files a killed child leaves behind must not stop the next one.

#include "DrawFixtures.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "model/TourMaster.h"
#include "register/RegFind.h"
#include "register/RegMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using DrawMaster::DrawOutcome;
using DrawTest::PlainTour;
using DrawTest::Slot;
using TestSupport::ReadFileBytes;
using TestSupport::WriteFileBytes;

// Kills per kind of change: enough to land in every step of a save many
// times, few enough for a few seconds in all.
constexpr int Kills = 25;
// Of those, the kills sent at once after the go.
constexpr int ImmediateKills = 3;

std::string TourFile() { return (TestSupport::TestFolder() / "kill.kpf").string(); }

// Moves the folder of the locks of every name of a file into the test
// folder while it lives: the lock files that killed children leave there
// then go with the test folder instead of staying behind on the machine.
class TemporaryFolderInTestFolder {
 public:
  TemporaryFolderInTestFolder() {
    const std::filesystem::path folder = TestSupport::TestFolder() / "temporary";
    std::filesystem::create_directory(folder);
    Tools::SetSameFileLockFolder(folder);
  }
  ~TemporaryFolderInTestFolder() { Tools::SetSameFileLockFolder({}); }
  TemporaryFolderInTestFolder(const TemporaryFolderInTestFolder&) = delete;
  TemporaryFolderInTestFolder& operator=(const TemporaryFolderInTestFolder&) = delete;
};

// How one run of a child ended.
struct ChildRun {
  bool finished = false;  // the change ran to its end and the child exited
  int exitCode = -1;      // its exit code when finished
  long long micros = 0;   // from the go signal to the end (or the kill)
};

// Forks a child that opens the tournament file, says it is ready, waits for
// the go, makes the change and exits (0 when the change said it succeeded).
// With killAfter at 0 or more the parent kills it that many microseconds
// after the go; below 0 it lets it finish.
ChildRun RunChild(const std::function<bool()>& change, long long killAfter) {
  int ready[2];
  int go[2];
  if (::pipe(ready) != 0 || ::pipe(go) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    ::close(go[1]);
    int code = 3;
    try {
      TestSupport::FakeUiServices ui;
      if (TheTourMaster.Load(TourFile())) {
        char byte = 'r';
        if (::write(ready[1], &byte, 1) == 1 && ::read(go[0], &byte, 1) == 1) code = change() ? 0 : 2;
      }
    } catch (...) {
      code = 4;
    }
    ::_exit(code);
  }
  ::close(ready[1]);
  ::close(go[0]);
  ChildRun run;
  char byte = 0;
  if (::read(ready[0], &byte, 1) == 1) {
    const auto start = std::chrono::steady_clock::now();
    byte = 'g';
    if (::write(go[1], &byte, 1) == 1 && killAfter >= 0) {
      if (killAfter > 0) ::usleep(static_cast<useconds_t>(killAfter));
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    run.micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
    run.finished = WIFEXITED(status);
    run.exitCode = run.finished ? WEXITSTATUS(status) : -1;
  } else {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  ::close(ready[0]);
  ::close(go[1]);
  return run;
}

// One kind of change: how the tournament before it is made (in
// TheTourMaster, then saved as the test's file) and the change itself.
struct Change {
  const char* name;
  std::function<void()> prepare;
  std::function<bool()> change;
};

// A tournament of count registered players (registration open, no code
// used but "NOC" and "XX") saved as the test's file.
void RegisteringTour(int count) {
  PlainTour(count, 0);
  TheTourMaster.NextNumber = count + 1;
  for (int slot = 1; slot <= count; ++slot) Slot(slot).number = slot;
  TheTourMaster.Recount();
}

// The same with registration closed and round 1 drawn.
void DrawnTour(int count) {
  RegisteringTour(count);
  GTourMaster& master = TheTourMaster;
  master.state = TourStates::RegistrationClosed;
  master.pairing.SetStoredAttempts(3);
  master.SaveAs(TourFile());
  DrawMaster::DrawRun run;
  ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawOutcome::Completed);
}

const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"a player added with a new club", [] { RegisteringTour(30); },
       [] {
         GTourMaster& master = TheTourMaster;
         GPlayer player(31, master.rules.rounds);
         player.state = PlayerStates::Registered;
         player.name = "Newcomer,Late";
         player.note.clear();
         player.group = "  ";
         player.club = master.ClubCode("Newly Founded");
         player.country = "XX";
         master.AddPlayer(player);
         master.Recount();
         return RegMaster::save_player(true, 31) == RegMaster::WriteResults::Saved;
       }},
      {"a player registered",
       [] {
         RegisteringTour(30);
         Slot(5).state = PlayerStates::Listed;
       },
       [] {
         return RegMaster::toggle_registration(RegMaster::row_of_id(5)) != RegMaster::WriteResults::Failed;
       }},
      {"players deleted", [] { RegisteringTour(30); },
       [] {
         RegMaster::delete_players(3, 6);
         return true;
       }},
      {"the first result of a round", [] { DrawnTour(30); },
       [] { return DrawMaster::SetBoardResult(1, ResultCodes::Win, ResultCodes::Loss); }},
      {"a result cleared",
       [] {
         DrawnTour(30);
         ASSERT_TRUE(DrawMaster::SetBoardResult(2, ResultCodes::Win, ResultCodes::Loss));
         ASSERT_TRUE(DrawMaster::SetBoardResult(3, ResultCodes::Loss, ResultCodes::Win));
       },
       [] { return DrawMaster::SetBoardResult(2, ResultCodes::NoResult, ResultCodes::NoResult); }},
      {"the result that completes the round",
       [] {
         DrawnTour(30);
         for (int board = 2; board <= 15; ++board) {
           ASSERT_TRUE(DrawMaster::SetBoardResult(board, ResultCodes::Win, ResultCodes::Loss));
         }
       },
       [] { return DrawMaster::SetBoardResult(1, ResultCodes::Jigo, ResultCodes::Jigo); }},
      {"the draw of the next round",
       [] {
         DrawnTour(30);
         for (int board = 1; board <= 15; ++board) {
           ASSERT_TRUE(DrawMaster::SetBoardResult(board, ResultCodes::Loss, ResultCodes::Win));
         }
       },
       [] {
         DrawMaster::DrawRun run;
         return DrawMaster::DrawNextRound(run) == DrawOutcome::Completed;
       }},
  };
  return changes;
}

class SaveKillTest : public DrawTest::DrawOrderTest {
 protected:
  TestSupport::FakeUiServices ui_;
};

TEST_F(SaveKillTest, AKilledChangeLeavesTheTournamentBeforeOrAfterItWhole) {
  const TemporaryFolderInTestFolder temporary;
  Tools::RandomGenerator random(20261214);
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.name);
    ASSERT_NO_FATAL_FAILURE(change.prepare());
    TheTourMaster.SaveAs(TourFile());
    ResetTheTourMaster();
    const std::string before = ReadFileBytes(TourFile());

    // Once to its end: the file after the change, and how long it takes.
    const ChildRun whole = RunChild(change.change, -1);
    ASSERT_TRUE(whole.finished);
    ASSERT_EQ(whole.exitCode, 0);
    const std::string after = ReadFileBytes(TourFile());
    ASSERT_NE(after, before);
    WriteFileBytes(TourFile(), before);
    ASSERT_EQ(RunChild(change.change, -1).exitCode, 0);
    ASSERT_EQ(ReadFileBytes(TourFile()), after) << "the change must repeat exactly for this test to judge it";

    int landedBefore = 0;
    int landedAfter = 0;
    for (int kill = 0; kill < Kills; ++kill) {
      WriteFileBytes(TourFile(), before);
      // The first kills come right after the go, so that on a loaded
      // machine, where the measured run may have been slow, some still land
      // before the change is in the file; the others anywhere up to a little
      // past the measured end, so that some changes finish.
      const long long delay =
          kill < ImmediateKills ? 0 : random.RandomBelow(static_cast<int>(whole.micros * 5 / 4 + 1));
      const ChildRun run = RunChild(change.change, delay);
      const std::string now = ReadFileBytes(TourFile());
      if (run.finished) {
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(now == after) << "a change that ran to its end is in the file";
      }
      if (now == before) {
        ++landedBefore;
      } else if (now == after) {
        ++landedAfter;
      } else {
        ADD_FAILURE() << "killed after " << delay << " us: the file is neither before nor after the change";
      }
      // What the killed program left behind does not stop the next opener.
      GTourMaster look;
      EXPECT_TRUE(look.Load(TourFile()));
    }
    // Kills landed before the change was in the file (the runs to the end
    // above showed the other outcome).
    EXPECT_GT(landedBefore, 0) << landedAfter << " of " << Kills << " kills came after the change";
  }
}

}  // namespace
