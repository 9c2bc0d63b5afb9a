#pragma once

namespace quillory {

/// How the player moves at one level of agility.
struct AgilityUpgrade {
  int agilityIndex = 0;
  float playerSpeed = 1;  ///< Tens of metres a second.
  float climbSpeed = 5;   ///< Metres a second.
  float statsValue = 0;   ///< What the stats board shows.
};

}  // namespace quillory
