#pragma once

namespace quillory {

/// A game that the framework starts and leaves: the cups, the cards, the slap duel and the gym.
class IMinigameState {
 public:
  virtual ~IMinigameState() = default;
  /// The game begins: set up and run.
  virtual void GameStarted() = 0;
  /// The game is left: hide and tidy. Every step still pending is stopped, so that nothing is paid or shown later.
  virtual void GameEnd() = 0;
};

}  // namespace quillory
