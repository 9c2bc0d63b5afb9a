/*
 * Runs the game's own scenes from the first one and lets a test find objects and press buttons by
 * path. Find returns null for a missing object, which Shows reads as not showing, while Named and
 * Press throw instead. Settings overrides the app's settings until the test is destroyed.
 */
#include "support/SplashTest.h"

#include "engine/ui/Button.h"
#include "scenes/GameScenes.h"
#include "services/AppSettings.h"
#include "services/ads/AdsManager.h"

namespace quillory {

SplashTest::SplashTest() {
  setup.scenes = GameScenes();
  setup.firstScene = 0;
}

SplashTest::~SplashTest() {
  // The app is stopped before the settings it ran with are taken away.
  Stop();
  AppSettings::ForgetOverride();
}

void SplashTest::Settings(std::string_view json) {
  // Stops the app that runs on the old settings; the next call that needs one starts it anew.
  Stop();
  AppSettings::Override("test settings", json);
}

std::string SplashTest::SceneName() {
  TheApp();
  return Scene::Current().Name();
}

SceneObject* SplashTest::Find(std::string_view path) {
  TheApp();
  // Resolves the path from its last slash backwards: "A/B/C" looks for "A/B", which looks for "A"
  // below the roots, and then steps down to B and C. A missing part makes the whole result null.
  const size_t slash = path.rfind('/');
  if (slash != path.npos) {
    const SceneObject* above = Find(path.substr(0, slash));
    return above ? above->FindChild(path.substr(slash + 1)) : nullptr;
  }
  for (SceneObject* root : Scene::Current().Roots()) {
    if (SceneObject* found = root->FindChild(path)) return found;
  }
  return nullptr;
}

SceneObject& SplashTest::Named(std::string_view path) {
  if (SceneObject* found = Find(path)) return *found;
  throw std::runtime_error("there is no object " + std::string(path));
}

bool SplashTest::Shows(std::string_view path) {
  const SceneObject* found = Find(path);
  return found && found->IsActive();
}

void SplashTest::Press(std::string_view name) {
  SceneObject& object = Named(name);
  auto* button = object.FindInChildren<Button>();
  if (!button) throw std::runtime_error("there is no button at " + object.Path());
  Press(*button);
}

void SplashTest::UntilAdsReady() {
  // Cleared so that an earlier wait does not count for this one.
  adsReady = false;
  AdsManager::OnAdsReady.Subscribe(Owner(), [this] { adsReady = true; });
  Frames();
  // With no manager to raise the event, the test raises it, so that whoever waits for the ads can
  // go on.
  if (!AdsManager::Instance) return AdsManager::OnAdsReady.Raise();
  if (!WaitUntil([this] { return adsReady; }, 30)) throw std::runtime_error("the ads never became ready");
}

}  // namespace quillory
