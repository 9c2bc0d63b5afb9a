#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class HandsIKs;

/// The thing that a seller holds up while he offers it, and where his hands take hold of it.
class PurchaseAbleItem : public Component {
 public:
  Link<SceneObject> itemMesh;
  /// Wrists; a hand without one is left to its clip.
  Ref<Transform> rightHandIKTarget;
  Ref<Transform> leftHandIKTarget;

  /// Shows it with the seller's hands on it, or hides it and lets them go.
  void SetUpMeshIK(bool state, HandsIKs& hands) const;
};

}  // namespace quillory
