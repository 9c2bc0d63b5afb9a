#pragma once

#include <memory>

#include "engine/physics/RigidBody.h"

class btTypedConstraint;

namespace quillory {

/// Hangs the RigidBody of its object on another, like a limb: it turns about the object's origin, and the two bodies
/// pass through each other. The limits count from the pose in which the joint starts.
class Joint final : public Component {
 public:
  Link<RigidBody> connectedBody;
  Vec3 axis = kUp;        ///< Along the limb, in the object's own space.
  float swingLimit = 45;  ///< Degrees that the axis may lean.
  float twistLimit = 20;  ///< Degrees either way about the axis.

  Joint();
  ~Joint() override;

 private:
  friend class PhysicsWorld;

  /// The pivot as one of the two bodies' transforms sees it.
  struct Socket {
    Vec3 position;
    Quat rotation;
  };

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void Connect();
  void Disconnect();

  Ref<RigidBody> body;
  Socket ownSocket;
  Socket connectedSocket;
  std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace quillory
