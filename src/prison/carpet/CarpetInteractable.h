#pragma once

#include <string>

#include "core/interaction/TapInteractable.h"

namespace quillory {

class Animator;
class BoxCollider;
class CapsuleCollider;

/// Hides the tunnel's mouth. Rolling it up during the guard's round is an arrest.
class CarpetInteractable : public TapInteractable {
 public:
  Link<BoxCollider> carpetGroundCollider;  ///< The floor over the hole.
  Link<BoxCollider> colliderClosed;
  Link<CapsuleCollider> colliderOpened;
  Link<Animator> carpetAnimator;
  std::string carpetOpenAnimName;
  std::string carpetCloseAnimName;
  float inDigBaseHeight = 0;  ///< Metres; at or below it the middle of the player's body is in the hole.

  std::string carpetOpenInstStr = "Interact to roll the carpet.";
  std::string carpetCloseInstStr = "Interact to close the carpet.";
  std::string inDigCantCloseInstStr = "Get out of dig to close the carpet.";

  bool isCarpetClose = true;

  void OnCarpetInteracted();
  void OpenCarpet();
  void CloseCarpet();
  /// After an arrest.
  void ResetCarpet() { CloseCarpet(); }
  /// Takes up the rolling speed of the current level.
  void SetValue() const;

 private:
  void OnStart() override;
  std::string Hint() const override { return isCarpetClose ? carpetOpenInstStr : carpetCloseInstStr; }
  void OnInteracted() override { OnCarpetInteracted(); }

  void SetOpen(bool open);
  void Roll(const std::string& animName);
  void ResetInteractable();
};

}  // namespace quillory
