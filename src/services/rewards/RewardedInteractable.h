#pragma once

#include <string>

#include "core/interaction/TapInteractable.h"
#include "core/state/RewardedAdType.h"

namespace quillory {

/// A pickup in the cell block that pays its reward for a rewarded ad. It stays, and pays again for the next ad.
class RewardedInteractable : public TapInteractable {
 public:
  std::string hintString;

 protected:
  explicit RewardedInteractable(RewardedAdType reward, std::string hint)
      : hintString(std::move(hint)), reward(reward) {}

 private:
  /// Marks the request as one from the cell block, for the reports.
  virtual void MarkSource() const {}

  /// Not to a player with the tool in his hand.
  bool IsAvailable() const override;
  std::string Hint() const override { return hintString; }
  void OnInteracted() override;

  RewardedAdType reward;
};

}  // namespace quillory
