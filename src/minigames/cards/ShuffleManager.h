#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class Hi_LowCardManager;

/// The show shuffle before a deal: the deck spreads into a ring round where it lay, spins, and gathers back, and then
/// the card manager deals it.
class ShuffleManager : public Component {
 public:
  float radius = 0.7f;  ///< Metres from the deck to the ring.
  float spreadDuration = 0.6f;
  float spinDuration = 1;
  float returnDuration = 0.5f;
  float liftAmount = 0.15f;
  float stagger = 0.02f;  ///< Seconds between one card setting off and the next.

  std::vector<Ref<SceneObject>> cards;
  std::map<const SceneObject*, Vec3> startPositions;  ///< Local, as each card lay when the shuffle began.
  Link<Hi_LowCardManager> cardManager;

  /// Records where the cards lie and plays the shuffle; with no cards nothing happens.
  void StartShuffle();
  /// Destroys the shuffle's cards and forgets them.
  void ClearList();
  /// The shuffle goes no further, and the deal does not follow.
  void StopShuffle();
  bool IsShuffling() const;

 private:
  Routine Shuffle();
  Vec3 StartOf(const SceneObject& card) const;

  RoutineSlot shuffle;
  bool isShuffling = false;
};

}  // namespace quillory
