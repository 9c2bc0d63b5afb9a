#include <csignal>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "art/loot/Junk.h"
#include "core/prefs/PrefsManager.h"
#include "core/save/SaveData.h"
#include "core/save/SaveJson.h"
#include "engine/storage/Files.h"
#include "prison/guard/GuardManager.h"
#include "scenarios/DiggingScenario.h"
#include "scenarios/SavedFinds.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "support/GameProcess.h"
#include "support/VirtualDisplay.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using std::to_string;
namespace fs = std::filesystem;

const std::vector<int> kCarried{LootIndex(Finds::BottleCap), LootIndex(Finds::Sock)};
const std::vector<int> kOnTable{LootIndex(Finds::Sock), LootIndex(Finds::BottleCap), LootIndex(Finds::RubberDuck)};
constexpr int kCurrency = 7;

/// What a start of the game would find in a folder, read as the game reads it.
struct Holdings {
  std::multiset<int> backpack;
  std::multiset<int> table;
  int currency = 0;
  int owed = 0;
  float cash = 0;
  std::string tunnel;  ///< The bytes of the terrain file.
  std::string unread;  ///< Files that were set aside, or a list that could not be read.

  static Holdings Of(const fs::path& folder) {
    Holdings holdings;
    const auto read = [&](const std::string& name, std::multiset<int>& indices, auto list) {
      const Files::ReadResult file = Files::Read(folder / name);
      if (!file) return;
      try {
        for (const auto& entry : FromSaveJson<decltype(list)>(file.content)) {
          indices.insert(entry.second.itemIndexToSpawn);
        }
      } catch (const std::exception& error) {
        holdings.unread += name + ": " + error.what() + "\n";
      }
    };
    read("InventorySaveData.json", holdings.backpack, KeyedList<InventorySaveData>());
    read("TableItemsSaveData.json", holdings.table, KeyedList<TableSaveData>());
    holdings.tunnel = Files::Read(folder / "Terrain.db").content;
    {
      const Preferences store(folder);
      holdings.currency = store.GetInt(PrefsManager::currency.key);
      holdings.owed = store.GetInt(PrefsManager::owedSaleValue.key);
      holdings.cash = store.GetFloat(PrefsManager::playerCash.key);
    }
    for (const auto& file : fs::directory_iterator(folder)) {
      if (file.path().string().find(".unreadable") != std::string::npos) holdings.unread += file.path().string() + "\n";
    }
    return holdings;
  }
};

std::string Describe(const Holdings& holdings) {
  const auto list = [](const std::multiset<int>& indices) {
    std::string text;
    for (const int index : indices) text += to_string(index) + " ";
    return text;
  };
  return fmt::format("backpack {}, table {}, currency {}, owed {}", list(holdings.backpack), list(holdings.table),
                     holdings.currency, holdings.owed);
}

bool Includes(const std::multiset<int>& all, const std::multiset<int>& some) {
  return std::ranges::includes(all, some);
}

enum class Activity { Digging, WatchingAnAd, Selling };
constexpr const char* kActivityNames[] = {"digging", "watching an ad", "selling"};

/// A player at the real game's window, by its keys and mouse alone. Points are the window's, from its top left.
class WindowPlayer {
 public:
  WindowPlayer(const VirtualDisplay& display, unsigned long window, Clock::time_point killAt)
      : display(display), window(to_string(window)), killAt(killAt) {}

  /// False once it is time for the kill.
  bool Wait(std::chrono::milliseconds time) {
    const Clock::time_point until = std::min(Clock::now() + time, killAt);
    std::this_thread::sleep_until(until);
    return Clock::now() < killAt;
  }
  bool Do(std::vector<std::string> commands) {
    if (Clock::now() >= killAt) return false;
    display.Do(std::move(commands));
    return true;
  }
  bool Click(int x, int y) { return Do({"mousemove", "--window", window, to_string(x), to_string(y), "click", "1"}); }
  /// A drag of the view, from one point to another in steps.
  bool Drag(Int2 from, Int2 to) {
    if (!Do({"mousemove", "--window", window, to_string(from.x), to_string(from.y), "mousedown", "1"})) return false;
    for (int step = 1; step <= 8; ++step) {
      const Int2 at = from + (to - from) * step / 8;
      Do({"mousemove", "--window", window, to_string(at.x), to_string(at.y)});
      std::this_thread::sleep_for(40ms);
    }
    display.Do({"mouseup", "1"});
    return true;
  }
  /// The action button is the yellow spade.
  bool IsDigging() {
    const VirtualDisplay::Colour colour = display.PixelAt(std::stoul(window), kAction + Int2(-20, 0));
    return colour.r > 200 && colour.g > 140 && colour.b < 90;
  }
  bool Walk(std::chrono::milliseconds time) {
    if (!Do({"keydown", "--window", window, "w"})) return false;
    const bool goesOn = Wait(time);
    display.Do({"keyup", "--window", window, "w"});
    return goesOn;
  }
  bool Hold(int x, int y, std::chrono::milliseconds time) {
    if (!Do({"mousemove", "--window", window, to_string(x), to_string(y), "mousedown", "1"})) return false;
    const bool goesOn = Wait(time);
    if (goesOn) display.Do({"mouseup", "1"});
    return goesOn;
  }

  /// In the mouth of the tunnel, with the action button held down; the finds are taken as they turn up.
  void Dig() {
    // Looking straight down, he steps ahead until the action button turns into the spade: he stands in the tunnel.
    if (!Drag({320, 40}, {320, 350})) return;
    for (int step = 0; step < 16 && !IsDigging(); ++step) {
      if (!Walk(150ms) || !Wait(150ms)) return;
    }
    Hold(kAction.x, kAction.y, 60s);
  }
  /// The bank's video, watched to its end and closed to collect the cash.
  void WatchAnAd() {
    if (!Click(553, 44) || !Wait(1000ms) || !Click(395, 260) || !Wait(6500ms)) return;
    if (Click(607, 27)) Wait(3000ms);
  }
  /// Turned to the cell door, where the guard comes for the finds on the table; the count, and his own offer.
  void Sell() {
    if (!Drag({60, 150}, {430, 150})) return;
    while (Wait(1000ms) && Click(kAction.x, kAction.y) && Click(320, 268)) {
    }
  }

 private:
  static constexpr Int2 kAction{575, 296};

  const VirtualDisplay& display;
  std::string window;
  Clock::time_point killAt;
};

/// The real game under a player's hands, killed with SIGKILL in the middle of what he does and started again.
class KilledGameInPlayTest : public DiggingScenario {
 protected:
  /// A backpack and a table with finds, and either a tunnel begun, the carpet rolled up and the guard far off, or the
  /// guard on his way.
  void PrepareTheFolder(bool dug) {
    if (dug) {
      StartATunnel(3);
      Restart();
    }
    Carry(kCarried);
    Game();
    SaveOnTheTable(kOnTable);
    PrefsManager::currency = kCurrency;
    SaveData::Instance()->SaveIntoJsonGuardData({GuardState::NormalRound, dug ? 1.5f : 0.01f});
    Frames();
    Stop();
  }
};

/// Nothing that the kill found saved is gone, short of the finds that the guard has paid or owes for.
std::string FaultsAfterTheKill(Activity activity, const Holdings& before, const Holdings& after) {
  if (!after.unread.empty()) return "unreadable: " + after.unread;
  const bool sameTable = after.table == before.table;
  if (activity != Activity::Selling) {
    if (!Includes(after.backpack, before.backpack) || !sameTable || after.currency < before.currency) {
      return "lost";
    }
    return "";
  }
  if (after.backpack != before.backpack) return "the backpack changed";
  if (sameTable && after.owed == 0 && after.currency == before.currency) return "";
  if (after.table.empty() && after.owed > 0 && after.currency == before.currency) return "";
  if (after.table.empty() && after.owed == 0 && after.currency > before.currency) return "";
  return "lost in the sale";
}

/// The game started again on a killed folder, without a display, for as long as it takes to read every save.
class StartAgain {
 public:
  using Fault = std::function<void(const std::string& what, const std::string& log)>;

  StartAgain(fs::path folder, Holdings killed, Fault fault)
      : folder(std::move(folder)), killed(std::move(killed)), fault(std::move(fault)) {}

  /// Ends it and judges what it kept.
  void Finish() {
    if (game.Wait(std::chrono::duration_cast<std::chrono::milliseconds>(started + 6s - Clock::now()))) {
      return fault("the start after the kill ended", game.Errors());
    }
    game.Signal(SIGTERM);
    if (game.Wait() != 0) fault("the start after the kill failed", game.Errors());
    if (game.Errors().find("cannot be read") != std::string::npos) fault("set aside", game.Errors());
    const Holdings restarted = Holdings::Of(folder);
    if (restarted.backpack != killed.backpack || restarted.table != killed.table ||
        restarted.currency + restarted.owed != killed.currency + killed.owed) {
      fault("the start after the kill changed " + Describe(killed) + " into " + Describe(restarted), game.Errors());
    }
    fs::remove_all(folder);
  }

 private:
  fs::path folder;
  Holdings killed;
  Fault fault;
  Clock::time_point started = Clock::now();
  GameProcess game{{"--data-dir", folder}, {{"SDL_VIDEODRIVER", "offscreen"}, {"LP_NUM_THREADS", "1"}}};
};

void Check(std::unique_ptr<StartAgain> restart) {
  if (restart) restart->Finish();
}

TEST_F(KilledGameInPlayTest, KilledWhileDiggingSellingOrWatchingAnAdItStartsAgainWithItsFindsAndItsPay) {
  const fs::path dug = setup.dataFolder.string() + "-dug";
  const fs::path forSale = setup.dataFolder.string() + "-for-sale";
  for (const bool isDug : {true, false}) {
    PrepareTheFolder(isDug);
    fs::remove_all(isDug ? dug : forSale);
    fs::copy(setup.dataFolder, isDug ? dug : forSale);
    fs::remove_all(setup.dataFolder);
    fs::create_directories(setup.dataFolder);
    PreparePreferences(KnowsTheGame);
  }
  const Holdings dugHoldings = Holdings::Of(dug);
  const Holdings forSaleHoldings = Holdings::Of(forSale);
  ASSERT_EQ(Describe(dugHoldings), Describe(forSaleHoldings));

  constexpr int kLanes = 10;
  constexpr int kRounds = 20;
  struct Lane {
    std::mutex mutex;
    std::vector<std::string> faults;
    std::array<int, 3> kills{};
    std::array<int, 3> changed{};  ///< Kills after which the folder held the fruit of the activity.
  };
  std::vector<Lane> lanes(kLanes);
  std::vector<std::thread> threads;
  for (int number = 0; number < kLanes; ++number) {
    threads.emplace_back([&, number] {
      Lane& lane = lanes[number];
      std::mt19937 luck(number);
      const VirtualDisplay display;
      std::unique_ptr<StartAgain> checking;
      for (int round = 0; round < kRounds; ++round) {
        const fs::path folder = fmt::format("{}-lane-{}-{}", setup.dataFolder.string(), number, round);
        // Half the kills fall in the digging, three eighths in the ads and an eighth in the sale, which takes longest.
        const int draw = std::uniform_int_distribution(0, 7)(luck);
        const Activity activity = draw < 4 ? Activity::Digging : draw < 7 ? Activity::WatchingAnAd : Activity::Selling;
        const Holdings& before = activity == Activity::Selling ? forSaleHoldings : dugHoldings;
        fs::remove_all(folder);
        fs::copy(activity == Activity::Selling ? forSale : dug, folder);
        const auto fault = [&lane, number, round, activity](const std::string& what, const std::string& log) {
          const std::lock_guard lock(lane.mutex);
          lane.faults.push_back(
              fmt::format("lane {} round {}, {}: {}\n{}", number, round, kActivityNames[int(activity)], what, log));
        };
        // Moments in the activity, from its first input: digging lasts on, the ad takes some 11 s to its reward
        // collected, and the guard comes to the door after some 15 s, counts and makes his offer.
        const std::array<std::pair<int, int>, 3> kWindows{{{0, 12000}, {0, 11000}, {13000, 27000}}};
        const auto [earliest, latest] = kWindows[int(activity)];
        const std::chrono::milliseconds killAfter{std::uniform_int_distribution(earliest, latest)(luck)};
        std::string log;
        {
          ChildProcess::Environment environment = display.Environment();
          environment["LP_NUM_THREADS"] = "2";
          GameProcess game({"--data-dir", folder, "--size", "640x360", "--seed", to_string(round)}, environment);
          if (!game.WaitForLog("starts")) return fault("did not start", game.Errors());
          const unsigned long window = std::stoul(display.Do({"search", "--sync", "--name", "^Quillory$"}));
          // Past the splash, once the joystick is on the screen.
          if (!game.WaitFor([&] { return display.PixelAt(window, {71, 288}).r > 200; })) {
            return fault("no joystick", game.Errors());
          }
          std::this_thread::sleep_for(1000ms);  // As the scene fades in, it takes no input.
          WindowPlayer player(display, window, Clock::now() + killAfter);
          switch (activity) {
            case Activity::Digging:
              player.Dig();
              break;
            case Activity::WatchingAnAd:
              player.WatchAnAd();
              break;
            case Activity::Selling:
              player.Sell();
              break;
          }
          player.Wait(killAfter);
          game.Signal(SIGKILL);
          if (game.Wait() != 128 + SIGKILL) fault("ended before the kill", game.Errors());
          display.Do({"mouseup", "1"});
          log = game.Errors();
        }
        ++lane.kills[int(activity)];
        const Holdings after = Holdings::Of(folder);
        if (const std::string what = FaultsAfterTheKill(activity, before, after); !what.empty()) {
          fault(what + ": " + Describe(after), log);
        }
        lane.changed[int(activity)] += after.tunnel != before.tunnel || after.backpack != before.backpack ||
                                       after.cash != before.cash || after.table != before.table;
        // Started again, the game reads all of it, pays what is owed and keeps the rest; meanwhile the next round
        // plays. Every fourth folder, for the time that it takes.
        Check(std::move(checking));
        if (round % 4 == number % 4) {
          checking = std::make_unique<StartAgain>(folder, after, fault);
        } else {
          fs::remove_all(folder);
        }
      }
      Check(std::move(checking));
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::array<int, 3> kills{};
  std::array<int, 3> changed{};
  for (const Lane& lane : lanes) {
    for (const std::string& fault : lane.faults) ADD_FAILURE() << fault;
    for (int i = 0; i < 3; ++i) {
      kills[i] += lane.kills[i];
      changed[i] += lane.changed[i];
    }
  }
  for (int i = 0; i < 3; ++i) {
    std::fprintf(stderr, "%s: %d kills, %d of them after the game had changed\n", kActivityNames[i], kills[i],
                 changed[i]);
    // The kills fall in the thick of it, not only before the player had done anything.
    EXPECT_GT(changed[i], kills[i] / 8) << kActivityNames[i];
  }
  EXPECT_EQ(kills[0] + kills[1] + kills[2], kLanes * kRounds);
  fs::remove_all(dug);
  fs::remove_all(forSale);
}

}  // namespace
}  // namespace quillory
