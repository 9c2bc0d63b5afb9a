#pragma once

#include <optional>

#include "engine/navigation/Course.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Walks its object, whose origin is at the feet, to a destination. It leaves the transform alone while it stands or
/// is disabled. Writing the position teleports it; from beside the mesh it walks back on.
class NavigationAgent : public Component {
 public:
  float maxSpeed = 2;         ///< Metres a second.
  float acceleration = 8;     ///< Metres a second squared, for braking too.
  float turnSpeed = 420;      ///< Degrees a second at most.
  float endDistance = 0.05f;  ///< Metres short of the end that count as there.
  float radius = 0.3f;        ///< Metres of room that other agents try to leave it.
  bool isStopped = false;     ///< Brakes and stands, keeping its destination.

  /// May be called every frame for a moving target: it never makes the path pending.
  void SetDestination(Vec3 point);
  /// Has the way searched anew; it is pending until the agent's next frame.
  void SearchPath() { isPathPending = true; }
  bool IsPathPending() const { return isPathPending; }
  /// It is as near to its destination as it can get.
  bool HasReachedEnd() const;
  /// Metres a second over the last frame.
  Vec3 Velocity() const { return velocity; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  bool WasMoved() const;
  void Plan();
  void Walk(float seconds, float destinationSpeed);
  void Brake(float seconds);
  void Stride(float seconds, float longest);
  float TurnTowards(Vec3 direction, float seconds);
  Vec3 AroundOthers(Vec3 direction) const;

  std::optional<Vec3> destination;
  std::optional<Course> course;
  Vec3 lastPosition;
  Vec3 heading = kForward;
  Vec3 velocity;
  float speed = 0;
  float destinationDrift = 0;  ///< Metres since the last frame; braking for a target on the move never catches it.
  bool isPathPending = false;
};

}  // namespace quillory
