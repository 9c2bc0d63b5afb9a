#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Component.h"

namespace quillory {

/// The scene's one walkable area. It bakes when it wakes, from the solid box colliders on and below its object.
class NavigationSurface : public Component {
 public:
  LayerMask layers = LayerMask::All();  ///< Leave out what moves: door leaves, people, loose things.
  NavigationGeometry extraGeometry;     ///< Floors and obstacles that have no box collider.
  BakeSettings settings;

  /// Null while no surface is baked.
  static std::shared_ptr<const NavigationMesh> CurrentMesh();
  /// The corner points of the way between the nearest walkable point to `from` and the nearest to `to` that can be
  /// reached from there, both included. Without a surface, the straight line.
  static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

  /// Bakes again, after walls or furniture changed. Agents find new ways by themselves.
  void Bake();

 private:
  void OnWake() override { Bake(); }

  static inline AppWide<Ref<NavigationSurface>> current;
  std::shared_ptr<const NavigationMesh> mesh;
};

}  // namespace quillory
