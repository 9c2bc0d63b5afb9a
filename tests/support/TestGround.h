#pragma once

#include "engine/physics/BoxCollider.h"
#include "support/GameTest.h"

namespace quillory {

/// The real player and HUD on a bare floor far from the prison, facing +z from kOrigin.
class TestGround : public GameTest {
 public:
  static constexpr Vec3 kOrigin{100, 0, 0};

  TestGround() {
    AddBlock({0, -0.5f, 0}, {30, 1, 30}).name = "TestFloor";
    PlaceAt(kOrigin);
  }

  SceneObject& AddBlock(Vec3 fromOrigin, Vec3 size, Quat rotation = {}) {
    return Root().AddChild("TestBlock", kOrigin + fromOrigin, rotation).Add<BoxCollider>(size).object;
  }
};

}  // namespace quillory
