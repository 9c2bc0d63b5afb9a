/*
 * Reads the camera's own size and field of view once on waking and derives later values from
 * those, so repeated updates do not compound. OnWake must therefore run before UpdateCamera.
 */
#include "core/widgets/CameraScaler.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"

namespace quillory {

float CameraScaler::CalcVerticalFov(float horizontal, float aspect) {
  // Scales the tangent of the half angle, not the angle: 90 degrees at aspect 2 gives about 53.
  return Degrees(2 * std::atan(std::tan(Radians(horizontal) / 2) / aspect));
}

void CameraScaler::OnWake() {
  if (!Device::Current().isTablet) MatchWidthOrHeight = matchWidthOrHeightPhone;
  const auto& camera = object.Get<Camera>();
  initialSize = camera.orthographicSize;
  initialFov = camera.fieldOfView;
  targetAspect = ReferenceResolution.x / ReferenceResolution.y;
  // The reciprocal aspect runs the same formula backwards, from vertical to horizontal.
  horizontalFov = CalcVerticalFov(initialFov, 1 / targetAspect);
}

void CameraScaler::UpdateCamera() const {
  auto& camera = object.Get<Camera>();
  const float aspect = camera.Aspect();
  if (camera.isOrthographic) {
    camera.orthographicSize = Choose(initialSize, HorizontalSize() / aspect, aspect) / cameraZoom;
  } else {
    camera.fieldOfView = Choose(initialFov, CalcVerticalFov(horizontalFov, aspect), aspect) / cameraZoom;
  }
}

void CameraScaler::SetCameraZoom(float zoom) {
  cameraZoom = zoom;
  UpdateCamera();
}

float CameraScaler::Choose(float keepingHeight, float keepingWidth, float aspect) const {
  switch (Mode) {
    case WorkingMode::ConstantHeight:
      break;
    case WorkingMode::ConstantWidth:
      return keepingWidth;
    case WorkingMode::MatchWidthOrHeight:
      // Blends logarithms, so that ratios count evenly: halfway between 4 and 16 is 8, not 10.
      return std::exp2(Lerp(std::log2(keepingWidth), std::log2(keepingHeight), MatchWidthOrHeight));
    case WorkingMode::Expand:
      // On a screen narrower than the reference, keeping the width gives the larger value.
      return targetAspect > aspect ? keepingWidth : keepingHeight;
    case WorkingMode::Shrink:
      return targetAspect < aspect ? keepingWidth : keepingHeight;
  }
  return keepingHeight;
}

}  // namespace quillory
