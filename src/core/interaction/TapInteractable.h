#pragma once

#include <string>

#include "core/interaction/Interactable.h"

namespace quillory {

/// The usual interaction point. Looked at while it is available, it is outlined, shows its hint and arms the action
/// button; the button and a tap on the object itself then both run OnInteracted.
class TapInteractable : public Interactable {
 public:
  std::string hintStr;  ///< Empty shows no hint.
  bool hintHidesItself = false;

  void OnRaycastHit() final;
  void OnRaycastExit() final;

 private:
  /// Asked when the look arrives and again before the action. When the answer changes under the player's look,
  /// `InteractionManager::ResetRaycastIfInteractableIs` makes the look arrive anew.
  virtual bool IsAvailable() const { return true; }
  virtual std::string Hint() const { return hintStr; }
  virtual void OnInteracted() = 0;
  /// For whatever else the point shows, such as a speech bubble. Only when it is available.
  virtual void OnLookAt() {}
  /// Whether or not it was available.
  virtual void OnLookAway() {}

  void OnTapped() final;
};

}  // namespace quillory
