#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "prison/consumables/Useable.h"

namespace quillory {

class RigidBody;

/// The consumables that the player carries: how many of each, and what using one does. Thrown ones leave from
/// `thePos` along its forward, under `mainParent`, which also holds the blasts.
class UseablesManager : public Component {
 public:
  /// Fills every kind at each start and never counts one down: for trying things out.
  bool InfiniteThrowables = false;
  float particleDestroyTime = 3;  ///< Seconds that a blast's effect stays.
  float forceAmount = 5;          ///< The throw's impulse, and its spin's.
  /// Radians a second. A small body takes the spin's impulse as thousands of turns a second: this is where it stops.
  float maxSpin = 7;
  Link<Transform> thePos;
  Link<SceneObject> mainParent;
  Template explosionParticles;
  /// In UseablesType order: prices and buttons find a kind by its place here.
  std::vector<Useable> allUseables;

  Useable currentUseable;
  Ref<SceneObject> obj;  ///< The last thing thrown.
  Ref<RigidBody> rigid;

  void UseIt(int index);
  /// One more, whatever the maximum.
  void AddIt(int index);
  /// Where a thrown dynamite goes off.
  void SpawnParticles(Vec3 position, float size);

 private:
  /// Seconds after which a thrown thing is gone, wherever it is.
  static constexpr float kThrownLifetime = 60;
  static constexpr int kCanEnergy = 25;

  void OnStart() override;
  void Throw(const Template& thing);
};

}  // namespace quillory
