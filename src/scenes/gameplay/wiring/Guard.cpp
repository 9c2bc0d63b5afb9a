#include "scenes/gameplay/wiring/Guard.h"

#include "core/player/PlayerController.h"
#include "engine/text/Label.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/CellDoorInteractable.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardTimer.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "prison/guard/PlayerCellDoor.h"
#include "scenes/gameplay/wiring/GuardArrest.h"
#include "scenes/gameplay/wiring/GuardDoor.h"
#include "scenes/gameplay/wiring/GuardFigure.h"
#include "scenes/gameplay/wiring/GuardHud.h"
#include "scenes/gameplay/wiring/GuardZones.h"

namespace quillory {
namespace {

constexpr int kMoreTimeCost = 5;  ///< Cash.

/// Game minutes, as the scene enters them.
void SetTimes(GuardTimer& timer) {
  // Long enough to walk to an inmate, trade with him and come back.
  timer.guardReturnTimeAfterSell = 60;
  timer.guardReturnTimeAfterLunch = 30;
  // Climbing out of the deepest tunnel, rolling the carpet out, flushing the most dirt and hiding the tool takes a
  // quick player about 19 game minutes; the bell leaves more than twice that, and the guard's walk adds 16.
  timer.warningThresholdSeconds = 45;
  timer.timeAddValue = 30;
  timer.timeAddCost = kMoreTimeCost;
}

}  // namespace

void BuildGuard(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms) {
  SceneObject& object = root.AddChild("Guard");
  auto& manager = object.Add<GuardManager>();
  auto& timer = object.Add<GuardTimer>();
  auto& alert = object.Add<AlertVignette>();
  registry.GuardManager = manager;
  UICanvases& canvases = *registry.UICanvases;

  GuardController& guard = BuildPatrolGuard(root, rooms);
  guard.guardTimer = timer;
  guard.guardInteractable->guardManager = manager;
  BuildTissueBurst(canvases.object, guard);
  BuildArrestCamera(root, registry, guard);

  const CellDoor door = BuildCellDoor(rooms.playerCell);
  const GuardBoard board = BuildGuardBoard(object, rooms.playerCell);
  timer.guardTimer3DPanel = board.board;
  timer.guardReturnTime3DText = board.digits;
  timer.alertVignette = alert;
  timer.guardTimerUICanvas = BuildGuardCountdown(canvases, kMoreTimeCost);
  canvases.guardTimerUICanvas = timer.guardTimerUICanvas;
  BuildAlertOverlay(canvases.object, canvases);
  SetTimes(timer);

  manager.guardController = guard;
  manager.guardInteractable = guard.guardInteractable;
  manager.guardTimer = timer;
  manager.playerCellDoor = door.door;
  manager.cellDoorInteractable = door.knock;
  manager.cellDoorDir = rooms.cellFrontSpot;
  manager.arrestRange = 3;
  manager.playerTransform = registry.PlayerController->transform;
  manager.guardTransform = guard.transform;
  BuildSafeZones(root, registry, rooms);
}

}  // namespace quillory
