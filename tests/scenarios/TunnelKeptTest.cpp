#include "engine/physics/Physics.h"
#include "prison/digging/RuntimeDig.h"
#include "prison/guard/GuardManager.h"
#include "scenarios/DiggingScenario.h"

namespace quillory {
namespace {

/// The tunnel outlasts a game that ends without a pause, as a crash or a killed process does.
class TunnelKeptTest : public DiggingScenario {
 protected:
  /// How deep the earth lies under the place of the last swing.
  float BottomAt(Vec3 place) {
    Wait(1.5);  // Until the last swing has landed, and its earth is carved and meshed.
    Vec3 from = place + kUp * 2.0f;
    // Through the finds that the swings turned up, to the earth.
    while (true) {
      const Hit hit = Physics::CastRay({from, kDown}, 6).value();
      if (hit.object->tag == "Ground") return hit.point.y;
      from = hit.point + kDown * 0.01f;
    }
  }
};

TEST_F(TunnelKeptTest, SwingsSomeSecondsBeforeAKillAreStillDugAfterIt) {
  StartATunnel(4);
  const Vec3 hit = Feet();  // He looks almost straight down.
  PlaceAt(beforeTheHole);   // Out of the way of the cast.
  const float dug = BottomAt(hit);
  Wait(The<RuntimeDig>().keepTunnelSeconds);
  Kill();
  EXPECT_NEAR(BottomAt(hit), dug, 0.02f);
}

}  // namespace
}  // namespace quillory
