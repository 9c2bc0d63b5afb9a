/*
 * Checks which preferences survive a restart, a kill, a failed write or a damaged file. Values
 * change in memory first and reach the database at a flush, at the end of a frame or at a pause.
 * Tests compare the running app's store with a second one opened from the same folder, which sees
 * only what was committed. `Store` starts the app if it is not running, so anything that prepares
 * or damages the file has to come before it.
 */
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Touches the store at the moments that matter: it reads when waking and writes when paused and
// when destroyed. The flush in `OnDestroy` would leave a trace on disk, so a missing "destroyed"
// key proves that a kill never called it.
class Saver : public Component {
 public:
  int cashAtWake = 0;

 private:
  void OnWake() override { cashAtWake = Preferences::Current().GetInt("cash"); }
  void OnPause(bool) override { Preferences::Current().SetInt("paused", 1); }
  void OnDestroy() override {
    Preferences::Current().SetInt("destroyed", 1);
    Preferences::Current().Flush();
  }
};

class PreferencesTest : public AppTest {
 protected:
  // Fetched anew each time, because a restart or a kill replaces the app and its store.
  Preferences& Store() { return TheApp().ThePreferences(); }
  /// What a start at this moment would find.
  Preferences OnDisk() { return Preferences(setup.dataFolder); }

  std::filesystem::path file = setup.dataFolder / "preferences.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
  Store().SetInt("int", -7);
  Store().SetFloat("float", 0.1f);
  Store().SetInt("whole", 3);
  // The later type wins. Although 3 is a whole number, it must come back as a float, so `GetInt`
  // finds nothing below.
  Store().SetFloat("whole", 3);
  Store().SetString("digits", "12");
  Store().SetString("empty", "");
  Restart();

  EXPECT_EQ(Store().GetInt("int"), -7);
  EXPECT_EQ(Store().GetFloat("float"), 0.1f);
  EXPECT_EQ(Store().GetFloat("whole"), 3);
  EXPECT_EQ(Store().GetString("digits"), "12");
  // A stored empty string is a value, so the fallback is not used.
  EXPECT_EQ(Store().GetString("empty", "fallback"), "");

  // Reading a key as another type gives the fallback; nothing is converted, neither "12" to a
  // number nor an int to a float.
  EXPECT_EQ(Store().GetInt("whole", 5), 5);
  EXPECT_EQ(Store().GetInt("digits", 5), 5);
  EXPECT_EQ(Store().GetFloat("int", 5), 5);
  EXPECT_EQ(Store().GetString("absent", "fallback"), "fallback");
}

TEST_F(PreferencesTest, DeletedKeysStayDeleted) {
  for (const char* key : {"a", "b", "c"}) Store().SetInt(key, 1);
  // Puts the keys on disk first, so that the deletion has to reach the file and not just the
  // memory.
  Restart();
  Store().DeleteKey("a");
  Restart();
  EXPECT_FALSE(Store().HasKey("a"));
  EXPECT_TRUE(Store().HasKey("b"));

  Store().DeleteAll();
  // Set after everything was deleted but before anything was saved, so the order of the two must
  // hold in the file.
  Store().SetInt("c", 2);
  Restart();
  EXPECT_FALSE(Store().HasKey("b"));
  EXPECT_EQ(Store().GetInt("c"), 2);
}

TEST_F(PreferencesTest, AFlushAFrameAndAPauseCommitButAKillDoesNot) {
  Root().AddChild("Saver").Add<Saver>();
  Store().SetInt("price", 1);
  Store().SetInt("goods", 1);
  EXPECT_FALSE(OnDisk().HasKey("price"));
  Store().Flush();
  EXPECT_TRUE(OnDisk().HasKey("price") && OnDisk().HasKey("goods"));

  Store().SetInt("frame", 1);
  Frames();
  EXPECT_TRUE(OnDisk().HasKey("frame"));

  // The saver sets "paused" in its own handler, so the commit must come after the handlers have
  // run.
  TheApp().SetPaused(true);
  EXPECT_TRUE(OnDisk().HasKey("paused"));

  TheApp().SetPaused(false);
  Store().SetInt("late", 1);
  Kill();
  EXPECT_FALSE(Store().HasKey("late"));
  EXPECT_FALSE(Store().HasKey("destroyed"));
}

TEST_F(PreferencesTest, TheFirstSceneWakesWithThePreparedValues) {
  Ref<Saver> saver;
  // The scene wakes while the app starts, so the store has to be loaded before the first scene is
  // built.
  setup.scenes = {{"First", [&](SceneObject& root) { saver = root.AddChild("Saver").Add<Saver>(); }}};
  PreparePreferences([](Preferences& store) { store.SetInt("cash", 40); });
  TheApp();
  EXPECT_EQ(saver->cashAtWake, 40);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceKeepsTheOldDataAndIsRetried) {
  Store().SetInt("cash", 1);
  Frames();
  Store().SetInt("cash", 2);
  {
    const FullDisk fullDisk;
    // All five frames fail to save, yet only one line is logged. Memory keeps the new value and
    // the disk the old one.
    Frames(5);
  }
  EXPECT_THAT(logLines, ElementsAre(HasSubstr("not saved")));
  EXPECT_EQ(Store().GetInt("cash"), 2);
  EXPECT_EQ(OnDisk().GetInt("cash"), 1);

  // Nothing is set again here: the pending change is retried by itself.
  Frames();
  EXPECT_EQ(OnDisk().GetInt("cash"), 2);
}

TEST_F(PreferencesTest, ATruncatedStoreStartsFromDefaultsAndSavesAgain) {
  PreparePreferences([](Preferences& store) { store.SetInt("cash", 40); });
  std::filesystem::resize_file(file, 5000);

  EXPECT_FALSE(Store().HasKey("cash"));
  Store().SetInt("cash", 1);
  Restart();
  EXPECT_EQ(Store().GetInt("cash"), 1);
  EXPECT_THAT(logLines, ElementsAre(HasSubstr("preferences.db.unreadable-1")));
}

TEST_F(PreferencesTest, AStoreThatGoesBadDuringPlayIsRebuiltFromMemory) {
  Store().SetInt("cash", 40);
  Frames();
  // Spoils the schema through a second connection while the app has the file open. The changed
  // schema version makes the app's connection read the schema again and stumble over it.
  Database(file, 1, "")
      .Execute("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'x'; PRAGMA schema_version = 99");
  Store().SetInt("day", 2);
  Restart();
  // Saved long before the damage and not changed since, so it is back only if all values are
  // written anew and not just the latest.
  EXPECT_EQ(Store().GetInt("cash"), 40);
  EXPECT_EQ(Store().GetInt("day"), 2);
  EXPECT_THAT(logLines, ElementsAre(HasSubstr("preferences.db.unreadable-1")));
}

TEST_F(PreferencesTest, ALockedStoreStopsTheStartAndIsLeftAlone) {
  PreparePreferences([](Preferences& store) { store.SetInt("cash", 40); });
  {
    Database other(file, 1, "");
    // Holds the lock until `other` goes out of scope. A locked file is sound, so the start must
    // fail and not set it aside; the value is still there afterwards.
    other.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_THROW(TheApp(), DatabaseError);
  }
  EXPECT_EQ(Store().GetInt("cash"), 40);
}

}  // namespace
}  // namespace quillory
