#pragma once

#include "core/interaction/Interactable.h"

namespace quillory {

class Decor;
class FurnitureMesh;
class GameplayCanvas;
class Image;
class InteractionManager;
class PlacementManager;
class PlayerController;

/// The interaction point of a placed piece of decor: holding on it picks the piece up to move it.
class DecorInteractable : public Interactable {
 public:
  static constexpr float kFillRate = 0.75f;   ///< Of the crosshair's ring a second of game time while held.
  static constexpr float kEmptyRate = 1.25f;  ///< The same while let go.
  static constexpr float kPickedAt = 0.99f;

  Ref<Image> crosshairImage;  ///< The HUD crosshair's ring unless the scene sets another.
  Link<Decor> decor;
  Link<FurnitureMesh> furnitureMesh;

  void OnPickedForPlacement() override;
  void OnRaycastHit() override;
  void OnRaycastExit() override;
  /// What it works with; a piece just created takes it before its start step to be picked at once.
  void TakeReferences();

 private:
  void OnStart() override { TakeReferences(); }
  void OnFrame() override;
  bool HoldCounts() const;

  Ref<PlayerController> playerController;
  Ref<InteractionManager> interactionManager;
  Ref<GameplayCanvas> gameplayCanvas;
  Ref<PlacementManager> _placementManager;
  bool fills = false;  ///< This piece's hold has filled the ring, which has not emptied since.
};

}  // namespace quillory
