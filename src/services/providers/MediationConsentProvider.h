#pragma once

#include <functional>
#include <string>

namespace quillory {

/// The consent features of the mediation network: where its data-protection rules apply, its own consent flow, and
/// the answer it passes on to the networks it mediates.
class MediationConsentProvider {
 public:
  virtual ~MediationConsentProvider() = default;

  /// Whether the player lives where the consent flow must be shown.
  virtual bool IsInConsentRegion() const = 0;
  /// Shows the flow for an existing user. `done` gets an empty text on success, else the error, and whether the
  /// player gave his consent in it: a flow may complete with a refusal.
  virtual void ShowConsentFlow(std::function<void(const std::string& error, bool consented)> done) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual bool HasUserConsent() const = 0;
};

}  // namespace quillory
