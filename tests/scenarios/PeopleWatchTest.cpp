#include <map>
#include <set>

#include "core/panels/UICanvases.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/tools/BedInteractable.h"
#include "scenarios/InmateScenario.h"

namespace quillory {
namespace {

class PeopleWatchTest : public InmateScenario {};

TEST_F(PeopleWatchTest, TheGuardsWholeVisitPassesAndAWalkThroughTheBarsDoesNot) {
  Begin();
  Watch();
  SendTheGuard();
  Wait(1.5);
  LookAt(*Patrol().guardInteractable);
  TapAction();
  WaitUntilHeHasLeft();
  EXPECT_THAT(Watch().faults, testing::IsEmpty());

  // He is pushed from the corridor into the cell next to the open door, a little each frame.
  GuardController& guard = Patrol();
  guard.object.SetActive(true);
  guard.moveOnPath->Stop();
  const Vec3 corridor = guard.cellFrontPosition->Position() + guard.cellFrontPosition->Right() * 1.2f;
  const Vec3 cell = corridor + guard.cellFrontPosition->Forward() * 2.f;
  for (float t = 0; t <= 1; t += 0.05f) {
    guard.transform.SetPosition(Lerp(corridor, cell, t));
    Frames();
  }
  ASSERT_THAT(Watch().faults, testing::SizeIs(1));
  EXPECT_THAT(Watch().faults[0], testing::HasSubstr("passed through"));
}

// A player who stays in his cell and only does what keeps the day going: he takes the guard's visits and sleeps at
// night. Everybody else lives three whole days around him, lunch included.
TEST_F(PeopleWatchTest, OverThreeDaysNobodyGetsStuckPassesThroughAWallOrAShutDoorOrSitsOnNothing) {
  PreparePreferences([](Preferences& store) {
    store.SetFloat(PrefsManager::timeOfDay.key, 5);
    store.SetInt(PrefsManager::isFirstTime.key, 1);
    for (const auto& shown : {PrefsManager::isLunchCardsShown.key, PrefsManager::isMeetTheBossCardsShown.key,
                              PrefsManager::isLunchDirLineShown.key}) {
      store.SetInt(shown, 1);
    }
  });
  Watch();
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE(testing::Message() << "day " << day);
    std::map<const PrisonerController*, std::set<std::string>> seen;
    ASSERT_TRUE(WaitUntil([] { return GameConstants::isDayActive.Get(); }, 5));
    while (GameConstants::isDayActive) {
      Wait(1);
      for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
        if (inmate->isSelling) seen[inmate.Get()].insert("sold");
        if (StateOf(*inmate) == "Sit") seen[inmate.Get()].insert("sat at lunch");
      }
      if (Patrol().reachedCellFront && Patrol().guardInteractableObj->IsActive()) {
        Wait(1.5);  // For the door to swing open.
        LookAt(*Patrol().guardInteractable);
        TapAction();
      }
    }
    for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
      EXPECT_THAT(seen[inmate.Get()], testing::ElementsAre("sat at lunch", "sold")) << inmate->object.name;
    }
    Wait(20);  // Time to walk to bed.
    LookAt(*Game().BedInteractable);
    Press(*Game().UICanvases->sleepBttn);
    ASSERT_TRUE(WaitUntil([&] { return GameConstants::isDayActive.Get(); }, 15));
    EXPECT_EQ(PrefsManager::currentDay, day + 1);
  }
  EXPECT_THAT(Watch().faults, testing::IsEmpty());
}

}  // namespace
}  // namespace quillory
