#pragma once

#include <map>
#include <optional>

#include "engine/render/drawing/Drawing.h"

namespace quillory {

/// The soft dark patch on the floor under whatever stands there, which no sun or lamp has to cast.
class BlobShadows {
 public:
  BlobShadows() = default;
  /// Patches fall on the level surfaces of `batches`, which are in the world's space.
  explicit BlobShadows(const Drawings& batches);

  /// Adds the patch under `renderer`, if it has one, to `patches`.
  void Add(const MeshRenderer& renderer, const Bounds& worldBounds, Mesh& patches) const;
  static const MaterialPtr& PatchMaterial();

 private:
  using Triangle = std::array<Vec3, 3>;

  std::optional<float> FloorBelow(Vec3 point) const;

  std::map<std::pair<int, int>, std::vector<Triangle>> floors;  ///< By square of the ground plan.
};

}  // namespace quillory
