/*
 * Serves the ground's voxels, computing untouched ones from the Ground and storing a chunk only
 * once something in it is set or loaded. Read splits a box into rows that each stay within one
 * chunk, and ReadRow picks their source: the held copy or ReadUntouchedRow. A null entry in
 * `chunks` therefore means untouched ground, while a held chunk replaces the formula for all its
 * samples.
 */
#include "engine/terrain/VoxelGrid.h"

#include <stdexcept>

#include "engine/math/StateHash.h"

namespace quillory {

VoxelGrid::VoxelGrid(Ground untouched) : ground(std::move(untouched)) {
  const auto isTexture = [](int index) { return index >= 0 && index < kTerrainTextures; };
  if (ground.earth.IsEmpty() || ground.cellSize <= 0 || !isTexture(ground.earthTexture) ||
      !isTexture(ground.rockTexture)) {
    throw std::invalid_argument("a ground needs earth, a cell size and textures from 0 to 3");
  }
  // At 0.25 m a cell, a width of 8.1 m is 32.4 cells and becomes 32, or 8 m.
  const Vec3 cells = glm::round(ground.earth.Size() / ground.cellSize);
  ground.earth.min.y = ground.earth.max.y - cells.y * ground.cellSize;
  ground.earth.max.x = ground.earth.min.x + cells.x * ground.cellSize;
  ground.earth.max.z = ground.earth.min.z + cells.z * ground.cellSize;
  earth = {Int3(kMargin), Int3(cells) + kMargin};
  // Samples sit at cell centres: sample kMargin lies half a cell inside the lowest corner of the
  // earth.
  origin = ground.earth.min + (0.5f - kMargin) * ground.cellSize;
  // Box ends are exclusive: if the last sample is 31, its chunk is 1 and the box ends at 2.
  chunkBox = {Int3(0), ChunkOf(Samples().end - 1) + 1};
  chunks.resize(chunkBox.Count());
  for (const Brush& hollow : ground.hollows) {
    hollowReach.push_back(SamplesIn(hollow.Extent()).Grown(CeilToInt(Voxel::kRangeCells)));
  }
}

GridBox VoxelGrid::SamplesIn(const Bounds& bounds) const {
  // Clamped while still floats, because converting one beyond the range of int is undefined.
  const auto clamped = [this](Vec3 sample) { return Int3(glm::clamp(sample, kZero, Vec3(Samples().end))); };
  return {clamped(glm::ceil((bounds.min - origin) / ground.cellSize)),
          clamped(glm::floor((bounds.max - origin) / ground.cellSize) + 1.f)};
}

void VoxelGrid::ReadUntouchedRow(const Int3& first, std::span<Voxel> row) const {
  Voxel level;
  level.SetCells(CellsAboveTop(first));
  Int3 sample = first;
  for (Voxel& voxel : row) {
    voxel = {level.distance, static_cast<uint8_t>(IsRock(sample) ? ground.rockTexture : ground.earthTexture)};
    ++sample.x;
  }
  for (size_t i = 0; i < hollowReach.size(); ++i) {
    hollowReach[i].Within({first, sample + Int3(0, 1, 1)}).ForEach([&](Int3 each) {
      Voxel& voxel = row[each.x - first.x];
      const float depth = ground.hollows[i].DepthAt(PositionOf(each)) / ground.cellSize;
      // The same rule as a dig at full opacity; where hollows overlap, the deeper one counts.
      voxel.SetCells(std::max(voxel.Cells(), std::min(depth, CellsFromRock(each))));
    });
  }
}

void VoxelGrid::ReadRow(const Int3& first, std::span<Voxel> row) const {
  const Int3 chunk = ChunkOf(first);
  if (const ChunkVoxels* held = chunkBox.Contains(chunk) ? Held(chunk) : nullptr) {
    std::copy_n(held->begin() + IndexInChunk(first), row.size(), row.begin());
  } else {
    ReadUntouchedRow(first, row);
  }
}

Voxel VoxelGrid::At(const Int3& sample) const {
  Voxel voxel;
  ReadRow(sample, {&voxel, 1});
  return voxel;
}

std::vector<Voxel> VoxelGrid::Read(const GridBox& box) const {
  std::vector<Voxel> voxels(box.Count());
  std::span<Voxel> rest = voxels;
  GridBox{box.begin, {box.begin.x + 1, box.end.y, box.end.z}}.ForEach([&](Int3 first) {
    while (first.x < box.end.x) {
      // From x = -2 to 20 the runs are 2, 16 and 4. The mask gives 14 for -2, so negative samples
      // work as well.
      const int count = std::min(kChunkCells - (first.x & (kChunkCells - 1)), box.end.x - first.x);
      ReadRow(first, rest.first(count));
      rest = rest.subspan(count);
      first.x += count;
    }
  });
  return voxels;
}

void VoxelGrid::Set(const Int3& sample, Voxel voxel) {
  const Int3 chunk = ChunkOf(sample);
  std::unique_ptr<ChunkVoxels>& held = chunks[ChunkIndex(chunk)];
  if (!held) {
    // Read before the slot is filled, or it would find the new chunk's zeros instead of the
    // untouched ground.
    const std::vector<Voxel> untouched = Read(SamplesOf(chunk));
    held = std::make_unique<ChunkVoxels>();
    std::ranges::copy(untouched, held->begin());
  }
  (*held)[IndexInChunk(sample)] = voxel;
}

float VoxelGrid::DistanceAt(Vec3 point) const {
  const GridBox known = Samples().Grown(CeilToInt(Voxel::kRangeCells));
  const Vec3 place = glm::clamp((point - origin) / ground.cellSize, Vec3(known.begin), Vec3(known.end));
  const Int3 first(glm::floor(place));
  float cells = 0;
  GridBox{first, first + 2}.ForEach([&](Int3 sample) {
    // At x = 2.25, sample 2 counts for 0.75 and sample 3 for 0.25.
    const Vec3 share = 1.f - glm::abs(place - Vec3(sample));
    cells += At(sample).Cells() * share.x * share.y * share.z;
  });
  return cells * ground.cellSize;
}

std::vector<Int3> VoxelGrid::HeldChunks() const {
  std::vector<Int3> held;
  chunkBox.ForEach([&](Int3 chunk) {
    if (Held(chunk)) held.push_back(chunk);
  });
  return held;
}

void VoxelGrid::Hold(Int3 chunk, const ChunkVoxels& voxels) {
  chunks[ChunkIndex(chunk)] = std::make_unique<ChunkVoxels>(voxels);
}

void VoxelGrid::Clear() {
  for (auto& chunk : chunks) chunk.reset();
}

uint64_t VoxelGrid::Hash() const {
  StateHash hash;
  // Being held is what counts: a chunk dug and then filled back to its old voxels still goes into
  // the hash.
  for (const Int3& chunk : HeldChunks()) hash.Add(chunk).Add(*Held(chunk));
  return hash.Value();
}

}  // namespace quillory
