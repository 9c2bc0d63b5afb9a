#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

/// An older consent popup that stops play until it is answered. Nothing in the game calls it; a scene may wire
/// StartPolicy to a button.
class ConsentManager : public Component {
 public:
  static constexpr std::string_view kPolicyCheck = "PolicyCheck";

  Link<SceneObject> PrivacyPolicyPannel;
  std::string privacyPolicyLink;
  /// While the popup holds play.
  static inline AppWide<bool> IsPolicyCheck{false};

  void StartPolicy();
  void OnAcceptPressed();
  void OnPrivacyPolicyClicked();

 private:
  static inline AppWide<bool> singlecall{false};  ///< Ran since the app started.
};

}  // namespace quillory
