#pragma once

#include <vector>

#include "core/state/Difficulty.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "minigames/IMinigameState.h"
#include "minigames/MiniGames.h"
#include "minigames/cups/SwapPair.h"

namespace quillory {

class Animator;
class Cups;
class Outline;

/// The shell game: a ball goes under one of three cups, they are swapped ten times, and the player taps the one that
/// hides it. A right pick wins the stake and a wrong one loses it.
class BallCupSwapManager : public MiniGames, public IMinigameState {
 public:
  std::vector<Ref<Cups>> allCups;           ///< A cup's index here names it throughout.
  std::vector<Ref<Transform>> cupInitPos;   ///< The anchors: cup i starts on anchor i.
  std::vector<Ref<Transform>> ballCupsPos;  ///< Where the ball rests under each anchor.
  Link<SceneObject> ball;
  Link<Transform> ballstartPos;  ///< Where it waits outside the cups.
  Link<Animator> prisoner_Animator;
  Link<SceneObject> confetti;

  int shuffleRounds = 10;
  float swapDuration = 0.3f;  ///< Seconds a swap; set from the difficulty at each start.
  float delayBetweenSwaps = 0.05f;
  float ballDuration = 1;
  float ballDelay = 0.5f;
  float ballPlacementDelay = 0.5f;
  float shufflingDelay = 0.5f;
  float liftAllGlassDelay = 0.9f;
  float resetDelay = 4;  ///< Seconds from the pick to the result panel.
  float easySpeed = 0.3f;
  float midSpeed = 0.2f;
  float diffSpeed = 0.15f;

  // The game being played.
  int startPos = 0;
  int endPos = 1;
  int remaningPos = 2;
  int ballUnderIndex = 0;
  Ref<Cups> currentMainCup;
  bool success = false;
  bool Once = false;  ///< A pick was taken.
  Tween glassATween;
  Tween glassBTween;
  Vec3 glassAnewPos{0};
  Vec3 glassBnewPos{0};
  int newglassAindex = 0;
  int newglassBindex = 0;
  Difficulty difficultyLevel = Difficulty::Easy;

  void GameStarted() override { StartGame(); }
  void GameEnd() override;
  virtual void GameWon();
  virtual void GameLost();

  void StartGame();
  /// The player's pick; every press after the first is ignored.
  void OnGlassClicked(SceneObject& glass);
  static void HighLightGlass(Outline& outline, Color color);
  /// The shuffle is over and the cups wait for a pick.
  bool IsWaitingForPick() const;
  /// Seconds that a swap takes at that difficulty.
  float SwapSecondsFor(Difficulty difficulty) const;

 private:
  Routine PlaceBall();
  Routine HighlightCycle();
  Routine ShowResult(bool won);
  void StartSwap(Cups& a, Cups& b);
  void EndSwap(Cups& a, Cups& b);
  void StopEverything();

  RoutineSlot placement;
  RoutineSlot highlight;
  RoutineSlot result;
};

}  // namespace quillory
