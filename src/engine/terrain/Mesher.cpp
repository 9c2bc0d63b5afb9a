#include "engine/terrain/Mesher.h"

namespace quillory {

namespace {

constexpr int kSide = kChunkCells + 2 * kMesherPadding;
constexpr int kVolume = kSide * kSide * kSide;
constexpr std::array<int, 3> kStride{1, kSide, kSide* kSide};
constexpr std::array<Int3, 3> kAxis{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

constexpr Int3 CornerOffset(int corner) { return {corner & 1, (corner >> 1) & 1, corner >> 2}; }
/// How far a cell's corners lie from its lowest one in the mesher's voxels.
constexpr std::array<int, 8> kCornerIndex = [] {
  std::array<int, 8> indices{};
  for (int corner = 0; corner < 8; ++corner) indices[corner] = IndexIn(Int3(kSide), CornerOffset(corner));
  return indices;
}();

/// A cell is named after its lowest corner.
class ChunkMesher {
 public:
  ChunkMesher(const VoxelGrid& source, Int3 chunk)
      : grid(source),
        own(VoxelGrid::SamplesOf(chunk)),
        first(own.begin - kMesherPadding),
        voxels(grid.Read(own.Grown(kMesherPadding))) {}

  TerrainMesh Run() {
    own.Within(grid.Samples().Grown(-1)).ForEach([this](Int3 sample) {
      const int index = IndexOf(sample);
      for (int axis = 0; axis < 3; ++axis) {
        if (voxels[index].IsSolid() != voxels[index + kStride[axis]].IsSolid()) AddQuad(sample, axis);
      }
    });
    return std::move(mesh);
  }

 private:
  int IndexOf(Int3 sample) const { return IndexIn(Int3(kSide), sample - first); }

  /// Joins the four cells around the edge that runs from `sample` along `axis`.
  void AddQuad(Int3 sample, int axis) {
    Int3 u = kAxis[(axis + 1) % 3];
    Int3 v = kAxis[(axis + 2) % 3];
    if (!voxels[IndexOf(sample)].IsSolid()) std::swap(u, v);
    const uint32_t a = VertexOf(sample - u - v);
    const uint32_t b = VertexOf(sample - v);
    const uint32_t c = VertexOf(sample);
    const uint32_t d = VertexOf(sample - u);
    // The shorter diagonal makes the flatter fold.
    if (Distance(mesh.positions[a], mesh.positions[c]) <= Distance(mesh.positions[b], mesh.positions[d])) {
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    } else {
      mesh.indices.insert(mesh.indices.end(), {a, b, d, b, c, d});
    }
  }

  uint32_t VertexOf(Int3 cell) {
    uint16_t& number = vertexNumbers[IndexOf(cell)];
    if (number == 0) {
      const Vec3 within = SurfacePoint(cell);
      mesh.positions.push_back(grid.PositionOf(cell) + within * grid.CellSize());
      mesh.normals.push_back(Normal(cell, within));
      mesh.textureWeights.push_back(TextureWeights(cell));
      number = static_cast<uint16_t>(mesh.positions.size());
    }
    return number - 1U;
  }

  /// The mean of the points where the surface cuts the cell's edges, 0 to 1 along each axis.
  Vec3 SurfacePoint(Int3 cell) const {
    Vec3 sum;
    float cuts = 0;
    const int first = IndexOf(cell);
    for (int corner = 0; corner < 8; ++corner) {
      const int index = first + kCornerIndex[corner];
      for (int axis = 0; axis < 3; ++axis) {
        const Voxel from = voxels[index];
        const Voxel to = voxels[index + kStride[axis]];
        if ((corner & (1 << axis)) != 0 || from.IsSolid() == to.IsSolid()) continue;
        // Kept off the corners, where the vertices of several cells would meet in triangles without area.
        const float along = std::clamp(from.Cells() / (from.Cells() - to.Cells()), 0.02f, 0.98f);
        sum += Vec3(CornerOffset(corner)) + Vec3(kAxis[axis]) * along;
        ++cuts;
      }
    }
    return sum / cuts;
  }

  Vec3 Normal(Int3 cell, Vec3 within) const {
    Vec3 slope;
    const int first = IndexOf(cell);
    for (int corner = 0; corner < 8; ++corner) {
      const int index = first + kCornerIndex[corner];
      const auto rise = [&](int stride) { return voxels[index + stride].distance - voxels[index - stride].distance; };
      const Vec3 share = 1.f - glm::abs(within - Vec3(CornerOffset(corner)));
      slope += Vec3(rise(kStride[0]), rise(kStride[1]), rise(kStride[2])) * (share.x * share.y * share.z);
    }
    const Vec3 normal = Normalized(slope);
    return normal == kZero ? kUp : normal;
  }

  Vec4 TextureWeights(Int3 cell) const {
    Vec4 counts;
    const int first = IndexOf(cell);
    for (int corner = 0; corner < 8; ++corner) {
      const Voxel voxel = voxels[first + kCornerIndex[corner]];
      if (voxel.IsSolid()) ++counts[voxel.texture];
    }
    return counts / (counts.x + counts.y + counts.z + counts.w);
  }

  const VoxelGrid& grid;
  GridBox own;
  Int3 first;
  std::vector<Voxel> voxels;
  std::array<uint16_t, kVolume> vertexNumbers{};  ///< Counted from 1; 0 for a cell without a vertex yet.
  TerrainMesh mesh;
};

}  // namespace

TerrainMesh MeshChunk(const VoxelGrid& grid, Int3 chunk) { return ChunkMesher(grid, chunk).Run(); }

std::vector<Int3> ChunksReshaped(const VoxelGrid& grid, std::span<const Int3> changed, std::span<const Int3> flipped) {
  std::vector<Int3> reshaped;
  const auto add = [&](const GridBox& chunks) {
    chunks.Within(grid.Chunks()).ForEach([&](Int3 chunk) {
      if (std::ranges::find(reshaped, chunk) == reshaped.end()) reshaped.push_back(chunk);
    });
  };
  // A chunk meshes the edges that start in it, and the vertices of cells from one before it to its last.
  for (const Int3& sample : flipped) add({VoxelGrid::ChunkOf(sample - 1), VoxelGrid::ChunkOf(sample) + 1});
  if (changed.empty()) return reshaped;

  // A cell's vertex reads the samples from one before it to two after it.
  GridBox box{changed.front(), changed.front() + 1};
  for (const Int3& sample : changed) box = {glm::min(box.begin, sample), glm::max(box.end, sample + 1)};
  box = box.Grown(3);
  const Int3 size = box.end - box.begin;
  const std::vector<Voxel> voxels = grid.Read(box);
  const size_t count = voxels.size();

  // Bit 0 for earth and bit 1 for air among a cell's corners; bit 2 for a change that its vertex reads. Each pass
  // spreads along one axis and leaves that axis's ends wrong, which the cells looked at lie inside of.
  std::vector<uint8_t> corners(count);
  std::ranges::transform(voxels, corners.begin(), [](Voxel voxel) { return uint8_t(voxel.IsSolid() ? 1 : 2); });
  std::vector<uint8_t> reads(count);
  for (const Int3& sample : changed) reads[static_cast<size_t>(IndexIn(size, sample - box.begin))] = 4;
  std::vector<uint8_t> spread(count);
  for (const size_t step : {size_t{1}, size_t(size.x), size_t(size.x) * size_t(size.y)}) {
    for (size_t i = 0; i + step < count; ++i) spread[i] = corners[i] | corners[i + step];
    std::swap(corners, spread);
    for (size_t i = step; i + 2 * step < count; ++i) {
      spread[i] = reads[i - step] | reads[i] | reads[i + step] | reads[i + 2 * step];
    }
    std::swap(reads, spread);
  }

  const GridBox chunks{VoxelGrid::ChunkOf(box.begin), VoxelGrid::ChunkOf(box.end) + 1};
  std::vector<bool> isReshaped(chunks.Count());
  GridBox{box.begin + 1, box.end - 2}.ForEach([&](Int3 cell) {
    const auto index = static_cast<size_t>(IndexIn(size, cell - box.begin));
    if ((corners[index] | reads[index]) != 7) return;
    GridBox{VoxelGrid::ChunkOf(cell), VoxelGrid::ChunkOf(cell + 1) + 1}.ForEach([&](Int3 chunk) {
      isReshaped[static_cast<size_t>(IndexIn(chunks.end - chunks.begin, chunk - chunks.begin))] = true;
    });
  });
  chunks.ForEach([&](Int3 chunk) {
    if (isReshaped[static_cast<size_t>(IndexIn(chunks.end - chunks.begin, chunk - chunks.begin))]) {
      add({chunk, chunk + 1});
    }
  });
  return reshaped;
}

}  // namespace quillory
