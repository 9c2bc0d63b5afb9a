#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/CaughtReason.h"
#include "core/state/GuardState.h"
#include "engine/scene/Component.h"
#include "prison/guard/GuardRules.h"

namespace quillory {

class CapsuleCollider;
class Dialog;
class GameplayCanvas;
class GuardAnimatorController;
class GuardInteractable;
class GuardManager;
class GuardTimer;
class KeepInView;
class MoveOnPath;
class MoveToTarget;
class PlayerController;
class RigidBody;
class ScreenParticles;
class UICanvases;

/// The patrol guard on a visit to the player's cell: the walk in, the inspection, the exchange at the open door, the
/// walk out and, when he finds something, the arrest.
class GuardController : public Component {
 public:
  float walkSpeed = 2;  ///< Metres a second.
  float runSpeed = 2.5f;
  float rotateDuration = 0.5f;  ///< Seconds to turn at the door.
  Link<Transform> spawnPosition;
  Link<Transform> cellFrontPosition;
  Link<Transform> leaveEndPosition;
  /// Where he runs to strike; it is put in front of the player when the arrest begins.
  Link<Transform> playerTargetPos;
  Link<Transform> lunchStandbyPosition;
  Link<SceneObject> path_ToCellFront;
  Link<SceneObject> path_LeaveFromCell;
  Link<MoveOnPath> moveOnPath;
  Link<MoveToTarget> moveToTarget;
  Link<GuardAnimatorController> animatorController;
  Ref<GuardManager> guardManager;
  Link<GuardTimer> guardTimer;
  Link<SceneObject> guardInteractableObj;
  Link<GuardInteractable> guardInteractable;
  Link<Dialog> guardDialog;
  float primaryDialogStayTime = 2;  ///< Seconds.
  std::vector<std::string> allReachStrings;
  std::vector<std::string> allLeaveStrings;
  std::string reachCellStr;
  std::string leaveCellStr;

  Link<SceneObject> tissueBoxes;
  Link<SceneObject> tissueAddAnim;  ///< Tissues that fly to the HUD's count when they are paid.
  Link<ScreenParticles> tissueParticleImage;
  int maxTissueAddAmount = 20;
  Link<SceneObject> batonWalk;
  Link<SceneObject> batonArrest;
  Link<SceneObject> batonIdle;
  Link<SceneObject> batonIdleGive;

  bool isGuardOnRound = false;
  bool reachedCellFront = false;
  GuardState guardState = GuardState::NormalRound;  ///< Of the visit under way, or between visits of the next one.
  GuardState guardSaveState = GuardState::NormalRound;

  // The arrest.
  Link<Transform> playerCamRoot;
  Link<Transform> arrestCamera;
  Link<RigidBody> arrestCamRB;
  Link<CapsuleCollider> arrestCamCollider;
  Link<Transform> arrestCamRotateTowardsTarget;
  Link<KeepInView> arrestCamLookAt;
  float rotateTime = 0.6f;  ///< Seconds for the view to turn to him.
  float punchHitDelay = 0.4f;
  float punchShakePower = 12;  ///< Degrees.
  float punchShakeDuration = 0.4f;
  float fallDelay = 0.3f;
  float caughtPanelDelay = 1.5f;

  Ref<PlayerController> playerController;
  Ref<GameplayCanvas> gameplayCanvas;
  Ref<UICanvases> uiCanvases;

  bool isDebug = false;
  float arrestDebugTimeOfDay = 14;
  float arrestDebugGuardTime = 0.1f;

  // The visit.
  void WalkToPlayerCell();
  void OnReachingCellFront();
  void ClosePlayerCellDoorLeave();
  void SetReadyToInteract_Sell();
  void LeaveFromPlayerCell();
  /// At sleep time, before he has reached the cell.
  void LeaveFromPlayerCellDirectly();
  void LeaveFromPlayerCellDirectlyLunch();
  void OnLeaveFromCellDone();
  /// Nothing while the player is arrested, during lunch or at night.
  void ActivateGuardTimer(float hours) const;
  void ReadyToInteract_Sell_Tutorial();
  void SetGuardsInteractable(bool state) const;
  void TakeToSpawnPosition(const Transform& place) const { SetPosition(place); }
  void SetPosition(const Transform& place) const;
  void TakeToLunchPosition() const { SetPosition(*lunchStandbyPosition); }
  void PatrolOnPath(const SceneObject& path, bool loop);
  void GetRefs();
  void ReadyGuardForTesting() const;
  void SendDebug(std::string_view text) const;

  // The exchange.
  void ShowDialogSellBubble() const;
  /// Tissues fly to the HUD's count.
  void SetUpShowTissueAddAnim(int amount) const;
  /// An arrest while he holds the tissues out: they are paid.
  void Cancel_Give();
  void ReadyToInteract_Give_Tutorial();
  /// Lunch comes while the haggling panel is open: the usual offer is paid.
  void AutoAdvance_Negotiation_AtLunch();
  void AutoAdvance_TakeTissue_AtLunch() const;
  SaleStage CurrentSaleStage() const;
  SaleSums CurrentSums() const;
  /// What happens to tissues, however a sale ends: paid once, with the HUD, the report and the saved debt.
  void PaySale(int tissues) const;
  /// An arrest, sleep time or lunch cuts a count short: the table pays what it has counted and, but for an arrest, the
  /// guard the rest of the usual offer. There is nobody left to haggle with, and nothing is left owed.
  void SettleCountAtLeaving(SaleEnd end) const;
  void CloseNegotiatePanel() const;
  /// The sale's bubble and the tissues go once they are paid.
  void PutTissuesAway() const;

  // The arrest.
  void ArrestPlayer();
  /// The lunch guard's call: he comes from his spawn point.
  void CallGuard_To_ArrestPlayer();
  void RotateArrestCameraTowards(const Transform& target);
  void MoveToArrestPlayer();
  void OnReachedToArrestPlayer();
  void ShowCaughtPanel() const;
  /// After the caught or the escaped panel.
  void OnResetPlayer();
  /// Both copies.
  void SetOnRound(bool onRound);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { GetRefs(); }

  void PlaceTargetBeforePlayer() const;
  Routine CloseAndLeave();
  Routine Strike();
  Routine PaidAtLunch(int tissues);

  bool isArresting = false;
  CaughtReason arrestReason = CaughtReason::None;
  RoutineSlot closeAndLeave;
  RoutineSlot arrest;
  RoutineSlot negotiateDone;
};

}  // namespace quillory
