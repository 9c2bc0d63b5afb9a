/*
 * Builds a small scene with six pieces of decor and checks where a held piece floats, when it may
 * stand there, and how it is put down or given back. The fixture's constructor sets up the
 * managers, buttons and pieces; the tests then drive them through Pick, the buttons' onClick or a
 * real hold. While a piece is held, manager->decor refers to it, and both its interaction point
 * and the interaction ray are off. Tests that run through several cases must end each one with
 * nothing held before the next Pick. The expected positions follow from the sizes given to
 * AddPiece.
 */
#include "art/kit/Solids.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorInteractable.h"
#include "prison/decor/DecorManager.h"
#include "prison/decor/FurnitureMesh.h"
#include "prison/decor/PlacementComponents.h"
#include "prison/decor/PlacementGrid.h"
#include "prison/decor/PlacementManager.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

// Each body made by AddPiece is on this layer, and lamps look for it below them. Only what is
// moved to kObstacle stands in the way, so a table can carry a lamp without blocking it.
const Layer kSurface{"TestDecorSurface"};
const Layer kObstacle{"TestDecorObstacle"};

// fromOrigin is where the piece starts and floorY the height it takes when nothing holds it up.
// They differ for the lamp on the table: 1 m against 0.2 m.
struct PieceShape {
  std::string name;
  Vec3 fromOrigin;  ///< Its centre.
  Vec3 size;
  float floorY;  ///< Where its centre rests on the floor.
  bool snaps = false;
  bool poster = false;
};

/// A cell area 4 m wide (x 98 to 102) and 4 m deep (z 2 to 6) in front of the player, with decor that stands in it:
/// a table, a lamp on it, a shelf with a lamp of its own, and a poster on the wall.
class PlacementManagerTest : public TestGround {
 protected:
  // The frame runs only after Build has returned, when all references between the managers,
  // buttons and pieces are set.
  PlacementManagerTest() {
    Build([&](SceneObject& root) {
      manager = root.Add<PlacementManager>();
      decorManager = root.Add<DecorManager>();
      Registry().DecorManager = decorManager;
      manager->snapLayer = kSurface;
      manager->rayOriginY = 2;
      manager->overlapMask = kObstacle;
      SceneObject& area = root.AddChild("CellArea", kOrigin + Vec3(0, 1, 4));
      area.transform.SetLocalScale({4, 2, 4});
      manager->confinedAreaCell = area.transform;
      manager->validMat = validMat;
      manager->inValidMat = inValidMat;
      manager->placeBttn = root.AddChild("Place").Add<Button>();
      // Both turning buttons are children of the place button, so switching that one off takes
      // them along. Cancel stands apart from it.
      manager->rotateLeftBttn = manager->placeBttn->object.AddChild("Left").Add<Button>();
      manager->rotateRightBttn = manager->placeBttn->object.AddChild("Right").Add<Button>();
      manager->cancelBttn = root.AddChild("Cancel").Add<Button>();

      // The table is 0.8 m high with its centre at 0.4, so its top is at 0.8; the lamp, 0.4 m high
      // and centred at 1, has its foot exactly there.
      table = AddPiece(root, {"Table", {-1, 0.4f, 4.5f}, {1, 0.8f, 1}, 0.4f});
      lamp = AddPiece(root, {"Lamp", {-1, 1, 4.5f}, {0.2f, 0.4f, 0.2f}, 0.2f, true});
      // The same sum holds here: the shelf's top is at 1 m and the foot of its lamp at 1.2 - 0.2 =
      // 1.
      shelf = AddPiece(root, {"Shelf", {1.2f, 0.5f, 5.5f}, {0.6f, 1, 0.6f}, 0.5f});
      shelfLamp = AddPiece(root, {"ShelfLamp", {1.2f, 1.2f, 5.5f}, {0.2f, 0.4f, 0.2f}, 0.2f, true});
      poster = AddPiece(root, {"Poster", {0, 1.5f, 5.9f}, {1.2f, 0.8f, 0.05f}, 1.5f, false, true});
      bench = AddPiece(root, {"Bench", {-3, 0.25f, 8}, {2, 0.5f, 0.5f}, 0.25f});
      // A larger nearest distance than the table's makes a level look hold the bench 4 m ahead, in
      // the middle of the area's depth, where its 2 m length fits whichever way it is turned.
      bench->radiusMin = 3;
      Registry().PlacementManager = manager;
    });
    Frames();
  }

  // Body, helpers and interaction point are children of the piece and move with it. decorManager
  // must be set before the first call, since the piece is entered in its session list.
  Ref<Decor> AddPiece(SceneObject& root, const PieceShape& shape) {
    SceneObject& piece = root.AddChild(shape.name, kOrigin + shape.fromOrigin);
    Decor& decor = piece.Add<Decor>();
    decor.isPoster = shape.poster;
    decor.hasPlaceSnap = shape.snaps;
    decor.snapLayer = kSurface;
    decor.groundGrid = piece.AddChild("GroundGrid");
    decor.groundGrid->SetActive(false);

    SceneObject& body = piece.AddChild("Body");
    body.Add<BoxCollider>(shape.size);
    body.SetLayer(kSurface);
    MeshRenderer& look = body.Add<MeshRenderer>(Box(shape.size).ToModel());

    SceneObject& helpers = piece.AddChild("Helpers");
    PlacementComponents& components = helpers.Add<PlacementComponents>();
    components.furnitureMeshrenderers = {look};
    // This renderer has bounds but no parts: it gives the manager a footprint to measure and draws
    // nothing.
    components.placementFurnitureBounds =
        helpers.AddChild("Bounds").Add<MeshRenderer>(Model{{}, Bounds::Around({}, shape.size)});
    PlacementGrid& grid = helpers.AddChild("Grid").Add<PlacementGrid>();
    grid.groundGridMeshRend = grid.object.Add<MeshRenderer>(Box({1, 0.01f, 1}).ToModel());
    components.placementRackGrid = grid;
    // A world height, hence the origin's y is added to the height above the floor.
    components.placementRackYPos = kOrigin.y + shape.floorY;
    components.snapOffset = -shape.size.y / 2;  // Its centre rests half its height above a surface.
    helpers.SetActive(false);
    decor.placementComponents = components;

    SceneObject& point = piece.AddChild("Point");
    // The point's box reaches 1 cm beyond the body on each side, so a ray from outside meets it
    // before the body.
    BoxCollider& collider = point.Add<BoxCollider>(shape.size + Vec3(0.02f));
    auto& interactable = AddInteractionPoint<DecorInteractable>(point);
    interactable.decor = decor;
    interactable.furnitureMesh = point.Add<FurnitureMesh>();
    interactable.furnitureMesh->myCollider = collider;
    decor.decorInteractable = interactable;
    decorManager->sessionDecorList.emplace_back(decor);
    return decor;
  }

  DecorInteractable& Point(const Decor& piece) { return *piece.decorInteractable; }
  // Skips the hold and calls what a finished hold leads to. The frames after it let the manager
  // move the piece and judge the spot before a test looks at either.
  void Pick(Decor& piece) {
    Point(piece).OnPickedForPlacement();
    Frames(2);
  }
  void PlaceIt() {
    manager->placeBttn->onClick.Raise();
    Frames();
  }
  std::string RegularHint() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  float Fill() { return Game().GameplayCanvas->crosshairFillImage->fillAmount; }
  Color TintOf(const Decor& piece) const { return piece.placementComponents->furnitureMeshrenderers[0]->tint; }
  MaterialPtr GridOf(const Decor& piece) const {
    return piece.placementComponents->placementRackGrid->groundGridMeshRend->GetModel().parts[0].material;
  }

  // The two materials have equal contents and are told apart by address alone, which is how the
  // comparison of shared pointers in the tests works.
  MaterialPtr validMat = std::make_shared<Material>();
  MaterialPtr inValidMat = std::make_shared<Material>();
  Ref<PlacementManager> manager;
  Ref<DecorManager> decorManager;
  Ref<Decor> table, lamp, shelf, shelfLamp, poster, bench;
};

// The share of the way from nearest to farthest is (90 - pitch) / 180, with pitches above 180 read
// as negative. For 315, which is -45, that is 0.75, so 0.1 + 0.75 * 4.9 = 3.775. A pitch of 120
// lies past straight down and is held at the nearest distance.
TEST_F(PlacementManagerTest, TheDistanceFollowsThePitchFromTheNearestLookingDownToTheFarthestLookingUp) {
  struct Case {
    float pitch, expected;
  };
  for (const auto& [pitch, expected] :
       {Case{90, 0.1f}, Case{0, 2.55f}, Case{45, 1.325f}, Case{270, 5}, Case{315, 3.775f}, Case{120, 0.1f}}) {
    EXPECT_NEAR(manager->RadiusAt(pitch, 0.1f, 5), expected, 1e-4f) << "pitch " << pitch;
  }

  // Level, the piece floats 2.55 m ahead of the eye, on the floor.
  Pick(*table);
  const Transform& head = *Player().playerCamRoot;
  const Vec3 ahead = head.Position() + head.Forward() * 2.55f;
  // Only x and z are compared, because the height comes from the floor and not from the line of
  // sight.
  EXPECT_NEAR(Distance(Vec2(table->transform.Position().x, table->transform.Position().z), Vec2(ahead.x, ahead.z)), 0,
              0.01f);
  EXPECT_FLOAT_EQ(table->transform.Position().y, 0.4f);
}

// The area reaches 2 m to each side. A table, 0.5 m from centre to edge, fits at 1.45 (edge at
// 1.95) but not at 1.55 (edge at 2.05). The poster passes at 1.9 although its edge is at 2.5. The
// bench reaches 2.6 lengthwise, but only 1.85 once turned by 90 degrees.
TEST_F(PlacementManagerTest, AFootprintMustStayInsideTheAreaWhileAPosterNeedsOnlyItsCentreInsideOnAllThreeAxes) {
  struct Case {
    std::string what;
    Ref<Decor> piece;
    float playerX;  ///< The piece floats in front of him.
    float posterY = 1.5f;
    bool obstacle = false;
    bool valid;
    float yaw = 0;
  };
  const Case cases[] = {
      {"a table well inside", table, 0, 1.5f, false, true},
      {"a table just inside on x", table, 1.45f, 1.5f, false, true},
      {"a table 5 cm out on x", table, 1.55f, 1.5f, false, false},
      {"a table 5 cm out on the other side", table, -1.55f, 1.5f, false, false},
      {"a table on a crate", table, 0, 1.5f, true, false},
      {"a poster half out, centre in", poster, 1.9f, 1.5f, false, true},
      {"a poster with its centre out on x", poster, 2.05f, 1.5f, false, false},
      {"a poster with its centre above the area", poster, 0, 2.1f, false, false},
      // The bench is 2 m long on x and 0.5 m deep, and floats 4 m ahead.
      {"a bench lengthwise near the side", bench, 1.6f, 1.5f, false, false},
      {"the same bench turned across", bench, 1.6f, 1.5f, false, true, 90},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    PlaceAt(kOrigin + Vec3(each.playerX, 0, 0));
    // A poster keeps the height set here, so this is how a case lifts its centre above the area's
    // top at 2 m.
    if (each.piece == poster) poster->placementComponents->placementRackYPos = each.posterY;
    // The yaw is set before the pick, and the held piece keeps it; the two bench cases differ in
    // nothing else.
    each.piece->transform.SetRotation(Euler(0, each.yaw, 0));
    // The crate stands where a table held from x = 0 floats. It is made for each case but switched
    // on only for the one that needs it.
    SceneObject& crate = AddBlock({0, 0.2f, 2.6f}, {0.4f, 0.4f, 0.4f});
    crate.SetLayer(kObstacle);
    crate.SetActive(each.obstacle);
    Pick(*each.piece);
    EXPECT_EQ(manager->isValid, each.valid);
    EXPECT_EQ(TintOf(*each.piece), each.valid ? manager->validColor : manager->inValidColor);
    EXPECT_EQ(GridOf(*each.piece), each.valid ? validMat : inValidMat);

    // Pressing the button on an invalid spot must leave the piece in hand, so those cases cancel
    // and wait for it to travel back before the next one picks.
    PlaceIt();
    EXPECT_EQ(manager->decor == nullptr, each.valid) << "placed only where it may stand";
    if (manager->decor) {
      manager->OnCancelClicked();
      Wait(0.6);
    }
    crate.Destroy();
    ASSERT_EQ(manager->decor, nullptr);
  }
}

// The poster box spans z 2 to 6. The back wall's face is at 6.1 - 0.1 = 6, on the box's side,
// while the board's face is at 4, in the middle of it. A poster therefore hangs on both but is
// valid only on the wall.
TEST_F(PlacementManagerTest, WithWallsToHangOnAPosterGoesFlatOnTheOneInViewAndOnlyOnTheSidesOfItsBox) {
  SceneObject& posters = Root().AddChild("PosterArea", kOrigin + Vec3(0, 1.5f, 4));
  posters.transform.SetLocalScale({4, 1, 4});
  manager->posterConfinementGO = posters;
  manager->posterWallLayer = Layer();
  AddBlock({0, 1.5f, 6.1f}, {4, 3, 0.2f});  // The back wall, its face on the box's far side.
  // Standing nearer to the player, the board hides the back wall from his view whenever it is
  // switched on.
  SceneObject& middle = AddBlock({0, 1.5f, 4.1f}, {1, 3, 0.2f});
  const struct {
    std::string what;
    bool middleShown;
    float pitch;
    bool hung, valid;
    float z;
  } cases[] = {
      {"on the back wall", false, 0, true, true, 6 - manager->posterWallGap},
      {"on a board in the middle of the cell", true, 0, true, false, 4 - manager->posterWallGap},
      {"looking up at the open sky", false, -60, false, false, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    middle.SetActive(each.middleShown);
    PlaceAt(kOrigin + Vec3(0, 0, 2.5f), 0, each.pitch);
    Pick(*poster);
    EXPECT_EQ(manager->isHungOnWall, each.hung);
    EXPECT_EQ(manager->isValid, each.valid);
    if (each.hung) {
      EXPECT_NEAR(poster->transform.Position().z - kOrigin.z, each.z, 1e-3f);
      EXPECT_LT(AngleBetween(poster->transform.Forward(), kForward), 0.5f) << "its back to the wall";
    }
    // This way of cancelling finishes within the call, so no wait is needed before the check.
    manager->CancelFurniturePlacement();
    ASSERT_EQ(manager->decor, nullptr);
  }
}

TEST_F(PlacementManagerTest, TheTintChangesOnlyWhenTheStateDoes) {
  Pick(*table);
  ASSERT_TRUE(manager->isValid);
  // Blue is neither of the manager's two colours here. If the manager tinted on each frame, the
  // blue would be gone after the three that follow.
  table->placementComponents->furnitureMeshrenderers[0]->tint = Color(0, 0, 1, 1);
  Frames(3);
  EXPECT_EQ(TintOf(*table), Color(0, 0, 1, 1)) << "still valid, so not tinted again";
  // Turned to the side, the player holds the table about 2.55 m out on x, past the area's edge at
  // 2 m.
  Face(90);
  Frames(2);
  EXPECT_FALSE(manager->isValid);
  EXPECT_EQ(TintOf(*table), manager->inValidColor);
}

// The yaw is divided by 90, rounded, and then moved one step. 45 gives 0.5, rounded to 0, so right
// leads to 90; 135 gives 1.5, rounded to 2, so right leads to 270 and left to 90. From 10, left
// gives step -1, which reads as 270.
TEST_F(PlacementManagerTest, AQuarterTurnGoesFromTheNearestWholeStepHalvesToEven) {
  struct Case {
    float from;
    bool right;
    float to;
  };
  for (const auto& [from, right, to] :
       {Case{44, true, 90}, Case{45, true, 90}, Case{135, true, 270}, Case{135, false, 90}, Case{10, false, 270}}) {
    SCOPED_TRACE(fmt::format("{} {}", from, right ? "right" : "left"));
    table->transform.SetRotation(Euler(0, from, 0));
    Pick(*table);
    (right ? manager->rotateRightBttn : manager->rotateLeftBttn)->onClick.Raise();
    // The turn takes time, so the angle is read only once it has ended.
    Wait(0.6);
    EXPECT_NEAR(table->transform.EulerAngles().y, to, 0.01f);
    manager->OnCancelClicked();
    Wait(0.6);
  }
}

// The lamp stays in the air for as long as the table may still come back. Only the placing settles
// it: with no surface left below, it drops to its floor height of 0.2, while the other lamp still
// finds the shelf.
TEST_F(PlacementManagerTest, PuttingATableDownElsewhereDropsTheLampThatStoodOnItButNoOther) {
  ASSERT_TRUE(lamp->IsSnapBelow());
  Pick(*table);
  Frames(3);
  EXPECT_FLOAT_EQ(lamp->transform.Position().y, 1) << "it stays while the table is held";
  PlaceIt();
  ASSERT_EQ(manager->decor, nullptr);
  EXPECT_FLOAT_EQ(lamp->transform.Position().y, 0.2f);
  EXPECT_FLOAT_EQ(shelfLamp->transform.Position().y, 1.2f) << "the shelf still holds it up";
  EXPECT_TRUE(Point(*table).object.IsActive());
  EXPECT_FALSE(table->placementComponents->object.IsActive());
  EXPECT_FALSE(manager->placeBttn->object.IsActive());
  EXPECT_TRUE(Game().InteractionManager->castRay);
}

TEST_F(PlacementManagerTest, ALampHeldOverTheShelfRestsOnIt) {
  // The shelf is put where a level look holds a piece, 2.55 m ahead. Its top at 1 m plus half the
  // lamp's height gives the expected 1.2.
  shelf->transform.SetPosition(kOrigin + Vec3(0, 0.5f, 2.55f));
  Pick(*lamp);
  EXPECT_NEAR(lamp->transform.Position().y, 1.2f, 0.01f);
  Face(90);
  Frames(2);
  EXPECT_FLOAT_EQ(lamp->transform.Position().y, 0.2f) << "on the floor beside it";
}

TEST_F(PlacementManagerTest, CancelPutsThePieceBackAsItWasPickedUpAndEndsThePlacing) {
  const Vec3 position = table->transform.Position();
  table->transform.SetRotation(Euler(0, 30, 0));
  const Quat rotation = table->transform.Rotation();
  Pick(*table);
  EXPECT_FALSE(Point(*table).object.IsActive()) << "it cannot be picked again while held";
  EXPECT_TRUE(table->groundGrid->IsActive());
  manager->RotateRight90();
  Wait(0.6);
  // Without this distance, the later check that the table came back would pass even if it had
  // never moved.
  ASSERT_GT(Distance(table->transform.Position(), position), 1);

  manager->cancelBttn->onClick.Raise();
  Wait(0.7);
  EXPECT_NEAR(Distance(table->transform.Position(), position), 0, 1e-3f);
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(table->transform.Rotation(), rotation)), 1, 1e-4f);
  EXPECT_EQ(manager->decor, nullptr);
  EXPECT_TRUE(Point(*table).object.IsActive());
  EXPECT_FALSE(table->groundGrid->IsActive());
  EXPECT_TRUE(Game().InteractionManager->castRay);
}

TEST_F(PlacementManagerTest, AnArrestPutsTheHeldPieceBackAtOnceSoThatTheRayCanGoOffForIt) {
  const Vec3 position = table->transform.Position();
  Pick(*table);
  manager->CancelFurniturePlacement();
  // All of the putting back is done before the arrest switches the ray off, so none of it switches it on later.
  EXPECT_EQ(manager->decor, nullptr);
  // No frame has run since the cancel and the comparison is exact: the position is set within the
  // call, not approached over time.
  EXPECT_EQ(table->transform.Position(), position);
  EXPECT_TRUE(Point(*table).object.IsActive());
  EXPECT_TRUE(Game().InteractionManager->castRay);
  manager->CancelFurniturePlacement();  // With nothing held it does nothing.
  EXPECT_EQ(table->transform.Position(), position);
}

// Holding fills the ring by about 0.75 a second: 1.2 s gives 0.9. Letting go for 0.4 s takes off
// 0.5, leaving 0.4. Another 0.9 s adds 0.675 and passes 1, which picks the piece up; from empty,
// those 0.9 s would not have been enough.
TEST_F(PlacementManagerTest, AHoldOnAPiecePicksItUpAfterAboutOneAndAThirdSecondsUnlessTheToolIsInHand) {
  PrefsManager::isToolInHand = 1;
  LookAt(Point(*table));
  Wait(0.2);
  EXPECT_EQ(RegularHint(), "Hide tool first to move furniture.");
  // Two seconds would be more than enough for a pick, so it is the tool that prevents it.
  Hold(*Game().GameplayCanvas->actionBttn, 2);
  EXPECT_EQ(manager->decor, nullptr);

  PrefsManager::isToolInHand = 0;
  // He looks away and back, so the hint is chosen afresh with the tool put away.
  Face(180);
  LookAt(Point(*table));
  Wait(0.2);
  EXPECT_EQ(RegularHint(), "Tap and hold to move furniture.");
  HoldAction(1.2);
  EXPECT_NEAR(Fill(), 0.9f, 0.05f);
  EXPECT_EQ(manager->decor, nullptr);
  Wait(0.4);
  EXPECT_NEAR(Fill(), 0.4f, 0.05f) << "it empties faster than it fills";
  HoldAction(0.9);
  EXPECT_EQ(manager->decor, table);
  EXPECT_EQ(Fill(), 0);
  EXPECT_FALSE(Game().InteractionManager->castRay);
}

// The finger presses the middle of the screen, where LookAt has brought the piece. After 0.6 s the
// ring is at about 0.45, so any lower value after lifting shows that it is emptying.
TEST_F(PlacementManagerTest, AStillFingerOnThePieceItselfPicksItTooButOnlyWhileItStaysDown) {
  constexpr int kFinger = 7;
  LookAt(Point(*table));
  FingerDown(kFinger, ScreenPoint({0.5f, 0.5f}));
  Wait(0.6);
  EXPECT_TRUE(Point(*table).furnitureMesh->isMouseDown);
  FingerUp(kFinger);
  Wait(0.1);
  EXPECT_FALSE(Point(*table).furnitureMesh->isMouseDown);
  EXPECT_LT(Fill(), 0.45f) << "emptying";

  FingerDown(kFinger, ScreenPoint({0.5f, 0.5f}));
  Wait(1.4);
  EXPECT_EQ(manager->decor, table);
  // The pick itself ends the press, although the finger is still on the screen.
  EXPECT_FALSE(Point(*table).furnitureMesh->isMouseDown);
  FingerUp(kFinger);
}

}  // namespace
}  // namespace quillory
