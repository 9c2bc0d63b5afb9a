#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "prison/climbing/AgilityUpgrade.h"

namespace quillory {

class PlayerController;

/// Offers the climb button and the depth gauge down in the tunnel, and gives the player the speeds of his agility.
class ClimbManager : public Component {
 public:
  Link<PlayerController> playerController;
  std::vector<AgilityUpgrade> allAgilityUpgrades;
  AgilityUpgrade currentAgilityUpgrade;

  void UpgradeAgility();
  void ApplyCurrentAgility();
  void ResetAgility();
  int GetCurrentAgilityStatValue() const;

 private:
  void OnStart() override { ApplyCurrentAgility(); }
  void OnFrame() override;
};

}  // namespace quillory
