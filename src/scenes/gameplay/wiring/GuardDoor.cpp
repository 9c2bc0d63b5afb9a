/*
 * Fits the player's cell with a working door and a countdown board. The hinge carries the swing
 * clips, the door's logic and the knocking point, while the room holds what must stay still: the
 * poses for open and shut and the bar across the doorway. References to the finished parts go back
 * to the caller, which passes them on to the guard's manager and timer.
 */
#include "scenes/gameplay/wiring/GuardDoor.h"

#include "art/building/Security.h"
#include "art/ui/Icons.h"
#include "art/ui/Theme.h"
#include "art/ui/Widgets.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldCanvas.h"
#include "prison/guard/CellDoorInteractable.h"
#include "prison/guard/PlayerCellDoor.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

constexpr float kSwingSeconds = 1.1f;
constexpr Vec2 kBoardScreen{0.44f, 0.15f};  ///< Metres.
constexpr float kCanvasUnits = 400;         ///< In a metre.

/// Across the doorway, so that nobody slips out past the guard while he stands at the open door.
SceneObject& AddDoorwayBar(SceneObject& room) {
  // The centre is at 1.3 and the box is 2.6 high, so it reaches from the floor to 2.6. It is
  // solid, not a trigger, and starts inactive.
  SceneObject& bar = room.AddChild("DoorwayBar", {0, 1.3f, 0.1f});
  bar.SetLayer(Layers::kZones);
  bar.Add<BoxCollider>(Vec3(1.3f, 2.6f, 0.3f));
  bar.SetActive(false);
  return bar;
}

}  // namespace

ClipPlayer& AddDoorSwing(SceneObject& hinge, float openYaw) {
  auto& swing = hinge.Add<ClipPlayer>();
  // For an openYaw of 90 the door reaches 95 at 0.825 s and rests at 90 at 1.1 s. Closing takes
  // 0.88 s and passes shut by 2 degrees at 0.66 s.
  const float overshoot = openYaw + 5;
  swing.AddClip(
      "Open",
      AnimationClip(kSwingSeconds)
          .Rotation("", {{0, kZero}, {0.75f * kSwingSeconds, {0, overshoot, 0}}, {kSwingSeconds, {0, openYaw, 0}}}));
  swing.AddClip(
      "Close",
      AnimationClip(0.8f * kSwingSeconds)
          .Rotation("", {{0, {0, openYaw, 0}}, {0.6f * kSwingSeconds, {0, -2, 0}}, {0.8f * kSwingSeconds, kZero}}));
  return swing;
}

CellDoor BuildCellDoor(const PlayerCell& cell) {
  SceneObject& hinge = *cell.shell.doorHinge;
  SceneObject& room = *cell.room;
  const Vec3 hingePlace = hinge.transform.LocalPosition();
  auto& door = hinge.Add<PlayerCellDoor>();
  door.doorAnimation = AddDoorSwing(hinge, kOpenDoorYaw);
  door.doorTransform = hinge.transform;
  // As children of the hinge these poses would turn with the door. They take the hinge's local
  // position, so the hinge has to be placed in the room's own frame.
  door.openDoorDir = room.AddChild("DoorOpenPose", hingePlace, Euler(0, kOpenDoorYaw, 0)).transform;
  door.closeDoorDir = room.AddChild("DoorShutPose", hingePlace).transform;
  door.playerBoundCollider = AddDoorwayBar(room);
  auto& knock = AddInteractionPoint<CellDoorInteractable>(hinge, Icons::Door());
  knock.SetInteractable(false);
  return {door, knock};
}

GuardBoard BuildGuardBoard(SceneObject& parent, const PlayerCell& cell) {
  // On the lintel's inner face, beside the door, where the player sees it from his bunk.
  const Transform& room = cell.room->transform;
  SceneObject& board =
      parent.AddChild("GuardBoard", room.PointToWorld({1.25f, 2.72f, 0.2f}), room.Rotation() * Euler(0, 180, 0));
  board.Add<MeshRenderer>(CountdownBoard(kBoardScreen).ToModel());
  const float middle = 0.05f + kBoardScreen.y / 2;
  // At 400 units to the metre, the screen of 0.44 by 0.15 becomes 176 by 60 units, just high
  // enough for digits of size 50.
  auto& canvas = board.AddChild("Display", {0, middle, -0.085f}).Add<WorldCanvas>(kBoardScreen * kCanvasUnits);
  Label& digits = AddHeading(canvas.object, "00:00", 50);
  digits.color = Color::Hex(0xff4a3a);
  digits.style.wraps = false;
  board.SetActive(false);
  return {board, digits};
}

}  // namespace quillory
