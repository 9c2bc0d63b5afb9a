#pragma once

#include "core/save/PrisonRecords.h"
#include "engine/scene/Component.h"
#include "prison/loot/ItemScriptables.h"

namespace quillory {

class MeshRenderer;
class RigidBody;

/// A thing that was dug up. It sticks in the earth until that is dug away, and falls once the player can see it do so.
class ItemObject : public Component {
 public:
  ItemScriptablesPtr itemScriptables;
  int myKey = 0;
  Link<RigidBody> rigid;  ///< Gone once the item is picked up.
  LayerMask layerMask;    ///< What counts as ground.

  /// With the place where it lies now.
  ItemSaveData Record() const;
  /// The swing that turns an item up carves the earth around it away. This lodges it in the hole's wall afterwards.
  void SinkIntoHole(Vec3 direction) { StartRoutine(Sink(Normalized(direction))); }

 private:
  void OnStart() override;

  Routine Sink(Vec3 direction);
  void CheckIfThisObjIsColliding();
  bool CheckGround() const;
  float DistanceToEarth() const;
  void KeepOutOfEarth();

  Ref<MeshRenderer> meshRenderer;
  Vec3 lastPlaceInTheOpen;
};

}  // namespace quillory
