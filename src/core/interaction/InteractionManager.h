#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace quillory {

class Camera;
class Interactable;

/// Finds, in every physics step, what the middle of the view rests on, and makes an interaction point there the target.
class InteractionManager : public Component {
 public:
  bool castRay = true;
  float rayLength = 100;       ///< Metres.
  float inDigBaseHeight = 20;  ///< Metres; at or below it the middle of the player's body is in the tunnel.
  Link<Camera> mainCamera;
  LayerMask allInteractable;  ///< What the ray stops at, so walls too.
  /// Looking at either puts the action button in hold mode, the second without its highlight.
  std::string groundLayerMaskName;
  std::string storeInteriorLayerMaskName;
  Sprite defaultActionIcon;
  Sprite digActionIcon;  ///< Shown while the view rests on the ground layer.

  static bool isMouseOverUI();

  bool IsPlayerInTunnel() const;
  /// Null when there is no target.
  Interactable* CurrentHitObject() const;
  /// Leaves the target and casts on: a point still looked at becomes the target anew in the next step.
  void ResetRaycast();
  /// For panels and cutscenes: no target until ResetRaycast or TurnOnCastRay.
  void ResetAndOffRaycast();
  void ResetRaycastIfInteractableIs(const Interactable& point);
  /// Leaves the target without switching the ray on or off.
  void CancelRayCast();
  void TurnOnCastRay() { castRay = true; }

  void SetActionBtn_Icon(const Sprite& icon) const;
  void ResetActionSprite() const { SetActionBtn_Icon(defaultActionIcon); }
  void ResetHintAndIcon() const;

 private:
  void OnStart() override;
  void OnStep() override;
  void Enter(Interactable& point);
  void LookAtScenery(Layer layer);
  void Disarm();
  void ShowDigIcon(bool shown);

  Ref<Interactable> currentHitObject;
  bool hasHitObject = false;  ///< Outlasts a target that is destroyed, whose hint and icon are still showing.
  bool showsDigIcon = false;
  Layer groundLayer;
  Layer storeInteriorLayer;
};

}  // namespace quillory
