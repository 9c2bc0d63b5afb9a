#include "prison/clock/DayManager.h"
#include "prison/guard/GuardInteractable.h"
#include "scenarios/GuardScenario.h"

namespace quillory {
namespace {

/// Beyond the table and its panel: what the guard pays, once the price is agreed or the haggling begun.
class GuardSaleTest : public GuardScenario {
 public:
  /// As the haggling panel leaves it at its sell button.
  void AgreeOn(int price) {
    GameConstants::itemsSaleValue = price;
    GameConstants::negotiationInProgress = true;
    Guard().OnSellDone();
  }
  /// As the haggling panel leaves it when it opens.
  void Haggle(int value, int offer) {
    GameConstants::itemsSaleValue = value;
    GameConstants::initialItemsSaleValue = offer;
    GameConstants::negotiationInProgress = true;
  }
  void ArriveForASale() {
    SendTheGuard();
    Wait(1.5);
  }
  void ArrestThePlayer() {
    GameConstants::caughtReason = CaughtReason::ToolInHand;
    Guard().ArrestPlayer();
  }
};

TEST_F(GuardSaleTest, TheTissuesArePaidOnceAndALaterArrestPaysNothing) {
  Begin();
  ArriveForASale();
  AgreeOn(40);
  LookAt(*Patrol().guardInteractable);
  TapAction();
  EXPECT_EQ(PrefsManager::currency, 40);
  WaitUntilHeHasLeft();
  SendTheGuard();
  WaitUntilHeHasLeft();

  PrefsManager::isToolInHand = 1;
  SendTheGuard();
  EXPECT_EQ(PrefsManager::isPlayerArrested, 1);
  EXPECT_EQ(PrefsManager::currency, 40);
}

TEST_F(GuardSaleTest, SleepTimeOrLunchPaysAnOpenSaleOnce) {
  const struct {
    bool isHeldOut;
    bool atLunch;
  } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const auto& [isHeldOut, atLunch] : cases) {
    SCOPED_TRACE(testing::Message() << "held out " << isHeldOut << ", at lunch " << atLunch);
    Begin(atLunch ? 12 : 21.4f);
    ArriveForASale();
    isHeldOut ? AgreeOn(40) : Haggle(30, 40);
    if (atLunch) {
      Guard().PrimaryGuard_DirectLeave_Lunch();
    } else {
      Game().DayManager->timeOfDay = 21.99f;
    }
    WaitUntilHeHasLeft();
    EXPECT_EQ(PrefsManager::currency, 40);
    EXPECT_EQ(PrefsManager::owedSaleValue, 0);

    Guard().PrimaryGuard_DirectLeave_Lunch();
    Guard().OnDayEnded();
    ArrestThePlayer();
    EXPECT_EQ(PrefsManager::currency, 40);
    PrefsManager::currency = 0;
    Restart();
  }
}

TEST_F(GuardSaleTest, ASaleLeftOpenWhenTheAppEndsIsPaidAtTheNextStart) {
  Begin();
  ArriveForASale();
  AgreeOn(40);
  Frames();
  Kill();
  Game();
  EXPECT_EQ(PrefsManager::currency, 40);
  Restart();
  EXPECT_EQ(PrefsManager::currency, 40);
}

}  // namespace
}  // namespace quillory
