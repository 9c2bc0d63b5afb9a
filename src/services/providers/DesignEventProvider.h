/*
 * An interface for reporting named player events and what became of full-screen ads, where an ad
 * event carries its action, type, network and placement together.
 */
#pragma once

#include <string_view>

namespace quillory {

enum class AdAction { Show, FailedShow, RewardReceived };
enum class AdEventType { Interstitial, RewardedVideo };

/// The service that counts what players do.
class DesignEventProvider {
 public:
  virtual ~DesignEventProvider() = default;

  virtual void Initialize() = 0;
  virtual void LogDesignEvent(std::string_view name) = 0;
  virtual void LogAdEvent(AdAction action, AdEventType type, std::string_view network, std::string_view placement) = 0;
};

}  // namespace quillory
