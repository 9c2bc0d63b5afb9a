/*
 * Draws small scenes and checks single pixels and the renderer's statistics. A test adds shapes,
 * either free or as parts of a static building, aims the camera and asks for the color at a world
 * point. The surroundings give no light, so what shows is unlit material, the sky, or light that
 * the test itself adds. The statistics tell of the picture drawn last, so they are read after the
 * capture or draw they belong to.
 */
#include "art/kit/Solids.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/TerrainRenderer.h"
#include "engine/terrain/Terrain.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Compares by distance in color space and leaves alpha out; 0.06 allows for rounding and
// filtering.
MATCHER_P(Looks, expected, "") {
  return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.06f;
}

TexturePtr Plain(Color color) {
  return std::make_shared<Texture>(Int2(2), [color] { return Bitmap(2, 2, color); });
}

// Without lighting the tint reaches the picture as it is, so colors can be compared directly.
MaterialPtr Unlit(Color tint, Blend blend = Blend::Opaque) {
  return std::make_shared<Material>(Material{.tint = tint, .blend = blend, .isLit = false});
}

/// A camera at the origin that looks forward into black, where nothing gives any light.
class RendererTest : public PlayTest {
 protected:
  RendererTest() {
    SetScreenSize({640, 360});
    camera = Root().AddChild("Camera").Add<Camera>();
    air = Root().Add<Environment>();
    air->day = {.sun = kBlack, .sky = kBlack, .ambient = kBlack, .ground = kBlack, .fog = kBlack, .fogDensity = 0};
    building = Root().AddChild("Building");
    building->Add<StaticGeometry>();
  }

  // Stands free of the building, so the test can move it or change it between pictures.
  MeshRenderer& Show(const Shape& shape) { return Root().AddChild("Thing").Add<MeshRenderer>(shape.ToModel()); }
  // Goes under the object with StaticGeometry, whose models may be drawn together.
  MeshRenderer& Erect(const Shape& shape) { return building->AddChild("Wall").Add<MeshRenderer>(shape.ToModel()); }

  void LookFrom(Vec3 eye, Vec3 target) {
    camera->transform.SetPosition(eye);
    camera->transform.LookAt(target);
  }

  // Takes a new picture at every call, so changes made before it are seen. The point merely picks
  // the pixel: whatever covers it from the camera gives the color.
  Color ColorAt(Vec3 point) {
    const Int2 pixel = camera->WorldToScreen(point);
    return TheRenderer().Capture().At(pixel.x, pixel.y).ToColor();
  }

  Ref<Camera> camera;
  Ref<Environment> air;
  Ref<SceneObject> building;
};

TEST_F(RendererTest, EachBlendMixesWithWhatIsBehindInItsOwnWay) {
  Show(Quad({9, 9}).MadeOf(Unlit(kBlue)).At(0, 0, 5));
  MeshRenderer& front = Show(Quad({1, 1}).At(0, 0, 3));
  // Transparent leaves 0.6 of the blue behind it, additive leaves all of it. Cutout has no
  // mixture: a texel at 0.4 is dropped and one at 0.6 is drawn in full.
  const std::pair<Material, Color> cases[] = {
      {{.tint = kRed.WithAlpha(0.4f), .blend = Blend::Opaque}, kRed},
      {{.texture = Plain(kRed.WithAlpha(0.4f)), .blend = Blend::Cutout}, kBlue},
      {{.texture = Plain(kRed.WithAlpha(0.6f)), .blend = Blend::Cutout}, kRed},
      {{.tint = kRed.WithAlpha(0.4f), .blend = Blend::Transparent}, {0.4f, 0, 0.6f}},
      {{.tint = kRed.WithAlpha(0.4f), .blend = Blend::Additive}, {0.4f, 0, 1}},
  };
  for (const auto& [material, expected] : cases) {
    front.OwnMaterial() = material;
    // The assignment above replaced the whole material, this flag included.
    front.OwnMaterial().isLit = false;
    EXPECT_THAT(ColorAt({0, 0, 3}), Looks(expected)) << static_cast<int>(material.blend);
  }
}

TEST_F(RendererTest, OnlyFrontsShowAndAMirroredObjectKeepsItsFront) {
  MeshRenderer& sign = Show(Quad({1, 1}).MadeOf(Unlit(kRed)));
  sign.transform.SetPosition({0, 0, 3});
  // Mirroring reverses the winding of the triangles, which would turn the front into a back if the
  // renderer did not allow for it.
  sign.transform.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(ColorAt({0, 0, 3}), Looks(kRed));
  sign.transform.Rotate({0, 180, 0});
  EXPECT_THAT(ColorAt({0, 0, 3}), Looks(kBlack));
  sign.OwnMaterial().isTwoSided = true;
  EXPECT_THAT(ColorAt({0, 0, 3}), Looks(kRed));
}

TEST_F(RendererTest, ASkinnedModelAndItsBoundsFollowTheBones) {
  MeshRenderer& body = Show((Box(kOne).At(0, 0, -5) + Box(kOne).At(0, 1, -5).OnBone(1)).MadeOf(Unlit(kRed)));
  SceneObject& head = body.object.AddChild("Head", {0, 1, -5});
  // The order gives the bone numbers: the first box hangs on the body, the second, made with
  // OnBone(1), on the head. Both begin behind the camera.
  body.SetBones({body.transform, head.transform});
  EXPECT_FALSE(body.IsVisible());

  head.transform.SetPosition({2, 0, 6});
  EXPECT_TRUE(body.IsVisible());
  EXPECT_THAT(ColorAt({2, 0, 6}), Looks(kRed));
  // The first box has stayed behind the camera, as its bone did not move.
  EXPECT_THAT(ColorAt({0, 0, 6}), Looks(kBlack));
}

TEST_F(RendererTest, LayersAndTheirDistancesHideAThingAndAnOverlayShowsItThroughWalls) {
  const Layer tool("Tool");
  MeshRenderer& spade = Show(Box(kOne).MadeOf(Unlit(kRed)).At(0, 0, 8));
  spade.object.SetLayer(tool);
  // The box's near face is 7.5 m away, between this distance and the 8 tried next.
  camera->layerCullDistances[tool.Index()] = 7;
  EXPECT_FALSE(spade.IsVisible());
  EXPECT_THAT(ColorAt({0, 0, 8}), Looks(kBlack));
  camera->layerCullDistances[tool.Index()] = 8;
  EXPECT_TRUE(spade.IsVisible());
  camera->layers = LayerMask::All().Without(tool);
  EXPECT_THAT(ColorAt({0, 0, 8}), Looks(kBlack));

  // Hides the spade from the main camera. The overlay draws its own layer over the finished
  // picture and leaves the rest as it was.
  Erect(Quad({9, 9}).MadeOf(Unlit(kBlue)).At(0, 0, 2));
  Camera& overlay = camera->object.Add<Camera>();
  overlay.isOverlay = true;
  overlay.layers = tool;
  EXPECT_THAT(ColorAt({0, 0, 8}), Looks(kRed));
  EXPECT_THAT(ColorAt({3, 0, 8}), Looks(kBlue));
}

TEST_F(RendererTest, StaticModelsShareADrawAndOneThatIsHiddenGoes) {
  const Shape crate = Box(kOne).MadeOf(Unlit(kRed));
  MeshRenderer& first = Erect(crate.At(0, 0, 5));
  EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kRed));
  const int drawCalls = TheRenderer().Stats().drawCalls;
  // Ten more crates of the same material must not raise the number of draws, even after one in the
  // batch was hidden.
  for (int i = 0; i < 10; ++i) Erect(crate.At(2, 0, 5.f + static_cast<float>(i)));
  first.object.SetActive(false);
  EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kBlack));
  EXPECT_EQ(TheRenderer().Stats().drawCalls, drawCalls);
}

TEST_F(RendererTest, ALongStripLeavesTheManySmallThingsBatchedWithItFreeToBeCulled) {
  // All of one material: a store of crates behind the eye, and a strip that runs on under it.
  const Shape crates = Box(Vec3(0.5f), 0).At(-6, 0, -6).Repeated(21, kRight * 0.6f).Repeated(20, kForward * -0.6f);
  // Bounds round the whole model would reach into view because of the strip, and bring all 420
  // crates with them.
  Erect((crates + Quad({0.5f, 40}).Turned(90, 0, 0).At(0, -1, 0)).MadeOf(Unlit(kRed)));
  TheRenderer().Draw();  // The first picture draws the shadows too.
  EXPECT_THAT(ColorAt({0, -1, 6}), Looks(kRed));
  // A single box takes 12 triangles, so not one crate may be among those drawn.
  EXPECT_LT(TheRenderer().Stats().triangles, 12);
}

TEST_F(RendererTest, SmallStaticThingsOfOneMaterialCostOneDraw) {
  Erect(Box(Vec3(0.3f)).MadeOf(Unlit(kRed)).At(0, 0, 5).Repeated(3, kRight * 0.5f));
  TheRenderer().Draw();  // The first picture draws the shadows too.
  EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kRed));
  EXPECT_EQ(TheRenderer().Stats().drawCalls, 1);
}

TEST_F(RendererTest, GroundUnderAFloorIsDrawnOnlyWhereItIsOpenOrDug) {
  // The terrain is lit, so without this it would be black whether drawn or not.
  air->day.ambient = kWhite;
  SceneObject& earth = Root().AddChild("Earth");
  auto& terrain = earth.Add<Terrain>(Ground{});
  auto& look = earth.Add<TerrainRenderer>();
  look.textures = {Plain(kRed), Plain(kGreen), Plain(kBlue), Plain(kBlue)};
  look.isTopCovered = true;
  look.topOpenings = {{{-1, -5, -1}, {1, 5, 1}}};
  LookFrom({0, 5, -5}, kZero);
  EXPECT_GT(ColorAt(kZero).r, 0.3f);
  // Outside the opening the top is left out, and black shows through.
  EXPECT_THAT(ColorAt({2.5f, 0, 2.5f}), Looks(kBlack));
  const int open = TheRenderer().Stats().triangles;
  EXPECT_LT(open, 300);

  terrain.Edit({.brush = {.position = {2.5f, 0, 2.5f}, .size = 1}});
  // Looks at the bottom of the new hole, which has to appear although no opening was declared
  // there.
  EXPECT_GT(ColorAt({2.5f, -0.9f, 2.5f}).r, 0.3f);
  EXPECT_GT(TheRenderer().Stats().triangles, open + 100);
}

TEST_F(RendererTest, WhatAWallHidesIsNotDrawnButWhatPeepsRoundItIs) {
  // It runs on behind the eye.
  Erect(BoxBetween({1, -5, -5}, {1.2f, 5, 10}).MadeOf(Unlit(kBlue)));
  MeshRenderer& crate = Show(Box(kOne).MadeOf(Unlit(kRed)));
  // The line of sight past the wall's far edge is at x = 1.95 where the crate begins, and the
  // crate's side is at 1.85, so a strip of 0.1 m shows.
  crate.transform.SetPosition({2.35f, 0, 20});
  TheRenderer().Draw();  // The first picture draws the shadows too.
  EXPECT_THAT(ColorAt({1.9f, 0, 20.5f}), Looks(kRed));
  const int drawCalls = TheRenderer().Stats().drawCalls;
  crate.transform.SetPosition({5, 0, 20});
  EXPECT_THAT(ColorAt({5, 0, 20}), Looks(kBlue));
  // Hidden entirely, the crate costs no draw at all.
  EXPECT_EQ(TheRenderer().Stats().drawCalls, drawCalls - 1);
}

TEST_F(RendererTest, AFixedLampPoolsItsLightAndAWallStopsIt) {
  Erect(BoxBetween({-6, -0.2f, -4}, {6, 0, 4}) + BoxBetween({0.9f, 0, -4}, {1.1f, 3, 4}));
  Root().AddChild("Lamp", {0, 2, 0}).Add<Light>().isFixed = true;
  LookFrom({1, 9, -1}, {1, 0, 0});
  for (const GraphicsQuality quality : {GraphicsQuality::Low, GraphicsQuality::High}) {
    graphicsQuality = quality;
    // The three points are near the lamp, far from it, and behind the wall, which the straight
    // line from the lamp to 1.4 crosses 0.57 m above the floor.
    EXPECT_GT(ColorAt({-0.5f, 0, 0}).r, 0.3f);
    EXPECT_LT(ColorAt({-4, 0, 0}).r, 0.15f);
    EXPECT_LT(ColorAt({1.4f, 0, 0}).r, 0.02f);
  }
}

TEST_F(RendererTest, TheLightFollowsTheLastOfSeveralChangesToABuilding) {
  Erect(BoxBetween({-6, -0.2f, -4}, {6, 0, 4}));
  SceneObject& wall = Erect(BoxBetween({0.9f, 0, -4}, {1.1f, 3, 4})).object;
  Root().AddChild("Lamp", {0, 2, 0}).Add<Light>().isFixed = true;
  LookFrom({1, 9, -1}, {1, 0, 0});
  for (const bool stands : {true, false, true, false}) {
    wall.SetActive(stands);
    TheRenderer().Draw();
  }
  // The loop ended with the wall gone, so light left over from one of the states with a wall would
  // keep this point dark.
  EXPECT_GT(ColorAt({1.4f, 0, 0}).r, 0.1f);
  wall.SetActive(true);
  EXPECT_LT(ColorAt({1.4f, 0, 0}).r, 0.02f);
}

TEST_F(RendererTest, TheShadowOfARoofFollowsASunThatCreepsAndOneThatLeaps) {
  Erect(BoxBetween({-8, -0.2f, -8}, {8, 0, 8}) + Box({2, 0.1f, 2}).At(0, 4, 0));
  // The eye is below the roof, which would otherwise cover the floor.
  LookFrom({0, 3, -6}, kZero);
  air->day.sun = kWhite;
  air->day.sunDirection = kDown;
  EXPECT_LT(ColorAt(kZero).r, 0.05f);
  EXPECT_GT(ColorAt({1.15f, 0, 0}).r, 0.8f);
  // The roof is 4 m up, so this slant moves its shadow by 0.3 m, to between -0.7 and 1.3. The next
  // one moves it by 3 m, to between -4 and -2.
  air->day.sunDirection = {0.3f, -4, 0};
  EXPECT_LT(ColorAt({1.15f, 0, 0}).r, 0.05f);
  air->day.sunDirection = {-3, -4, 0};
  EXPECT_LT(ColorAt({-3, 0, 0}).r, 0.05f);
  EXPECT_GT(ColorAt(kZero).r, 0.8f);
}

TEST_F(RendererTest, WhatStandsHasAShadowOnTheLowestLevelTooAndWhatFliesHasNone) {
  graphicsQuality = GraphicsQuality::Low;
  air->day.ambient = Color{}.Shaded(0.7f);
  Erect(BoxBetween({-8, -0.2f, -8}, {8, 0, 8}));
  MeshRenderer& table = Show(Box({1, 0.1f, 1}).At(0, 1, 0) + Box({0.1f, 1, 0.1f}).At(0, 0.5f, 0.4f));
  LookFrom({0, 1, -4}, kZero);
  // Taken beside the table, as the measure of floor without a shadow.
  const float open = ColorAt({2, 0, 0}).r;
  EXPECT_LT(ColorAt(kZero).r, open * 0.75f);
  // The leg now ends 2 m above the floor, so the table no longer stands on it.
  table.transform.SetPosition({0, 2, 0});
  EXPECT_NEAR(ColorAt(kZero).r, open, 0.03f);
}

TEST_F(RendererTest, AnOutlineIsAsWideNearAsFarAndLeavesTheModelAlone) {
  MeshRenderer& box = Show(Box(kOne).MadeOf(Unlit(kRed)));
  Outline& outline = box.object.Add<Outline>();
  outline.color = kGreen;
  outline.width = 8;
  const auto greenAcross = [&] {
    const Bitmap picture = TheRenderer().Capture();
    EXPECT_THAT(picture.At(320, 180).ToColor(), Looks(kRed));
    float sum = 0;
    // Adds up the green along the middle row, so partly covered pixels count by their share. The
    // sum takes in both sides of the box.
    for (int x = 0; x < picture.width; ++x) sum += picture.At(x, 180).ToColor().g;
    return sum;
  };
  for (const float distance : {2.f, 20.f}) {
    box.transform.SetPosition({0, 0, distance});
    EXPECT_NEAR(greenAcross(), 8, 1);
  }
  outline.SetEnabled(false);
  EXPECT_EQ(greenAcross(), 0);
}

TEST_F(RendererTest, TheSkyAndTheFogBlendFromDayToNight) {
  air->daySky = Plain(kRed);
  air->nightSky = Plain(kBlue);
  air->night = air->day;
  air->night.fog = kGreen;
  air->night.fogDensity = air->day.fogDensity = 0.05f;
  air->blendFactor = 0.25f;
  Show(Quad({1, 1}).At(0, 0, 10));
  // This point is above the quad and shows the sky: three quarters of the day's red and one of the
  // night's blue.
  EXPECT_THAT(ColorAt({0, 4, 10}), Looks(Color{0.75f, 0, 0.25f}));
  // The quad is black, so what shows is fog: a quarter of the night's green, at about half
  // strength 10 m away.
  EXPECT_THAT(ColorAt({0, 0, 10}), Looks(Color{0, 0.125f, 0}));
}

TEST_F(RendererTest, ATunnelIsLitFromTheEyeAndByAGlowStickAndShowsWhatIsDug) {
  SceneObject& earth = Root().AddChild("Earth");
  auto& terrain = earth.Add<Terrain>(Ground{.hollows = {{.position = {0, -8, 0}, .size = 2}}});
  earth.Add<TerrainRenderer>().textures = {Plain(kRed), Plain(kGreen), Plain(kBlue), Plain(kBlue)};
  LookFrom({0, -8, 0}, {0, -8, 1});
  const Color unlit = ColorAt({0, -8, 2});
  // Clamping the measured red makes any value from 0.4 to 0.8 pass, while green and blue must stay
  // near zero.
  EXPECT_THAT(unlit, Looks(Color{std::clamp(unlit.r, 0.4f, 0.8f), 0, 0}));

  Light& stick = Root().AddChild("Glow stick", {0, -8, 1}).Add<Light>();
  EXPECT_GT(ColorAt({0, -8, 2}).r, unlit.r + 0.1f);
  // Off again, so that the green below is seen by the light from the eye alone.
  stick.SetEnabled(false);

  // Digs into the wall ahead and lines the hole with the second texture, the green one.
  terrain.Edit({.brush = {.position = {0, -8, 2}, .size = 1}, .texture = 1});
  EXPECT_GT(ColorAt({0, -8, 2}).g, 0.25f);
}

}  // namespace
}  // namespace quillory
