#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillory {

/// What the consent-form SDK is asked to find out about this player before it offers a form.
struct ConsentRequest {
  enum class Geography { Disabled, Eea, NotEea };

  /// For the listed test devices only: where the SDK pretends the player lives.
  Geography debugGeography = Geography::Disabled;
  std::vector<std::string> testDeviceIds;
  bool tagForUnderAgeOfConsent = false;
};

enum class ConsentFormStatus { Unknown, NotRequired, Required, Obtained };

/// A loaded form, kept between its load and its showing.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  /// `dismissed` gets an empty text once the player has answered, else the error.
  virtual void Show(std::function<void(const std::string& error)> dismissed) = 0;
};

/// The second ad network's consent SDK: it learns whether the player must answer the consent standard's purposes, and
/// shows its form of them. The answers go where the platform keeps the standard's values, which on this system is the
/// preference store ("IABTCF_PurposeConsents", "IABTCF_gdprApplies").
class ConsentFormProvider {
 public:
  using Loaded = std::function<void(std::shared_ptr<ConsentForm> form, const std::string& error)>;

  virtual ~ConsentFormProvider() = default;

  /// `done` gets an empty text on success, else the error.
  virtual void RequestConsentInfoUpdate(const ConsentRequest& request,
                                        std::function<void(const std::string& error)> done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void LoadConsentForm(Loaded loaded) = 0;
  virtual ConsentFormStatus Status() const = 0;
};

}  // namespace quillory
