#include "core/save/SaveData.h"
#include "engine/text/Label.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "scenarios/GuardScenario.h"

namespace quillory {
namespace {

using GuardRoundTest = GuardScenario;

TEST_F(GuardRoundTest, ANormalRoundByDayOpensTheDoorAndAShortRoundShutsIt) {
  Begin();
  EXPECT_FALSE(IsDoorOpen());
  SendTheGuard();
  Wait(1.5);
  EXPECT_TRUE(IsDoorOpen());
  EXPECT_TRUE(Patrol().guardInteractableObj->IsActive());
  LookAt(*Patrol().guardInteractable);
  Screenshot("guard-at-door");
  TapAction();
  WaitUntilHeHasLeft();
  EXPECT_TRUE(IsDoorOpen());
  EXPECT_EQ(Patrol().guardState, GuardState::ShortRound);
  EXPECT_NEAR(Timer().remainingTime, 1, 0.01f);

  SendTheGuard();
  WaitUntilHeHasLeft();
  EXPECT_FALSE(IsDoorOpen());
  EXPECT_EQ(Patrol().guardState, GuardState::NormalRound);
  EXPECT_NEAR(Timer().remainingTime, 121 / 60.f, 0.01f);
}

}  // namespace
}  // namespace quillory
