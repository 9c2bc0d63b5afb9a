#pragma once

#include <string>

#include "core/interaction/TapInteractable.h"
#include "engine/physics/Physics.h"

namespace quillory {

class Animator;

/// The chest buried under the cell. It opens only once the earth round it is dug away, and its key opens the warehouse.
class TreasureBoxInteractable : public TapInteractable {
 public:
  Link<Animator> anim;  ///< With the bool "isOpen".
  Link<Collider> collider;
  LayerMask groundLayer;      ///< What counts as earth for the cast.
  std::string unEarthStr;     ///< While it is still buried.
  std::string afterClearStr;  ///< Once it is free.

  /// The cast that decides whether it is free: its own bounds swept this far along `localDirection` (its own space),
  /// against `groundLayer`. It hits once a hollow has been dug on that side, since solid earth has no surface to hit.
  /// Keep it shorter than the earth on that side, or whatever lies beyond the earth frees the box at once.
  Vec3 localDirection = kForward;
  float maxDistance = 5;  ///< Metres.
  Triggers triggerInteraction = Triggers::Ignore;

  bool isUnearthed = false;

  /// Asks the cast again; repeated every second from the start step on.
  void KeepCheckingUnearthNew();
  /// Lifts the lid for good.
  void ChangeAnim();

 private:
  void OnStart() override;
  std::string Hint() const override { return isUnearthed ? afterClearStr : unEarthStr; }
  void OnInteracted() override;
  void OnLookAway() override;
};

}  // namespace quillory
