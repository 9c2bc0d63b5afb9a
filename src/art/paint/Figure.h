#pragma once

#include <functional>
#include <vector>

#include "engine/math/Rect.h"

namespace quillory {

/// A flat shape for a Painter, known by the distance to its edge, which is negative inside. y is up and angles are
/// degrees anticlockwise. Every step gives a new figure: `(Circle({0, 0}, 9) - Circle({4, 2}, 8)).At({20, 20})`.
struct Figure {
  std::function<float(Vec2)> distance;
  Rect bounds;

  [[nodiscard]] Figure At(Vec2 offset) const;
  [[nodiscard]] Figure Turned(float degrees, Vec2 pivot = {}) const;
  [[nodiscard]] Figure Scaled(float factor, Vec2 pivot = {}) const;
  /// Left for right, about the upright line at `x`.
  [[nodiscard]] Figure Mirrored(float x = 0) const;
  /// Wider all round, which rounds its corners; thinner for a negative amount.
  [[nodiscard]] Figure Grown(float amount) const;
  /// A line along its edge.
  [[nodiscard]] Figure Edge(float width) const;
  /// `count` copies evenly round `pivot`.
  [[nodiscard]] Figure Around(int count, Vec2 pivot = {}) const;
  /// `count` copies, each `step` on from the last.
  [[nodiscard]] Figure Repeated(int count, Vec2 step) const;
};

Figure operator+(const Figure& a, const Figure& b);
Figure operator-(const Figure& a, const Figure& cut);
/// What lies in both.
Figure operator&(const Figure& a, const Figure& b);

Figure Circle(Vec2 center, float radius);
Figure Ellipse(Vec2 center, Vec2 radii);
Figure Rectangle(Vec2 min, Vec2 max, float cornerRadius = 0);
/// Either way round.
Figure Polygon(std::vector<Vec2> points);
/// A line through the points, with round ends and joints.
Figure Stroke(std::vector<Vec2> points, float width);
/// A stroke along a circle, anticlockwise; 0 degrees is to the right.
Figure Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width);
/// With a tip at the top.
Figure Star(Vec2 center, float tipRadius, float innerRadius, int tips = 5);

}  // namespace quillory
