#pragma once

#include <functional>
#include <vector>

#include "art/kit/Shape.h"

namespace quillory {

/// A soft, upright body given by its cross-sections from the bottom up: a head, a trunk, a limb, a hat.
class Form {
 public:
  struct Section {
    float y;
    float halfWidth;
    float front;  ///< The z of either end.
    float back;
  };
  /// A height that varies round the form: evenly spaced values from the front to the back, the same on both sides.
  using Edge = std::vector<float>;

  static Section Round(float y, float radius, float z = 0) { return {y, radius, z + radius, z - radius}; }

  /// A `squareness` of 2 makes the sections ellipses, and 4 nearly boxes.
  Form(std::vector<Section> crossSections, int sideCount, float squareness = 2);

  /// With `sideCount` sides, and without the sections that lie within `tolerance` metres of the form between the
  /// others.
  [[nodiscard]] Form Simplified(int sideCount, float tolerance) const;

  Shape Whole() const { return Between(sections.front().y, sections.back().y); }
  Shape Between(float bottom, float top) const;
  /// A layer over the surface with its rims tucked in: hair, a beard, a belt, a cuff.
  Shape Cover(const Edge& bottom, const Edge& top, float thickness) const;
  /// The surface at that height; `degrees` is 0 at the front and 90 at +x.
  Vec3 At(float y, float degrees) const { return Point(LevelOf(y), degrees); }

 private:
  /// A level is a section's index, or lies between two.
  float LevelOf(float y) const;
  Vec3 Point(float level, float degrees) const;
  Vec3 Normal(float level, float degrees) const;
  std::vector<Vec3> Ring(const std::function<Vec3(float degrees)>& point) const;

  std::vector<Section> sections;
  int sides;
  float exponent;
};

/// A smooth, round stroke through the points, each with its radius in w: a finger, a brow, a lock of hair.
/// Its ends are closed by blunt tips.
Shape Sweep(const std::vector<Vec4>& points, int sides = 5);
/// An ellipsoid of these radii.
Shape Blob(Vec3 radii, int sides = 8);

}  // namespace quillory
