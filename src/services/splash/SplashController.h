#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

/// The splash's consent step: once the ads are ready it asks for consent on the first launch, through the mediation
/// network's flow where the data-protection rules apply and through the game's own privacy panel elsewhere, and then
/// opens the loading panel.
class SplashController : public Component {
 public:
  /// Absent until the consent step first runs; 1 once it has, 2 once the player accepted.
  static constexpr std::string_view kPolicyShown = "PolicyShown";

  bool isDebug = false;  ///< Logs each step.
  Link<SceneObject> PrivacyPolicyPanel;
  std::string privacyPolicyLink;
  /// Its loading screen starts whenever it is shown.
  Link<SceneObject> LoadingPanel;

  void CheckShowPrivacyPolicyPanel();
  /// Swaps the privacy panel for the loading panel; `fromUser` records the player's consent the first time.
  void OnPolicyAcceptPressed(bool fromUser);
  void OnPolicyAcceptPressedBtn() { OnPolicyAcceptPressed(true); }
  void OnPrivacyPolicyClicked();
  /// The mediation network's consent flow for a player who already has the app.
  void LoadAndShowCmpFlow();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Debug(std::string_view line) const;
};

}  // namespace quillory
