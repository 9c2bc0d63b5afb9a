/*
 * Checks when the chef can be tapped for a meal and what becomes of a tray that is not yet eaten.
 * Being served takes one tap and a wait until the tray is in hand, and eating takes a second tap.
 * Only the eating counts as the day's meal and gives energy. The tests change the lunch flags
 * directly and then face the chef again, so that the action button is judged anew.
 */
#include "core/interaction/GameplayCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "engine/ui/Button.h"
#include "prison/guard/GuardManager.h"
#include "prison/meals/ChefInteractable.h"
#include "support/GameTest.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

class ChefInteractableTest : public GameTest {
 protected:
  void SetUp() override {
    // Lunch is served and the energy lowered before Game() is first called, so the scene starts
    // with the hall open and room for the meal to add to.
    PreparePreferences([](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::currentEnergy.key, 10);
    });
    Game().GuardManager->isGuardOffDebug = true;
  }

  ChefInteractable& Chef() { return The<ChefInteractable>("Chef"); }
  bool CanTap() { return Game().GameplayCanvas->actionBttn->interactable; }
  void FaceTheChef() {
    PlaceAt(Named("LunchHall/DinerSpot").transform.Position(), 90);
    LookAt(Chef());
    // The look has to be worked out in a frame before the button shows whether the chef can be
    // tapped.
    Frames(2);
  }
};

TEST_F(ChefInteractableTest, HeServesOnlyWhileTheHallIsOpenAndTheDaysMealIsNotEaten) {
  const struct {
    int lunch;
    int eaten;
    bool serves;
  } cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
  for (const auto& [lunch, eaten, serves] : cases) {
    PrefsManager::isLunchActive = lunch;
    PrefsManager::chefLunch = eaten;
    FaceTheChef();
    EXPECT_EQ(CanTap(), serves) << lunch << eaten;
    // Walks off after each case, so that the next one comes up to the chef afresh.
    PlaceAt({24, 0, 0});
  }
}

TEST_F(ChefInteractableTest, ATrayHeldOutWhenTheHallClosesIsPutAwayAndTheMealIsStillOwed) {
  FaceTheChef();
  TapAction();
  Wait(3.2);
  ASSERT_TRUE(Chef().IsLunchInHand);
  SceneObject& chef = Named("Chef");
  // Switching him off and on stands for the hall closing and opening again with the tray still
  // held out.
  chef.SetActive(false);
  chef.SetActive(true);
  EXPECT_FALSE(Chef().IsLunchInHand);
  EXPECT_FALSE(Chef().foodish->IsActive());
  EXPECT_EQ(PrefsManager::chefLunch, 0);

  FaceTheChef();
  TapAction();
  Wait(3.2);
  TapAction();
  // From 10, one meal of 25 makes 35. A meal wrongly given when the tray was put away would show
  // here as more.
  EXPECT_EQ(PrefsManager::currentEnergy, 35);
}

}  // namespace
}  // namespace quillory
