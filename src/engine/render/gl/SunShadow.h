#pragma once

#include <optional>

#include "engine/render/gl/Resources.h"

namespace quillory::gl {

/// The depth of the scene as the sun sees it. The static geometry's map is kept, and while the sun creeps on, the next
/// one is drawn a few batches a picture.
class SunShadow {
 public:
  /// The maps are `texels` square and cover `covered`.
  SunShadow(int texels, const Bounds& covered);

  /// Leaves another framebuffer bound.
  void Update(Resources& resources, Vec3 sunDirection, const Drawings& batches, const Drawings& movingCasters);
  void Bind(int unit) const;
  /// To the map's texture coordinates and depth.
  Mat4 WorldToMap() const;
  float MetresPerTexel() const { return Length(bounds.Size()) / static_cast<float>(size); }

  const int size;

 private:
  struct Map {
    explicit Map(int size);

    TextureObject depth;
    Framebuffer framebuffer;
    Vec3 direction;
    Mat4 worldToClip;
  };

  void BeginNext(Vec3 direction);
  void ContinueNext(Resources& resources, const Drawings& batches, size_t indexBudget);
  void AddMoving(Resources& resources, const Drawings& casters);

  /// Texels of the maps, from `min` up to but not including `max`.
  struct Patch {
    Int2 min{0};
    Int2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    void Include(const Patch& other);
  };
  Patch PatchUnder(const Bounds& world) const;

  Bounds bounds;
  Map shown;
  Map next;
  std::optional<size_t> nextBatch;  ///< While the next map is being drawn.
  std::optional<Map> withMoving;
  bool hasMoving = false;
  /// The static map that `withMoving` was last copied from whole; only where moving things were is it copied again.
  unsigned movingBase = 0;
  Patch movedOver;
};

}  // namespace quillory::gl
