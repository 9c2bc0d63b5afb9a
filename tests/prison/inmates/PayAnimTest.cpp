/*
 * Times the throwing of rolls at a payment and checks which of them fly and where they end. Each
 * test starts a sequence on the same holder, and the completion callback notes the time at which
 * it ends.
 */
#include "prison/trade/PayAnimManager.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// Three rolls in a holder, thrown at a target 2 m away with the manager's own timing.
class PayAnimTest : public AppTest {
 protected:
  PayAnimTest() {
    Build([&](SceneObject& root) {
      pay = root.Add<PayAnimManager>();
      holder = root.AddChild("Holder", {0, -0.5f, 0.6f});
      for (int i = 0; i < 3; ++i)
        pay->objectsToJump.emplace_back(holder->AddChild("Roll", {0.1f * float(i), 0, 0}).transform);
      holder->SetActive(false);
      pay->parentTransform = holder->transform;
      pay->parentTargetPosition = {0, -0.2f, 0.6f};
      pay->maxAnimCostCount = 3;
      target = root.AddChild("Target", {0, 1, 2}).transform;
    });
    // The callback is static, so each fixture sets it to note the time in its own completedAt.
    PayAnimManager::OnPaySequenceComplete = [this] { completedAt = Time::Now(); };
    Frames();
  }

  /// Seconds from the start until the completion.
  double Pay(int tissues) {
    // Cleared first, or the end of an earlier payment would count as the end of this one.
    completedAt.reset();
    const double start = Time::Now();
    pay->StartPaySequence(tissues, target);
    EXPECT_TRUE(WaitUntil([&] { return completedAt.has_value(); }, 10));
    return completedAt.value_or(0) - start;
  }

  Ref<PayAnimManager> pay;
  Ref<SceneObject> holder;
  Ref<Transform> target;
  std::optional<double> completedAt;
};

TEST_F(PayAnimTest, EachRollAddsItsJumpAndPauseUpToTheMostThatIsThrown) {
  // Each roll takes 1.2 s on top of a fixed 0.5 s: two take 0.5 + 2.4 = 2.9. Ten are cut to the
  // three allowed, 0.5 + 3.6 = 4.1, and none leaves the 0.5.
  for (const auto& [tissues, seconds] : {std::pair{2, 2.9}, {10, 4.1}, {0, 0.5}}) {
    EXPECT_NEAR(Pay(tissues), seconds, 2.5 * kFrame) << tissues;
    EXPECT_FALSE(holder->IsActiveSelf()) << tissues;
  }
}

TEST_F(PayAnimTest, OnlyTheRollsPaidForFlyAndEachEndsAtTheTarget) {
  pay->StartPaySequence(2, target);
  Frames();
  EXPECT_TRUE(holder->IsActiveSelf());
  EXPECT_TRUE(pay->objectsToJump[1]->object.IsActiveSelf());
  EXPECT_FALSE(pay->objectsToJump[2]->object.IsActiveSelf());
  // Late enough for the first roll to have landed, and too early for the second.
  Wait(0.3 + 1.05);
  EXPECT_FALSE(pay->objectsToJump[0]->object.IsActiveSelf()) << "gone into his hands";
  EXPECT_THAT(pay->objectsToJump[0]->Position(), IsNear(target->Position(), 0.001f));
  EXPECT_TRUE(pay->objectsToJump[1]->object.IsActiveSelf());
}

TEST_F(PayAnimTest, WithoutRollsThePaymentEndsAtOnce) {
  pay->objectsToJump.clear();
  completedAt.reset();
  pay->StartPaySequence(5, target);
  // No frame runs in between, so the completion must come from within the call.
  EXPECT_TRUE(completedAt.has_value());
}

}  // namespace
}  // namespace quillory
