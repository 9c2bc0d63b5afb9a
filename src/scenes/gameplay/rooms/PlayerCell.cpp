/*
 * Builds the player's cell and gathers what the game needs to know about it. Four functions
 * furnish the corners with pieces that belong to the shell, and after them come the bed, toilet,
 * sale table and plate, which hang on the cell itself because they are not static. The corners
 * have to be furnished before the list of fixed furniture is made, since it looks up some of their
 * pieces by name. The bounds at the end describe the same wall pieces by hand and must follow when
 * those move.
 */
#include "scenes/gameplay/rooms/PlayerCell.h"

#include "art/building/BrokenFloor.h"
#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/furniture/Boards.h"
#include "art/furniture/Bunk.h"
#include "art/furniture/Clutter.h"
#include "art/furniture/Posters.h"
#include "art/furniture/Tables.h"
#include "art/furniture/Washroom.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kLongestExtension = 4;
constexpr Spot kBunkSpot = OnLeftWall(4.1f);
// The desk's spot also places the plate and the mark beside it, so they move along with it.
constexpr Spot kDeskSpot{{-1.86f, 0, 1.25f}, -90};
constexpr Spot kSaleSpot{{1.82f, 0, 0.8f}, 90};

void FurnishWashCorner(SceneObject& fixtures) {
  const Shape splashback =
      Clad(BoxBetween({-1.2f, 0, -0.035f}, {1.2f, 1.4f, 0}), Surface::WallTile, Lerp(kWhite, kSky, 0.42f)) +
      Clad(BoxBetween({-1.21f, 1.4f, -0.045f}, {1.2f, 1.46f, 0}), Surface::WallTile, kBlue);
  // The tiles rise 0.008 above the floor, so that the two surfaces do not coincide, and the drain
  // sits at that height. They start at x = 1.3, clear of the tunnel mouth, which ends at 1.1.
  const Shape floor = Clad(BoxBetween({1.3f, -0.02f, 2.8f}, {kCellHalfWidth, 0.008f, kCellDepth}, 0.006f),
                           Surface::FloorTile, Lerp(kWhite, kCream, 0.5f));
  // The gloss applies to the tiles alone; the drain is added after it and keeps its own finish.
  Place(fixtures, "Tiling", (OnRightWall(4)(splashback) + floor).Glossy(0.5f) + FloorDrain().At(1.62f, 0.008f, 3.82f));
  PlaceSolid(fixtures, "Sink", Sink() + ToothMug().At(0.22f, 0.925f, -0.08f), OnRightWall(3.25f));
  // The rolls form a small pile: three at x = -0.22, -0.075 and 0.07, and two above them at -0.15
  // and -0.005, over the gaps.
  Place(fixtures, "WashThings",
        OnRightWall(3.25f, 1.83f)(Mirror()) + OnRightWall(3.25f, 2.38f)(CagedLamp()) +
            OnRightWall(2.48f, 1.12f)(TowelRail(kPink)) + OnRightWall(3.88f, 0.8f)(RollHolder().At(0, 0, -0.03f)) +
            Plunger().At(1.8f, 0, 4.98f) + Bucket().At(1.97f, 0, 2.55f) +
            OnRightWall(4.35f, 1.72f)(Shelf(0.8f) + ToiletRoll().At(-0.22f, 0, -0.15f).Repeated(3, kRight * 0.145f) +
                                      ToiletRoll().At(-0.15f, 0.12f, -0.15f).Repeated(2, kRight * 0.145f)));
  AddLamplight(fixtures, {kCellHalfWidth - 0.45f, 2.3f, 3.25f}, 0.45f, 2.6f);
}

void FurnishDeskCorner(SceneObject& fixtures) {
  const float top = kSmallTableSize.y;
  // Placed without a collider, because one round the whole mesh would take in the lamp and the
  // radio. The box added below covers the table alone, from the floor to its top, and leaves the
  // space above free for the plate.
  SceneObject& desk = Place(fixtures, "Desk",
                            SmallTable() + DeskLamp().Turned(0, -50, 0).At(-0.36f, top, 0.2f) +
                                Radio().Turned(0, 14, 0).At(0.26f, top, 0.16f),
                            kDeskSpot);
  AddColliders(desk, {Bounds::Around(kUp * top / 2.f, kSmallTableSize)});
  // A child of the desk, so its position is in the desk's space, above the top.
  AddLamplight(desk, {-0.15f, top + 0.45f, -0.05f}, 0.7f, 2.2f);
  PlaceSolid(fixtures, "Stool", Stool(kRed), {{-1.42f, 0, 1.1f}, 30});
  Place(fixtures, "Shelf", Shelf(1.2f) + Books(8, 0).At(-0.52f, 0, -0.14f) + Cactus().At(0.4f, 0, -0.15f),
        OnLeftWall(1.25f, 1.85f));
  Place(fixtures, "Photos",
        Photo(kSky, kRed).Turned(0, 0, 7).At(-0.2f, 0, 0) + Photo(kMint, kPurple).Turned(0, 0, -9).At(0.02f, 0.03f, 0),
        OnLeftWall(1.25f, 1.47f));
  Place(fixtures, "Poster", BeachPoster().Turned(0, 0, -2), OnLeftWall(2.45f, 1.92f));
}

void FurnishBunkCorner(SceneObject& fixtures) {
  // Given in the bunk's space, where -z leads away from the wall, so the slippers at z = -1 stand
  // further out than the box.
  Place(fixtures, "UnderTheBunk",
        Slippers(kOrange).Turned(0, 195, 0).At(-0.3f, 0, -1) +
            CardboardBox({0.5f, 0.27f, 0.4f}).Turned(0, 8, 0).At(-0.5f, 0, -0.5f),
        kBunkSpot);
  Place(fixtures, "Tally", TallyMarks(33, kPorcelain), OnLeftWall(3.95f, 1.12f));
}

void FurnishSaleCorner(SceneObject& fixtures) {
  // Merged with the fuse box at a height of 1.85, the conduit runs from 2.04 up to 3.2.
  const Shape conduit = Rod({0, 0.19f, -0.03f}, {0, 1.35f, -0.03f}, 0.018f).Painted(kSteel);
  Place(fixtures, "Notices",
        OnRightWall(0.5f, 1.85f)(FuseBox() + conduit) + OnRightWall(1.2f, 1.75f)(Calendar(17).Turned(0, 0, 2)) +
            OnRightWall(2.1f, 1.95f)(RocketPoster().Turned(0, 0, 2)) +
            OnRightWall(1.2f, 2.2f)(Sign("NO DIGGING", {0.8f, 0.24f}, kPorcelain, kRed)));
  AddLamplight(fixtures, {1.3f, 1.9f, 0.7f}, 0.35f, 2.4f);
  Place(fixtures, "Stock", CardboardBox({0.42f, 0.3f, 0.36f}).Turned(0, -6, 0).At(0.2f, 0.22f, 0), kSaleSpot);
}

}  // namespace

PlayerCell BuildPlayerCell(SceneObject& block) {
  SceneObject& cell = block.AddChild("PlayerCell");
  const CellShell shell =
      BuildCellShell(cell, {.number = "A-01", .floorOpenings = {kTunnelMouth}, .extension = kLongestExtension});
  FurnishWashCorner(*shell.fixtures);
  FurnishDeskCorner(*shell.fixtures);
  FurnishBunkCorner(*shell.fixtures);
  FurnishSaleCorner(*shell.fixtures);
  Place(*shell.fixtures, "BareBricks", OnLeftWall(0.8f, 2.8f)(BareBricks(1)) + OnRightWall(4.4f, 2.4f)(BareBricks(6)));
  // The shell must have a child of this name under its back wall, as the result is used unchecked.
  // The bricks hang there and not on the fixtures, so that they move with the wall.
  Place(*shell.backWall->FindChild("Masonry"), "BareBricks", BareBricks(2), {{-1.6f, 2.4f, 0}});

  const Vec3 mouth = Flat(kTunnelMouth.Center());
  // One side is enough only while the mouth is square, as it is now with 2 by 2.
  const float side = kTunnelMouth.Size().x;
  Place(*shell.fixtures, "BrokenEdge", BrokenEdge(side, kFloorThickness, kFloorPaint), {mouth});
  SceneObject& bed = PlaceSolid(cell, "Bed", Bunk(kOrange, kOlive), kBunkSpot);
  SceneObject& toilet = PlaceSolid(cell, "Toilet", Toilet().At(0, 0, -0.03f), OnRightWall(4.4f));
  SceneObject& saleTable = PlaceSolid(cell, "SaleTable", SaleTable(), kSaleSpot);
  std::vector<Ref<SceneObject>> fixed{bed, toilet, saleTable};
  // The names must match those given in the wash and desk corners. Renaming a piece there means
  // renaming it here, because a failed search is not caught.
  for (const char* name : {"Sink", "Desk", "Stool"}) fixed.emplace_back(*shell.fixtures->FindChild(name));
  // The wall bounds leave a margin: the shelf of 1.2 at z = 1.25 reaches from 0.65 to 1.85, and
  // its box from 0.55 to 1.95. The plate is placed while this list is filled, on the desk's top.
  return {
      .room = cell,
      .shell = shell,
      .bed = bed,
      .underTheBed = Mark(cell, "UnderTheBed", {kBunkSpot.position + Vec3(0.78f, 0, 0.38f), kBunkSpot.yaw}),
      .besideThePlate = Mark(cell, "BesideThePlate", {kDeskSpot.position + Vec3(0.12f, kSmallTableSize.y, 0.14f), 110}),
      .toilet = toilet,
      .saleTable = saleTable,
      .plate = PlaceSolid(cell, "Plate", Plate(), {kDeskSpot.position + Vec3(0.06f, kSmallTableSize.y, -0.17f)}),
      .fixedFurniture = std::move(fixed),
      // The shelf and the photos, the beach poster, the notices, and the mirror, lamp and shelf over the sink.
      .wallFixtures = {Bounds{{-kCellHalfWidth, 1.25f, 0.55f}, {-kCellHalfWidth + 0.3f, 2.05f, 1.95f}},
                       Bounds{{-kCellHalfWidth, 1.4f, 2.08f}, {-kCellHalfWidth + 0.1f, 2.42f, 2.82f}},
                       Bounds{{kCellHalfWidth - 0.1f, 1.3f, 0.2f}, {kCellHalfWidth, 2.4f, 2.45f}},
                       Bounds{{kCellHalfWidth - 0.3f, 1.4f, 2.85f}, {kCellHalfWidth, 2.6f, 4.8f}}},
      .backWallFixtures = {Bounds{{-0.9f, 1.5f, -0.1f}, {0.9f, 2.8f, 0}},
                           Bounds{{1.3f - kStatsBoardSize.x / 2, 1.6f - kStatsBoardSize.y / 2, -0.1f},
                                  {1.3f + kStatsBoardSize.x / 2, 1.6f + kStatsBoardSize.y / 2, 0}}},
  };
}

}  // namespace quillory
