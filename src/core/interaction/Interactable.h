#pragma once

#include <functional>

#include "engine/input/PressListener.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace quillory {

class OutlineState;

/// Something that the player uses by looking at it. It stands beside its collider. Most points derive from
/// TapInteractable; derive from this one only to do something else with the action button.
class Interactable : public Component, public PressListener {
 public:
  bool canInteract = true;
  float raycastDetectionLength = 7;    ///< Metres from the eye within which it becomes the target.
  float maxMovementForMouseInput = 5;  ///< Pixels that a finger may move between press and release in a tap.
  Ref<OutlineState> outlineState;
  Sprite actionSprite;  ///< The action button's icon while this is the target; empty leaves the usual one.
  std::function<void()> OnInteraction;

  virtual void SetInteractable(bool state) { canInteract = state; }
  virtual void OnPickedForPlacement() {}
  /// It became the target.
  virtual void OnRaycastHit();
  /// It stopped being the target.
  virtual void OnRaycastExit();

  void DoOnInteracted() const;
  bool IsTarget() const;
  void SetOutlined(bool state) const;

 private:
  /// A finger tapped the object itself while it was the target.
  virtual void OnTapped() {}

  void OnPressStart() override;
  void OnPressEnd() override;
  bool IsTap() const;

  Vec2 mouseDownPosition;
};

}  // namespace quillory
