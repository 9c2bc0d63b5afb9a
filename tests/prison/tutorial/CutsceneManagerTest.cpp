/*
 * Runs the intro manager beside the real game and checks what it switches over and when. Play()
 * stores the two preferences that decide whether the intro runs, builds the manager with its own
 * objects and lets frames pass. The tests then compare the door, the HUD, the interaction ray and
 * those objects, mostly through PlayStands().
 */
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/ui/Canvas.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/tutorial/CutsceneManager.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

/// An intro of 3 s beside the real game, with its own tutorial, intro and in-the-way objects.
class CutsceneManagerTest : public TestGround {
 protected:
  void Play(int currentObjective, int introSeen) {
    PrefsManager::currentObjective = currentObjective;
    PrefsManager::isFirstTimeCutscene = introSeen;
    Build([&](SceneObject& root) {
      intro = root.Add<CutsceneManager>();
      intro->playerCellDoor = The<PlayerCellDoor>();
      intro->initialDelay = 3;
      intro->tutorialObj = root.AddChild("Tutorial");
      intro->cutsceneObj = root.AddChild("Intro");
      // Starts hidden, so that finding it shown later proves that the manager turned it on.
      intro->cutsceneObj->SetActive(false);
      intro->objectsToOff.emplace_back(root.AddChild("Lamp"));
    });
    Frames();
  }

  /// Whether everything stands as in play, with the HUD and the ray on and the intro away.
  bool PlayStands() const {
    return intro->tutorialObj->IsActiveSelf() && !intro->cutsceneObj->IsActiveSelf() &&
           intro->objectsToOff[0]->IsActiveSelf() && Hud().IsEnabled() && Registry().InteractionManager->castRay;
  }
  static Canvas& Hud() { return *Registry().UICanvases->canvasesToTurnOffOn.at(0); }

  Ref<CutsceneManager> intro;
};

TEST_F(CutsceneManagerTest, ANewGamePlaysTheIntroWithTheDoorOpenAndTheHudAwayThenHandsOver) {
  // With a door already open, the check after Play() would prove nothing.
  ASSERT_EQ(PrefsManager::isDoorOpen, 0);
  Play(0, 0);
  EXPECT_EQ(PrefsManager::isDoorOpen, 1);
  EXPECT_TRUE(intro->cutsceneObj->IsActiveSelf());
  EXPECT_FALSE(intro->tutorialObj->IsActiveSelf());
  EXPECT_FALSE(intro->objectsToOff[0]->IsActiveSelf());
  EXPECT_FALSE(Hud().IsEnabled());
  EXPECT_FALSE(Registry().InteractionManager->castRay);

  // 2.9 s and then 3.1 s lie on either side of the 3 s delay. The intro is marked as seen only at
  // the handover, not when it starts.
  Wait(2.9);
  EXPECT_FALSE(PlayStands());
  EXPECT_EQ(PrefsManager::isFirstTimeCutscene, 0);
  Wait(0.2);
  EXPECT_TRUE(PlayStands());
  EXPECT_EQ(PrefsManager::isFirstTimeCutscene, 1);
  EXPECT_EQ(PrefsManager::isDoorOpen, 1) << "the door stays open for the tutorial";
}

TEST_F(CutsceneManagerTest, OnceSeenOrPastTheFirstObjectiveTheIntroStaysAway) {
  // Each pair has one reason to skip the intro, so either must be enough by itself.
  for (const auto& [objective, seen] : {std::pair{0, 1}, {1, 0}}) {
    Play(objective, seen);
    EXPECT_TRUE(PlayStands()) << objective << seen;
    EXPECT_EQ(PrefsManager::isDoorOpen, 0) << objective << seen;
    // The next round builds another manager, and this one must not act beside it.
    intro->object.Destroy();
  }
}

}  // namespace
}  // namespace quillory
