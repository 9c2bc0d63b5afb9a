/*
 * Brings up the gameplay scene with a prepared player and gives tests the means to find objects,
 * place the player and work the action button. Preferences, settings and the scene list have to be
 * ready before the app starts, whereas Game() starts it, so the preparing methods come first. A
 * step that cannot be done throws through GiveUp() instead of passing unnoticed.
 */
#include "support/GameTest.h"

#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "core/save/SaveData.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "scenes/Ads.h"
#include "scenes/GameScenes.h"
#include "scenes/gameplay/tables/ObjectiveTable.h"
#include "scenes/gameplay/wiring/Player.h"
#include "services/AppSettings.h"
#include "services/notifications/NotificationsManager.h"
#include "services/rateus/RateUsManager.h"
#include "services/splash/SplashController.h"
#include "services/splash/Vek_Loading.h"

namespace quillory {

GameTest::GameTest() {
  setup.scenes = GameScenes();
  // The app is to start at the gameplay scene itself, so the scenes listed before it do not run
  // first.
  setup.firstScene = std::ranges::find(setup.scenes, "GamePlay", &SceneDefinition::name) - setup.scenes.begin();
  PreparePreferences(KnowsTheGame);
  // As on a start without a network: the remote values do not arrive, so no ad break interrupts play unless a test
  // starts one.
  AppSettings::Override("game-test.json", R"({"remote": {"fetch": "failure"}})");
}

GameTest::~GameTest() { AppSettings::ForgetOverride(); }

void KnowsTheGame(Preferences& store) {
  store.SetInt(PrefsManager::tutorialCompleted.key, 1);
  // Objectives count from 0, so the number of tutorial steps is the index of the first one after
  // them.
  store.SetInt(PrefsManager::currentObjective.key, kTutorialSteps);
  store.SetInt(PrefsManager::isFirstTimeCutscene.key, 1);
  store.SetInt(PrefsManager::currency.key, 0);  // Spent what he was given to begin with.
  // Answered whether he wants notifications, and rated the game.
  store.SetInt(NotificationsManager::reqNotifyStatus.key, 1);
  store.SetInt(RateUsManager::rateUsShown.key, 1);
  store.SetInt(PrefsManager::lastNetPanelFetchedValue.key, 0);  // The watchdog was last switched off.
  // Answered the consent on his first launch.
  store.SetInt(SplashController::kPolicyShown, 2);
  store.SetInt(Vek_Loading::kFirstAppOpen, 1);
}

void GameTest::AsANewPlayer() {
  // Works on top of what KnowsTheGame() stored: only these four keys go, while the consent, the
  // rating and the notification answer stay. Deleting them leaves the game to its own defaults.
  PreparePreferences([](Preferences& store) {
    for (const auto* key : {&PrefsManager::tutorialCompleted.key, &PrefsManager::currentObjective.key,
                            &PrefsManager::isFirstTimeCutscene.key, &PrefsManager::currency.key}) {
      store.DeleteKey(*key);
    }
  });
}

void GameTest::WithAds() {
  for (SceneDefinition& scene : setup.scenes) {
    if (scene.name != "GamePlay") continue;
    // The old builder is copied into the new one. Calling `scene.build` from inside would call the
    // new builder itself, without end.
    scene.build = [build = scene.build](SceneObject& root) {
      BuildAds(root);
      build(root);
    };
  }
}

ReferenceManager& GameTest::Game() {
  TheApp();
  // Only a game that has not played yet gets a frame, so later calls do not move the clock.
  if (Time::FrameCount() == 0) Frames();
  return Registry();
}

Vec3 GameTest::Feet() { return Player().transform.Position() + kDown * kPlayerCenterHeight; }

Vec2 GameTest::Facing() {
  const Vec3 angles = Player().playerCamRoot->EulerAngles();
  return {FoldAngle(angles.x), FoldAngle(angles.y)};
}

SceneObject& GameTest::Named(std::string_view path) {
  Game();
  if (path.empty()) return Root();
  const size_t slash = path.rfind('/');
  // Goes down one name at a time: "PlayerCell/Door" first finds PlayerCell below the root, then
  // Door below that.
  const SceneObject& above = slash == path.npos ? Root() : Named(path.substr(0, slash));
  SceneObject* found = above.FindChild(path.substr(slash + 1));
  if (!found) GiveUp("there is no object " + std::string(path));
  return *found;
}

void GameTest::Carry(const std::vector<int>& indices) {
  Game();
  KeyedList<InventorySaveData> carried;
  for (const int index : indices) {
    // Keys follow the order of `indices`: {7, 3} stores item 7 under key 0 and item 3 under key 1.
    const int key = static_cast<int>(carried.size());
    carried.emplace_back(key, InventorySaveData{index, "", key});
  }
  SaveData::Instance()->SaveIntoJsonInventoryItem(carried);
  // One past the highest key used, 2 in that example.
  PrefsManager::inventoryKey = static_cast<int>(indices.size());
  // The items are read at a start, so the running game has to go; the next call brings up one that
  // has them.
  Kill();
}

void GameTest::PlaceAt(Vec3 place, float yaw, float pitch) {
  PlayerController& player = Player();
  // `place` is on the floor while the player's position is his centre, so the marker is raised by
  // the height that Feet() takes off.
  SceneObject& marker = Root().AddChild("Place", place + kUp * kPlayerCenterHeight, Euler(pitch, yaw, 0));
  player.TakePlayerTo(marker.transform);
  // Speed from before the move would carry him away from the place.
  player.object.Get<RigidBody>().SetVelocity(kZero);
  marker.Destroy();
  Frames(3);
}

void GameTest::TapAction() {
  Button& button = *Game().GameplayCanvas->actionBttn;
  // Checked first, since a press in the wrong mode might do nothing and the test would fail later
  // for no clear reason.
  if (!button.interactable) GiveUp("the action button is not in tap mode");
  Press(button);
}

void GameTest::HoldAction(double seconds) {
  const GameplayCanvas& hud = *Game().GameplayCanvas;
  if (!hud.actionBttnContinuous->isOn) GiveUp("the action button is not in hold mode");
  Hold(*hud.actionBttn, seconds);
}

void GameTest::Press(std::string_view path) { Press(The<Button>(path)); }

}  // namespace quillory
