/*
 * Takes the player's energy through running out, a refill for cash, upgrades and a meal, and
 * compares the stored values with the figures, bar and hints on the screen. The panels stop game
 * time through Time::Scale, so the tests also check who may set it going again. Energy, cash and
 * upgrades live in the preferences, which is why a Restart in mid-test keeps them.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "prison/energy/EnergyDisplayController.h"
#include "prison/energy/EnergyManager.h"
#include "prison/energy/OutOfEnergyCanvas.h"
#include "prison/meals/DishInteractable.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class EnergyTest : public GameTest {
 public:
  UICanvases& Canvases() { return *Game().UICanvases; }
  OutOfEnergyCanvas& Offer() { return *Canvases().outOfEnergyUICanvas; }
  std::string Figures() { return Game().EnergyDisplayController->allEnergyDisplay->Text(); }
  std::string HintText() { return Canvases().hintCanvas->regularHint->hintText->Text(); }
  bool IsHudShown() { return Game().GameplayCanvas->object.IsActive(); }

  // Game() is called for its effect, so that the game is up to hear the event. Using 1000 units is
  // far beyond the 50 there are, and the energy must stop at zero.
  void RunOut() {
    Game();
    EventManager::UseEnergy(1000);
    Offer().Open();
    Wait(0.7);
  }
  DishInteractable& Dish() { return The<DishInteractable>(); }
  void LookAtDish() {
    PlaceAt({-0.7f, 0, 1.3f});
    LookAt(Dish());
    Wait(0.4);
  }
};

TEST_F(EnergyTest, TheBarEmptiesEvenWhileThePanelPausesTheGameAndCashRefillsIt) {
  RunOut();
  EXPECT_EQ(Figures(), "0 / 50");
  // Time stands still while the panel is open, so the bar has to empty without the help of game
  // time.
  EXPECT_EQ(Canvases().energyFiller->fillAmount, 0);
  EXPECT_THAT(LayoutFaults(), IsEmpty());

  // Half a unit short of the price of 10: the purchase is refused, the panel stays open and time
  // stays stopped.
  PrefsManager::playerCash = 9.5f;
  Press("CashRefill");
  Wait(0.6);
  Screenshot("out-of-energy");
  EXPECT_EQ(Canvases().hintCanvas->topHint->hintText->Text(), "Not Enough Cash!");
  EXPECT_TRUE(Offer().IsOpen());
  EXPECT_EQ(Time::Scale(), 0);

  // Exactly the price is enough, and leaves nothing over.
  PrefsManager::playerCash = 10;
  Press("CashRefill");
  Wait(0.7);
  EXPECT_EQ(PrefsManager::playerCash, 0);
  EXPECT_EQ(Figures(), "50 / 50");
  EXPECT_EQ(Canvases().energyFiller->fillAmount, 1);
  EXPECT_TRUE(IsHudShown());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(AttributionEvents(), Contains(HasSubstr("amount=10 asset=Cash source=RestoreEnergyCost")));
}

TEST_F(EnergyTest, ClosingThePanelResumesTheGameWithoutEnergy) {
  RunOut();
  Press("OutOfEnergyPanel/Close");
  Wait(0.7);
  // Closing gives no energy, so the player stays tired although time runs again.
  EXPECT_TRUE(PrefsManager::IsTired());
  EXPECT_TRUE(IsHudShown());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(DesignEvents(), Contains("OutOfEnergyPanel_Closed"));
}

TEST_F(EnergyTest, UpgradesRaiseOnlyTheMaximumAndLeaveAnotherPanelsPauseAlone) {
  // The settings panel holds the pause here; the upgrades below must neither end it nor bring the
  // HUD back.
  Press(*Game().GameplayCanvas->settingsBttn);
  PrefsManager::additionalEnergy = 10;
  for (int i = 0; i < 20; ++i) Game().EnergyManager->UpgradeEnergy();
  Wait(0.7);
  // The upgrade is an index from zero, so on the last level it is one less than the number of
  // levels. Repeated upgrades must stop there.
  EXPECT_EQ(PrefsManager::currentEnergyUpgrade + 1, std::ssize(Game().EnergyManager->energyLevels));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(IsHudShown());

  Restart();
  // The maximum has grown from 50 to 210, while the energy in hand is still the old 50.
  EXPECT_EQ(Figures(), "50 / 210");
}

TEST_F(EnergyTest, ThePlateGivesTheCupFirstAndAMealEveryMorningAfter) {
  LookAtDish();
  // With 10 units missing, a figure still at 40 after the tap proves that the first plate gives
  // the cup and no food.
  EventManager::UseEnergy(10);
  Screenshot("plate-first");
  EXPECT_EQ(HintText(), "Grab The Cup and Start Digging");
  TapAction();
  EXPECT_TRUE(GameConstants::IsToolInHand());
  EXPECT_EQ(Figures(), "40 / 50");

  Restart();
  Game();
  EXPECT_FALSE(Dish().object.IsActive());

  // The event stands in for a new morning. The energy is still 40 from before the restart, so the
  // meal has something to restore.
  EventManager::ToggleFoodOnPlate(true);
  LookAtDish();
  Screenshot("plate-meal");
  TapAction();
  EXPECT_EQ(Figures(), "50 / 50");
  EXPECT_EQ(HintText(), "Energy Restored");
  EXPECT_TRUE(GameConstants::IsToolInHand());
  EXPECT_FALSE(Dish().object.IsActive());
}

}  // namespace
}  // namespace quillory
