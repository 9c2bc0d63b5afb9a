#pragma once

#include <vector>

#include "engine/terrain/Brush.h"

namespace quillory {

class VoxelGrid;

enum class EditAction {
  Dig,
  Fill,  ///< Puts earth back, no higher than the ground's top.
};

/// One change of the ground.
struct TerrainEdit {
  Brush brush;
  EditAction action = EditAction::Dig;
  int texture = 0;  ///< 0 to 3: what the earth in and around the brush looks like afterwards. Rock stays rock.
  /// 0 to 1: how far the ground gives way. At 0.5 a sphere on flat ground leaves a bowl as wide as itself and half its
  /// size deep, and doing it again comes closer to the whole sphere.
  float opacity = 1;
  /// Opacity instead shrinks the brush, which is then cut whole: doing it again changes nothing.
  bool opacityIsTarget = false;
};

/// What an edit changed; a sample may be named more than once.
struct EditedSamples {
  std::vector<Int3> changed;
  std::vector<Int3> flipped;  ///< Those of `changed` that went from earth to air or back.
};

/// Carries out `edit`, whose brush is in the grid's space.
EditedSamples ApplyEdit(VoxelGrid& grid, const TerrainEdit& edit);

}  // namespace quillory
