/*
 * Plays arrests from their cause to the caught panel and on into the next round. The tests set up
 * a cause, let the guard come or call the arrest directly, and then follow the view as it drops
 * until the panel is due. The fixture reads the guard, the view and the panel from the running
 * scene, and digs a cave whose earth tells whether an ending kept the tunnel. The cause, the
 * arrest flag and the counts live in static preferences and constants, so the tests read them
 * there and not from the guard.
 */
#include "core/movers/MoveToTarget.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Label.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/loot/ItemManager.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "prison/tools/BedInteractable.h"
#include "scenarios/GuardScenario.h"
#include "scenes/gameplay/rooms/Warehouse.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::ElementsAre;

constexpr Vec3 kCave{-1.2f, -4, 2.7f};  ///< Under the cell.

class GuardArrestTest : public GuardScenario {
 public:
  RigidBody& FallingView() { return *Patrol().arrestCamRB; }
  bool IsStriking() { return Patrol().animatorController->npcAnimator->StateName() == "Arrest"; }
  CaughtUICanvas& Caught() { return *Game().UICanvases->caughtUICanvas; }
  /// The arrest's own events, without those of the caught panel.
  std::vector<std::string> Arrests() {
    std::vector<std::string> events = DesignEvents();
    // Erasing keeps the order of the rest, so the tests can check that "Arrested" comes before the
    // event that names the reason.
    std::erase_if(events, [](const std::string& name) { return name != "Arrested" && !name.starts_with("Arrested_"); });
    return events;
  }
  Terrain& Earth() { return *Game().ItemManager->earth; }
  /// A cave under the cell, as the tunnel that an ending keeps or loses.
  void DigACave() { Earth().Edit({.brush = {.position = kCave, .size = 1.5f}}); }
  /// Until the view has dropped and the caught panel is due.
  void WaitForTheCaughtPanel() {
    // The body is released for the fall and held again after it. Both waits are needed, in this
    // order: a lone wait for a held body could pass before the fall has begun. A failed ASSERT
    // leaves this helper only, and the calling test runs on.
    ASSERT_TRUE(WaitUntil([&] { return !FallingView().IsKinematic(); }, 10));
    ASSERT_TRUE(WaitUntil([&] { return FallingView().IsKinematic(); }, 3));
  }
  /// Through the caught panel: the tunnel kept for its price, or the panel closed and the tunnel lost.
  void EndTheArrest(bool losesTheTunnel) {
    ASSERT_TRUE(Caught().IsOpen());
    Wait(0.6);  // It pops up on real time.
    if (losesTheTunnel) return Press("CaughtPanel/Close");
    // Exactly the price, so that a balance of 0 afterwards shows that all of it was taken.
    PrefsManager::playerCash = static_cast<float>(Caught().keepProgressCashCost);
    Press("KeepForCash");
    EXPECT_EQ(PrefsManager::playerCash, 0);
  }
};

TEST_F(GuardArrestTest, AtTheCellFrontTheMostSeriousFindingIsTheReasonAndTheArrestRunsToTheCaughtPanel) {
  using enum CaughtReason;
  // Each row takes away the gravest cause of the row before, so the order is carpet, tool, dirt:
  // with all three present the reason is CarpetOpen, with tool and dirt it is ToolInHand. The
  // member pointer picks the data whose text the panel has to show.
  const struct {
    bool carpet, tool, dirt;
    CaughtReason reason;
    CaughtReasonData CaughtUICanvas::*shown;
  } cases[] = {{true, true, true, CarpetOpen, &CaughtUICanvas::caughtRD_CarpetOpen},
               {false, true, true, ToolInHand, &CaughtUICanvas::caughtRD_ToolInHand},
               {false, false, true, DirtPresent, &CaughtUICanvas::caughtRD_DirtPresent}};
  for (const auto& [carpet, tool, dirt, reason, shown] : cases) {
    SCOPED_TRACE(NameOf(reason));
    Begin();
    // Clears the events of the case before, as Arrests() is compared with an exact list below.
    ForgetReports();
    carpet ? Game().CarpetInteractable->OpenCarpet() : Game().CarpetInteractable->CloseCarpet();
    // Read before the guard comes and compared as a difference, so the check holds whatever count
    // earlier cases have left.
    const int caught = PrefsManager::hourCaughtCount;
    PrefsManager::isToolInHand = tool ? 1 : 0;
    PrefsManager::currentDirtSize = dirt ? 0.4f : 0;
    SendTheGuard();
    EXPECT_EQ(GameConstants::caughtReason.Get(), reason);
    EXPECT_EQ(PrefsManager::isPlayerArrested, 1);
    EXPECT_EQ(PrefsManager::hourCaughtCount, caught + 1);
    Frames(2);
    EXPECT_FALSE(Player().object.IsActive()) << "the arrest camera has the view";
    EXPECT_FALSE(Game().GameplayCanvas->object.IsActive());
    Wait(0.8);
    const Transform& view = *Patrol().arrestCamera;
    const Vec3 towardsHim = Patrol().arrestCamRotateTowardsTarget->Position() - view.Position();
    EXPECT_LT(AngleBetween(view.Forward(), towardsHim), 3.f) << "the view has turned to him";
    // The waits from here on catch the stages in their order: he starts to run, he strikes, the
    // view falls and the panel opens. Each has its own time limit, so a failure shows which stage
    // did not come.
    ASSERT_TRUE(WaitUntil([&] { return Patrol().moveToTarget->IsWalking(); }, 3));
    EXPECT_EQ(Patrol().animatorController->npcAnimator->GetFloat("MainState"), 2) << "he runs";
    ASSERT_TRUE(WaitUntil([&] { return IsStriking(); }, 5));
    WaitForTheCaughtPanel();
    EXPECT_TRUE(Caught().IsOpen());
    EXPECT_EQ(Caught().caughtReasonTxt->Text(), (Caught().*shown).instStr);
    EXPECT_THAT(Arrests(), ElementsAre("Arrested", "Arrested_" + std::string(NameOf(reason))));
    Wait(0.6);
    Screenshot(fmt::format("arrest-caught-{}", NameOf(reason)));
    Restart();
  }
}

TEST_F(GuardArrestTest, OutOfTheCellThePlayerIsCaughtAtTheFirstCheckAfterHeLeaves) {
  Begin();
  CountdownAt(0.5f);
  Wait(3);
  // Starts a whole interval at the moment the player leaves. Nothing has happened after 0.4 s and
  // he is caught by 0.5 s, so the check must come between the two.
  Game().PlayerBoundsChecker->timer = 0;
  PlaceAt({0.5f, 0, -2});
  Wait(0.4);
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
  Wait(0.1);
  EXPECT_EQ(PrefsManager::isPlayerArrested, 1);
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::NotInCell);
  WaitForTheCaughtPanel();
  EXPECT_EQ(Caught().caughtReasonTxt->Text(), Caught().caughtRD_NotInCell.instStr);
}

TEST_F(GuardArrestTest, InsideTheStallOrTheWarehouseTheGuardLooksAwayAndShutsTheEmptyCell) {
  // The warehouse opens to a player out of his cell once he has opened its chest.
  PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::isTreasureState.key, 1); });
  Begin();
  // Opened by hand, so that the shut door at the end can only be the guard's doing.
  Guard().playerCellDoor->OpenDoor(false, false);
  const Vec3 inStall(3.5f, 0, -8.5f);
  const Vec3 inWarehouse(-1, 0, -8);
  const Vec3 outside(1, 0, -3);
  WalkTo(outside);
  const Transform& shutter = Named("Warehouse/Shutter").transform;
  // Waits until the shutter is within 0.01 of its full lift before the first walk into the
  // warehouse.
  ASSERT_TRUE(WaitUntil([&] { return shutter.Position().y > kShutterLift - 0.01f; }, 5));
  // He steps out again after each place, which shows that the flag is cleared on leaving as well
  // as set on entering.
  for (const Vec3& inside : {inWarehouse, inStall}) {
    WalkTo(inside);
    EXPECT_TRUE(GameConstants::isInSafeZone.Get()) << inside.x;
    WalkTo(outside);
    EXPECT_FALSE(GameConstants::isInSafeZone.Get()) << inside.x;
  }
  WalkTo(inStall);
  SendTheGuard();
  // His cell is empty when the guard looks in, and still there is no arrest, as the stall counts
  // as a safe zone.
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
  WaitUntilHeHasLeft();
  EXPECT_FALSE(IsDoorOpen()) << "with the player outside";
  EXPECT_EQ(Patrol().guardState, GuardState::ShortRound);
}

TEST_F(GuardArrestTest, ASecondCauseDuringAnArrestStartsNothingAndIsNotCounted) {
  Begin();
  CountdownAt(0.5f);
  Wait(3);
  GameConstants::TogglePrefs();
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::ToolInHand);
  Wait(0.2);
  // He finds the player outside as well, by any of the other ways.
  GameConstants::caughtReason = CaughtReason::NotInCell;
  // Two more causes arrive while the arrest runs: a direct call with another reason already
  // written, and a bounds check.
  Guard().ArrestPlayer();
  Game().PlayerBoundsChecker->CheckPlayerBounds();
  WaitForTheCaughtPanel();
  EXPECT_EQ(PrefsManager::hourCaughtCount, 1);
  // The reason written by hand above must not last: the arrest keeps the one that it began with,
  // and the panel and the events go by that.
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::ToolInHand);
  EXPECT_THAT(Arrests(), ElementsAre("Arrested", "Arrested_ToolInHand"));
}

TEST_F(GuardArrestTest, AfterEveryEndingThePlayerPlaysOnAndTheGuardComesAgain) {
  // The flag is also the expected state of the earth: with false the cave stays open and IsSolid
  // is false, with true it is filled in.
  for (const bool losesTheTunnel : {false, true}) {
    SCOPED_TRACE(losesTheTunnel);
    Begin();
    DigACave();
    PrefsManager::isToolInHand = 1;
    SendTheGuard();
    WaitForTheCaughtPanel();
    EndTheArrest(losesTheTunnel);
    Wait(0.6);
    EXPECT_FALSE(Caught().IsOpen());
    EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
    EXPECT_FALSE(GameConstants::IsToolInHand());
    EXPECT_EQ(Earth().IsSolid(kCave), losesTheTunnel);
    ExpectAFreshNormalRound();
    // Checks that play really goes on: a second visit, called by a knock, has to end without an
    // arrest.
    ExpectToPlayOnTillTheGuardComes();
    EXPECT_EQ(PrefsManager::isPlayerArrested, 0) << "a clean cell";
    Restart();
  }
}

TEST_F(GuardArrestTest, AnArrestLeftOpenOverARestartCostsTheTunnelAndPlayGoesOn) {
  // The tutorial has handed him the tool that the bed hides.
  PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::isFirstTime.key, 1); });
  Begin();
  DigACave();
  PrefsManager::isToolInHand = 1;
  SendTheGuard();
  WaitForTheCaughtPanel();
  ASSERT_TRUE(Caught().IsOpen());
  // The panel is still open here, so neither button has been pressed. The restart has to count as
  // the choice that loses the tunnel.
  Restart();
  EXPECT_FALSE(Caught().IsOpen());
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
  EXPECT_TRUE(Earth().IsSolid(kCave));
  // The caught panel stops time while it is open, so a scale left at 0 would freeze the new start.
  EXPECT_EQ(Time::Scale(), 1);
  ExpectAFreshNormalRound();

  // The rest of the cell is as he left it: he puts the tool away before the guard comes.
  WalkUpTo(Game().BedInteractable->object);
  LookAt(*Game().BedInteractable);
  TapAction();
  Wait(0.8);
  // The tool has to be gone before the knock, or the next visit would end in another arrest.
  EXPECT_FALSE(GameConstants::IsToolInHand());
  ExpectToPlayOnTillTheGuardComes();
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
}

}  // namespace
}  // namespace quillory
