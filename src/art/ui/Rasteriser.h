#pragma once

#include <vector>

#include "engine/render/Model.h"

namespace quillory {

/// Draws models into a square of samples without GL: no perspective, looking along z, under a studio light.
class Rasteriser {
 public:
  struct Sample {
    Color color = kClear;     ///< Premultiplied.
    float depth = kInfinity;  ///< Of the nearest solid surface.
  };

  explicit Rasteriser(int sideLength) : side(sideLength), samples(static_cast<size_t>(side) * side) {}

  /// `toSamples` must scale all axes alike.
  void Draw(const Model& model, const Mat4& toSamples);
  Sample& At(Int2 point) { return samples[static_cast<size_t>(point.y) * side + point.x]; }

 private:
  using Triangle = std::array<Vertex, 3>;

  void Draw(const Model::Part& part, const Mat4& toSamples);
  void Draw(const Triangle& triangle, const Material& material, const Bitmap& texture);

  int side;
  std::vector<Sample> samples;
};

}  // namespace quillory
