#include <csignal>
#include <random>
#include <thread>

#include "art/loot/Junk.h"
#include "core/prefs/PrefsManager.h"
#include "core/save/SaveData.h"
#include "prison/loot/InventoryManager.h"
#include "prison/table/TableManager.h"
#include "scenarios/SavedFinds.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "support/GameProcess.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;

const std::vector<int> kCarried{LootIndex(Finds::BottleCap), LootIndex(Finds::Sock), LootIndex(Finds::RubberDuck)};
const std::vector<int> kOnTable{LootIndex(Finds::Sock), LootIndex(Finds::BottleCap)};
constexpr int kCurrency = 7;
constexpr int kOwed = 13;

/// The real game, killed at random moments from its start to well into play, on a folder with a full backpack, finds
/// on the table and a sale that the guard still owes.
class KilledGameTest : public GameTest {
 protected:
  void PrepareTheFolder() {
    Carry(kCarried);
    Game();
    SaveOnTheTable(kOnTable);
    PrefsManager::currency = kCurrency;
    PrefsManager::owedSaleValue = kOwed;
    Frames();
    Stop();
  }

  /// What the game finds at its next start.
  void ExpectNothingLost() {
    SCOPED_TRACE("after the kills");
    EXPECT_EQ(IndicesOf(Game().InventoryManager->Contents()), kCarried);
    EXPECT_EQ(IndicesOf(Game().TableManager->tableDataList), kOnTable);
    EXPECT_EQ(Game().TableManager->allTableObjs.size(), kOnTable.size());
    EXPECT_EQ(PrefsManager::currency + PrefsManager::owedSaleValue, kCurrency + kOwed);
    for (const auto& file : std::filesystem::directory_iterator(setup.dataFolder)) {
      EXPECT_EQ(file.path().string().find(".unreadable"), std::string::npos) << file.path();
    }
  }
};

TEST_F(KilledGameTest, TheGameKilledAtAnyMomentStartsAgainWithItsItemsAndTheSaleOwed) {
  PrepareTheFolder();
  // Lanes of games side by side, each on a copy of the folder, so that the kills reach into play (the splash takes
  // some seconds) within a few minutes.
  constexpr int kLanes = 8;
  constexpr int kRounds = 25;
  const std::filesystem::path prepared = setup.dataFolder;
  std::vector<std::filesystem::path> folders;
  for (int lane = 0; lane < kLanes; ++lane) {
    folders.push_back(setup.dataFolder.string() + "-lane-" + std::to_string(lane));
    std::filesystem::remove_all(folders.back());
    std::filesystem::copy(setup.dataFolder, folders.back());
  }
  std::vector<std::string> faults(kLanes);
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < kLanes; ++lane) {
    lanes.emplace_back([&, lane] {
      std::mt19937 luck(lane);
      // From the first reads and writes of the start, through the splash, to some seconds of play.
      std::uniform_int_distribution<int> lifetime(0, 9000);
      for (int round = 0; round < kRounds && faults[lane].empty(); ++round) {
        GameProcess game({"--data-dir", folders[lane], "--seed", std::to_string(round)},
                         {{"SDL_VIDEODRIVER", "offscreen"}});
        const std::optional<int> early = game.Wait(std::chrono::milliseconds(lifetime(luck)));
        game.Signal(SIGKILL);
        const std::optional<int> exit = early ? early : game.Wait();
        const std::string errors = game.Errors();
        if (exit != 128 + SIGKILL || errors.find("cannot be read") != std::string::npos) {
          faults[lane] = fmt::format("round {}: exit {}\n{}", round, exit.value_or(-1), errors);
        }
      }
    });
  }
  for (std::thread& lane : lanes) lane.join();
  for (int lane = 0; lane < kLanes; ++lane) {
    SCOPED_TRACE(folders[lane]);
    EXPECT_EQ(faults[lane], "");
    setup.dataFolder = folders[lane];
    ExpectNothingLost();
    Stop();
    std::filesystem::remove_all(folders[lane]);
  }
  setup.dataFolder = prepared;
}

}  // namespace
}  // namespace quillory
