#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Shows the reward pickups of the cell block to a player past the tutorial, as the remote switches allow.
class RewardedManager : public Component {
 public:
  Link<SceneObject> rewarded3DCash;
  Link<SceneObject> rewarded3DCurrency;
  Link<SceneObject> rewarded3DTool;  ///< The energy refill. Nothing in the game sets its switch: `isDebug` shows it.
  bool isOff = false;                ///< Never shows them.
  bool isDebug = false;              ///< Shows all three after the tutorial, whatever the switches say.

  /// Shows those whose switches are on; nothing before the tutorial is completed. Nothing hides them again.
  void Activate3DRewards() const;

 private:
  void OnStart() override;
};

}  // namespace quillory
