#pragma once

#include <memory>

#include "engine/navigation/NavigationMesh.h"

namespace quillory {

/// One walker's way to a destination: straight onto the mesh if it is beside it, then across it.
/// Without a mesh the whole way is straight.
class Course {
 public:
  Course(std::shared_ptr<const NavigationMesh> walkable, Vec3 start, Vec3 destination);

  void Redirect(Vec3 destination);
  /// Moves by the level `move`, as far as the mesh allows. The height follows the floor.
  void Advance(Vec3 move);

  const NavigationMesh* Mesh() const { return mesh.get(); }
  Vec3 Position() const { return position; }
  /// The level offset to the point to walk towards.
  Vec3 Aim() const { return aim; }
  /// Metres left, counted over the next few corners only.
  float Remaining() const { return remaining; }
  /// The part of the level `move` that stays on the mesh.
  Vec3 Allowed(Vec3 move) const;

 private:
  void Approach(Vec3 move);
  void LookAhead();

  std::shared_ptr<const NavigationMesh> mesh;
  NavigationMesh::Route route;
  Vec3 position;
  Vec3 aim;
  float remaining = 0;
  bool isOnMesh = false;
};

}  // namespace quillory
