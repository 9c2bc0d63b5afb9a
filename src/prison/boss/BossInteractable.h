#pragma once

#include <string>

#include "core/interaction/TapInteractable.h"

namespace quillory {

class BossDialogue;
class ScreenParticles;

/// The boss in his corner of the hall. While the hall is open he offers a quest, takes it on, and takes the item.
class BossInteractable : public TapInteractable {
 public:
  std::string giveItemStr = "Interact to Give Item to the Boss";
  std::string doesNotHaveItemStr = "You do not have the Required Item";
  Link<BossDialogue> bossDialog;
  Link<SceneObject> cashAddAnim;  ///< Cash that flies to the HUD's count when he pays.
  Link<ScreenParticles> cashParticleImage;
  int cashAddAmount = 20;  ///< Notes in one payment.

  /// Plays the cash effect from its beginning.
  void SetUpShowCashAddAnim() const;

 private:
  void OnStart() override { cashAddAnim->SetActive(false); }
  void OnEnable() override { cashAddAnim->SetActive(false); }

  bool IsAvailable() const override;
  void OnLookAt() override;
  void OnLookAway() override;
  void OnInteracted() override;

  void Accept() const;
  void HandOver() const;
};

}  // namespace quillory
