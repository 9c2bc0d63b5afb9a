#include "prison/guard/GuardInteractable.h"
#include "scenarios/GuardScenario.h"
#include "support/PeopleWatch.h"

namespace quillory {
namespace {

class PeopleWatchTest : public GuardScenario {
 public:
  PeopleWatch& Watch() {
    if (!watch) Build([&](SceneObject& top) { watch = top.Add<PeopleWatch>(); });
    return *watch;
  }

  Ref<PeopleWatch> watch;
};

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

}  // namespace
}  // namespace quillory
