#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// The bank: tissues or cash for a rewarded ad.
class BankUI : public Component {
 public:
  Link<SceneObject> mainPanel;

  /// Stops the game and shows the panel over the HUD, with the money still in sight. Not during a lunch game.
  void Open();

  // For the buttons.
  void OnRewardedPressed_Currency();
  void OnRewardedPressed_Cash();
  void OnBackPressed();

 private:
  bool IsOpen() const;
};

}  // namespace quillory
