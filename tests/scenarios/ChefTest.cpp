/*
 * Plays lunch at the chef's counter as a player would: walk up, read the hint, tap once to be
 * handed a tray and tap again to eat from it. The fixture serves lunch and sets a low energy, and
 * its helpers read the hint and the action button, so that hint, button, tray and stored energy
 * can be judged at each stage and once more after a restart on the same day.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/guard/GuardManager.h"
#include "prison/meals/ChefInteractable.h"
#include "support/GameTest.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

/// Lunch is served, and the player has worked up an appetite.
class ChefTest : public GameTest {
 public:
  void SetUp() override {
    PreparePreferences([](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::currentEnergy.key, 20);
    });
    Game().GuardManager->isGuardOffDebug = true;
  }

  ChefInteractable& Chef() { return The<ChefInteractable>("Chef"); }
  std::string Hint() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  bool CanTap() { return Game().GameplayCanvas->actionBttn->interactable; }
  void GoToTheCounter() {
    WalkTo(Named("LunchHall/DinerSpot").transform.Position());
    LookAt(Chef());
    Wait(0.3);
  }
};

TEST_F(ChefTest, HeHandsATrayAcrossTheCounterOnceADayAndASecondTapEatsIt) {
  GoToTheCounter();
  EXPECT_EQ(Hint(), "Interact with Chef to get Lunch");
  TapAction();
  EXPECT_TRUE(Chef().foodish->IsActive());
  Wait(0.5);
  EXPECT_FALSE(CanTap()) << "not while he hands it out";
  Wait(1.5);
  Screenshot("chef-hands-the-dish");
  EXPECT_EQ(PrefsManager::currentEnergy, 20);
  // By the second tap 0.5 + 1.5 + 1.2 = 3.2 seconds have passed since the first, enough for the
  // handover to end. Only this tap feeds the player: 20 + 25 = 45.
  Wait(1.2);
  TapAction();
  EXPECT_EQ(PrefsManager::currentEnergy, 45);
  EXPECT_FALSE(Chef().foodish->IsActive());
  Wait(1);
  EXPECT_EQ(Chef().anim->StateName(), "Idle");
  EXPECT_FALSE(CanTap());

  Restart();
  GoToTheCounter();
  EXPECT_FALSE(CanTap()) << "the same day";
  EXPECT_EQ(PrefsManager::currentEnergy, 45);
}

}  // namespace
}  // namespace quillory
