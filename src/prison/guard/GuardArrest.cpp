// The arrest: the view turns to the guard, he runs in and strikes, and the player goes down.
#include <fmt/format.h>

#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "prison/decor/PlacementManager.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardTimer.h"
#include "prison/guard/KeepInView.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "prison/tutorial/ObjectiveController.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

constexpr float kRunInDelay = 1.5f;   ///< Seconds between the view turning to him and his run.
constexpr float kStrikeReach = 1.1f;  ///< Metres from the player at which he stops to strike.
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

}  // namespace

// Stops the visit and settles the sale, then starts a chain in which each step launches the next:
// the camera turn, the run, the strike and the caught panel.
void GuardController::ArrestPlayer() {
  // What else the player is caught doing meanwhile neither starts another arrest nor counts as one.
  if (isArresting || PrefsManager::isPlayerArrested == 1) {
    // Callers write their reason before calling. If the carpet started the arrest and a tool is
    // noticed meanwhile, this puts the carpet back.
    GameConstants::caughtReason = arrestReason;
    return;
  }
  isArresting = true;
  arrestReason = GameConstants::caughtReason;
  GetRefs();

  // The tissues are paid before the arrest is written down.
  const SaleStage sale = CurrentSaleStage();
  if (sale == SaleStage::HeldOut && guardState == GuardState::NormalRound && GameConstants::isDayActive &&
      PrefsManager::tutorialCompleted == 1) {
    Cancel_Give();
  } else if (sale == SaleStage::Negotiating) {
    CloseNegotiatePanel();
    // Uses the stage read above, which closing the panel can no longer change.
    PaySale(TissuesOwed(sale, SaleEnd::Arrest, CurrentSums()));
  }

  guardTimer->alertVignette->StopAlertCheck();
  reachedCellFront = false;
  PrefsManager::isPlayerArrested = 1;
  PrefsManager::hourCaughtCount += 1;
  // The held piece goes back at once, before the ray goes off for the arrest.
  if (const Ref<PlacementManager>& placement = Registry().PlacementManager) placement->CancelFurniturePlacement();
  Registry().InteractionManager->ResetAndOffRaycast();
  SettleCountAtLeaving(SaleEnd::Arrest);
  guardManager->playerCellDoor->OpenDoor(true, false);
  guardTimer->StopTimer(false);
  Registry().PlayerBoundsChecker->StopChecking();
  // Without its handler the interrupted walk can start neither an inspection nor the end of a
  // visit during the arrest.
  moveOnPath->OnReachEnd = nullptr;
  moveOnPath->Stop();
  moveToTarget->ResetIt();
  animatorController->SetAnimatorTo_Idle();
  PlaceTargetBeforePlayer();
  RotateArrestCameraTowards(*arrestCamRotateTowardsTarget);
}

void GuardController::CallGuard_To_ArrestPlayer() {
  // He has to be placed before ArrestPlayer, which works out the strike point from his position.
  SetPosition(*spawnPosition);
  object.SetActive(true);
  GetRefs();
  ArrestPlayer();
}

void GuardController::PlaceTargetBeforePlayer() const {
  const Vec3 guard = transform.Position();
  Vec3 player = playerController->transform.Position();
  // Taking the guard's height keeps the direction level, so he does not tilt when he turns along
  // it.
  player.y = guard.y;
  Vec3 towards = player - guard;
  // When the two stand almost on one spot there is no direction to normalize. The reverse of the
  // player's view is used, which puts the strike point in front of him.
  if (Length(towards) < 0.01f) towards = -Flat(playerController->orientation->Forward());
  towards = Normalized(towards);
  // With the guard at x = 0 and the player at x = 5, the direction is +x and he stops at 3.9,
  // facing the player.
  playerTargetPos->SetPose(player - towards * kStrikeReach, LookRotation(towards));
}

void GuardController::RotateArrestCameraTowards(const Transform& target) {
  gameplayCanvas->object.SetActive(false);
  gameplayCanvas->ResetActionBttn();
  uiCanvases->fpcCanvas->object.SetActive(false);
  playerController->FreezePlayer();
  // The arrest camera starts from the player's own view, so the switch between them does not jump.
  arrestCamera->SetPose(*playerCamRoot);
  playerController->object.SetActive(false);
  // The tools go over to the arrest camera until OnResetPlayer gives them back.
  playerController->De_ParentToolsTo(*arrestCamera);
  arrestCamera->object.SetActive(true);
  Tween::LookAt(*this, *arrestCamera, target.Position(), rotateTime).Then([this] {
    // The tween aimed at a fixed point; from here the camera has to follow him as he runs.
    arrestCamLookAt->SetEnabled(true);
    playerController->UnFreezePlayer();
    // Drops a run that is still pending, so that only one is scheduled.
    CancelCall("MoveToArrestPlayer");
    CallAfter("MoveToArrestPlayer", kRunInDelay, [this] { MoveToArrestPlayer(); });
  });
}

void GuardController::MoveToArrestPlayer() {
  moveToTarget->SetSpeed(runSpeed);
  // Set before the move starts, so that even an immediate arrival is noticed.
  moveToTarget->OnReachEnd = [this] { OnReachedToArrestPlayer(); };
  moveToTarget->MoveToThisTarget(*playerTargetPos);
  animatorController->SetAnimatorTo_Run();
}

void GuardController::OnReachedToArrestPlayer() { arrest.Restart(*this, Strike()); }

// With the default delays the blow lands after 0.4 seconds, the camera falls at 0.7 and the panel
// opens at 2.2.
Routine GuardController::Strike() {
  moveToTarget->OnReachEnd = nullptr;
  // Not awaited: the turn runs alongside the strike.
  Tween::Rotate(*this, transform, playerTargetPos->Rotation(), rotateDuration);
  animatorController->SetAnimatorTo_Arrest();
  co_await Seconds(punchHitDelay);

  Registry().SoundManager->PlayGuardPunch();
  // The follower has to let go first, or it would work against the shake, which turns the same
  // camera.
  arrestCamLookAt->SetEnabled(false);
  const Shake blow{.strength = Vec3(punchShakePower), .vibrato = kShakeVibrato, .randomness = kShakeRandomness};
  Tween::ShakeRotation(*this, *arrestCamera, blow, punchShakeDuration);
  animatorController->SetAnimatorTo_Idle();
  co_await Seconds(fallDelay);

  // Physics takes over the camera, and with its collider on it can drop and come to rest on the
  // ground.
  arrestCamRB->SetKinematic(false);
  arrestCamCollider->SetEnabled(true);
  co_await Seconds(caughtPanelDelay);

  // Holds the camera where it fell while the panel is up.
  arrestCamRB->SetKinematic(true);
  ShowCaughtPanel();
}

void GuardController::ShowCaughtPanel() const {
  if (const Ref<CaughtUICanvas> panel = uiCanvases->caughtUICanvas) {
    // A panel that is already open is not set up again, and the arrest is not reported twice.
    if (panel->IsOpen()) return;
    panel->Init();
    uiCanvases->NewCanvasState(*panel->uiCanvas, true, true, false);
  }
  ObjectiveController::HideObjectivePanel();
  uiCanvases->VibrateAndSoundBttn(false);
  ReportDesignEvent("Arrested");
  ReportDesignEvent(fmt::format("Arrested_{}", NameOf(GameConstants::caughtReason.Get())));
}

// Hands the view back to the player. The routine and the pending run are stopped first, since
// either could still move the guard or release the camera after the reset. isPlayerArrested is not
// cleared here, and while it is 1 ArrestPlayer still returns early.
void GuardController::OnResetPlayer() {
  isArresting = false;
  arrest.Stop();
  CancelCall("MoveToArrestPlayer");
  SetOnRound(false);
  guardTimer->alertVignette->StopAlertCheck();
  GetRefs();
  gameplayCanvas->object.SetActive(true);
  uiCanvases->fpcCanvas->object.SetActive(true);
  gameplayCanvas->ResetActionBttn();
  arrestCamLookAt->SetEnabled(false);
  arrestCamCollider->SetEnabled(false);
  arrestCamRB->SetKinematic(true);
  arrestCamera->object.SetActive(false);
  playerController->UnFreezePlayer();
  playerController->Re_ParentTools();
  playerController->object.SetActive(true);
}

}  // namespace quillory
