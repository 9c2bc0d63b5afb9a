#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class BallCupSwapManager;
class BasketBallManager;
class GymManager;
class Hi_LowCardManager;
class IMinigameState;
class MiniGameUIManager;
class MiniGames;
class SlapGameManager;

/// Knows the lunch hall's games, and which one is being played.
class MinigamesManager : public Component {
 public:
  static inline AppWide<Ref<MinigamesManager>> Instance;

  std::vector<Ref<MiniGames>> allMinigames;  ///< By index; the gym's must be the fourth, which its incliner uses.
  Ref<BallCupSwapManager> cupSwapManager;
  Ref<GymManager> gymManager;
  Ref<BasketBallManager> basketBallManager;
  Ref<Hi_LowCardManager> hilowCardManager;
  Ref<SlapGameManager> slapGameManager;
  Ref<MiniGameUIManager> minigameUIManager;  ///< Taken at the start.

  /// The game being played, and the same as a game that is started and left; both empty when none is.
  Ref<MiniGames> miniGames;
  IMinigameState* minigameState = nullptr;

  /// The game at `index` of `allMinigames` becomes the current one.
  void AssignMinigame(int index);
  void MiniGameStart();
  void MiniGameEnd();

 private:
  void OnWake() override { Instance = *this; }
  void OnStart() override;
};

}  // namespace quillory
