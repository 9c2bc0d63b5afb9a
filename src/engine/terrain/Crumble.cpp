#include "engine/terrain/Crumble.h"

#include <unordered_map>

namespace quillory {

namespace {

/// Opposites stand side by side. Down is last, so that a search tries it first: there is always rock below.
constexpr std::array<Int3, 6> kNeighbours{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}}};

class Crumbler {
 public:
  explicit Crumbler(VoxelGrid& voxels) : grid(voxels), size(grid.Samples().end) {}

  std::vector<Int3> Run(std::span<const Int3> emptied) {
    for (const Int3& sample : emptied) ExposeNeighbours(sample);
    // Clearing a strand exposes more, so the list grows while it is walked.
    for (size_t i = 0; i < exposed.size(); ++i) {
      const Int3 sample = exposed[i];
      if (!IsStrand(sample)) continue;
      Clear(sample);
      ExposeNeighbours(sample);
    }
    searchOf.reserve(2 * exposed.size());
    for (const Int3& sample : exposed) {
      if (!searchOf.contains(IndexIn(size, sample)) && grid.At(sample).IsSolid()) ClearIfLoose(sample);
    }
    return cleared;
  }

 private:
  void ExposeNeighbours(Int3 sample) {
    for (const Int3& step : kNeighbours) {
      if (grid.At(sample + step).IsSolid() && !grid.IsRock(sample + step)) exposed.push_back(sample + step);
    }
  }

  /// Solid, with air on both sides along two axes or more.
  bool IsStrand(Int3 sample) const {
    int thinAxes = 0;
    for (size_t i = 0; i < kNeighbours.size(); i += 2) {
      thinAxes += !grid.At(sample + kNeighbours[i]).IsSolid() && !grid.At(sample + kNeighbours[i + 1]).IsSolid();
    }
    return thinAxes >= 2 && grid.At(sample).IsSolid();
  }

  void ClearIfLoose(Int3 start) {
    if (FindHold(start)) return;
    for (const Int3& sample : lump) Clear(sample);
  }

  /// Gathers the earth joined to `start` in `lump`, until it meets rock or earth that an earlier search left standing.
  bool FindHold(Int3 start) {
    lump = open = {start};
    searchOf[IndexIn(size, start)] = ++search;
    while (!open.empty()) {
      const Int3 sample = open.back();
      open.pop_back();
      for (const Int3& step : kNeighbours) {
        const Int3 next = sample + step;
        if (!grid.At(next).IsSolid()) continue;
        const auto [met, isNew] = searchOf.try_emplace(IndexIn(size, next), search);
        if (met->second != search || grid.IsRock(next)) return true;
        if (!isNew) continue;
        lump.push_back(next);
        open.push_back(next);
      }
    }
    return false;
  }

  void Clear(Int3 sample) {
    Voxel voxel = grid.At(sample);
    voxel.SetCells(std::max(-voxel.Cells(), 0.5f));
    grid.Set(sample, voxel);
    cleared.push_back(sample);
  }

  VoxelGrid& grid;
  Int3 size;
  std::vector<Int3> exposed;
  std::vector<Int3> cleared;
  std::vector<Int3> lump;
  std::vector<Int3> open;
  int search = 0;
  std::unordered_map<int, int> searchOf;  ///< By a sample's index, the search that met it first.
};

}  // namespace

std::vector<Int3> Crumble(VoxelGrid& grid, std::span<const Int3> emptied) { return Crumbler(grid).Run(emptied); }

}  // namespace quillory
