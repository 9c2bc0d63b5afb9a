#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"

namespace quillory {

/// A tiny picture of the distance to the walls, drawn without the GPU, which tells what lies wholly behind them.
class OcclusionBuffer {
 public:
  /// `view` must have perspective.
  explicit OcclusionBuffer(const CameraView& view);

  /// `walls` is in the world's space.
  void Draw(const Mesh& walls);
  bool Hides(const Bounds& bounds) const;

 private:
  static constexpr Int2 kSize{128, 72};

  /// From clip space to pixels and nearness.
  static Vec3 Project(Vec4 point);
  void ClipAndFill(const std::array<Vec4, 3>& corners);
  void Fill(Vec3 a, Vec3 b, Vec3 c);

  Mat4 worldToClip;
  float nearClip;
  std::vector<float> nearness;  ///< 1 / depth, which runs evenly across a triangle; 0 where there is nothing.
};

}  // namespace quillory
