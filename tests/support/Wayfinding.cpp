/*
 * Works out where a player can walk and what he can see, from the colliders as they stand at the
 * call. Routes run over a navigation mesh baked from the solid boxes and kept between calls, while
 * sight is tested by casting rays. FindPlaceBeside joins the two: it tries spots around the
 * object, walks to each on the mesh and checks the view from where the way ends.
 */
#include "support/Wayfinding.h"

#include "core/player/PlayerController.h"
#include "core/registry/ReferenceManager.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory {
namespace {

/// Islands as small as the floor between the open hole and the shut cell door are kept: a player stands on them.
constexpr BakeSettings kPlayersMeasures{.cellSize = 0.1f,
                                        .clearance = kPlayerRadius - 0.01f,
                                        .headroom = 2 * kPlayerCenterHeight,
                                        .highestStep = 0.12f,
                                        .smallestIsland = 1};
constexpr float kArmsLength = 0.9f;  ///< Metres.

/// Not the scene's own mesh, which leaves out the doors. It is baked again only when something solid has moved.
const NavigationMesh& PlayersMesh() {
  static NavigationGeometry baked;
  static std::shared_ptr<const NavigationMesh> mesh;
  const LayerMask solid = LayerMask::All().Without({Layers::kLoot, Layers::kTools, Layers::kPeople});
  NavigationGeometry geometry;
  for (const BoxCollider* box : Scene::Current().FindAll<BoxCollider>()) {
    if (!box->IsEnabled() || box->IsTrigger() || !solid.Has(box->object.GetLayer())) continue;
    geometry.AddBox(box->Center(), box->Size(), box->transform.Matrix());
  }
  // An unchanged scene reuses the mesh. A scene with no solid boxes at the first call equals the
  // empty `baked`, so nothing is baked and the check below throws. A later bake replaces the mesh,
  // so callers must not keep the reference.
  if (geometry.Triangles() != baked.Triangles()) {
    mesh = NavigationMesh::Bake(geometry, kPlayersMeasures);
    baked = std::move(geometry);
  }
  if (!mesh) throw std::runtime_error("the scene has no floor to walk on");
  return *mesh;
}

std::vector<Vec3> WayOn(const NavigationMesh& mesh, Vec3 from, Vec3 to) {
  return mesh.Corners(mesh.FindRoute(mesh.Nearest(from), to));
}

std::vector<Bounds> ShapesOf(const SceneObject& object) {
  std::vector<Bounds> shapes;
  for (const Collider* collider : object.FindAllInChildren<Collider>()) {
    if (collider->IsRunning()) shapes.push_back(collider->WorldBounds());
  }
  return shapes;
}

float LengthOf(const std::vector<Vec3>& way) {
  float length = 0;
  for (size_t i = 1; i < way.size(); ++i) length += Distance(way[i - 1], way[i]);
  return length;
}

}  // namespace

std::vector<Vec3> FindPlayersWay(Vec3 from, Vec3 to) { return WayOn(PlayersMesh(), from, to); }

std::optional<Vec3> FindPointInSight(Vec3 eye, const SceneObject& object) {
  const LayerMask opaque = Registry().PlayerController->playerCam->PressableLayers();
  for (const Bounds& shape : ShapesOf(object)) {
    for (const Vec3& side : {kZero, kUp, kRight, -kRight, kForward, -kForward, kDown}) {
      // Stays inside the bounds: on a side 2 m long the point lies 0.7 m from the centre, where
      // the face is at 1 m.
      const Vec3 point = shape.Center() + side * shape.Size() * 0.35f;
      // The ray runs on past the point, so a point in the bounds but beside the actual shape still
      // counts if the object is the first thing hit.
      const std::optional<Hit> hit = Physics::CastRay({eye, Normalized(point - eye)}, kInfinity, opaque);
      if (hit && hit->object->IsWithin(object)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec3> FindPlaceBeside(Vec3 from, const SceneObject& object) {
  const NavigationMesh& mesh = PlayersMesh();
  std::optional<Vec3> best;
  float shortest = kInfinity;
  for (const Bounds& shape : ShapesOf(object)) {
    for (int yaw = 0; yaw < 360; yaw += 30) {
      const Vec3 outwards = Euler(0, static_cast<float>(yaw), 0) * kForward;
      // Half the size plus the arm's length, along each axis. A box 2 m in x and 1 m in z gives
      // 1.4 m at yaw 0 and 1.9 m at yaw 90.
      const Vec3 wish = Flat(shape.Center() + outwards * (shape.Size() / 2.f + kArmsLength)) + kUp * from.y;
      const std::vector<Vec3> way = WayOn(mesh, from, wish);
      // A way that ends over 0.45 m from the wish means that this spot cannot be reached. Longer
      // ways are dropped before any rays are cast.
      if (Distance(way.back(), wish) > kArmsLength / 2 || LengthOf(way) >= shortest) continue;
      if (!FindPointInSight(way.back() + kUp * kPlayerEyeHeight, object)) continue;
      best = way.back();
      shortest = LengthOf(way);
    }
  }
  return best;
}

}  // namespace quillory
