/*
 * Checks which camera is live, how points map between world and screen, and how the live view
 * blends when the live camera changes. Cameras are added under the root and then queried through
 * the static functions of Camera, so they compete with each other just by existing and being
 * enabled.
 */
#include "engine/render/Camera.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class CameraTest : public AppTest {
 protected:
  Camera& AddCamera(Vec3 position, Quat rotation = {}) {
    return Root().AddChild("Camera", position, rotation).Add<Camera>();
  }
};

TEST_F(CameraTest, TheHighestOrderIsLiveThenTheOneEnabledLastButNeverAnOverlay) {
  Camera& first = AddCamera(kZero);
  Camera& second = AddCamera(kZero);
  Camera& overlay = AddCamera(kZero);
  overlay.isOverlay = true;
  EXPECT_EQ(Camera::Live(), &second);
  EXPECT_THAT(Camera::Overlays(), testing::ElementsAre(&overlay));
  first.order = 1;
  EXPECT_EQ(Camera::Live(), &first);
  // Now the overlay alone is left, and it must not step in as the live camera.
  first.object.Destroy();
  second.SetEnabled(false);
  Frames();
  EXPECT_EQ(Camera::Live(), nullptr);
  EXPECT_FALSE(Camera::LiveView());
}

TEST_F(CameraTest, RaysPointsAndMatricesAgreeThroughBothLenses) {
  Camera& camera = AddCamera({1, 2, 3}, Euler(20, 70, 0));
  for (const bool isOrthographic : {false, true}) {
    camera.isOrthographic = isOrthographic;
    const Vec3 point = camera.ScreenRay({960, 180}).At(7);
    const Vec3 local = camera.transform.PointToLocal(point);
    // Pixel (960, 180) is right of and below the middle, as screen y counts upwards. On a 1280 by
    // 720 screen it lies at (0.5, -0.5) in clip space.
    EXPECT_TRUE(local.x > 0 && local.y < 0);
    EXPECT_THAT(camera.WorldToScreen(point), IsNear(Vec3(960, 180, local.z), 0.01f));
    const Vec4 clip = camera.View().ProjectionMatrix() * camera.View().ViewMatrix() * Vec4(point, 1);
    EXPECT_THAT(Vec2(clip) / clip.w, IsNear(Vec2(0.5f, -0.5f), 1e-4f));
  }
  camera.isOrthographic = false;
  EXPECT_NEAR(AngleBetween(camera.ViewportRay({0.5f, 0}).direction, camera.ViewportRay({0.5f, 1}).direction), 60, 0.01);
}

TEST_F(CameraTest, TheViewGlidesToACameraAndBackFromWhereverItIsAlsoWhileTimeStandsStill) {
  AddCamera(kZero);
  Frames();
  // The blend must run on real time, or it would stand still here.
  Time::SetScale(0);
  Camera& cutscene = AddCamera({10, 0, 0}, Euler(0, 90, 0));
  cutscene.fieldOfView = 40;
  cutscene.blendSeconds = 1;
  Frames();
  Wait(0.5);
  const CameraView halfway = *Camera::LiveView();
  EXPECT_NEAR(halfway.position.x, 5, 0.1);
  EXPECT_NEAR(EulerAngles(halfway.rotation).y, 45, 1);
  // Halfway between the default of 60 degrees and 40.
  EXPECT_NEAR(halfway.fieldOfView, 50, 0.2);

  cutscene.object.Destroy();
  Frames(2);
  // The way back starts from the half-blended view; starting from the cutscene's own place would
  // show a jump to x = 10.
  EXPECT_NEAR(Camera::LiveView()->position.x, 5, 0.1);
  Wait(1);
  EXPECT_EQ(Camera::LiveView()->position, kZero);
}

}  // namespace
}  // namespace quillory
