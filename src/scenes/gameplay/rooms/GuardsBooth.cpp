/*
 * Builds an office behind a wide window on top of the common cell shell. The shell comes first,
 * because the front, the furniture and the lamps of the room hang on its fixtures. The frame and
 * the pane share one size and centre, so a change to the window constants moves both.
 */
#include "scenes/gameplay/rooms/GuardsBooth.h"

#include "art/building/Gallery.h"
#include "art/building/Security.h"
#include "art/building/Signs.h"
#include "art/furniture/Clutter.h"
#include "art/furniture/Commons.h"
#include "art/furniture/Market.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"
#include "scenes/gameplay/rooms/WindowGlass.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr Vec2 kWindow{4.2f, 1.55f};
constexpr float kSill = 1.05f;
// The middle of the pane: 1.05 + 1.55 / 2 puts it 1.825 above the floor.
constexpr Vec3 kWindowCenter{0, kSill + kWindow.y / 2, -0.05f};

void BuildFront(SceneObject& fixtures) {
  const Shape parapet = Wall({{{-kCellHalfWidth, 0, -0.15f}, {kCellHalfWidth, kSill, 0.1f}}}, {.lower = kNavy});
  // The bar at a sixth of the width is mirrored, so bars at x = -0.7 and 0.7 split the 4.2 m
  // window into three equal parts.
  const Shape frame =
      Frame(kWindow, 0.1f, 0.16f) + Box({0.07f, kWindow.y, 0.1f}, 0).At(kWindow.x / 6, 0, 0).Symmetric();
  const Shape ledge = Box({2 * kCellHalfWidth, 0.07f, 0.42f}, 0.02f).At(0, kSill - 0.03f, -0.07f);
  const Shape signs = Sign("CONTROL", {1.6f, 0.36f}).At(0, 2.98f, -0.2f) + AlarmBeacon().At(1.2f, 2.88f, -0.2f) +
                      Sign("DO NOT TAP THE GLASS", {1.8f, 0.24f}, kYellow, kInk).At(0, 0.68f, -0.15f);
  // The collider is one slab over the full width and height of the cell, not the outline of the
  // mesh, so the glass and the space above it block too.
  AddColliders(
      Place(fixtures, "Window", parapet + Clad(frame.At(kWindowCenter) + ledge, Surface::Metal, kChrome) + signs),
      {{{-kCellHalfWidth, 0, -0.25f}, {kCellHalfWidth, kCellHeight, 0.1f}}});
}

void Furnish(SceneObject& room) {
  // The lower row has four screens at x = 0, 0.5, 1 and 1.5. The upper row has three, shifted by
  // 0.25 so that each stands over a joint. Moving the lot by -0.75 centres it on the console.
  const Shape monitors =
      (SecurityMonitor(kMint) + SecurityMonitor(kSky).At(0.5f, 0, 0)).Repeated(2, kRight) +
      (SecurityMonitor(kSky) + SecurityMonitor(kMint).At(0.5f, 0, 0) + SecurityMonitor(kSky).At(1, 0, 0))
          .At(0.25f, 0.4f, 0);
  const Shape console = Clad(Box({2.3f, 1, 0.7f}, 0.03f).At(0, 0.5f, 0), Surface::Metal, kSteel) +
                        monitors.At(-0.75f, 1, 0.1f) + Mug(kRed).At(1, 1, -0.2f);
  PlaceSolid(room, "Console", console, {{0.75f, 0, 2.7f}, 15});
  PlaceSolid(room, "Chair", Armchair(kNavy), {{0.2f, 0, 1.4f}, 140});
  PlaceSolid(room, "Lockers", LockerRow(4, kTeal), OnLeftWall(1.8f));
  Place(room, "Door", SteelDoor(kBlue), OnLeftWall(4));
  PlaceClutter(room, "Rota", NoticeBoard({1.2f, 0.9f}), OnRightWall(1.2f, 1.9f));
}

}  // namespace

CellShell BuildGuardsBooth(SceneObject& block, const Spot& front) {
  SceneObject& booth = Mark(block, "GuardsBooth", front).object;
  CellShell shell =
      BuildCellShell(booth, {.paint = {.lower = kSteel, .rail = kNavy, .upper = kChrome}, .isBarred = false});
  BuildFront(*shell.fixtures);
  Furnish(AddFurnishings(*shell.fixtures));
  AddWindowPane(booth, kWindow, kWindowCenter);
  return shell;
}

}  // namespace quillory
