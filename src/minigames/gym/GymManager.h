#pragma once

#include <vector>

#include "core/sound/SoundEffect.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "minigames/IMinigameState.h"
#include "minigames/MiniGames.h"
#include "minigames/gym/GymRules.h"

namespace quillory {

class Animator;
class Image;
class MiniGameUIManager;

/// The incliner's workout: a ring grows on the screen and the player presses as it matches the goal ring. Each hit
/// adds to the player's maximum energy; the ring grows faster and the goal shrinks after every press.
class GymManager : public MiniGames, public IMinigameState {
 public:
  // The rings, taken from the panels' manager at the start.
  Ref<SceneObject> scalingShape;
  Ref<Image> scaleShapeImg;
  Ref<SceneObject> goalObj;
  Ref<Image> goalObjImg;
  Vec3 startPoint{0.2f};  ///< The growing ring's scale as it sets off, and where it stops.
  Vec3 endPoint{1.2f};
  Vec3 iconStartScale{0.8f};  ///< The goal's scale at the start of every workout after the first.

  // Rules.
  float scalingSpeed = 1.5f;          ///< Seconds that the ring takes to grow.
  float increasingspeedValue = 0.1f;  ///< Seconds taken off per press.
  float valueToDecrease = 0.05f;      ///< The hit tolerance, and how much the goal and the end shrink per press.
  int energyToIncrease = 10;          ///< Maximum energy a hit gains.
  int totalTurns = 5;                 ///< Presses in the first workout; every later one has kLaterTurns.
  float restartDelay = 0.4f;          ///< Seconds, twice over, between a press and the next ring.
  static constexpr int kLaterTurns = 5;

  Color perfectScoreColor{0, 1, 0, 1};  ///< The goal's tint after a hit,
  Color failScoreColor{1, 0, 0, 1};     ///< and after a miss.
  Color defaultScoreColor{1, 1, 1, 1};  ///< The ring's tint as it sets off.

  // The player's seated body.
  Ref<SceneObject> PlayerObj;
  Ref<Transform> playerSitPoint;
  Ref<Animator> playerAnimator;  ///< Triggers "Success" and "Fail".
  std::vector<Ref<SceneObject>> dumbells;
  std::vector<Ref<Transform>> _dumbbellParents;  ///< In the seated body's hands.
  std::vector<Ref<Transform>> _dumbbellStartPositions;
  /// Whoever watches the workout: he gets the same triggers as the body.
  Ref<Animator> spotterAnimator;
  SoundEffect hitSFX;
  SoundEffect missSFX;

  // The workout under way.
  float initialscaleSpeed = 0;
  Vec3 initialScale{1};
  Vec3 endScale{1};
  float goalScale = 0;
  float scoreGreaterThan = HitWindow{}.scoreGreaterThan;
  float scoreLessThan = HitWindow{}.scoreLessThan;
  int totalIncreaseEnergy = 0;
  int currentenergy = 0;
  Tween currentTween;
  Ref<MiniGameUIManager> minigamesUI;

  void GameStarted() override;
  void GameEnd() override;

  /// The press button.
  void ButtonPressed();
  void StartExercise();
  void RestartExcercise();
  void UpdateScale();
  void EndGame();
  void InitializeSetting();
  void SetPlayerPosition();
  void PlaceDumBells();
  void ResetDumbellPosition();
  void StoreValues();
  void SetScalingImgColor(Color color) const;
  void SetGoalColor(Color color) const;

  /// The ring is growing and a press counts.
  bool IsRingGrowing() const;
  float RingScale() const;

 private:
  void OnStart() override;
  Routine Restart();
  /// Back to a fresh workout, as at its end, without paying anything.
  void ResetWorkout();
  void ShowFullScreenEffect(bool shown) const;
  void Trigger(const char* name) const;

  RoutineSlot restart;
  int turnsOfWorkout = 0;  ///< What a workout that is left begins again with.
};

}  // namespace quillory
