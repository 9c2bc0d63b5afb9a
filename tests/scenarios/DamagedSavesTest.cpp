/*
 * Damages the saved files in many ways and checks that the game still starts, sets aside or mends
 * what it cannot use, and keeps the rest. Saves are first made by play in this process, which is
 * then stopped so that the files can be altered. Some tests go on in this process, others run the
 * real game as a child process on the folder and then open that folder here to read what is left.
 * The folder in setup.dataFolder decides which saves Game() opens, so the game must be stopped
 * before it is changed.
 */
#include <nlohmann/json.hpp>

#include <csignal>
#include <random>
#include <thread>

#include "art/loot/Junk.h"
#include "core/hints/SSTools.h"
#include "core/prefs/PrefsManager.h"
#include "core/save/SaveData.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "prison/guard/GuardManager.h"
#include "prison/loot/InventoryManager.h"
#include "prison/table/TableInteractable.h"
#include "prison/table/TableManager.h"
#include "scenarios/DiggingScenario.h"
#include "scenarios/SavedFinds.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "support/FullDisk.h"
#include "support/GameProcess.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The saves hold loot as indices, so the tests compare lists of these.
const int kCap = LootIndex(Finds::BottleCap);
const int kSock = LootIndex(Finds::Sock);
const int kDuck = LootIndex(Finds::RubberDuck);

class DamagedSavesTest : public DiggingScenario {
 protected:
  // Starts the game, stores the items and stops again, so the tests may change the files before
  // the next Game() reads them.
  void PutOnTheTable(const std::vector<int>& indices) {
    Game();
    SaveOnTheTable(indices);
    Frames();
    Stop();
  }
};

TEST_F(DamagedSavesTest, ItemsSavedUnderKeysThatTheStoreNoLongerCountsAreNotWrittenOver) {
  Carry({kCap, kSock});
  PutOnTheTable({kDuck});
  // As after a damaged preference store that was set aside, or one older than the item files.
  PreparePreferences([](Preferences& store) {
    store.DeleteKey(PrefsManager::inventoryKey.key);
    store.DeleteKey(PrefsManager::tableKey.key);
  });
  // Putting an item down makes the game write both lists while their keys are gone. The cap, first
  // in the backpack, must land behind the duck that was already on the table, and the sock must
  // stay.
  WalkTo({0.5f, 0, 1.1f});
  LookAt(The<TableInteractable>());
  TapAction();
  Wait(0.6);
  Restart();
  EXPECT_EQ(IndicesOf(Game().InventoryManager->Contents()), std::vector{kSock});
  EXPECT_EQ(IndicesOf(Game().TableManager->tableDataList), (std::vector{kDuck, kCap}));
}

TEST_F(DamagedSavesTest, ThePlayerIsToldOnceWhatWasSetAsideAndTheDamagedFilesStayBesideTheSaves) {
  Carry({kCap, kSock});
  PutOnTheTable({kDuck});
  // One file breaks off in the middle of its JSON and the other is 4096 equal bytes, which is no
  // database. The table's file is left whole, to show that it is not touched.
  ASSERT_TRUE(Files::Replace(setup.dataFolder / "InventorySaveData.json", "{\"inventory\": [tor"));
  ASSERT_TRUE(Files::Replace(setup.dataFolder / "Terrain.db", std::string(4096, '\x5a')));
  Game();
  Frames();
  const Label& told = *The<ToastMessage>().label;
  // Either order is accepted, as the message depends on which of the two files is read first.
  EXPECT_THAT(told.Text(), testing::AnyOf("Your backpack and your tunnel could not be read and were set aside",
                                          "Your tunnel and your backpack could not be read and were set aside"));
  Screenshot("damaged-saves-toast");
  EXPECT_TRUE(fs::exists(setup.dataFolder / "InventorySaveData.json.unreadable-1"));
  EXPECT_TRUE(fs::exists(setup.dataFolder / "Terrain.db.unreadable-1"));
  EXPECT_EQ(IndicesOf(Game().TableManager->tableDataList), std::vector{kDuck}) << "the rest is kept";
  TakeFaults();
  Wait(4);
  EXPECT_FALSE(SSTools::isMessagePresent());
  // The new start finds no damaged file under the old names, so the toast must not return, while
  // the copies set aside stay.
  Restart();
  Frames();
  EXPECT_FALSE(SSTools::isMessagePresent()) << "told once";
  EXPECT_TRUE(fs::exists(setup.dataFolder / "Terrain.db.unreadable-1"));
}

TEST_F(DamagedSavesTest, TheRealGameOnAFullDiskPlaysAndLeavesTheOldSavesWhole) {
  Carry({kCap, kSock});
  PutOnTheTable({kDuck});
  // Kept outside the block, so that it is judged after the limit and the child process are gone.
  std::optional<int> exit;
  {
    // The game inherits the limit. One byte lets its check that the folder takes writes pass; its log is lost.
    const FullDisk full(1);
    GameProcess game({"--data-dir", setup.dataFolder}, {{"SDL_VIDEODRIVER", "offscreen"}});
    // An empty result means that the game still runs after 8 seconds; it is then asked to end, and
    // its exit code is awaited.
    exit = game.Wait(8s);
    if (!exit) {
      game.Signal(SIGTERM);
      exit = game.Wait();
    }
  }
  // It plays and ends well, or where the store cannot even open its journal, it stops at once with its one line.
  EXPECT_TRUE(exit == 0 || exit == 1) << exit.value_or(-1);
  EXPECT_EQ(IndicesOf(Game().InventoryManager->Contents()), (std::vector{kCap, kSock}));
  EXPECT_EQ(IndicesOf(Game().TableManager->tableDataList), std::vector{kDuck});
  EXPECT_EQ(PrefsManager::tutorialCompleted, 1);
}

/// Every number and text of a JSON document turned by `turn`.
nlohmann::json Turned(const nlohmann::json& value, const std::function<nlohmann::json(const nlohmann::json&)>& turn) {
  if (value.is_object() || value.is_array()) {
    // Works on a copy and goes down through members and elements, leaving keys and structure
    // alone. With a turn that makes numbers into text, {"a": [1, 2]} becomes {"a": ["7", "7"]}.
    nlohmann::json copy = value;
    for (auto& member : copy) member = Turned(member, turn);
    return copy;
  }
  return turn(value);
}

enum class Damage { Emptied, Truncated, Noise, WrongTypes, AbsurdNumbers };

std::string NameOf(Damage damage) {
  // Indexed by the value of the enum, so the names must stay in its order.
  constexpr const char* kNames[] = {"emptied", "truncated", "noise", "wrong types", "absurd numbers"};
  return kNames[static_cast<int>(damage)];
}

/// False when the damage means nothing to that file.
bool Spoil(const fs::path& file, Damage damage, std::mt19937& luck) {
  const std::string content = Files::Read(file).content;
  const bool isDatabase = file.extension() == ".db";
  std::string spoilt;
  switch (damage) {
    case Damage::Emptied:
      break;
    case Damage::Truncated:
      // Half of the bytes and one more: 100 bytes become 51.
      spoilt = content.substr(0, content.size() / 2 + 1);
      break;
    case Damage::Noise:
      // At least 64 bytes, so that a file that was empty gets noise too.
      spoilt.resize(std::max<size_t>(content.size(), 64));
      for (char& byte : spoilt) byte = static_cast<char>(luck());
      break;
    case Damage::WrongTypes:
    case Damage::AbsurdNumbers: {
      const bool absurd = damage == Damage::AbsurdNumbers;
      // A database is altered through SQL, so it stays a valid database with wrong contents. For a
      // chunk at x = 3, absurd numbers give 2147483003 and wrong types give the text y3.
      if (isDatabase) {
        const bool isTerrain = file.filename() == "Terrain.db";
        Database database(file, 1, "");
        database.Execute(isTerrain
                             ? (absurd ? "UPDATE chunks SET x = x + 2147483000, y = y - 2147483000"
                                       : "UPDATE chunks SET voxels = 'x', x = 'y' || x")
                             : (absurd ? "UPDATE preferences SET value = 2147483647 WHERE typeof(value) = 'integer'"
                                       : "UPDATE preferences SET value = x'00ff'"));
        // Returns here because the file was changed in place; going on would replace it with the
        // empty text.
        return true;
      }
      if (file.extension() == ".jsonl") return false;
      if (!nlohmann::json::accept(content)) return false;
      // The return type is spelled out because the branches return different types. Absurd numbers
      // change numbers only; wrong types swap numbers and texts and turn true, false and null into
      // an empty array.
      const auto turn = [absurd](const nlohmann::json& value) -> nlohmann::json {
        if (absurd) return value.is_number() ? nlohmann::json(absurd ? 2147483647 : 0) : value;
        if (value.is_number()) return "7";
        if (value.is_string()) return 7;
        return nlohmann::json::array();
      };
      spoilt = Turned(nlohmann::json::parse(content), turn).dump();
      break;
    }
  }
  // The write-ahead log belongs to the old contents. Left beside the new file, SQLite could play
  // it back and undo the damage.
  if (isDatabase) {
    fs::remove(file.string() + "-wal");
    fs::remove(file.string() + "-shm");
  }
  return static_cast<bool>(Files::Replace(file, spoilt));
}

TEST_F(DamagedSavesTest, EachDamagedFileIsSetAsideOrMendedAndTheRestIsKept) {
  // A start of a tunnel, kept at the pause.
  StartATunnel(3);
  Restart();
  Carry({kCap, kSock, kDuck});
  PutOnTheTable({kSock});
  ASSERT_TRUE(Files::Replace(setup.dataFolder / "notifications.json", R"({"allowed": true, "scheduled": [
      {"id": 3, "title": "Your tunnel", "text": "Come back and dig", "due": 1800000100, "repeatSeconds": 86400}]})"));
  // A folder with every file that the game keeps, from some seconds of its own play, ended as the system would.
  {
    GameProcess game({"--data-dir", setup.dataFolder}, {{"SDL_VIDEODRIVER", "offscreen"}});
    // It must still be running after 8 seconds, and then end with 0 when it is told to.
    ASSERT_EQ(game.Wait(8s), std::nullopt) << game.Errors();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0) << game.Errors();
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(setup.dataFolder)) {
    const std::string name = entry.path().filename().string();
    // The -wal and -shm files are parts of their database, not saves of their own.
    if (!name.ends_with("-wal") && !name.ends_with("-shm")) files.push_back(entry.path().filename());
  }
  // The order of a directory listing is not fixed. Sorting lets the seeded generator meet the
  // files in the same order on each run.
  std::ranges::sort(files);
  ASSERT_THAT(files, testing::IsSupersetOf({"preferences.db", "InventorySaveData.json", "TableItemsSaveData.json",
                                            "ItemSaveData.json", "GuardData.json", "reports.jsonl",
                                            "notifications.json", "Terrain.db"}));

  struct Case {
    fs::path file;
    Damage damage;
    fs::path folder;
    std::string errors;
    std::optional<int> exit;
  };
  std::vector<Case> cases;
  std::mt19937 luck(3);
  for (const fs::path& file : files) {
    for (const Damage damage :
         {Damage::Emptied, Damage::Truncated, Damage::Noise, Damage::WrongTypes, Damage::AbsurdNumbers}) {
      // Named by the number of cases so far, so a copy that Spoil refused is removed and its name
      // used again by the next one.
      const fs::path folder = setup.dataFolder.string() + "-" + std::to_string(cases.size());
      fs::remove_all(folder);
      fs::copy(setup.dataFolder, folder);
      if (Spoil(folder / file, damage, luck)) cases.push_back({file, damage, folder, {}, {}});
    }
  }
  // A file that cannot be read at all is named in the log as it is set aside.
  const auto isTold = [](const Case& one) {
    return one.file.extension() != ".jsonl" && (one.damage == Damage::Truncated || one.damage == Damage::Noise);
  };
  constexpr size_t kAtOnce = 8;
  // Runs the cases in groups of at most 8; 20 cases would run as 8, 8 and 4.
  for (size_t first = 0; first < cases.size(); first += kAtOnce) {
    std::vector<std::thread> games;
    for (size_t i = first; i < std::min(first + kAtOnce, cases.size()); ++i) {
      // Each thread writes only to its own case, so no lock is needed, but the vector must not
      // grow while the threads hold references into it.
      games.emplace_back([&one = cases[i], isTold] {
        GameProcess game({"--data-dir", one.folder}, {{"SDL_VIDEODRIVER", "offscreen"}});
        // Some files are read only once the gameplay scene is built, which a busy machine is slow to reach.
        if (isTold(one)) (void)game.WaitForLog(one.file.string() + " cannot be read");
        // A game that ends by itself within 8 seconds leaves exit empty, and the check for 0 below
        // then fails.
        if (game.Wait(8s)) return;
        game.Signal(SIGTERM);
        one.exit = game.Wait();
        one.errors = game.Errors();
      });
    }
    // All must be joined before the vector goes out of scope, as destroying a running std::thread
    // ends the program.
    for (std::thread& game : games) game.join();
  }

  const fs::path prepared = setup.dataFolder;
  for (const Case& one : cases) {
    SCOPED_TRACE(one.file.string() + " " + NameOf(one.damage));
    EXPECT_EQ(one.exit, 0) << one.errors;
    // Points this process at the folder that the child played in. Stop() below closes it before it
    // is removed and the next one is opened.
    setup.dataFolder = one.folder;
    const std::string name = one.file.string();
    if (isTold(one)) {
      EXPECT_THAT(one.errors, testing::HasSubstr(name + " cannot be read")) << "it says what it sets aside";
    }
    // Only the damaged file may lose its contents, so each of these checks is skipped for its own
    // file.
    if (name != "InventorySaveData.json") {
      EXPECT_EQ(IndicesOf(Game().InventoryManager->Contents()), (std::vector{kCap, kSock, kDuck})) << one.errors;
    }
    if (name != "Terrain.db") {
      EXPECT_TRUE(fs::exists(one.folder / "Terrain.db")) << "the tunnel is kept";
    }
    if (name != "TableItemsSaveData.json") {
      EXPECT_EQ(IndicesOf(Game().TableManager->tableDataList), std::vector{kSock}) << one.errors;
    }
    TakeFaults();
    Stop();
    fs::remove_all(one.folder);
  }
  // Gives the fixture its own folder back after the loop has gone through the copies.
  setup.dataFolder = prepared;
}

}  // namespace
}  // namespace quillory
