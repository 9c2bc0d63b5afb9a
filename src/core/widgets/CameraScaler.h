#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Keeps the framing that the camera on its object has at a reference resolution on screens of other shapes.
class CameraScaler : public Component {
 public:
  enum class WorkingMode {
    ConstantHeight,
    ConstantWidth,
    MatchWidthOrHeight,
    Expand,  ///< Shows at least the reference frame.
    Shrink,  ///< Shows at most the reference frame.
  };

  Vec2 ReferenceResolution{720, 1280};
  WorkingMode Mode = WorkingMode::ConstantWidth;
  float MatchWidthOrHeight = 0.5f;       ///< 0 keeps the width, 1 the height.
  float matchWidthOrHeightPhone = 0.2f;  ///< Takes its place on a device that is no tablet.

  /// Both fields of view are degrees.
  static float CalcVerticalFov(float horizontal, float aspect);

  /// The camera changes only here, and through SetCameraZoom.
  void UpdateCamera() const;
  float CameraZoom() const { return cameraZoom; }
  void SetCameraZoom(float zoom);
  float HorizontalSize() const { return initialSize * targetAspect; }
  float HorizontalFov() const { return horizontalFov; }

 private:
  void OnWake() override;

  /// The mode's choice between the size or field of view that keeps the height and the one that keeps the width.
  float Choose(float keepingHeight, float keepingWidth, float aspect) const;

  float cameraZoom = 1;
  float initialSize = 0;
  float initialFov = 0;
  float targetAspect = 0;
  float horizontalFov = 0;
};

}  // namespace quillory
