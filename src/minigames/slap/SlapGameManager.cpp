/*
 * Runs the slap duel as a chain of timed steps. A slap from either side reads the needle's x,
 * turns it into damage and then starts ChangeTurn in `steps`, which passes the turn on or, once
 * IsGameEnded is set, settles the bet. A knocked-out inmate falls in a slot of his own, `fall`,
 * while `steps` goes on towards the result. GameStarted and GameEnd both begin with
 * StopEverything, since delayed calls, routines and tweens left running would reach into the next
 * duel.
 */
#include "minigames/slap/SlapGameManager.h"

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiRect.h"
#include "minigames/MiniGameUIManager.h"

namespace quillory {
namespace {

constexpr float kTurnChangeWait = 1;  ///< Seconds after a slap's own time before the other's turn.
constexpr float kFallAfter = 0.7f;    ///< Seconds from the finishing slap until the inmate goes limp.
// Seconds from the inmate's slap until the energy bar and the camera answer it.
constexpr float kHealthShownAfter = 0.5f;
constexpr float kResultPanelAfter = 1;

const SoundManager& Sounds() { return *Registry().SoundManager; }
const MiniGameUIManager& Ui() { return *MiniGameUIManager::Instance; }

}  // namespace

// Keeps the rag-doll's pose before a fall has moved it, for PutRagdollBack to return to.
void SlapGameManager::OnStart() {
  ragdollRest = ragdoll->transform.LocalPosition();
  ragdollRestRotation = ragdoll->transform.LocalRotation();
}

// Undoes a fall. The speed and spin left from it are cleared, so that the next knock-out moves by
// its own impulse alone.
void SlapGameManager::PutRagdollBack() const {
  spinerb->SetVelocity(kZero);
  spinerb->SetAngularVelocity(kZero);
  spinerb->SetKinematic(true);
  ragdoll->transform.SetLocalPosition(ragdollRest);
  ragdoll->transform.SetLocalRotation(ragdollRestRotation);
  ragdoll->SetActive(false);
  ragdollAnimator->SetEnabled(true);
}

void SlapGameManager::GameStarted() {
  StopEverything();
  if (objToEnable) objToEnable->SetActive(true);
  Initialize();
  currentTurn = Turn::Player;
  UpdateTurnUI();
  CheckDifficulty();
  MoveNeedle();
}

// ResetGame hides the player's figure, so it has to run before the figure is shown here.
void SlapGameManager::Initialize() {
  ResetGame();
  hasSlapped = false;
  Ui().UpdateSlapButton(true);
  playerAnimator->object.SetActive(true);
  Ui().SetSlapGamePanel();
  playerAnimator->SetBool("Move", true);
}

void SlapGameManager::ResetGame() {
  playerHealth = playerMaxHealth;
  opponentHealth = opponentMaxHealth;
  Ui().ResetSlapGame();
  IsGameEnded = false;
  playerAnimator->object.SetActive(false);
  prisonerAnimator->object.SetActive(true);
}

// isPlayerTurn follows currentTurn only through this call. Whoever changes currentTurn must call
// it next, or IsWaitingForSlap goes on judging by the old turn.
void SlapGameManager::UpdateTurnUI() {
  isPlayerTurn = currentTurn == Turn::Player;
  Ui().UpdateSlapButton(isPlayerTurn);
  playerAnimator->SetBool("Slapping", isPlayerTurn);
  prisonerAnimator->SetBool("Slapping", !isPlayerTurn);
}

// Runs once a duel, so the inmate aims at the same spot on all his turns. With the default zones
// an easy aim at -350 deals 25, a medium one at 136 deals 50 and a hard one at -1 deals 75.
void SlapGameManager::CheckDifficulty() {
  difficulty = GameConstants::currentDifficulty;
  const bool upper = Random().Range(0, 2) == 1;
  target = SlapTarget(difficulty, upper, {perfect, minaverage, maxaverage, minlow, maxlow});
}

// Older tweens go first, or the inmate's last aim and the new sweep would both move the needle.
// Each turn's sweep starts from startPoint and runs back and forth.
void SlapGameManager::MoveNeedle() {
  Tween::KillAll(needle->transform);
  needle->transform.SetLocalPosition(startPoint);
  currentNeedleTween = Tween::LocalMove(*this, needle->transform, endPoint, needleMoveDuration)
                           .Eased(Ease::InOutSine)
                           .Looped(tweenLoops, Loop::Yoyo);
}

// Takes needleMoveDuration however far the needle has to go. It leaves a running sweep alone, so
// the caller pauses that first.
Tween SlapGameManager::MoveNeedleSpecificPos(float x) {
  moveTween = Tween::LocalMove(*this, needle->transform, {x, endPoint.y, endPoint.z}, needleMoveDuration)
                  .Eased(Ease::InOutSine);
  return moveTween;
}

void SlapGameManager::PauseNeedleTween() const { currentNeedleTween.Pause(); }

float SlapGameManager::NeedleX() const { return needle->transform.LocalPosition().x; }

int SlapGameManager::ComputeDamage() {
  needleXPos = NeedleX();
  return SlapDamage(needleXPos, {minaverageScorePos, maxaverageScorePos, minbelowScorePos, maxbelowScorePos,
                                 perfectScore, averageScore, belowScore});
}

// hasSlapped closes the gap between a slap and the turn change, while currentTurn is still the
// player's.
bool SlapGameManager::IsWaitingForSlap() const {
  return isPlayerTurn && !hasSlapped && !IsGameEnded && objToEnable && objToEnable->IsActive();
}

void SlapGameManager::PlayerTurn() {
  // A second press, the inmate's turn or a duel already decided slaps nobody.
  if (!IsWaitingForSlap()) return;
  hasSlapped = true;
  // The needle is stopped before it is read, so the damage matches where the player sees it stand.
  PauseNeedleTween();
  playerAnimator->SetTrigger("Slap");
  damage = ComputeDamage();
  opponentHealth -= damage;
  Sounds().PlaySlapSFX();
  if (opponentHealth <= 0) {
    opponentHealth = 0;
    IsGameEnded = true;
    // The figure is hidden by the knock-out, so the "Slapped" reaction belongs to the other branch
    // only.
    fall.Restart(*this, KnockOut());
  } else {
    prisonerAnimator->SetTrigger("Slapped");
    Sounds().PlayEnemyTakingDamageSFX();
  }
  Ui().UpdateOpponentEnergy(static_cast<float>(opponentHealth));
  // By default the sparks come 0.7 seconds after the slap, just as a knocked-out inmate goes limp.
  CallAfter("HitVfx", hitdelay, [this] { InstantiateHitVfx(); });
  playerAnimator->SetBool("Move", false);
  Ui().UpdateSlapButton(false);
  // With the defaults the turn passes 3 seconds after the slap: 2 here and 1 more at the start of
  // ChangeTurn.
  CallAfter("TurnChange", hitAnimDuration, [this] { steps.Restart(*this, ChangeTurn()); });
}

Routine SlapGameManager::KnockOut() {
  Sounds().PlayEnemyDyingSFX();
  // The rag-doll takes over at once where the inmate stands, reeling from the blow, so that he never shows twice.
  prisonerAnimator->object.SetActive(false);
  ragdoll->SetActive(true);
  ragdollAnimator->SetEnabled(true);
  ragdollAnimator->Play("Reel");
  spinerb->SetKinematic(true);
  co_await Seconds(kFallAfter);
  // The animator lets go before physics takes over, or it would keep posing the body. The body
  // must also stop being kinematic before the impulses, which would not move it otherwise.
  ragdollAnimator->SetEnabled(false);
  spinerb->SetKinematic(false);
  // The impulse is turned from the rag-doll's axes into the world's. If it stands half a turn
  // about y, the default (200, 200, -200) pushes along (-200, 200, 200).
  spinerb->AddImpulse(ragdoll->transform.Rotation() * ragdollImpulse);
  spinerb->AddTorqueImpulse(ragdoll->transform.Rotation() * ragdollTorque);
}

Routine SlapGameManager::ChangeTurn() {
  co_await Seconds(kTurnChangeWait);
  // Checked before the turn flips: currentTurn still names whoever dealt the last blow, and
  // GameResult reads the winner from it.
  if (IsGameEnded) {
    GameWon();
    co_return;
  }
  currentTurn = currentTurn == Turn::Player ? Turn::Prisoner : Turn::Player;
  UpdateTurnUI();
  MoveNeedle();
  if (currentTurn == Turn::Player) {
    hasSlapped = false;
    playerAnimator->object.SetActive(true);
    playerAnimator->SetBool("Move", true);
    co_return;
  }
  prisonerAnimator->SetBool("Move", true);
  playerAnimator->object.SetActive(false);
  // Until this delay is over the needle keeps sweeping, as it does for the player.
  opponentReactionDelay = Random().Range(minReactionDelay, maxReactionDelay);
  co_await Seconds(opponentReactionDelay);
  co_await PrisonerAim();
}

Routine SlapGameManager::PrisonerAim() {
  // The sweep stops, and the needle goes where the inmate aims in the time of one pass.
  PauseNeedleTween();
  const Tween aim = MoveNeedleSpecificPos(target);
  co_await aim;
  PrisonerSlaps();
  co_await Seconds(kHealthShownAfter);
  DoAfterDelay();
  // The rest of the slap's time, 1.5 of 2 seconds by default; hitAnimDuration must therefore not
  // be shorter than kHealthShownAfter.
  co_await Seconds(hitAnimDuration - kHealthShownAfter);
  // ChangeTurn takes over the slot this routine itself runs in, so nothing may follow this line.
  steps.Restart(*this, ChangeTurn());
}

void SlapGameManager::PrisonerSlaps() {
  prisonerAnimator->SetBool("Move", false);
  prisonerAnimator->SetTrigger("Slap");
  // SetNeedle can start an aim without a turn change. On the player's turn the inmate then swings,
  // but no health is lost.
  if (currentTurn != Turn::Prisoner) return;
  PauseNeedleTween();
  damage = ComputeDamage();
  playerHealth = HealthAfter(playerHealth, damage);
  if (playerHealth == 0) IsGameEnded = true;
}

void SlapGameManager::DoAfterDelay() {
  Ui().UpdatePlayerEnergy(static_cast<float>(playerHealth));
  if (camObj) ShakeCamera(camObj->transform);
  // With a weak slap of 25 each time, health goes 100, 75, 50, 25, and the effect comes on at the
  // third.
  if (playerHealth <= lowEnergy) EnableScreenEffect();
}

// Also plays the sounds of the inmate's blow, so that they fall together with the shake rather
// than with the start of his swing.
void SlapGameManager::ShakeCamera(Transform& camera) {
  Sounds().PlaySlapSFX();
  Sounds().PlayEnemyTakingDamageSFX();
  const Shake shake{
      .strength = shakeStrength, .vibrato = shakeVibrato, .randomness = shakeRandomness, .fadesOut = shakeFadeOut};
  Tween::ShakePosition(*this, camera, shake, shakeDuration);
}

void SlapGameManager::EnableScreenEffect() const {
  if (Ui().fullScreenVfx) Ui().fullScreenVfx->SetActive(true);
}

void SlapGameManager::InstantiateHitVfx() const {
  if (!hitVfx || !hitPoint) return;
  // The one effect is played again where the blow lands, turned as it was made.
  hitVfx->SetActive(false);
  hitVfx->transform.SetPosition(hitPoint->Position());
  hitVfx->SetActive(true);
}

void SlapGameManager::SetNeedle() { steps.Restart(*this, PrisonerAim()); }

// The bet is settled before the delayed call, so leaving the duel during the last second cancels
// the panel but not the payment.
void SlapGameManager::GameWon() {
  Ui().slapGamePanel->SetActive(false);
  const bool won = GameResult();
  if (won) {
    Ui().BetWon(GameConstants::betAmount);
  } else {
    Ui().BetLose(GameConstants::betAmount);
  }
  CallAfter("Result", kResultPanelAfter, [this, won] {
    (won ? Ui().winPanel : Ui().losePanel)->SetActive(true);
    fall.Stop();
    PutRagdollBack();
    // This clears IsGameEnded, yet the slap button stays dead: after a win hasSlapped is still
    // set, and after a loss isPlayerTurn is false.
    ResetGame();
  });
}

void SlapGameManager::StopEverything() {
  // A "TurnChange" call left pending would start `steps` again after it has been stopped.
  CancelAllCalls();
  steps.Stop();
  fall.Stop();
  if (needle) Tween::KillAll(needle->transform);
  if (camObj) Tween::KillAll(camObj->transform);
  currentNeedleTween = {};
  moveTween = {};
}

void SlapGameManager::GameEnd() {
  // Nothing still pending may slap, pay or show anything once the duel is left.
  StopEverything();
  PutRagdollBack();
  ResetGame();
  if (hitVfx) hitVfx->SetActive(false);
  if (objToEnable) objToEnable->SetActive(false);
}

}  // namespace quillory
