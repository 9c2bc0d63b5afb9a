/*
 * Follows the money of a sale from the goods on the table to the currency in the player's hand.
 * The first tap on the guard starts a count, the count leads to the haggling panel, the agreed
 * price is held out as tissues, and a second tap takes them. From the end of the count until then
 * the sum stands in owedSaleValue, so that it can still be paid if the app ends. The tests break
 * the sale off at each stage, by lunch, sleep time, an arrest or a kill, and check that it is paid
 * once. Many restart afterwards, since a second payment could also come at the next start.
 */
#include "art/loot/Junk.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/save/SaveData.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/lunch/LunchManager.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableInteractable.h"
#include "prison/table/TableManager.h"
#include "scenarios/GuardScenario.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "scenes/providers/HouseAdScreen.h"
#include "services/ads/AdsManager.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const int kCap = LootIndex(Finds::BottleCap);    // Worth 2.
const int kSock = LootIndex(Finds::Sock);        // 3.
const int kDuck = LootIndex(Finds::RubberDuck);  // 5.
constexpr int kWorth = 10;                       // Of the three; the usual offer for it is 13, the most 20.

/// What the guard pays for the table, from the first tap on him to the tissues in the player's hand.
class GuardSaleTest : public GuardScenario {
 public:
  NegotiateCanvas& Haggling() { return *Game().UICanvases->negotiateUICanvas; }
  std::string RegularHint() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }

  /// Three finds in the backpack, laid one by one on the table by day, and the guard at the open door.
  void LayTheTableForTheGuard() {
    const std::vector<int> finds{kCap, kSock, kDuck};
    Carry(finds);
    Begin();
    WalkTo({0.5f, 0, 1.1f});
    LookAt(The<TableInteractable>());
    // One tap lays one find, and each gets 0.6 s before the next tap.
    for (size_t i = 0; i < finds.size(); ++i) {
      TapAction();
      Wait(0.6);
    }
    ASSERT_EQ(Game().TableManager->allTableObjs.size(), finds.size());
    SendTheGuard();
    Wait(1.5);
    WalkTo({0.1f, 0, 0.9f});
  }
  /// The first tap on him, and the count that it starts. `meanwhile` runs as he is looked at.
  void Sell(const std::function<void()>& meanwhile = [] {}) {
    LookAt(*Patrol().guardInteractable);
    EXPECT_EQ(RegularHint(), Patrol().guardInteractable->hintStrSell);
    // Runs last before the tap, so that a clock set here starts together with the count.
    meanwhile();
    TapAction();
    EXPECT_TRUE(Game().TableManager->IsSelling());
  }
  void WaitForTheHaggling() {
    ASSERT_TRUE(WaitUntil([&] { return Haggling().IsOpen(); }, 3));
    Wait(0.6);  // It pops up on real time.
  }
  void DragTheSliderTo(float fraction) {
    const Rect track = Haggling().negotiateSlider->rect.ScreenRect();
    // The drag starts in the middle of the track. On a track from 100 to 300 it goes from 200, and
    // a fraction of 1.1 ends at 320.
    const Vec2 from = track.Center();
    Drag(from, {Lerp(track.min.x, track.max.x, fraction), from.y});
  }
  /// The highest price, for the cash that it costs.
  void SellAtTheMost() {
    // A tenth past the end, so the slider has to stop at its highest value.
    DragTheSliderTo(1.1f);
    EXPECT_EQ(Haggling().currentValueTxt->Text(), "20");
    Press(*Haggling().sellButton);
  }
  void Take() {
    LookAt(*Patrol().guardInteractable);
    EXPECT_EQ(RegularHint(), Patrol().guardInteractable->hintStrTake);
    TapAction();
  }

  /// As the haggling panel leaves it at its sell button.
  void AgreeOn(int price) {
    // Stands in for the count and the panel: the price is written where the panel would leave it,
    // and the guard then holds it out.
    GameConstants::itemsSaleValue = price;
    GameConstants::negotiationInProgress = true;
    Guard().OnSellDone();
  }
  /// As the haggling panel leaves it when it opens.
  void Haggle(int value, int offer) {
    // The sale stays open here, as OnSellDone is not called. If it is broken off now, the offer is
    // paid and not the value: Haggle(30, 40) pays 40.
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

TEST_F(GuardSaleTest, AWholeSaleAtARaisedPricePaysItsCashAndTheTissuesOnceAndALaterArrestNothing) {
  LayTheTableForTheGuard();
  PrefsManager::playerCash = 5;
  PrefsManager::currency = 0;
  Sell([&] { Screenshot("sale-guard-at-door"); });
  Wait(0.25);
  Screenshot("sale-items-flying");
  WaitForTheHaggling();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Haggling().minValueTxt->Text(), std::to_string(kWorth));
  EXPECT_EQ(Haggling().currentValueTxt->Text(), "13");
  // The goods have already left the saved table, so from here on the owed sum is all that a new
  // start could pay for them.
  EXPECT_THAT(SaveData::Instance()->LoadFromJsonTableItem(), IsEmpty());
  EXPECT_EQ(PrefsManager::owedSaleValue, 13) << "the usual offer, should the app end now";
  Screenshot("sale-haggling");

  SellAtTheMost();
  // Raising the price from 13 to 20 cost 2 of the 5.
  EXPECT_EQ(PrefsManager::playerCash, 3);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(PrefsManager::currency, 0) << "held out, not yet taken";
  EXPECT_EQ(PrefsManager::owedSaleValue, 20);
  Wait(1.5);
  EXPECT_FALSE(Haggling().IsOpen());
  EXPECT_TRUE(Patrol().tissueBoxes->IsActive());
  Screenshot("sale-tissues-held-out");

  Take();
  EXPECT_EQ(PrefsManager::currency, 20);
  // Cleared as the currency is paid, or the next start would pay the 20 again.
  EXPECT_EQ(PrefsManager::owedSaleValue, 0);
  EXPECT_FALSE(Patrol().guardInteractable->canInteract) << "a second tap takes nothing";
  WaitUntilHeHasLeft();
  EXPECT_EQ(PrefsManager::currency, 20);
  EXPECT_THAT(AttributionEvents(), Contains(HasSubstr("amount=2 asset=Cash source=NegotiateCost")));
  EXPECT_THAT(AttributionEvents(), Contains(HasSubstr("amount=20 type=Free asset=Currency source=SellingItems")));

  // A short round comes after the sale, and the visit after that finds the tool. Neither the
  // arrest nor the restart may change the 20.
  SendTheGuard();
  WaitUntilHeHasLeft();
  PrefsManager::isToolInHand = 1;
  SendTheGuard();
  EXPECT_EQ(PrefsManager::isPlayerArrested, 1);
  Restart();
  EXPECT_EQ(PrefsManager::currency, 20);
}

/// With the ad manager, as after the splash.
class GuardSaleWithAdsTest : public GuardSaleTest {
 public:
  // In the constructor, so that it is settled before the test body starts the game.
  GuardSaleWithAdsTest() { WithAds(); }
};

TEST_F(GuardSaleWithAdsTest, TheSaleAsksForItsAdBreakOnceTheHagglingIsDone) {
  LayTheTableForTheGuard();
  // The sale can show an ad only if one has loaded by the time the sell button is pressed.
  ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance->isAnyInterstitialLoaded(); }, 5));
  Sell();
  WaitForTheHaggling();
  // The slider is left alone, so the usual offer of 13 is what he pays at the end.
  Press(*Haggling().sellButton);
  HouseAdScreen& ad = *Scene::Current().FindFirst<HouseAdScreen>();
  EXPECT_TRUE(ad.IsShowing());
  Wait(ad.closableSeconds + 0.2);
  Press(*ad.closeButton);
  Wait(1.5);
  EXPECT_THAT(DesignEvents(), Contains("Negotiate_Interstitial_Show"));
  Take();
  EXPECT_EQ(PrefsManager::currency, 13);
}

TEST_F(GuardSaleTest, AnEmptyTableSendsHimAwayWithNothing) {
  Begin();
  ArriveForASale();
  PrefsManager::currency = 0;
  LookAt(*Patrol().guardInteractable);
  TapAction();
  Wait(0.6);
  // The tap opens no sale: he says that there is nothing to buy and leaves, and a short round
  // follows as after any normal visit.
  EXPECT_EQ(RegularHint(), Patrol().guardInteractable->hintStrNoItem);
  EXPECT_EQ(Game().UICanvases->hintCanvas->topHint->hintText->Text(), Patrol().guardInteractable->hintStrWillGetBack);
  WaitUntilHeHasLeft();
  EXPECT_FALSE(Haggling().IsOpen());
  EXPECT_EQ(PrefsManager::currency, 0);
  EXPECT_EQ(Patrol().guardState, GuardState::ShortRound);
}

TEST_F(GuardSaleTest, SleepTimeOrLunchDuringTheCountPaysTheUsualOfferOnceAndOpensNoPanel) {
  for (const bool atLunch : {false, true}) {
    SCOPED_TRACE(atLunch ? "lunch" : "sleep time");
    LayTheTableForTheGuard();
    ForgetReports();
    PrefsManager::currency = 0;
    if (atLunch) {
      Sell();
      // Makes sure that lunch really cuts the count short. The pay below is for the whole table
      // all the same: goods worth 10 bring the usual 13, not the part counted so far.
      ASSERT_LT(Game().TableManager->tissueAmount, kWorth) << "lunch comes before the count is done";
      Guard().PrimaryGuard_DirectLeave_Lunch();
    } else {
      // The count takes 1.3 s. By sleep time lunch has long been over.
      Sell([&] {
        Game().LunchManager->MarkWrapUpTriggered();
        // Sleep time comes 0.4 s after the tap, well within the count.
        Game().DayManager->timeOfDay = Game().DayManager->sleepTime - HoursOf(0.4f);
      });
      ASSERT_TRUE(WaitUntil([&] { return !GameConstants::isDayActive; }, 1));
      EXPECT_THAT(DesignEvents(), Not(Contains("NegotiatePanel_Opened")));
    }
    EXPECT_FALSE(Game().TableManager->IsSelling());
    EXPECT_EQ(PrefsManager::currency, NegotiateCanvas::Baseline(kWorth)) << "for the whole table";
    // Longer than the rest of the count, so a panel that opened late would be seen.
    Wait(3);
    EXPECT_FALSE(Haggling().IsOpen()) << "with nobody to sell to";
    EXPECT_EQ(Time::Scale(), 1);
    WaitUntilHeHasLeft();
    EXPECT_EQ(IsDoorOpen(), atLunch) << "sleep time shuts it, lunch leaves it open";
    EXPECT_EQ(PrefsManager::owedSaleValue, 0);
    // An arrest and a new start are two more chances to pay, and the sum must stay the same
    // through both.
    ArrestThePlayer();
    Restart();
    EXPECT_EQ(PrefsManager::currency, NegotiateCanvas::Baseline(kWorth));
    EXPECT_THAT(DesignEvents(), Not(Contains("NegotiatePanel_Opened")));
  }
}

TEST_F(GuardSaleTest, AnArrestDuringTheSalePaysWhatWasCountedOrHeldOutOnceAndOpensOnlyTheCaughtPanel) {
  const struct {
    bool isHeldOut;
    // An arrest during the count pays the bare worth of what was counted, 10 here, without the
    // usual offer's extra. Once a price is agreed, it pays that price, 20.
    int paid;
  } cases[] = {{false, kWorth}, {true, 20}};
  for (const auto& [isHeldOut, paid] : cases) {
    SCOPED_TRACE(isHeldOut ? "held out" : "counting");
    LayTheTableForTheGuard();
    ForgetReports();
    PrefsManager::playerCash = 5;
    PrefsManager::currency = 0;
    Sell();
    if (isHeldOut) {
      WaitForTheHaggling();
      SellAtTheMost();
      Wait(1);
      // The carpet rolled up under his eyes.
      LookAt(*Game().CarpetInteractable);
      TapAction();
      EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::CarpetOpen);
    } else {
      // Waits for the last item's count, so that the sum is known, but cuts in before the panel
      // opens.
      ASSERT_TRUE(WaitUntil([&] { return Game().TableManager->tissueAmount == kWorth; }, 1));
      GameConstants::TogglePrefs();  // The tool out from under the bed.
      EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::ToolInHand);
      EXPECT_FALSE(Game().TableManager->IsSelling());
    }
    EXPECT_EQ(PrefsManager::isPlayerArrested, 1);
    EXPECT_EQ(PrefsManager::currency, paid);
    EXPECT_EQ(PrefsManager::owedSaleValue, 0);
    ASSERT_TRUE(WaitUntil([&] { return Game().UICanvases->caughtUICanvas->IsOpen(); }, 15));
    EXPECT_FALSE(Haggling().IsOpen());
    EXPECT_FALSE(Patrol().tissueBoxes->IsActive());
    EXPECT_EQ(Time::Scale(), 0) << "the caught panel's";
    // In the held out case the panel had opened once before the arrest. While he was still
    // counting it must not open at all.
    EXPECT_EQ(std::ranges::count(DesignEvents(), "NegotiatePanel_Opened"), isHeldOut ? 1 : 0);
    Wait(0.6);
    Press("CaughtPanel/Close");
    Wait(0.6);
    Restart();
    EXPECT_EQ(PrefsManager::currency, paid);
  }
}

TEST_F(GuardSaleTest, SleepTimeOrLunchPaysAnOpenSaleOnce) {
  const struct {
    bool isHeldOut;
    bool atLunch;
  } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const auto& [isHeldOut, atLunch] : cases) {
    SCOPED_TRACE(testing::Message() << "held out " << isHeldOut << ", at lunch " << atLunch);
    // 21.4 is 21:24. His walk of at most 25 s and the waits around it take less than half a game
    // hour, so he is at the door before sleep time.
    Begin(atLunch ? 10 : 21.4f);
    ArriveForASale();
    // An agreed price and an open haggle both have to end in 40, the first as the price itself,
    // the second as the offer.
    isHeldOut ? AgreeOn(40) : Haggle(30, 40);
    if (atLunch) {
      Guard().PrimaryGuard_DirectLeave_Lunch();
    } else {
      Game().DayManager->timeOfDay = 21.99f;
    }
    WaitUntilHeHasLeft();
    EXPECT_EQ(PrefsManager::currency, 40);
    EXPECT_EQ(PrefsManager::owedSaleValue, 0);

    // The sale is closed by now. Lunch, the day's end and an arrest are each asked to settle it
    // again, and none may add to the 40.
    Guard().PrimaryGuard_DirectLeave_Lunch();
    Guard().OnDayEnded();
    ArrestThePlayer();
    EXPECT_EQ(PrefsManager::currency, 40);
    // The currency lasts over a restart, and the next case expects exactly 40 again.
    PrefsManager::currency = 0;
    Restart();
  }
}

TEST_F(GuardSaleTest, ASaleLeftOpenWhenTheAppEndsIsPaidAtTheNextStart) {
  enum class Stage { Counted, Haggling, HeldOut };
  // Until a price is agreed, the usual offer of 13 is owed, whether the panel is open yet or not.
  // After the sell button it is the agreed 20.
  const struct {
    Stage stage;
    int owed;
  } cases[] = {{Stage::Counted, 13}, {Stage::Haggling, 13}, {Stage::HeldOut, 20}};
  for (const auto& [stage, owed] : cases) {
    SCOPED_TRACE(static_cast<int>(stage));
    LayTheTableForTheGuard();
    PrefsManager::playerCash = 5;
    PrefsManager::currency = 0;
    Sell();
    if (stage == Stage::Counted) {
      // Between the last item's count and the haggling panel, with the table's file already empty.
      ASSERT_TRUE(WaitUntil([&] { return GameConstants::isTableEmpty.Get(); }, 3));
      // Shows that the kill falls inside the sale and not after it.
      ASSERT_TRUE(Game().TableManager->IsSelling());
    } else {
      WaitForTheHaggling();
    }
    if (stage == Stage::HeldOut) SellAtTheMost();
    Frames();
    Kill();
    // Starts the app again after the kill, and this start has to pay the sum owed.
    Game();
    EXPECT_EQ(PrefsManager::currency, owed);
    EXPECT_THAT(Game().TableManager->allTableObjs, IsEmpty()) << "sold";
    Restart();
    // The second start finds nothing owed any more and pays nothing.
    EXPECT_EQ(PrefsManager::currency, owed);
  }
}

}  // namespace
}  // namespace quillory
