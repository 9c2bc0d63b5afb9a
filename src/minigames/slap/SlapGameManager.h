#pragma once

#include "core/state/Difficulty.h"
#include "engine/tween/Tween.h"
#include "minigames/IMinigameState.h"
#include "minigames/MiniGames.h"
#include "minigames/slap/SlapRules.h"

namespace quillory {

class Animator;
class RigidBody;
class UiRect;

/// Whose slap comes next.
enum class Turn { Player = 0, Prisoner = 1 };

/// The slap duel: turn by turn, the player stops a needle that sweeps over a power bar and slaps for what it shows,
/// and the inmate sends the needle where the stake's difficulty has him aim. Whoever brings the other's health to 0
/// wins the stake.
class SlapGameManager : public MiniGames, public IMinigameState {
 public:
  // The needle; its x is measured from the middle of the bar.
  Ref<UiRect> needle;
  Vec3 startPoint{-350, 0, 0};  ///< The ends of a sweep.
  Vec3 endPoint{350, 0, 0};
  float needleMoveDuration = 1;  ///< Seconds a pass.
  int tweenLoops = Tween::kEndless;

  // What it scores.
  float minaverageScorePos = SlapZones{}.minaverageScorePos;
  float maxaverageScorePos = SlapZones{}.maxaverageScorePos;
  float minbelowScorePos = SlapZones{}.minbelowScorePos;
  float maxbelowScorePos = SlapZones{}.maxbelowScorePos;
  int perfectScore = SlapZones{}.perfectScore;
  int averageScore = SlapZones{}.averageScore;
  int belowScore = SlapZones{}.belowScore;

  // Where the inmate aims.
  float perfect = SlapTargets{}.perfect;
  float minaverage = SlapTargets{}.minaverage;
  float maxaverage = SlapTargets{}.maxaverage;
  float minlow = SlapTargets{}.minlow;
  float maxlow = SlapTargets{}.maxlow;

  int playerHealth = 100;
  int opponentHealth = 100;
  int playerMaxHealth = 100;
  int opponentMaxHealth = 100;
  int lowEnergy = 25;  ///< At or below it the player's view reddens.

  float hitAnimDuration = 2;  ///< Seconds from a slap to the turn change.
  float hitdelay = 0.7f;      ///< Seconds from a slap to its sparks.
  float minReactionDelay = 0.5f;
  float maxReactionDelay = 1.5f;

  float shakeDuration = 0.25f;
  Vec3 shakeStrength{0.2f, 0.2f, 0};
  int shakeVibrato = 20;
  float shakeRandomness = 90;
  bool shakeFadeOut = true;

  Ref<Animator> playerAnimator;  ///< The player's figure, shown on his turns only.
  Ref<Animator> prisonerAnimator;
  Ref<SceneObject> ragdoll;  ///< The inmate as he falls, knocked out.
  Ref<Animator> ragdollAnimator;
  Ref<RigidBody> spinerb;
  Vec3 ragdollImpulse{200, 200, -200};  ///< In the rag-doll's own axes.
  Vec3 ragdollTorque{0};                ///< An impulse about its own axes, that tips it over as it goes.
  Ref<Transform> hitPoint;
  Ref<SceneObject> hitVfx;

  // The duel being played.
  Turn currentTurn = Turn::Player;
  bool isPlayerTurn = true;
  Difficulty difficulty = Difficulty::Easy;
  float target = 0;  ///< The needle's x that the inmate aims at.
  int damage = 0;
  float needleXPos = 0;
  float opponentReactionDelay = 0;
  Tween currentNeedleTween;
  Tween moveTween;

  void GameStarted() override;
  void GameEnd() override;
  /// The result: paid at once, its panel a second later.
  virtual void GameWon();

  /// The slap button; it works once on each of the player's turns.
  void PlayerTurn();
  /// What a slap with the needle where it stands deals.
  int ComputeDamage();
  void MoveNeedle();
  Tween MoveNeedleSpecificPos(float x);
  void PauseNeedleTween() const;
  void CheckDifficulty();
  void UpdateTurnUI();
  void ResetGame();
  void Initialize();
  void ShakeCamera(Transform& camera);
  void EnableScreenEffect() const;
  void InstantiateHitVfx() const;
  /// Whether the player won the duel that has just ended.
  bool GameResult() const { return currentTurn == Turn::Player; }
  void DoAfterDelay();
  void SetNeedle();
  /// The player may slap now.
  bool IsWaitingForSlap() const;
  float NeedleX() const;

 private:
  void OnStart() override;
  void PutRagdollBack() const;
  Routine ChangeTurn();
  Routine PrisonerAim();
  Routine KnockOut();
  Routine ShowResult();
  void PrisonerSlaps();
  void StopEverything();

  RoutineSlot steps;
  RoutineSlot fall;
  bool hasSlapped = false;  ///< This turn's slap is taken.
  Vec3 ragdollRest{0};
  Quat ragdollRestRotation;
};

}  // namespace quillory
