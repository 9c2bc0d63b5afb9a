#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/physics/RigidBody.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/VoxelGrid.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/clock/DayUICanvas.h"
#include "prison/dirt/DirtInteractable.h"
#include "prison/dirt/DirtManager.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/energy/EnergyDisplayController.h"
#include "prison/energy/OutOfEnergyCanvas.h"
#include "prison/guard/GuardManager.h"
#include "prison/loot/InventoryManager.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"
#include "prison/lunch/LunchManager.h"
#include "prison/meals/DishInteractable.h"
#include "prison/tools/BedInteractable.h"
#include "prison/tools/ToolsManager.h"
#include "scenarios/DiggingScenario.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/tunnel/Underground.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory {
namespace {

using testing::FloatNear;
using testing::Not;
using testing::Pointwise;

/// A day of digging as a player spends it, from the morning after the tutorial to the next.
class DiggingDayTest : public DiggingScenario {
 public:
  /// What the tutorial leaves: its reward paid, and the cup under the bed.
  void BeginAfterTheTutorial() {
    PreparePreferences([](Preferences& prefs) {
      prefs.SetInt(PrefsManager::isFirstTime.key, 1);
      prefs.SetFloat(PrefsManager::playerCash.key, 10);
      prefs.SetInt(PrefsManager::currency.key, 20);
    });
    KeepTheGuardAway();
  }
  /// The day leaves the carpet open and dirt about for hours, for which the guard would arrest him, and so would the
  /// lunch guard; the guards' own scenarios play their visits. Before the first second, at every start.
  void KeepTheGuardAway() {
    Game().GuardManager->isGuardOffDebug = true;
    Game().LunchManager->SetEnabled(false);
  }

  /// What a player would notice had changed.
  struct Snapshot {
    std::string energy;
    std::string backpack;
    std::vector<int> carried;
    float dirtSize = 0;
    bool isDirtInHand = false;
    std::vector<std::pair<int, Vec3>> lyingItems;
    std::vector<float> earth;  ///< Round the shaft, from the floor down.
  };
  Snapshot Look() {
    Snapshot now{.energy = Energy(),
                 .backpack = Backpack(),
                 .dirtSize = PrefsManager::currentDirtSize,
                 .isDirtInHand = Dirt().dirtPileInHand->IsActive()};
    for (const auto& [key, record] : Game().InventoryManager->Contents())
      now.carried.push_back(record.itemIndexToSpawn);
    now.lyingItems = LyingItems();
    const Terrain& earth = *Game().ItemManager->earth;
    for (float y = -0.1f; y > -14; y -= 0.4f) {
      for (float x = -0.7f; x < 0.8f; x += 0.35f) {
        for (float z = 2; z < 3.8f; z += 0.35f) now.earth.push_back(earth.DistanceAt(Vec3(x, y, z)));
      }
    }
    return now;
  }
};

void ExpectSameItems(const std::vector<std::pair<int, Vec3>>& seen, const std::vector<std::pair<int, Vec3>>& before) {
  ASSERT_EQ(seen.size(), before.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, before[i].first);
    EXPECT_THAT(seen[i].second, IsNear(before[i].second, 0.01f));
  }
}

TEST_F(DiggingDayTest, APlayerDigsFillsHisBackpackClearsUpAndSleepsIntoTheNextDay) {
  BeginAfterTheTutorial();
  EXPECT_EQ(Clock(), "01 5:00 AM");
  EXPECT_EQ(Energy(), "50 / 50");
  EXPECT_EQ(Backpack(), "0 / 5");
  EXPECT_EQ(Hud().backpackStatsIndicator->color, Color(0, 1, 0, 1));
  EXPECT_FALSE(Hud().digDepthPanel->IsActive());
  EXPECT_EQ(Game().ToolsManager->toolObj->Parent(), &GameConstants::mainDigTool.toolsHiddenPos->object);
  Wait(1);

  // The cup from under the bed.
  WalkUpTo(Game().BedInteractable->object);
  LookAt(*Game().BedInteractable);
  EXPECT_EQ(Hint(), "Take / Hide Tool");
  EXPECT_FALSE(Hud().sleepBtn->IsActive()) << "by day";
  TapAction();
  Wait(0.8);
  EXPECT_TRUE(GameConstants::IsToolInHand());
  EXPECT_TRUE(IsToolShown());

  // The carpet off the hole.
  WalkTo(beforeTheHole);
  LookAt(*Game().CarpetInteractable);
  EXPECT_EQ(Hint(), "Interact to roll the carpet.");
  TapAction();
  Wait(1.2);
  EXPECT_TRUE(GameConstants::isCarpetOpen.Get());
  Face(0, 60);
  Screenshot("day-carpet-open");

  // Into the hole, and down until the backpack is full.
  StepIntoTheHole();
  FaceDownTheShaft();
  ASSERT_TRUE(CanDig());
  Swing();
  EXPECT_EQ(Energy(), "49 / 50");
  EXPECT_TRUE(Dirt().dirtInteractable->object.IsActive());
  const float cash = PrefsManager::playerCash;
  DigUntil([&] { return Backpack() == "5 / 5" && PrefsManager::playerCash > cash; });
  EXPECT_GT(itemsTaken, 0);
  EXPECT_GT(coinsTaken, 0);
  EXPECT_EQ(Hud().backpackStatsIndicator->color, Color(1, 0, 0, 1));
  const Vec3 shaftBottom = Feet();
  ASSERT_TRUE(Hud().digDepthPanel->IsActive());
  EXPECT_NEAR(std::stof(Hud().heightLevelTMP->Text()), -shaftBottom.y, 0.05f);
  EXPECT_TRUE(Hud().climbBtn->object.IsActive());
  Screenshot("day-backpack-full");

  // Up the rope onto the floor of the cell, and the dirt down the toilet.
  Face(180, 0);
  ClimbOut();
  EXPECT_NEAR(Feet().y, 0, 0.02f);
  EXPECT_FALSE(Hud().digDepthPanel->IsActive());
  EXPECT_FALSE(Hud().climbBtn->object.IsActive());
  LookAt(mouth + Vec3(0, -4, 0.6f));
  Screenshot("day-shaft-from-above");
  EXPECT_GE(CarryDirtAway(), 1);
  EXPECT_FALSE(GameConstants::isDirtPresent());

  // Back down, and along until he is too tired to dig, with no room left for what he finds.
  DropIntoTheShaft(shaftBottom);
  TunnelUntil(90, [&] { return Hud().outOfEnergyUICanvas->IsOpen(); });
  EXPECT_GT(refusals, 0);
  EXPECT_EQ(Backpack(), "5 / 5");
  EXPECT_EQ(Energy(), "0 / 50");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Game().GameplayCanvas->object.IsActive());
  Screenshot("day-out-of-energy");
  const float cashBeforeRefill = PrefsManager::playerCash;
  Press("CashRefill");
  Wait(0.7);
  EXPECT_FALSE(Hud().outOfEnergyUICanvas->IsOpen());
  EXPECT_EQ(Energy(), "50 / 50");
  EXPECT_EQ(PrefsManager::playerCash, cashBeforeRefill - 10);
  EXPECT_EQ(Time::Scale(), 1);
  Screenshot("day-tunnel");

  // Back to the shaft and up again, and the cell made tidy for the night.
  WalkAlong({shaftBottom});
  Face(180, 0);
  ClimbOut();
  EXPECT_GE(CarryDirtAway(), 1);
  EXPECT_FALSE(GameConstants::isDirtPresent());
  WalkTo(beforeTheHole);
  LookAt(*Game().CarpetInteractable);
  EXPECT_EQ(Hint(), "Interact to close the carpet.");
  TapAction();
  Wait(1.2);
  EXPECT_FALSE(GameConstants::isCarpetOpen.Get());
  WalkUpTo(Game().BedInteractable->object);
  LookAt(*Game().BedInteractable);
  TapAction();
  Wait(0.8);
  EXPECT_FALSE(GameConstants::IsToolInHand());
  EXPECT_FALSE(IsToolShown());

  // He waits for the night, and sleeps it away.
  Face(Facing().y + 60);
  ASSERT_TRUE(WaitUntil([&] { return !GameConstants::isDayActive; }, 24 * 60));
  EXPECT_EQ(Clock(), "01 10:00 PM");
  EXPECT_EQ(Hud().dayUICanvas->dayStatusText->Text(), "Night - time to sleep");
  LookAt(*Game().BedInteractable);
  ASSERT_TRUE(Hud().sleepBtn->IsActive());
  Screenshot("day-night");
  Press(*Hud().sleepBttn);
  Wait(0.5);
  EXPECT_TRUE(Hud().fadeCanvas->IsActive());
  Screenshot("day-sleep");
  ASSERT_TRUE(WaitUntil([&] { return !Hud().fadeCanvas->IsActive(); }, 10));
  EXPECT_EQ(Clock(), "02 5:00 AM");
  EXPECT_EQ(Hud().hintCanvas->warningHint->hintText->Text(), "NEW MORNING!");
  EXPECT_TRUE(The<DishInteractable>().object.IsActive()) << "breakfast";
  EXPECT_EQ(Backpack(), "5 / 5");
  EXPECT_EQ(Energy(), "50 / 50");
}

TEST_F(DiggingDayTest, ARestartKeepsTheDayAsItWasAndAKillAllThatWasWrittenAtOnce) {
  BeginAfterTheTutorial();
  UseTheBed();
  UseTheCarpet();
  StepIntoTheHole();
  FaceDownTheShaft();
  DigUntil([&] { return itemsTaken >= 2 && !Game().ItemManager->LyingItems().empty(); });
  const Vec3 shaftBottom = Feet();
  Face(180, 0);
  ClimbOut();
  TakeAHandful();
  Wait(120);
  const Snapshot played = Look();
  const std::string playedClock = Clock();
  EXPECT_TRUE(played.isDirtInHand);
  EXPECT_GT(played.dirtSize, 0);

  Restart();
  KeepTheGuardAway();
  EXPECT_EQ(Clock(), playedClock);
  Wait(0.5);  // For the hands to be filled again.
  const Snapshot restarted = Look();
  EXPECT_EQ(restarted.energy, played.energy);
  EXPECT_EQ(restarted.backpack, played.backpack);
  EXPECT_EQ(restarted.carried, played.carried);
  EXPECT_EQ(restarted.dirtSize, played.dirtSize);
  EXPECT_EQ(restarted.isDirtInHand, played.isDirtInHand);
  ExpectSameItems(restarted.lyingItems, played.lyingItems);
  EXPECT_THAT(restarted.earth, Pointwise(FloatNear(0.01f), played.earth));

  // Another round, which only a kill ends.
  Flush();
  DropIntoTheShaft(shaftBottom);
  FaceDownTheShaft();
  const int carried = itemsTaken;
  const float energy = PrefsManager::currentEnergy;
  DigUntil([&] { return itemsTaken > carried && PrefsManager::currentEnergy < energy - 3; });
  Face(180, 0);
  ClimbOut();
  TakeAHandful();
  Wait(60);
  const Snapshot played2 = Look();
  ASSERT_THAT(played2.earth, Not(Pointwise(FloatNear(0.01f), restarted.earth)));

  Kill();
  KeepTheGuardAway();
  EXPECT_EQ(Clock(), playedClock) << "as at the last pause";
  Wait(0.5);
  const Snapshot killed = Look();
  EXPECT_EQ(killed.energy, played2.energy);
  EXPECT_EQ(killed.backpack, played2.backpack);
  EXPECT_EQ(killed.carried, played2.carried);
  EXPECT_EQ(killed.dirtSize, played2.dirtSize);
  EXPECT_EQ(killed.isDirtInHand, played2.isDirtInHand);
  EXPECT_THAT(killed.earth, Pointwise(FloatNear(0.01f), played2.earth)) << "kept some seconds after the swings";
  for (const auto& [index, place] : killed.lyingItems) {
    EXPECT_TRUE(index != lastTaken.first || Distance(place, lastTaken.second) > 0.01f)
        << "in the backpack and the tunnel";
  }
}

/// With the best tool in hand, and energy to dig the whole depth.
class DeepShaftTest : public DiggingDayTest {
 public:
  void SetUp() override {
    PreparePreferences([](Preferences& prefs) {
      for (const auto* flag : {&PrefsManager::isFirstTime, &PrefsManager::isToolInHand}) prefs.SetInt(flag->key, 1);
      prefs.SetInt(PrefsManager::currentTool.key, 10);
      prefs.SetInt(PrefsManager::currentEnergyUpgrade.key, 7);
      prefs.SetFloat(PrefsManager::currentEnergy.key, 200);
    });
    KeepTheGuardAway();
    Wait(1);
    UseTheCarpet();
    StepIntoTheHole();
  }

  /// Straight down until the rock refuses the tool.
  void DigToTheRock() {
    FaceDownTheShaft();
    DigUntil([&] { return Hint() == "Can't Dig Here!"; }, 150);
  }
};

TEST_F(DeepShaftTest, TheRopeLeadsOutOfTheDeepestShaft) {
  DigToTheRock();
  const Vec3 bottom = Feet();
  EXPECT_LT(bottom.y, -23);
  Face(0, -60);
  Screenshot("shaft-bottom");

  Face(180, 0);
  ClimbOut();
  EXPECT_NEAR(Feet().y, 0, 0.02f);
}

TEST_F(DeepShaftTest, DugEarthHoldsHimWhereverHeWalksOrDrops) {
  // Chunks are 4 m on a side. The shaft comes down beside a border along x, and one along z lies a little ahead; he
  // stops between two borders of height, above the caves by the drain.
  const VoxelGrid& grid = Game().ItemManager->earth->Voxels();
  const Vec3 border = grid.PositionOf(Int3(16, 16 * 2, 16));
  FaceDownTheShaft();
  DigUntil([&] { return Feet().y < border.y - 1.5f; }, 150);
  const Vec3 bottom = Feet();
  const float floor = bottom.y;
  const auto expectOnTheFloor = [&](const std::string& where) {
    Wait(0.5);
    EXPECT_GT(Feet().y, floor - 1) << where << " at " << testing::PrintToString(Feet());
    EXPECT_NEAR(Player().object.Get<RigidBody>().Velocity().y, 0, 0.05f) << where << ": he is still falling";
    EXPECT_GT(Game().ItemManager->earth->DistanceAt(Feet() + kUp * 0.3f), 0) << where;
  };
  // Along to the rock that walls the earth, which the tool cannot cut.
  TunnelUntil(90, [&] { return Hint() == "Can't Dig Here!"; }, {20, -10});
  expectOnTheFloor("at the rock");
  EXPECT_GT(Feet().x, kEarth.max.x - 2.8f) << "the rock is within reach";
  WalkAhead(1);
  EXPECT_LT(Feet().x, kEarth.max.x - kPlayerRadius + 0.05f);
  WalkAlong({bottom});
  for (const float yaw : {270.f, 0.f, 180.f, 35.f}) {
    int swings = 0;
    TunnelUntil(yaw, [&] { return ++swings > 20; }, {20, -10});
    expectOnTheFloor("digging towards " + std::to_string(yaw));
    WalkAlong({bottom});
  }
  Screenshot("shaft-chamber");
  for (const Vec3& end :
       {Vec3(border.x + 1.2f, 0, bottom.z), Vec3(border.x - 1.2f, 0, bottom.z), Vec3(bottom.x, 0, border.z + 1.2f),
        Vec3(bottom.x, 0, bottom.z - 1), Vec3(border.x + 1, 0, border.z + 1)}) {
    WalkAlong({end});
    expectOnTheFloor("at the end of the way to " + testing::PrintToString(end));
    WalkAlong({bottom});
    expectOnTheFloor("on the way back from " + testing::PrintToString(end));
  }

  // Up the rope past a border between chunks of height, and let go.
  constexpr int kThumb = 1;
  FingerDown(kThumb, Hud().climbBtn->rect.ScreenRect().Center());
  ASSERT_TRUE(WaitUntil([&] { return Feet().y > border.y + 1; }, 5));
  FingerUp(kThumb);
  ASSERT_TRUE(WaitUntil([&] { return Feet().y < floor + 0.3f; }, 5)) << testing::PrintToString(Feet());
  expectOnTheFloor("after the fall");
}

}  // namespace
}  // namespace quillory
