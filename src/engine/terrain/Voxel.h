#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Math.h"

namespace quillory {

inline constexpr int kChunkCells = 16;  ///< Along each axis.
inline constexpr int kTerrainTextures = 4;

/// One sample of the ground. Stored as it is: a change here needs a new TerrainStore version.
struct Voxel {
  static constexpr float kStepsPerCell = 32;
  static constexpr float kRangeCells = 127 / kStepsPerCell;  ///< Farther from the surface all distances read the same.

  int8_t distance = 0;  ///< Steps to the surface; negative in the ground.
  uint8_t texture = 0;

  bool IsSolid() const { return distance < 0; }
  float Cells() const { return distance / kStepsPerCell; }
  void SetCells(float cells) {
    const float steps = std::clamp(cells, -kRangeCells, kRangeCells) * kStepsPerCell;
    distance = static_cast<int8_t>(steps + std::copysign(0.5f, steps));
  }
  bool operator==(const Voxel&) const = default;
};

/// In the order of IndexIn.
using ChunkVoxels = std::array<Voxel, kChunkCells * kChunkCells * kChunkCells>;

/// The place of `point` in an array of `size` where x runs fastest, then y.
constexpr int IndexIn(Int3 size, Int3 point) { return point.x + size.x * (point.y + size.y * point.z); }

/// A box of grid points: `begin` is in it, `end` is not.
struct GridBox {
  Int3 begin;
  Int3 end;

  size_t Count() const {
    const Int3 size = glm::max(end - begin, 0);
    return static_cast<size_t>(size.x) * size.y * size.z;
  }
  bool Contains(Int3 p) const {
    return p.x >= begin.x && p.y >= begin.y && p.z >= begin.z && p.x < end.x && p.y < end.y && p.z < end.z;
  }
  GridBox Grown(int by) const { return {begin - by, end + by}; }
  GridBox Within(const GridBox& other) const { return {glm::max(begin, other.begin), glm::min(end, other.end)}; }

  /// In the order of IndexIn.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (int z = begin.z; z < end.z; ++z) {
      for (int y = begin.y; y < end.y; ++y) {
        for (int x = begin.x; x < end.x; ++x) visit(Int3(x, y, z));
      }
    }
  }
};

}  // namespace quillory
