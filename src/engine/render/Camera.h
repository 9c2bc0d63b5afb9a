#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Looks along its object's forward axis. Of the running cameras that are no overlay, the one of the highest order
/// is live and fills the screen; on a tie, the one enabled last.
class Camera : public Component {
 public:
  /// Null when there is none.
  static Camera* Live();
  /// What the screen shows: the live camera's view, or one that is still gliding there.
  static std::optional<CameraView> LiveView();
  /// The running ones, lowest order first.
  static std::vector<Camera*> Overlays();

  float fieldOfView = 60;  ///< Vertical, degrees.
  float nearClip = 0.05f;
  float farClip = 200;
  bool isOrthographic = false;
  float orthographicSize = 5;  ///< Half the view's height, metres.
  LayerMask layers = LayerMask::All();
  LayerMask pressThroughLayers;  ///< Drawn, but their colliders let a press through to what is behind.
  std::array<float, Layer::kCount> layerCullDistances{};  ///< Metres; 0 means the far clip.
  int order = 0;
  /// Draws its layers over the live camera's picture, so that they never sink into a wall.
  bool isOverlay = false;
  /// Unscaled seconds that the view takes to glide to this camera when it goes live, and back when it stops.
  float blendSeconds = 0;

  CameraView View() const;
  LayerMask PressableLayers() const { return layers.Without(pressThroughLayers); }
  float Aspect() const;
  /// Viewport points run from (0, 0) bottom left to (1, 1); screen points are pixels.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const;
  /// z is the depth in metres, negative behind the camera.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quillory
