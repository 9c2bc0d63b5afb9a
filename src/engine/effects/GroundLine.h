#pragma once

#include <vector>

#include "engine/render/DynamicMesh.h"

namespace quillory {

/// A flat ribbon along points in the world. Its texture repeats along u, which grows towards the last point and is
/// measured from there, so that the pattern stays put when the path is laid again from another start.
class GroundLine : public DynamicMesh {
 public:
  explicit GroundLine(MaterialPtr look = {}) { material = std::move(look); }

  std::vector<Vec3> points;
  float width = 0.4f;          ///< Metres.
  float lift = 0.03f;          ///< Metres above the points; at 0 it flickers against the floor.
  float metresPerTile = 0.4f;  ///< Of the texture, along the line.
  float textureOffset = 0;     ///< Tiles. As it falls, the pattern crawls towards the last point.

  void Build(Mesh& mesh, Vec3 eyePosition, Quat eyeRotation) const override;
};

}  // namespace quillory
