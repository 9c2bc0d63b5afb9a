/*
 * Gives the physics tests their common ground: shorthands that put colliders and bodies under the
 * scene's root, and a way to run the app one physics step at a time. Tests build a scene with
 * these, step or wait, then read the transforms.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/AppTest.h"

namespace quillory {

class PhysicsTest : public AppTest {
 public:
  void Steps(int count = 1) {
    for (int i = 0; i < count; ++i) TheApp().Frame(Time::kStep);
  }

  BoxCollider& Box(Vec3 position, Vec3 size = kOne) { return Root().AddChild("Box", position).Add<BoxCollider>(size); }
  // Centred half a metre down, so that its top lies at y = 0.
  BoxCollider& Floor() { return Box({0, -0.5f, 0}, {120, 1, 120}); }

  /// Level, facing up, 20 m square and made of half-metre cells.
  MeshCollider& MeshFloor() {
    // 41 points a side make 40 cells, from -10 to 10 m; points of the first row and column close
    // no cell.
    constexpr uint32_t kRow = 41;
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < kRow * kRow; ++i) {
      positions.push_back(Vec3(i % kRow, 0, i / kRow) / 2.f - Vec3(10, 0, 10));
      if (i % kRow > 0 && i / kRow > 0)
        indices.insert(indices.end(), {i, i - kRow, i - 1, i - 1, i - kRow, i - kRow - 1});
    }
    auto& mesh = Root().AddChild("Mesh").Add<MeshCollider>();
    mesh.SetMesh(positions, indices);
    return mesh;
  }

  RigidBody& Ball(Vec3 position, float radius = 0.25f) {
    SceneObject& ball = Root().AddChild("Ball", position);
    ball.Add<SphereCollider>(radius);
    return ball.Add<RigidBody>();
  }
};

}  // namespace quillory
