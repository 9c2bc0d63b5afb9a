/*
 * Follows the inmates through a day, a night and a sale by reading the state names of their
 * animators, their positions and the flags of their offers. Most tests begin by day behind shut
 * doors, wait for a state with a time limit, and then look at every inmate. WatchThemFor, used for
 * the routine, also fails on any frame in which one slides or leaves his cell. The guard's visits
 * and the hour of the day are what start and end the sales.
 */
#include "engine/render/Camera.h"
#include "prison/guard/GuardInteractable.h"
#include "scenarios/InmateScenario.h"

namespace quillory {
namespace {

using testing::IsSupersetOf;

/// Their days and nights in the cells, and their sales between two visits of the guard.
class InmatesTest : public InmateScenario {
 public:
  /// From the corridor between the bars of his cell, for a picture.
  void LookInto(const PrisonerController& inmate, Vec3 fromCell) {
    // The cell is the parent of the spawn position, with the bars at z = 0 and the inside at +z.
    // So {1.3, 1.55, -0.35} puts the camera 0.35 outside the bars, while {0.6, 1.7, 1.8} is inside
    // the cell.
    const Transform& cell = inmate.spawnPosition->object.Parent()->transform;
    Camera::Live()->transform.SetPose(
        cell.PointToWorld(fromCell),
        LookRotation(inmate.transform.Position() + kUp * 0.6f - cell.PointToWorld(fromCell)));
  }
};

TEST_F(InmatesTest, ByDayEachKeepsToHisCellAndTakesTurnsToIdleWalkAndTrain) {
  BeginTheDay();
  const auto done = WatchThemFor(75);
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    // Other states are allowed besides these three; at() throws if an inmate was never recorded.
    EXPECT_THAT(done.at(inmate->object.name), IsSupersetOf({"Idle", "Walk", "Train"})) << inmate->object.name;
  }
  PrisonerController& builder = Inmate(PrisonerUpgradeType::MaxEnergy);
  PrisonerController& tailor = Inmate(PrisonerUpgradeType::BackpackCapacity);
  ASSERT_TRUE(WaitUntil([&] { return StateOf(builder) == "Train"; }, 60));
  // The state has only just begun, so this brings the picture into the exercise itself.
  Wait(1.5);
  LookInto(builder, {1.3f, 1.55f, -0.35f});
  Screenshot("inmates-training-curls");
  ASSERT_TRUE(WaitUntil([&] { return StateOf(tailor) == "Train"; }, 60));
  Wait(1.5);
  LookInto(tailor, {1.3f, 1.55f, -0.35f});
  Screenshot("inmates-training-squats");
}

TEST_F(InmatesTest, AtSleepTimeTheyWalkToBedAndLieDownAndAStartAtNightFindsThemAsleep) {
  // Just short of the night, so that they are seen going to bed from their routine and the day
  // ends within the 10 s below.
  BeginTheDay(21.95f);
  ASSERT_TRUE(WaitUntil([&] { return !GameConstants::isDayActive; }, 10));
  ASSERT_TRUE(WaitUntil(
      [&] {
        return std::ranges::all_of(Inmates().allPrisonerControllers,
                                   [&](const auto& inmate) { return StateOf(*inmate) == "Asleep"; });
      },
      25));
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    EXPECT_TRUE(IsAt(*inmate, *inmate->sleepPosition)) << inmate->object.name;
    const Transform& hips = inmate->animatorController->npcAnimator->object.FindChild("Hips")->transform;
    // Measured at the hips, since the inmate's own position says nothing of how high his body
    // lies. With the bed's position at 0.50, the hips must be between 0.58 and 0.68.
    EXPECT_NEAR(hips.Position().y, inmate->instantSleepPosition->Position().y + 0.13f, 0.05f) << "on his mattress";
  }
  Wait(3);
  LookInto(Inmate(PrisonerUpgradeType::Tool), {0.6f, 1.7f, 1.8f});
  Screenshot("inmates-asleep");

  PreparePreferences([](Preferences& store) { store.SetFloat(PrefsManager::timeOfDay.key, 2); });
  Game();
  Wait(0.5);
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    // Half a second leaves no time to walk to bed and lie down, so they must have been placed
    // there: on instantSleepPosition within a centimetre, and in a state of its own, not the
    // "Asleep" that follows lying down.
    EXPECT_TRUE(IsAt(*inmate, *inmate->instantSleepPosition, 0.01f)) << inmate->object.name;
    EXPECT_EQ(StateOf(*inmate), "AsleepInBed") << inmate->object.name;
  }
}

TEST_F(InmatesTest, TheyOfferTheirUpgradesFromTheGuardsLeavingAfterANormalRoundUntilHeNextArrives) {
  BeginTheDay();
  TakeANormalVisit();
  ASSERT_TRUE(WaitUntil(
      [&] {
        return std::ranges::all_of(Inmates().allPrisonerControllers, [&](const auto& inmate) {
          return inmate->isSelling && IsAt(*inmate, *inmate->sellPosition) &&
                 inmate->prisonerInteractableObj->IsActive();
        });
      },
      20));
  // An inmate can be selling at his place before his animator has reached "Offer", so the pose
  // gets time to settle.
  Wait(2);
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    EXPECT_EQ(StateOf(*inmate), "Offer") << inmate->object.name;
    EXPECT_TRUE(inmate->currentPurchaseAble->purchaseAbleItem->itemMesh->IsActive()) << inmate->object.name;
    EXPECT_TRUE(inmate->prisonerCellDoor->isClosed) << "he sells through the bars";
  }

  SendTheGuard();
  Wait(1);
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    EXPECT_FALSE(inmate->isSelling) << inmate->object.name;
    EXPECT_FALSE(inmate->prisonerInteractableObj->IsActive()) << inmate->object.name;
    EXPECT_FALSE(inmate->currentPurchaseAble->purchaseAbleItem->itemMesh->IsActive()) << inmate->object.name;
  }
  // Beyond the one look above, this shows that no frame of the next 20 s goes back to an offer.
  const auto done = WatchThemFor(20);
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    EXPECT_FALSE(done.at(inmate->object.name).contains("Offer")) << inmate->object.name;
    EXPECT_FALSE(IsAt(*inmate, *inmate->sellPosition)) << inmate->object.name << " is back at his routine";
  }
}

TEST_F(InmatesTest, SleepTimeEndsASaleAndASecondLaterSendsTheSellerToBed) {
  BeginTheDay(15);  // After lunch, which the jump to the evening would otherwise wrap up.
  TakeANormalVisit();
  PrisonerController& tailor = Inmate(PrisonerUpgradeType::BackpackCapacity);
  ASSERT_TRUE(WaitUntil([&] { return tailor.isSelling && tailor.prisonerInteractableObj->IsActive(); }, 20));
  Wait(1);
  // Jumping the clock gives the end of the sale an exact moment, from which the waits below are
  // counted.
  Game().DayManager->timeOfDay = Game().DayManager->sleepTime;
  Frames(2);
  EXPECT_FALSE(tailor.isSelling);
  EXPECT_FALSE(tailor.prisonerInteractableObj->IsActive());
  EXPECT_FALSE(tailor.currentPurchaseAble->purchaseAbleItem->itemMesh->IsActive());
  // The two waits enclose the second's delay: about 0.7 s after sleep time he still stands idle,
  // and at about 1.2 s he is walking.
  Wait(0.7);
  EXPECT_EQ(StateOf(tailor), "Idle") << "his offer is put away";
  EXPECT_FALSE(tailor.isWalking);
  Wait(0.5);
  EXPECT_TRUE(tailor.isWalking);
  EXPECT_TRUE(WaitUntil([&] { return StateOf(tailor) == "Asleep"; }, 25));
}

}  // namespace
}  // namespace quillory
