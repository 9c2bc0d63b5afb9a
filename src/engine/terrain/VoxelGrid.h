#pragma once

#include <bit>
#include <memory>
#include <span>
#include <vector>

#include "engine/terrain/Ground.h"
#include "engine/terrain/Voxel.h"

namespace quillory {

/// The voxels of a ground. Only chunks that were changed are held; the others are worked out when asked for.
/// A sample lies in the middle of each cell of the earth, and kMargin more lie all around.
class VoxelGrid {
 public:
  static constexpr int kMargin = 2;

  explicit VoxelGrid(Ground untouched);

  float CellSize() const { return ground.cellSize; }
  const Bounds& EarthBounds() const { return ground.earth; }
  GridBox Samples() const { return earth.Grown(kMargin); }
  Vec3 PositionOf(Int3 sample) const { return origin + Vec3(sample) * ground.cellSize; }
  /// Those of Samples() that lie in `bounds`.
  GridBox SamplesIn(const Bounds& bounds) const;
  /// Cells from the rock, negative within it.
  float CellsFromRock(const Int3& sample) const {
    const int alongX = std::min(sample.x - earth.begin.x, earth.end.x - 1 - sample.x);
    const int alongZ = std::min(sample.z - earth.begin.z, earth.end.z - 1 - sample.z);
    return static_cast<float>(std::min(std::min(alongX, alongZ), sample.y - earth.begin.y)) + 0.5f;
  }
  bool IsRock(Int3 sample) const { return CellsFromRock(sample) < 0; }
  /// Cells above the earth's top.
  float CellsAboveTop(Int3 sample) const { return static_cast<float>(sample.y - earth.end.y) + 0.5f; }

  /// Any sample may be read, but only those of Samples() set.
  Voxel At(const Int3& sample) const;
  /// In the order of IndexIn, and far quicker than one at a time.
  std::vector<Voxel> Read(const GridBox& box) const;
  void Set(const Int3& sample, Voxel voxel);
  /// Metres to the surface, negative in the ground; it levels off at Voxel::kRangeCells.
  float DistanceAt(Vec3 point) const;

  static Int3 ChunkOf(Int3 sample) { return sample >> std::countr_zero(unsigned{kChunkCells}); }
  static GridBox SamplesOf(Int3 chunk) { return {chunk * kChunkCells, (chunk + 1) * kChunkCells}; }
  const GridBox& Chunks() const { return chunkBox; }
  size_t ChunkIndex(Int3 chunk) const { return IndexIn(chunkBox.end, chunk); }
  /// Null for an untouched chunk.
  const ChunkVoxels* Held(Int3 chunk) const { return chunks[ChunkIndex(chunk)].get(); }
  std::vector<Int3> HeldChunks() const;
  void Hold(Int3 chunk, const ChunkVoxels& voxels);
  /// Back to the untouched ground.
  void Clear();

  /// The same for the same voxels held in the same chunks.
  uint64_t Hash() const;

 private:
  static int IndexInChunk(Int3 sample) { return IndexIn(Int3(kChunkCells), sample & (kChunkCells - 1)); }
  /// A row runs along x, within one chunk.
  void ReadRow(const Int3& first, std::span<Voxel> row) const;
  void ReadUntouchedRow(const Int3& first, std::span<Voxel> row) const;

  Ground ground;
  GridBox earth;
  Vec3 origin;
  GridBox chunkBox;
  std::vector<GridBox> hollowReach;  ///< For each hollow, the samples that it may change.
  std::vector<std::unique_ptr<ChunkVoxels>> chunks;
};

}  // namespace quillory
