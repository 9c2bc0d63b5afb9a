#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

class ConsentForm;
class SplashController;

/// Runs the second network's consent form beside the splash's own consent step. When the player answers it, the
/// purposes he granted decide whether ads may be personalised; that goes to the analytics and attribution services,
/// and the splash moves on as if he had accepted its privacy panel.
class ConsentFormManager : public Component {
 public:
  /// Where the platform keeps the consent standard's answers.
  static constexpr std::string_view kPurposeConsents = "IABTCF_PurposeConsents";
  static constexpr std::string_view kGdprApplies = "IABTCF_gdprApplies";

  bool isDebug = false;
  Link<SplashController> splashController;
  /// Of the device on which the form is tried as if in the consent region: 32 upper-case hexadecimal digits.
  std::string testDeviceId;

  /// '1' personalised, '0' not; NUL until the first decision, and kept when an answer decides neither.
  char ispersonlizd = '\0';
  /// One character a purpose, 1 to 11, from the last answer.
  std::array<char, 11> purposeConsentsDefault{};

  void OnConsentInfoUpdated(const std::string& error);
  void LoadForm();
  void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const std::string& error);
  void OnDismissForm(const std::string& error);
  /// For a debug button: forgets every preference and starts the scene again.
  void Restart() const;

  /// The flag that the purposes of `consents` give, or `previous` when they give none.
  static char PersonalisationFlag(std::string_view consents, char previous);

 private:
  void OnStart() override;
  void Debug(std::string_view line) const;

  std::shared_ptr<ConsentForm> consentForm;
};

}  // namespace quillory
