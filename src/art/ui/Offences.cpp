/*
 * Builds small scenes from the game's model shapes, laid out round a floor whose top is at y = 0,
 * and hands them to Portrait with the angles to see them from. The shapes are joined with + before
 * ToModel, so a scene reaches Portrait as one model.
 */
#include "art/ui/Offences.h"

#include "art/Palette.h"
#include "art/building/Bars.h"
#include "art/dirt/Dirt.h"
#include "art/furniture/Bunk.h"
#include "art/furniture/Carpet.h"
#include "art/kit/Solids.h"
#include "art/tools/Hands.h"
#include "art/tools/ToolModels.h"
#include "art/ui/Portrait.h"

namespace quillory::Offences {
namespace {

using namespace Palette;

constexpr Color kFloor = Color::Hex(0xc4b9aa);

Shape FloorTile(Vec2 size) { return Box({size.x, 0.06f, size.y}, 0.015f).Painted(kFloor).At(0, -0.03f, 0); }

}  // namespace

Sprite OpenCarpet() {
  // The slab's top comes to 0.012, just above the floor, so that the tile does not hide it.
  const Shape hole = Box({1.4f, 0.02f, 1.15f}, 0).Painted(kSoil.Shaded(0.3f)).At(0, 0.002f, -0.45f) +
                     DirtLump().Scaled(0.8f).At(0.85f, 0, -0.9f);
  return Portrait((FloorTile({2.4f, 2.5f}) + hole + Carpet(CarpetWeave(), 0.6f)).ToModel(), 35, 30);
}

Sprite DirtLeftOut() {
  return Portrait((FloorTile({1.3f, 1.1f}) + DirtPile() + DirtLump().At(0.45f, 0, -0.3f)).ToModel(), 25, 28);
}

Sprite ToolInHand() {
  const ToolModel tool = ToolModels::Pickaxe();
  const Quat fist = LookRotation(kUp, tool.rightHand.thumbward);
  // Fist and forearm are joined before they are turned, so they stay together however the tool is
  // held.
  const Shape arm = (Fist() + Forearm().At(kFistWrist)).Turned(fist).At(tool.rightHand.place);
  return Portrait((tool.shape + arm).ToModel(), 60, 10, 30);
}

Sprite EmptyCell() {
  constexpr float kHeight = 2.2f;
  constexpr Vec3 kRoom{2.6f, kHeight, 2.3f};
  // `size.y` is not read: teal takes the lowest 0.9 and cream the other 1.3, up to kHeight.
  const auto wall = [&](Vec3 size) {
    return Box({size.x, 0.9f, size.z}, 0.01f).Painted(kTeal).At(0, 0.45f, 0) +
           Box({size.x, kHeight - 0.9f, size.z}, 0.01f).Painted(kCream).At(0, 0.9f + (kHeight - 0.9f) / 2, 0);
  };
  const Shape walls = wall({kRoom.x, 0, 0.1f}).At(0, 0, kRoom.z + 0.05f) +
                      wall({0.1f, 0, kRoom.z}).At(-kRoom.x / 2 - 0.05f, 0, kRoom.z / 2);
  // The two fronts leave x from 0.2 to 1.15 free, which is the door's width of 0.95. Change one of
  // these numbers and the others must follow.
  const Shape bars = BarredFront(-kRoom.x / 2, 0.2f, kHeight) + BarredFront(1.15f, kRoom.x / 2, kHeight) +
                     BarredDoor(0.95f, kHeight).Turned(0, 75, 0).At(0.2f, 0, 0);
  const Shape bunk = Bunk(kOrange, kOlive).At(-0.2f, 0, kRoom.z);
  return Portrait((FloorTile({kRoom.x, kRoom.z}).At(0, 0, kRoom.z / 2) + walls + bunk + bars).ToModel(), 28, 16);
}

}  // namespace quillory::Offences
