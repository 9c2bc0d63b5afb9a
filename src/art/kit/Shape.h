#pragma once

#include <functional>
#include <vector>

#include "engine/render/Model.h"

namespace quillory {

/// Geometry being modelled. Begin with the pieces of Solids.h, change them in a chain and add them up:
/// `Box({1, 0.05f, 0.6f}).Painted(oak).At(0, 0.75f, 0) + Cylinder(0.03f, 0.75f).At(0.4f, 0.375f, 0).Symmetric()`.
/// Every step gives a new shape and leaves a named one as it was.
class Shape {
 public:
  struct Part {
    Mesh mesh;
    MaterialPtr material;
  };

  Shape() = default;
  explicit Shape(Mesh mesh);

  [[nodiscard]] Shape At(Vec3 offset) const { return Transformed(Compose(offset)); }
  [[nodiscard]] Shape At(float x, float y, float z) const { return At({x, y, z}); }
  /// About the origin.
  [[nodiscard]] Shape Turned(Quat rotation) const { return Transformed(Compose(kZero, rotation)); }
  [[nodiscard]] Shape Turned(float pitch, float yaw, float roll) const { return Turned(Euler(pitch, yaw, roll)); }
  [[nodiscard]] Shape Scaled(Vec3 factors) const { return Transformed(Compose(kZero, {}, factors)); }
  [[nodiscard]] Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
  [[nodiscard]] Shape Transformed(const Mat4& matrix) const;
  /// Left for right.
  [[nodiscard]] Shape Mirrored() const { return Scaled({-1, 1, 1}); }
  /// Itself and its mirror image.
  [[nodiscard]] Shape Symmetric() const;
  /// `count` copies, each `step` on from the last.
  [[nodiscard]] Shape Repeated(int count, Vec3 step) const;
  /// `count` copies evenly round the y axis.
  [[nodiscard]] Shape Around(int count) const;
  /// Moves every point; normals follow.
  [[nodiscard]] Shape Warped(const std::function<Vec3(Vec3)>& warp) const;
  /// Every triangle flat, for rocks and crumpled things.
  [[nodiscard]] Shape Faceted() const;

  [[nodiscard]] Shape Painted(Color color) const;
  /// Multiplies the colours that it has.
  [[nodiscard]] Shape Tinted(Color color) const;
  [[nodiscard]] Shape Glossy(float gloss = 0.6f) const;
  [[nodiscard]] Shape Glowing(float glow = 1) const;
  /// Gives it a material and keeps its texture coordinates.
  [[nodiscard]] Shape MadeOf(const MaterialPtr& material) const;
  /// Gives it a repeating material, projected along the axes from where the shape is now.
  [[nodiscard]] Shape Tiled(const MaterialPtr& material, float metresPerTile) const;
  [[nodiscard]] Shape OnBone(int bone) const;
  [[nodiscard]] Shape Edited(const std::function<void(Vertex&)>& edit) const;

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

  const std::vector<Part>& Parts() const { return parts; }
  Bounds Measure() const;
  Model ToModel() const;

 private:
  std::vector<Part> parts;  ///< One for each material.
};

}  // namespace quillory
