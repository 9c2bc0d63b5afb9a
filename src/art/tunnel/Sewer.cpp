/*
 * Builds the drain's brickwork, fittings, water and light, and a separate set of plain blocks to
 * collide with. Everything is laid out from the bounds of the room, the shaft and the breach:
 * straight walls rise to the height where the vault begins, and flat strips turned about the
 * vault's axis close the arch above. Openings are cut out of blocks, or left between shortened
 * strips. The collision blocks come from the same bounds but not from the shapes, so a change to a
 * fitting or a rib has to be carried over by hand.
 */
#include "art/tunnel/Sewer.h"

#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Patterns.h"
#include "art/textures/Relief.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kEnd = kSewer.max.x;
constexpr float kRadius = kSewer.max.z;
constexpr float kSpring = kSewer.max.y - kRadius;  ///< The height at which the vault begins.
constexpr float kThickness = 0.2f;
constexpr float kOuter = kRadius + kThickness;
constexpr int kStaves = 8;  ///< Flat strips that make up the vault, counted from -z.
constexpr float kStaveAngle = 180.f / kStaves;
constexpr float kGutter = 0.28f;  ///< Half its width.
// It is taller than the side wall, which ends at 1.5. Its top at 2.2 lies just under the upper
// edge of the vault's second strip, at about 2.25, so `Vault` opens the two lowest strips on this
// side.
constexpr Bounds kBreach{{-1.2f, 0, -2}, {1.2f, 2.2f, 0}};
constexpr Bounds kPlinth{{-kEnd, -0.4f, -kOuter - 0.6f}, {kEnd, 0, kOuter}};
constexpr Vec2 kBrickSize{0.3f, 0.125f};
constexpr Color kMoss = Lerp(kOlive, kGreen, 0.35f);

Texel OldBricks(Vec2 uv) {
  const Patch brick = Courses(Wobbled(uv, 12, 0.003f, 4), {5, 12}, 0.5f, 0.012f);
  const Color fired = Lerp(kRust, kClay, Scatter(brick.id, 1)).Shaded(0.78f + 0.35f * Scatter(brick.id, 2));
  const Color face = Lerp(fired, kMoss, 0.6f * SmoothStep(0.58f, 0.75f, Clouds(uv, {4, 3}, 8)));
  // Colour and height both follow the distance from the brick's edge, so the mortar lies in the
  // grooves of the relief.
  return {Lerp(kConcrete.Shaded(0.7f), face, SmoothStep(0.003f, 0.007f, brick.inset)),
          0.008f * SmoothStep(0.002f, 0.012f, brick.inset)};
}

Shape Bricked(const Shape& shape) {
  // Static, so that all the brickwork shares one material and its texture is made once. One tile
  // is 5 bricks of 0.3 m by 12 courses of 0.125 m, which is 1.5 m both ways; other counts in
  // `OldBricks` would need a tile to match.
  static const MaterialPtr material = std::make_shared<Material>(Material{ReliefTexture(256, OldBricks)});
  return shape.Tiled(material, 5 * kBrickSize.x);
}

/// One strip of an arch whose inside is `radius` from the vault's axis.
Shape Stave(int index, float from, float to, float radius, float thickness, Shape (*clad)(const Shape&)) {
  // Wide enough for neighbours to meet edge to edge on the outside, where the arch is widest;
  // further in they overlap, so no crack shows.
  const float half = (radius + thickness) * std::tan(glm::radians(kStaveAngle / 2));
  // The strip is clad while shifted by three whole courses for each index, then moved back.
  // Neighbours so show different bricks, with their mortar still in step.
  const Vec3 along = kUp * (3 * kBrickSize.y * static_cast<float>(index));
  return clad(BoxBetween({from, -half, -radius - thickness}, {to, half, -radius}, 0).At(along))
      .At(-along)
      .Turned(kStaveAngle * (static_cast<float>(index) + 0.5f), 0, 0)
      .At(0, kSpring, 0);
}

Blocks SideWalls() {
  // The room is cut a metre too long at both ends, which leaves them open and only the two side
  // walls standing.
  return Pierced({{-kEnd, 0, -kOuter}, {kEnd, kSpring, kOuter}}, {{kSewer.min - kRight, kSewer.max + kRight}, kBreach});
}

Shape Vault() {
  Shape vault;
  for (int i = 0; i < kStaves; ++i) {
    const auto strip = [&](float from, float to) { vault += Stave(i, from, to, kRadius, kThickness, Bricked); };
    // The two strips on the -z side of the crown run the whole length, as the breach ends below
    // them and the shaft starts beyond the crown.
    if (i == 2 || i == 3) {
      strip(-kEnd, kEnd);
      continue;
    }
    const Bounds& gap = i < 2 ? kBreach : kSewerShaft;
    // Strip 0 reaches 0.15 m into the breach from either side and strip 1 reaches 0.5 m, so the
    // hole narrows from 2.1 m to 1.4 m as it rises. At the shaft the strips stop 1 cm short,
    // inside the thickness of its walls, which keeps their ends out of the plane of its inner
    // faces.
    const float overhang = i < 2 ? 0.15f + 0.35f * static_cast<float>(i) : -0.01f;
    strip(-kEnd, gap.min.x + overhang);
    strip(gap.max.x - overhang, kEnd);
  }
  return vault;
}

/// Its sides come down to the curve of the vault.
Shape Shaft() {
  const float top = kSewerShaft.max.y;
  std::vector<Vec2> outline{{kRadius, top}, {0, top}};
  for (int i = 0; i <= kStaves / 2; ++i) {
    const float angle = glm::radians(kStaveAngle * static_cast<float>(i));
    // The extra 0.03 m hides this edge within the vault. Between two points the line comes as near
    // the axis as 1.08 * cos(11.25°) = 1.059, still behind the strips' inner face at 1.05.
    outline.emplace_back((kRadius + 0.03f) * std::sin(angle), kSpring + (kRadius + 0.03f) * std::cos(angle));
  }
  // The first point takes the x of the last one, 1.08, so that the outline closes with a plumb
  // edge.
  outline.front().x = outline.back().x;
  const Shape side = Extrusion(outline, kThickness).Turned(0, -90, 0);
  const float left = kSewerShaft.min.x - kThickness;
  const float right = kSewerShaft.max.x + kThickness;
  return Bricked(side.At(left + kThickness / 2, 0, 0) + side.At(right - kThickness / 2, 0, 0) +
                 ShapeOf({{{left, kSpring, kRadius}, {right, top, kOuter}},
                          {{left, kSewer.max.y + 0.03f, -kThickness}, {right, top, 0}},
                          {{left, top, -kThickness}, {right, top + kThickness, kOuter}}}));
}

Shape Rib() {
  const auto stone = [](const Shape& shape) { return Clad(shape, Surface::Plaster, kConcrete); };
  const Shape pier = BoxBetween({-0.14f, 0, kRadius - 0.09f}, {0.14f, kSpring, kRadius}, 0.02f) +
                     Box({0.36f, 0.12f, 0.26f}, 0.02f).At(0, kSpring, kRadius);
  Shape rib = stone(pier + pier.Turned(0, 180, 0));
  // The arch runs from 0.96 to 1.06 and so sinks 1 cm into the vault. `stone` can be passed here
  // only because it captures nothing.
  for (int i = 0; i < kStaves; ++i) rib += Stave(i, -0.13f, 0.13f, kRadius - 0.09f, 0.1f, stone);
  return rib;
}

/// Teeth at the edges of the breach, and the bricks that fell out of it.
Shape Wreckage() {
  const Shape brick = Box({kBrickSize.x, kBrickSize.y - 0.01f, kThickness - 0.02f}, 0.012f);
  Shape bricks;
  for (int i = 0; i < 12; ++i) {
    const Shape fired = Clad(brick, Surface::Plaster, Lerp(kRust, kClay, Scatter(i, 3)));
    const float side = i % 2 ? 1.f : -1.f;
    // Twelve courses of 0.125 m fill the wall's 1.5 m, with teeth left and right by turns. A tooth
    // is centred on the breach's edge or a little inside it, so about half of it or more sticks
    // out.
    bricks += fired.At(side * (kBreach.max.x - 0.1f * Scatter(i, 4)), kBrickSize.y * (static_cast<float>(i) + 0.5f),
                       -kRadius - kThickness / 2);
    // The fallen bricks lie outside the wall, on the strip of plinth beyond it. They have no
    // collision block.
    bricks += fired.Turned(0, 180 * Scatter(i, 5), 14 * Scatter(i, 6))
                  .At(side * (0.75f + 0.9f * Scatter(i, 7)), 0.05f, -kOuter - 0.15f - 0.7f * Scatter(i, 8));
  }
  return bricks;
}

Shape Floor() {
  const Blocks paving = Pierced(kPlinth, {{{-kEnd - 1, -0.1f, -kGutter}, {kEnd + 1, 1, kGutter}}});
  // The slime laps over the gutter's edge, from 2 cm inside it to 8 cm outside, and its underside
  // at -0.04 is level with the water.
  const Shape slime = Box({2 * kEnd, 0.05f, 0.1f}, 0.02f).At(0, -0.015f, kGutter + 0.03f).Painted(kMoss);
  return Clad(ShapeOf(paving), Surface::Concrete, Lerp(kRock, kConcrete, 0.6f)) + slime + slime.Turned(0, 180, 0);
}

/// At +x: bars, and behind them the dark.
Shape BarredEnd() {
  const Shape bars = Rod({0, -0.1f, -0.9f}, {0, kSewer.max.y, -0.9f}, 0.025f).Repeated(10, kForward * 0.2f) +
                     Box({0.04f, 0.08f, 2 * kRadius}, 0).At(0, 0.6f, 0).Repeated(2, kUp * 0.95f);
  // The dark panel stands 0.3 m behind the bars and is larger than the room's section, to cover
  // the open end.
  return bars.Painted(Lerp(kIron, kRust, 0.4f)).At(kEnd - 0.4f, 0, 0) +
         Box({0.02f, kSewer.max.y + 0.1f, 2 * kRadius + 0.2f}, 0).At(kEnd - 0.1f, kSewer.max.y / 2, 0).Painted(kInk);
}

Shape Plumbing() {
  constexpr float kRun = kRadius - 0.2f;
  // The pipes along the +z wall turn off at -0.45 and 1.6, clear of the shaft, whose walls stand
  // between -0.1 and 1.4.
  return Pipe({{-kEnd, 1.25f, kRun}, {-0.45f, 1.25f, kRun}, {-0.45f, -0.1f, kRun}}, 0.09f, kTeal) +
         Valve().At(-1.1f, 1.25f, kRun - 0.06f) +
         Pipe({{kEnd, 0.95f, kRun}, {1.6f, 0.95f, kRun}, {1.6f, 0.95f, kOuter}}, 0.06f, kRed) +
         Pipe({{-kEnd, 2.2f, -0.3f}, {kEnd, 2.2f, -0.3f}}, 0.05f, kCopper) +
         Sign("MANHOLE 7", {0.8f, 0.24f}, kYellow, kInk).At(-1.1f, 0.8f, kRadius);
}

}  // namespace

Shape Sewer() {
  // The ribs at 2 and -2 clear both the breach and the shaft's walls.
  return Bricked(ShapeOf(SideWalls())) + Vault() + Shaft() + Floor() + Wreckage() + Plumbing() +
         (Rib().At(2, 0, 0) + BarredEnd()).Symmetric();
}

Blocks SewerColliders() {
  const float roof = kSewer.max.y + kThickness;
  // Smaller than the room that is seen: it ends 5 cm before the bars, its sides are nearly flush
  // with the ribs, and a flat ceiling stands in for the vault.
  const Bounds room{{0.45f - kEnd, 0, 0.1f - kRadius}, {kEnd - 0.45f, kSewer.max.y - 0.3f, kRadius - 0.1f}};
  Blocks blocks = Pierced({{-kEnd, 0, -kOuter}, {kEnd, roof, kOuter}}, {room, kBreach, kSewerShaft});
  // It starts at the roof, where the first block ends, and goes 0.2 m higher than the shaft, which
  // leaves a lid on top.
  const Bounds chimney{{kSewerShaft.min.x - kThickness, roof, -kThickness}, kSewerShaft.max + kThickness};
  std::ranges::copy(Pierced(chimney, {kSewerShaft}), std::back_inserter(blocks));
  // The whole plinth, without the gutter, so that one walks across it on the level.
  blocks.push_back(kPlinth);
  return blocks;
}

Shape SewerWater() {
  const auto ripples = [](Vec2 uv) {
    const float streak = SmoothStep(0.58f, 0.7f, Clouds(uv, {3, 14}, 2));
    return Texel{Lerp(Lerp(kTeal, kNavy, 0.3f), kMint, streak), 0};
  };
  return Quad({2 * kEnd, 2 * kGutter})
      .Turned(90, 0, 0)
      .At(0, -0.04f, 0)
      .Glossy(0.9f)
      .Glowing(0.25f)
      .Tiled(std::make_shared<Material>(Material{ReliefTexture(128, ripples)}), 1.2f);
}

Shape SewerDaylight() {
  const float top = kSewerShaft.max.y - 0.02f;
  const Shape sky = Disc(0.46f).Turned(-90, 0, 0).Painted(Lerp(kWhite, kSky, 0.3f)).Glowing();
  const Shape grate = Torus(0.47f, 0.04f) + Box({0.04f, 0.03f, 0.92f}, 0).At(-0.3f, 0, 0).Repeated(5, kRight * 0.15f);
  const auto glow = std::make_shared<Material>(Material{.blend = Blend::Additive, .isLit = false, .isTwoSided = true});
  Shape beam;
  // Three cones, one inside another. As their light adds up, the beam is brightest towards the
  // middle. The widest is 0.506 m in radius at the floor and fits the shaft, which is 1.05 m deep.
  for (const float radius : {0.2f, 0.32f, 0.44f}) beam += Lathe({{radius * 1.15f, 0}, {radius, top}}, 16);
  // The cones have points only at the floor and the top, so two shades are enough and the light
  // fades evenly between them. This relies on the floor's points still being at y = 0.
  const Shape fading = beam.Edited(
      [](Vertex& vertex) { vertex.color = Rgba8::From(kLampLight.Shaded(vertex.position.y > 0 ? 0.09f : 0.01f)); });
  return ((sky + grate.Painted(kCharcoal).At(0, -0.03f, 0)).At(0, top, 0) + fading.MadeOf(glow))
      .At(Flat(kSewerShaft.Center()));
}

}  // namespace quillory
