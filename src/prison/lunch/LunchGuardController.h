#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class Button;
class Dialog;
class GameplayCanvas;
class GuardManager;
class LunchGuardAnimatorController;
class LunchManager;
class LunchTimer;
class MoveOnPath;
class MoveToTarget;
class OpenPlayerCellAction;
class OpenPrisonerCellAction;
class PlayerController;
class UICanvases;

/// The lunch guard. When the lunch countdown is well on its way he unlocks the inmates' cells one by one, then the
/// player's, looks in as the patrol guard does, and walks to his post in the hall. A newcomer gets the first-time
/// cards and a guide line to the hall from him.
class LunchGuardController : public Component {
 public:
  float walkSpeed = 2;          ///< Metres a second.
  float rotateDuration = 0.5f;  ///< Seconds to turn on arriving, and to wait for it.
  Link<Transform> spawnPosition;
  Link<Transform> lunchStandbyPosition;
  Link<SceneObject> path_LeaveFromCell;  ///< From the player's cell to his post.

  /// In the order in which he opens them.
  std::vector<Ref<OpenPrisonerCellAction>> allOpenPrisonerCellActions;
  Ref<OpenPrisonerCellAction> openPrisonerCellAction;  ///< The one under way.
  int currentPrisonerCellIndex = 0;
  bool isCurrentActionComplete = false;
  Link<OpenPlayerCellAction> openPlayerCellAction;

  Link<MoveOnPath> moveOnPath;
  Link<MoveToTarget> moveToTarget;
  Link<Dialog> guardDialog;
  float primaryDialogStayTime = 2;  ///< Seconds.
  std::vector<std::string> allReachStrings;
  std::vector<std::string> allArrestStrings;
  std::string reachCellStr;
  std::string arrestStr;

  Link<LunchGuardAnimatorController> animatorController;
  Link<LunchManager> lunchManager;
  Link<LunchTimer> lunchTimer;
  // From the registry.
  Ref<GuardManager> guardManager;
  Ref<PlayerController> playerController;
  Ref<GameplayCanvas> gameplayCanvas;
  Ref<UICanvases> uiCanvases;

  bool isDebug = false;
  float lunchDebugTimeOfDay = 11.3f;  ///< Where `ReadyGuardForTesting` puts the clock.

  /// Every inmate's door at once, without a swing.
  void SetAllPrisonerCellDoors(bool state) const;
  /// After lunch, without a swing. An inmate still on his way shuts his own door when he gets there, and nobody is
  /// shut out to walk through it.
  void CloseDoorsOfThoseHome() const;
  /// He sets out from his spawn point to open the cells.
  void TriggerOpenCellsRoutine();
  void TakeToLunchPosition(const Transform& place) const { SetPosition(place); }
  void TakeToSpawnPosition(const Transform& place) const { SetPosition(place); }
  /// Straight to his post, past the player's cell.
  void LeaveFromCellDirectly();
  void PatrolOnPath(const SceneObject& path, bool loop);
  void ReadyGuardForTesting() const;

  // The first-time steps, each shown once per install.
  void ShowLunchCards();
  void ShowMeetTheBossCards();
  void ShowLunchDirectiveLine();

  void GetRefs();
  void SendDebug(std::string_view text) const;

 private:
  void OnWake() override;
  void OnStart() override { GetRefs(); }

  void SetPosition(const Transform& place) const;
  void WalkTo(const Transform& place, void (LunchGuardController::*onArrival)());
  void OnReachingPrisonerCell();
  void OnReachingPlayerCell();
  void OnReachingPost();
  void SayAReachLine();
  void OnLunchCardsOK();
  void OnMeetTheBossCardsOK();

  Routine OpenCells();
  Routine OpenThisCell();
  Routine OpenDoorAndLeave();
  Routine AfterCards();

  RoutineSlot openCells;
  RoutineSlot atTheCell;
  RoutineSlot openDoorAndLeave;
  RoutineSlot afterCards;
};

}  // namespace quillory
