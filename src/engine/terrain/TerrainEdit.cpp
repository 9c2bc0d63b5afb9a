/*
 * Blends a brush's shape into the distances of the voxel grid and paints the earth around it.
 * ApplyEdit normalises the edit, reads the samples within reach in one go, passes them through
 * Edited and writes back those that differ. Crumble runs last, on the finished hole, and what it
 * clears joins the lists that tell the caller what to save and mesh.
 */
#include "engine/terrain/TerrainEdit.h"

#include "engine/terrain/Crumble.h"
#include "engine/terrain/VoxelGrid.h"

namespace quillory {

namespace {

/// How far beyond the brush earth takes the edit's texture: far enough for the whole wall of the hole.
constexpr float kPaintCells = 1.5f;

/// The same change as a plain blend with an opacity of 0 to 1.
TerrainEdit AsBlend(TerrainEdit edit) {
  edit.opacity = Clamp01(edit.opacity);
  edit.texture = std::clamp(edit.texture, 0, kTerrainTextures - 1);
  if (edit.opacityIsTarget) {
    // A size of 2 at opacity 0.5 becomes a size of 1 at opacity 1.
    edit.brush.size *= edit.opacity;
    edit.brush.spikeHeight *= edit.opacity;
    edit.opacity = 1;
  }
  return edit;
}

Voxel Edited(const VoxelGrid& grid, Int3 sample, Voxel voxel, const TerrainEdit& edit) {
  const float depth = edit.brush.DepthAt(grid.PositionOf(sample)) / grid.CellSize();
  const float cells = voxel.Cells();
  if (edit.action == EditAction::Dig) {
    if (depth > cells) {
      // Positive cells are air. From 2 cells deep in earth, a brush depth of 1 gives -0.5 at
      // opacity 0.5, still earth, and 1 at opacity 1. The rock caps the result, and the outer max
      // keeps that cap from adding earth.
      voxel.SetCells(std::max(cells, std::min(Lerp(cells, depth, edit.opacity), grid.CellsFromRock(sample))));
    }
  } else if (-depth < cells) {
    voxel.SetCells(std::min(cells, std::max(Lerp(cells, -depth, edit.opacity), grid.CellsAboveTop(sample))));
  }
  if (depth > -kPaintCells && voxel.IsSolid() && !grid.IsRock(sample)) {
    voxel.texture = static_cast<uint8_t>(edit.texture);
  }
  return voxel;
}

}  // namespace

EditedSamples ApplyEdit(VoxelGrid& grid, const TerrainEdit& edit) {
  const TerrainEdit blend = AsBlend(edit);
  const Bounds extent = blend.brush.Extent();
  // Negated as a whole, so that a size that is not a number ends here too.
  if (!(blend.opacity > 0 && blend.brush.size > 0 && extent.Intersects(grid.EarthBounds()))) return {};

  EditedSamples edited;
  std::vector<Int3> emptied;
  const float reach = Voxel::kRangeCells * grid.CellSize();
  const GridBox region = grid.SamplesIn({extent.min - reach, extent.max + reach});
  // Read and ForEach go in the same order, so `next` keeps step with `sample`.
  const std::vector<Voxel> voxels = grid.Read(region);
  auto next = voxels.begin();
  region.ForEach([&](Int3 sample) {
    const Voxel before = *next++;
    const Voxel after = Edited(grid, sample, before, blend);
    if (after == before) return;
    grid.Set(sample, after);
    edited.changed.push_back(sample);
    if (before.IsSolid() != after.IsSolid()) edited.flipped.push_back(sample);
    if (before.IsSolid() && !after.IsSolid()) emptied.push_back(sample);
  });
  const std::vector<Int3> crumbled = Crumble(grid, emptied);
  for (std::vector<Int3>* list : {&edited.changed, &edited.flipped}) {
    list->insert(list->end(), crumbled.begin(), crumbled.end());
  }
  return edited;
}

}  // namespace quillory
