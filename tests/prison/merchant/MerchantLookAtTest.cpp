/*
 * Checks that the merchant turns gradually towards a player in range while staying upright. He
 * starts out facing +z, so the x of his forward direction tells how far he has come round: 0 at
 * the start and 1 when he faces the player on his right. The cases run on in one scene, each
 * starting from the direction the last one left.
 */
#include "engine/math/Math.h"
#include "prison/merchant/MerchantLookAt.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// A merchant at the origin facing +z, and a player to his right and above him.
class MerchantLookAtTest : public AppTest {
 protected:
  MerchantLookAtTest() {
    Build([&](SceneObject& root) {
      merchant = root.AddChild("Merchant").Add<MerchantLookAt>();
      merchant->target = root.AddChild("Player").transform;
    });
  }

  Vec3 Forward() const { return merchant->transform.Rotation() * kForward; }

  Ref<MerchantLookAt> merchant;
};

TEST_F(MerchantLookAtTest, HeTurnsUprightTowardsAPlayerInRangeAndIgnoresOneFartherOff) {
  merchant->target->SetPosition({4, 1.5f, 0});
  Wait(0.1);
  const float early = Forward().x;
  EXPECT_GT(early, 0.2f) << "on his way round";
  EXPECT_LT(early, 0.9f) << "not at once";
  Wait(3);
  EXPECT_THAT(Forward(), IsNear(kRight, 0.01f)) << "upright, whatever the height";

  // Behind him and 10.5 away. Had he followed, he would now face -z, so still facing right shows
  // that the player was ignored.
  merchant->target->SetPosition({0, 0, -10.5f});
  Wait(3);
  EXPECT_THAT(Forward(), IsNear(kRight, 0.01f));
  // In range this time, but with no distance sideways. Once the height is left out, the direction
  // has no length and he must keep the one he has.
  merchant->target->SetPosition({0, 5, 0});
  Wait(1);
  EXPECT_THAT(Forward(), IsNear(kRight, 0.01f)) << "straight above him gives no way to turn";
}

}  // namespace
}  // namespace quillory
