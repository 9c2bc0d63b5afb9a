/*
 * Buys from the inmates at their bars and checks what a purchase changes in the stored values, the
 * player and the seller's next offer. BeginSelling brings the game to the point where all of them
 * offer; a test then either calls Buy, which checks the price and the payment itself, or stands
 * before a seller and taps, to look at a moment within the payment or at a refusal. Values that a
 * test needs in the preferences are stored before BeginSelling, because that starts the game.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/PlayerCellDoor.h"
#include "scenarios/InmateScenario.h"
#include "scenes/gameplay/tables/AgilityTable.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Buying from the inmates through their bars, with tissues from the last sales.
class InmateTradeTest : public InmateScenario {
 public:
  /// By day with `tissues`, after a normal round; the guard's next visit is far off.
  void BeginSelling(int tissues) {
    PreparePreferences([&](Preferences& store) { store.SetInt(PrefsManager::currency.key, tissues); });
    BeginTheDay();
    TakeANormalVisit();
    CountdownAt(600);
    // Selling alone is not enough: IsOffering also needs the seller's interactable object to be
    // active and to accept interaction, so a tap right after this can buy.
    ASSERT_TRUE(WaitUntil([&] { return AllInmates(IsOffering); }, 20));
  }
};

TEST_F(InmateTradeTest, EachOfTheFiveUpgradesIsBoughtWithTissuesAndTakesEffect) {
  // With only 10 energy left the refill has something to do: the cook's price reflects the amount
  // missing, and a refill without effect would leave 10 where 50 is expected.
  PreparePreferences([](Preferences& store) { store.SetFloat(PrefsManager::currentEnergy.key, 10); });
  BeginSelling(500);

  PrisonerController& toolMaker = Inmate(PrisonerUpgradeType::Tool);
  Buy(toolMaker, "trade-offer-tool");
  EXPECT_EQ(PrefsManager::currentTool, 1);
  EXPECT_TRUE(GameConstants::IsToolInHand()) << "the new tool comes into the hand";
  EXPECT_EQ(GameConstants::mainDigTool.name, "Spoon");
  // Buy returns when the payment is over, and the next offer may take a little longer, so the next
  // tier is read only once he offers again.
  ASSERT_TRUE(WaitUntil([&] { return IsOffering(toolMaker); }, 2));
  EXPECT_EQ(toolMaker.currentPurchaseAble->name, "Ladle") << "the next tier is put up";

  PrisonerController& cook = Inmate(PrisonerUpgradeType::RefillEnergy);
  EXPECT_EQ(cook.currentPurchaseAble->info, "Worn out? This fills you up.");
  EXPECT_EQ(Buy(cook, "trade-offer-refill"), 12) << "more, for more energy";
  EXPECT_EQ(PrefsManager::currentEnergy, 50);
  EXPECT_EQ(PrefsManager::refillEnergyItem, 1);

  Buy(Inmate(PrisonerUpgradeType::MaxEnergy), "trade-offer-max-energy");
  EXPECT_EQ(PrefsManager::maxEnergy, 65);

  Buy(Inmate(PrisonerUpgradeType::BackpackCapacity), "trade-offer-backpack");
  EXPECT_EQ(PrefsManager::backpackCapacity, 8);

  PrisonerController& runner = Inmate(PrisonerUpgradeType::Agility);
  // The price paid goes into the expected event: shoes for 20 tissues would need "amount=20
  // asset=Currency source=InmateAgility" in at least one reported event.
  const int shoes = Buy(runner, "trade-offer-agility");
  EXPECT_EQ(PrefsManager::agility, 1);
  EXPECT_EQ(Player().speed, kAgilityLevels[1].playerSpeed);
  EXPECT_THAT(AttributionEvents(),
              Contains(HasSubstr(fmt::format("amount={} asset=Currency source=InmateAgility", shoes))));
}

TEST_F(InmateTradeTest, TheTissueRollsRiseIntoViewAndJumpToTheSeller) {
  BeginSelling(100);
  PrisonerController& tailor = Inmate(PrisonerUpgradeType::BackpackCapacity);
  StandBefore(tailor);
  // Buy would wait until the payment had ended, so the tap is made here directly to catch the
  // rolls at 0.5 s and 1.1 s.
  TapAction();
  Wait(0.5);
  Screenshot("trade-pay-rising");
  Wait(0.6);
  Screenshot("trade-pay-mid-flight");
  EXPECT_TRUE(IsPaying());
  EXPECT_FALSE(tailor.prisonerInteractable->canInteract) << "nothing more is sold meanwhile";
  ASSERT_TRUE(WaitUntil([&] { return !IsPaying(); }, 6));
  EXPECT_TRUE(WaitUntil([&] { return IsOffering(tailor); }, 2));
}

TEST_F(InmateTradeTest, TheGuardsArrivalDuringThePaymentSendsTheSellerBackToHisRoundOnHisFeet) {
  BeginSelling(100);
  PrisonerController& cook = Inmate(PrisonerUpgradeType::RefillEnergy);
  StandBefore(cook);
  TapAction();
  Wait(2.8);  // Of 3.1 s: he has set off when the last roll lands.
  ASSERT_TRUE(IsPaying());
  // Called directly, without the guard's walk, so that the arrival falls within the last moments
  // of the payment. The assertion before it makes sure that the payment has not ended yet.
  Inmates().OnGuardArrived();
  ASSERT_TRUE(WaitUntil([&] { return !IsPaying(); }, 1));
  // These frames let whatever follows the payment run. If its end put up a new offer regardless of
  // the guard, isSelling would be true again below.
  Frames(20);
  EXPECT_FALSE(cook.isSelling);
  EXPECT_FALSE(cook.prisonerInteractableObj->IsActive());
  // Both are needed: isWalking tells that he moves, and the animator's state that he does not
  // slide along in another pose.
  ASSERT_TRUE(cook.isWalking);
  EXPECT_EQ(StateOf(cook), "Walk");
  EXPECT_TRUE(WaitUntil([&] { return !IsAt(cook, *cook.sellPosition); }, 15)) << "off to his round";
}

TEST_F(InmateTradeTest, ASellerWhoseUpgradeIsCompleteStopsSellingForGood) {
  // Stored at 4, the upgrade has one purchase left, which brings the capacity to 30 and sets the
  // flag for the maximum.
  PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::currentBackpackUpgrade.key, 4); });
  BeginSelling(1000);
  PrisonerController& tailor = Inmate(PrisonerUpgradeType::BackpackCapacity);
  EXPECT_EQ(tailor.currentPurchaseAble->name, "Expedition Pack");
  Buy(tailor, "trade-offer-last-backpack");
  EXPECT_EQ(PrefsManager::backpackCapacity, 30);
  EXPECT_EQ(Preferences::Current().GetInt("BackpackCapacityMaxReached"), 1);
  Wait(0.5);
  EXPECT_FALSE(tailor.isSelling);
  EXPECT_FALSE(tailor.prisonerInteractableObj->IsActive());
  EXPECT_EQ(StateOf(tailor), "Idle");

  // A short round and then the next normal one send them to sell again; he stands there with nothing to offer.
  WalkTo({0.5f, 0, 1.1f});
  SendTheGuard();
  WaitUntilHeHasLeft();
  TakeANormalVisit();
  // The tool seller's offer is the sign that selling has begun again. Waiting for all of them
  // would time out, as the tailor no longer offers.
  ASSERT_TRUE(WaitUntil([&] { return IsOffering(Inmate(PrisonerUpgradeType::Tool)); }, 20));
  EXPECT_TRUE(IsAt(tailor, *tailor.sellPosition));
  EXPECT_FALSE(tailor.isSelling);
  EXPECT_FALSE(tailor.prisonerInteractableObj->IsActive());
  EXPECT_EQ(StateOf(tailor), "Idle");
}

TEST_F(InmateTradeTest, ATapOnTheSellerIsRefusedWhileTheToolIsCarried) {
  BeginSelling(100);
  PrisonerController& runner = Inmate(PrisonerUpgradeType::Agility);
  StandBefore(runner);
  Player().isCarryingTool = true;
  // StandBefore has turned the view to the seller, so the middle of the screen is a tap on him and
  // not on the action button.
  Tap(ScreenPoint({0.5f, 0.5f}));
  Wait(0.5);
  EXPECT_EQ(PrefsManager::currency, 100);
  EXPECT_FALSE(IsPaying());
  EXPECT_TRUE(IsOffering(runner));

  Player().isCarryingTool = false;
  Tap(ScreenPoint({0.5f, 0.5f}));
  Wait(0.1);
  // After 0.1 s the payment is still running, so currentPurchaseAble is the offer just bought.
  // Once the next tier is up, its price could differ from the one paid.
  EXPECT_EQ(PrefsManager::currency, 100 - runner.currentPurchaseAble->discountedPrice) << "a tap of his own buys";
}

TEST_F(InmateTradeTest, BeforeTheTutorialIsOverOnlyTheCookTrades) {
  BeginSelling(100);
  // Cleared only after the selling has begun, so the runner is already offering, and the missing
  // bubble and the disabled button come from the tutorial alone.
  PrefsManager::tutorialCompleted = 0;
  PrisonerController& runner = Inmate(PrisonerUpgradeType::Agility);
  StandBefore(runner);
  Wait(0.5);
  // Without this, the hidden bubble could simply mean that the view missed him.
  ASSERT_TRUE(IsLookedAt(runner));
  EXPECT_FALSE(runner.prisonerDialog->itemBubble->object.IsActive());
  EXPECT_FALSE(Game().GameplayCanvas->actionBttn->interactable) << "nothing to buy from him yet";

  Buy(Inmate(PrisonerUpgradeType::RefillEnergy));
}

TEST_F(InmateTradeTest, NotEnoughTissuesChangesNothing) {
  BeginSelling(5);
  PrisonerController& toolMaker = Inmate(PrisonerUpgradeType::Tool);
  StandBefore(toolMaker);
  TapAction();
  Wait(0.2);
  EXPECT_EQ(PrefsManager::currency, 5);
  EXPECT_EQ(PrefsManager::currentTool, 0);
  EXPECT_FALSE(IsPaying());
  EXPECT_TRUE(IsOffering(toolMaker));
}

}  // namespace
}  // namespace quillory
