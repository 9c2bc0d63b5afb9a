#include "art/loot/Junk.h"
#include "core/panels/UICanvas.h"
#include "engine/ui/Image.h"
#include "prison/boss/BossInteractable.h"
#include "prison/boss/BossManager.h"
#include "prison/boss/BossQuestUICanvas.h"
#include "prison/clock/DayUICanvas.h"
#include "prison/consumables/UseablesBtn.h"
#include "prison/consumables/VendingMachineInteractable.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "prison/meals/ChefInteractable.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableInteractable.h"
#include "prison/table/TableManager.h"
#include "scenarios/DiggingScenario.h"
#include "scenarios/LunchScenario.h"
#include "scenes/gameplay/tables/AgilityTable.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "scenes/gameplay/tables/TradeTable.h"

namespace quillory {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr Vec3 kBeforeTheBoss{26.6f, 0, 2.9f};
/// Enough for the first level of each upgrade and a refill at its dearest.
constexpr int kTissues = kToolOffers[0].price + kMaxEnergyOffers[0].price + kBackpackOffers[0].price +
                         kAgilityOffers[0].price + kRefillTiers.back().belowHalfPrice;
constexpr float kCash = 25;  ///< Half an hour more before the guard comes, and one of each consumable.
constexpr float kDuckWorth = 5;

/// One day of the prison as a player spends it, from the morning in his cell to the next, through the HUD's buttons,
/// the joystick, the look and the action button.
class WholeDayTest : public LunchScenario, public DiggingScenario {
 public:
  float Hour() { return Game().DayManager->timeOfDay; }
  std::string Carried(UseablesType type) { return The<UseablesBtn>("Use" + std::string(NameOf(type))).tmpText->Text(); }
  void TapTheGuard() {
    WalkTo(kBeforeTheGuard);
    LookAt(*Patrol().guardInteractable);
    TapAction();
  }
};

TEST_F(WholeDayTest, APlayerSpendsADayOfThePrisonFromHisMorningToTheNext) {
  Carry({LootIndex(Finds::RubberDuck)});
  PreparePreferences([](Preferences& store) {
    store.SetInt(PrefsManager::currency.key, kTissues);
    store.SetFloat(PrefsManager::playerCash.key, kCash);
    store.SetFloat(PrefsManager::currentEnergy.key, 12);
  });
  BeginAt(9, false);
  Watch();

  // Morning in the cell, with a find from yesterday to lay on the table.
  EXPECT_EQ(Clock(), "01 9:00 AM");
  EXPECT_EQ(Energy(), "12 / 50");
  ASSERT_TRUE(WaitUntil([&] { return Timer().isWorking; }, 1.5)) << "the guard's countdown";
  EXPECT_TRUE(AllInmates([](const auto& inmate) { return inmate.prisonerCellDoor->isClosed; }));
  WalkTo({0.5f, 0, 1.1f});
  LookAt(The<TableInteractable>());
  TapAction();
  Wait(0.6);
  EXPECT_EQ(Game().TableManager->allTableObjs.size(), 1);
  EXPECT_EQ(Backpack(), "0 / 5");
  WalkTo(kInTheCell);
  Face(180, 8);
  Screenshot("wholeday-morning");

  // A knock calls the guard; while he comes, the inmates go through their routine in their cells.
  KnockForTheGuard();
  const auto done = WatchThemFor(60);
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    EXPECT_THAT(done.at(inmate->object.name), IsSupersetOf({"Idle", "Walk", "Train"})) << inmate->object.name;
  }

  // He opens the door and buys the table at his usual offer, which costs no cash.
  ASSERT_TRUE(HasArrived());
  EXPECT_TRUE(IsDoorOpen());
  WalkTo(kBeforeTheGuard);
  LookAt(*Patrol().guardInteractable);
  Screenshot("wholeday-guard-at-the-door");
  TapAction();
  NegotiateCanvas& haggling = *Hud().negotiateUICanvas;
  ASSERT_TRUE(WaitUntil([&] { return haggling.IsOpen(); }, 3));
  Wait(0.6);
  const int offer = haggling.sellValue;
  EXPECT_EQ(offer, NegotiateCanvas::Baseline(kDuckWorth));
  Screenshot("wholeday-haggling");
  Press(*haggling.sellButton);
  Wait(1.5);
  EXPECT_TRUE(Patrol().tissueBoxes->IsActive()) << "held out";
  TapTheGuard();
  EXPECT_EQ(PrefsManager::currency, kTissues + offer);
  EXPECT_EQ(PrefsManager::playerCash, kCash);

  // As he leaves, the inmates come to their bars to sell; the player walks out to each in turn, nearest first.
  ASSERT_TRUE(WaitUntil(
      [&] {
        return AllInmates([&](const auto& inmate) { return IsOffering(inmate) && IsAt(inmate, *inmate.sellPosition); });
      },
      30));
  Buy(Inmate(PrisonerUpgradeType::RefillEnergy));
  EXPECT_EQ(Energy(), "50 / 50");
  Buy(Inmate(PrisonerUpgradeType::MaxEnergy));
  EXPECT_EQ(Energy(), "50 / 65");
  Buy(Inmate(PrisonerUpgradeType::Tool), "wholeday-offer-tool");
  EXPECT_EQ(GameConstants::mainDigTool.name, "Spoon");
  Wait(0.5);
  EXPECT_TRUE(IsToolShown()) << "the new tool comes into the hand";
  Buy(Inmate(PrisonerUpgradeType::BackpackCapacity));
  EXPECT_EQ(Backpack(), "0 / 8");
  const float walking = Player().speed;
  Buy(Inmate(PrisonerUpgradeType::Agility), "wholeday-offer-agility");
  EXPECT_EQ(Player().speed, kAgilityLevels[1].playerSpeed);
  EXPECT_GT(Player().speed, walking);

  // Home, where half an hour more before the guard's short round is worth its cash, and some digging with the spoon,
  // enough to leave room for a meal.
  WalkTo(kInTheCell);
  EXPECT_EQ(Patrol().guardState, GuardState::ShortRound);
  ASSERT_TRUE(Timer().isWorking);
  const float left = Timer().remainingTime;
  Press(*Hud().guardTimerUICanvas->addTimeBtn);
  EXPECT_NEAR(Timer().remainingTime, left + HoursOf(30), HoursOf(1));
  EXPECT_EQ(PrefsManager::playerCash, kCash - 5);
  UseTheCarpet();
  StepIntoTheHole();
  FaceDownTheShaft();
  DigUntil([&] { return PrefsManager::currentEnergy <= 40; });
  Face(180, 0);
  ClimbOut();
  CarryDirtAway();
  UseTheCarpet();
  UseTheBed();
  EXPECT_FALSE(GameConstants::isCarpetOpen.Get());
  EXPECT_FALSE(GameConstants::isDirtPresent());
  EXPECT_FALSE(GameConstants::IsToolInHand());

  // Lunch is called at its time, and the guard's rounds stop for it.
  ASSERT_TRUE(WaitUntil([&] { return IsCountingDown(); }, 60));
  EXPECT_NEAR(Countdown().remainingTime, Countdown().lunchTimerDuration - (Hour() - kTriggerHour), HoursOf(1))
      << "counting from the trigger time";
  EXPECT_FALSE(Timer().isWorking);
  Face(180, 8);
  Wait(1);
  EXPECT_TRUE(Countdown().lunchTimerUICanvas->lunchTimerPanel->IsActive());
  EXPECT_FALSE(Hud().guardTimerUICanvas->guardTimerPanel->IsActive());
  Screenshot("wholeday-lunch-countdown");

  // The lunch guard lets the inmates out one by one, and then looks into the player's cell, whose door has stood open
  // since the guard's sale.
  ASSERT_TRUE(WaitUntil([&] { return LunchGuard().object.IsActive(); }, 30));
  EXPECT_LT(Distance(Patrol().transform.Position(), Patrol().lunchStandbyPosition->Position()), 0.05f)
      << "the patrol guard at his post";
  std::vector<int> opened;
  const auto& cells = LunchGuard().allOpenPrisonerCellActions;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (int i = 0; i < std::ssize(cells); ++i) {
          if (cells[i]->prisonerCellDoor->isClosed || std::ranges::count(opened, i)) continue;
          opened.push_back(i);
          EXPECT_LT(Distance(LunchGuard().transform.Position(), cells[i]->cellTarget->Position()), 0.3f);
        }
        return IsLunchGuardAt(*LunchGuard().openPlayerCellAction->cellTarget);
      },
      kRoundOfTheCells));
  EXPECT_EQ(opened, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(IsCountingDown()) << "the hall has opened meanwhile";
  EXPECT_TRUE(IsHallShown());

  // The first lunch's cards, each until its OK, and the guide line to the hall.
  ASSERT_TRUE(WaitUntil([&] { return Lunch().lunchCardsPanel->object.IsActive(); }, 3));
  EXPECT_EQ(Time::Scale(), 0);
  Wait(0.6);
  Screenshot("wholeday-lunch-cards");
  Press(*Lunch().lunchCardsOKBtn);
  Wait(0.6);
  Press(*Lunch().meetTheBossCardsOKBtn);
  EXPECT_EQ(Time::Scale(), 1);
  ASSERT_TRUE(WaitUntil([&] { return IsLineShown(); }, 1));
  EXPECT_EQ(Hud().hintCanvas->topHint->hintText->Text(), "Leave your cell to get the lunch!");
  WalkTo({0, 0, -2.6f});
  Face(90, 8);
  Wait(0.5);
  Screenshot("wholeday-guide-line");
  const Vec3 counter = Lunch().directiveLineTarget->Position();
  WalkTo({counter.x - 0.8f, 0, counter.z});
  EXPECT_FALSE(IsLineShown()) << "gone once he is there";
  ASSERT_TRUE(WaitUntil([&] { return AllInmates([&](const auto& inmate) { return IsSeated(inmate); }); }, 30));
  Face(-90, 10);
  Screenshot("wholeday-hall");

  // The chef's tray, eaten at the second tap.
  ChefInteractable& chef = The<ChefInteractable>("Chef");
  WalkTo(Named("LunchHall/DinerSpot").transform.Position());
  LookAt(chef);
  Wait(0.3);
  TapAction();
  EXPECT_TRUE(chef.foodish->IsActive());
  Wait(3.2);
  TapAction();
  Wait(0.7);
  EXPECT_EQ(Energy(), "65 / 65") << "25 more";
  EXPECT_FALSE(chef.foodish->IsActive());

  // The boss's first quest, which puts the item that he wants on the HUD.
  const BossQuestUICanvas& quest = *Hud().bossQuestUICanvas;
  EXPECT_FALSE(quest.bossItemObj->IsActive());
  WalkTo(kBeforeTheBoss);
  LookAt(*Game().BossManager->bossInteractable);
  Wait(0.5);
  EXPECT_EQ(Hint(), "Interact to Accept Request");
  TapAction();
  Wait(0.6);
  EXPECT_TRUE(quest.bossItemObj->IsActive());
  EXPECT_EQ(quest.bossItemImgInv->color, quest.inActiveItemColor) << "grey until it is found";
  Screenshot("wholeday-boss-quest");

  // One of each consumable from the machines, for cash.
  float cash = PrefsManager::playerCash;
  for (const auto& [type, price] :
       {std::pair{UseablesType::Dynamite, 8.f}, {UseablesType::Glowstick, 4.f}, {UseablesType::EnergyCan, 6.f}}) {
    SCOPED_TRACE(NameOf(type));
    const auto& machine = The<VendingMachineInteractable>(std::string(NameOf(type)) + "Machine");
    WalkTo(machine.transform.Position() + machine.transform.Forward() * -1.6f);
    LookAt(machine);
    Wait(0.5);
    Press("PurchasePanel/Buy");
    cash -= price;
    EXPECT_EQ(PrefsManager::playerCash, cash);
    EXPECT_EQ(Carried(type), "1 / " + std::to_string(PrefsManager::GetMaxUseableAmount(type)));
    Wait(2.2);  // The can drops and flies out.
  }
  Screenshot("wholeday-vending");

  // At the end time the guard's countdown starts again, the player walks home, each inmate shuts himself in, and the
  // hall shuts behind them all.
  ASSERT_TRUE(WaitUntil([&] { return PrefsManager::isLunchActive == 0; }, 3 * 60));
  EXPECT_TRUE(Timer().isWorking);
  EXPECT_NEAR(Timer().remainingTime, Timer().guardReturnTimeAfterLunch, HoursOf(0.2f));
  Wait(1);
  EXPECT_TRUE(Hud().guardTimerUICanvas->guardTimerPanel->IsActive());
  WalkTo(kInTheCell);
  std::set<const PrisonerController*> home;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
          if (!inmate->prisonerCellDoor->isClosed || !home.insert(inmate.Get()).second) continue;
          // Home, though he may have set off on his routine since.
          EXPECT_TRUE(IsAt(*inmate, *inmate->spawnPosition, 1)) << inmate->object.name << " is behind his door";
        }
        return home.size() == Inmates().allPrisonerControllers.size();
      },
      60));
  ASSERT_TRUE(WaitUntil([&] { return !IsHallDoorOpen(); }, 30));
  EXPECT_FALSE(LunchGuard().object.IsActive());
  EXPECT_FALSE(IsHallShown());

  // The afternoon's first round finds an empty table, and goes.
  ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, 60));
  Wait(1.5);
  TapTheGuard();
  WaitUntilHeHasLeft();
  EXPECT_EQ(Patrol().guardState, GuardState::ShortRound);

  // The rest of the afternoon's rounds go as the morning's did, and the guard's scenarios play them: the clock goes
  // on to shortly before sleep time, where it would be had the player waited in his cell.
  Game().DayManager->timeOfDay = Game().DayManager->sleepTime - HoursOf(5);
  ASSERT_TRUE(WaitUntil([&] { return !GameConstants::isDayActive; }, 6));
  EXPECT_EQ(Hud().dayUICanvas->dayStatusText->Text(), "Night - time to sleep");
  EXPECT_FALSE(Timer().isWorking);
  ASSERT_TRUE(
      WaitUntil([&] { return AllInmates([&](const auto& inmate) { return StateOf(inmate) == "Asleep"; }); }, 30));
  EXPECT_TRUE(AllInmates([&](const auto& inmate) { return IsAt(inmate, *inmate.sleepPosition); })) << "on their bunks";

  // He sleeps through the bed's button into the next morning, where the prison wakes.
  WalkUpTo(Game().BedInteractable->object);
  LookAt(*Game().BedInteractable);
  ASSERT_TRUE(Hud().sleepBtn->IsActive());
  Screenshot("wholeday-night");
  Press(*Hud().sleepBttn);
  ASSERT_TRUE(WaitUntil([&] { return !Hud().fadeCanvas->IsActive(); }, 10));
  EXPECT_EQ(Clock(), "02 5:00 AM");
  EXPECT_EQ(Hud().hintCanvas->warningHint->hintText->Text(), "NEW MORNING!");
  const auto morning = WatchThemFor(20);
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    EXPECT_FALSE(morning.at(inmate->object.name).contains("Asleep")) << inmate->object.name;
    EXPECT_TRUE(inmate->prisonerCellDoor->isClosed) << inmate->object.name;
  }
  EXPECT_TRUE(Timer().isWorking);
  Screenshot("wholeday-next-morning");
  EXPECT_THAT(Watch().faults, IsEmpty()) << "nobody walked through a wall or a door, or sat on nothing";
}

}  // namespace
}  // namespace quillory
