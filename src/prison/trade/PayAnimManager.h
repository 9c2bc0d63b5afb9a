#pragma once

#include <functional>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace quillory {

/// Tissue rolls that rise into the player's view and jump one by one to whoever is paid. One at a time.
class PayAnimManager : public Component {
 public:
  /// Raised once, when the rolls have gone and the holder has sunk back.
  static inline AppWide<std::function<void()>> OnPaySequenceComplete;

  Ease moveEase = Ease::OutQuad;
  Ease jumpEase = Ease::OutQuad;
  std::vector<Ref<Transform>> objectsToJump;  ///< The rolls, below the holder.
  Ref<Transform> parentTransform;             ///< The holder.
  Vec3 parentTargetPosition{0};               ///< Local; where the holder rises to.
  float parentMoveUpDuration = 0.3f;          ///< Seconds.
  float parentMoveDownDuration = 0.2f;
  float jumpPower = 2;  ///< Metres above the straight way.
  int numJumps = 1;
  float jumpDuration = 1;  ///< Seconds for each roll.
  float delayBetweenJumps = 0.2f;
  int maxAnimCostCount = 0;  ///< The most rolls thrown, whatever the price.

  /// As many rolls as tissues were paid, up to `maxAnimCostCount`. Without rolls, a holder or a target it ends at once.
  void StartPaySequence(int count, const Ref<Transform>& target);
  /// Stops a running one, puts the rolls back and shows only the first `count`.
  void ResetPositions(int count);
  Vec3 GetRandomRotation();

 private:
  void OnWake() override;

  static void Complete();

  Sequence jumpSequence;
  std::vector<Vec3> initialObjectPositions;
  std::vector<Quat> initialObjectRotations;
  Vec3 initialParentPosition{0};
  RandomStream spins{7};  ///< For show only, so that paying leaves the game's own draws alone.
};

}  // namespace quillory
