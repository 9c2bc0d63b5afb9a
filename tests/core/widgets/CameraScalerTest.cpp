/*
 * Checks the camera size that each scaling mode gives on narrow and wide screens, for both kinds
 * of projection. One camera and scaler serve all rows, so each row sets the screen, mode and
 * projection anew.
 */
#include "core/widgets/CameraScaler.h"
#include "engine/render/Camera.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

using CameraScalerTest = PlayTest;
using enum CameraScaler::WorkingMode;

TEST_F(CameraScalerTest, EachModeKeepsItsPartOfTheReferenceFrame) {
  struct Case {
    CameraScaler::WorkingMode mode;
    Int2 screen;
    float size;
    float fieldOfView;
  };
  // The reference is 1080 by 1920, a ratio of 0.5625. Narrow has 0.5, so keeping the width takes 5
  // * 0.5625 / 0.5 = 5.625. Wide has 1.125, which halves the size to 2.5.
  const Int2 narrow{500, 1000}, wide{1125, 1000};
  auto& camera = Root().AddChild("Camera").Add<Camera>();
  auto& scaler = camera.object.Add<CameraScaler>();
  for (const Case& each : {Case{ConstantWidth, {1080, 1920}, 5, 60},
                           {ConstantWidth, narrow, 5.625f, 66.01f},
                           {ConstantHeight, narrow, 5, 60},
                           {MatchWidthOrHeight, wide, 2.872f, 36.47f},  // A phone: a fifth of the way to the height.
                           {Expand, narrow, 5.625f, 66.01f},
                           {Expand, wide, 5, 60},
                           {Shrink, narrow, 5, 60},
                           {Shrink, wide, 2.5f, 32.2f}}) {
    SCOPED_TRACE(fmt::format("mode {}, width {}", static_cast<int>(each.mode), each.screen.x));
    SetScreenSize(each.screen);
    scaler.Mode = each.mode;
    camera.isOrthographic = true;
    scaler.SetCameraZoom(1);
    EXPECT_NEAR(camera.orthographicSize, each.size, 0.001f);
    camera.isOrthographic = false;
    scaler.SetCameraZoom(2);
    // Zoom divides the angle itself, not its tangent: 60 degrees become 30.
    EXPECT_NEAR(camera.fieldOfView, each.fieldOfView / 2, 0.01f);
  }
}

}  // namespace
}  // namespace quillory
