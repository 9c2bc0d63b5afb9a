/*
 * Bakes the box colliders and the extra geometry into a mesh, and answers path queries from the
 * surface that baked last. Callers share ownership of the mesh, so one in use outlives a new bake.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/app/Log.h"
#include "engine/physics/BoxCollider.h"

namespace quillory {

std::shared_ptr<const NavigationMesh> NavigationSurface::CurrentMesh() { return current ? current->mesh : nullptr; }

std::vector<Vec3> NavigationSurface::FindPath(Vec3 from, Vec3 to) {
  const auto walkable = CurrentMesh();
  if (!walkable) return {from, to};
  return walkable->Corners(walkable->FindRoute(walkable->Nearest(from), to));
}

void NavigationSurface::Bake() {
  // A copy, so that baking again does not pile up boxes in extraGeometry.
  NavigationGeometry geometry = extraGeometry;
  for (const BoxCollider* box : object.FindAllInChildren<BoxCollider>()) {
    const bool isSolid = box->IsEnabled() && box->object.IsActive() && !box->IsTrigger();
    if (isSolid && layers.Has(box->object.GetLayer())) {
      geometry.AddBox(box->Center(), box->Size(), box->transform.Matrix());
    }
  }
  mesh = NavigationMesh::Bake(geometry, settings);
  // Also after a bake that found nothing: CurrentMesh is then null and FindPath gives the straight
  // line.
  current = Ref(*this);
  if (!mesh) Log::Fault("{}: nothing to walk on", Describe());
}

}  // namespace quillory
