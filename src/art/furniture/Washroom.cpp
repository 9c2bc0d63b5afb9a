/*
 * Models washroom fittings by turning profiles on a lathe and bending tubes, then placing the
 * parts against the wall. Round parts are finished about the y axis first, since scaling and the
 * sink's colour test both measure from the origin. Colours are given part by part before the parts
 * are joined, and gloss goes on afterwards.
 */
#include "art/furniture/Washroom.h"

#include "art/furniture/Clutter.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {

using namespace Palette;

Shape Toilet(Color body, Color seat) {
  constexpr Vec3 kOval{1, 1, 1.22f};
  constexpr float kMiddle = -0.5f;
  // The profile climbs the outside to the rim at 0.42, then folds inwards and down to 0.3, which
  // makes the bowl hollow.
  const Shape bowl = Lathe({{0.17f, 0},
                            {0.16f, 0.05f},
                            {0.125f, 0.12f},
                            {0.14f, 0.2f},
                            {0.2f, 0.28f},
                            {0.225f, 0.36f},
                            {0.225f, 0.42f},
                            {0.17f, 0.42f},
                            {0.11f, 0.3f}},
                           14);
  // The bowl's inner wall is about 0.12 from the axis at this height, so a radius of 0.13 tucks
  // the water's edge into the china and leaves no gap.
  const Shape water = Lathe({{0.13f, 0.32f}, {0, 0.32f}}, 14).Painted(Lerp(kSky, kBlue, 0.3f));
  const Shape ring =
      Lathe({{0.235f, 0.42f}, {0.24f, 0.445f}, {0.215f, 0.465f}, {0.165f, 0.465f}, {0.145f, 0.425f}}, 14);
  // The stretch in z becomes height once the lid is turned. At 96 degrees it stands a little past
  // upright, in front of the tank.
  const Shape lid = Cylinder(0.225f, 0.035f, 14, 0.012f).Scaled({1, 1, 1.1f}).Turned(96, 0, 0).At(0, 0.7f, -0.265f);
  const Shape tank = RoundedBox({0.52f, 0.5f, 0.22f}, 0.045f).At(0, 0.71f, -0.125f) +
                     Box({0.56f, 0.06f, 0.25f}, 0.02f).At(0, 0.965f, -0.13f) +
                     Box({0.24f, 0.48f, 0.25f}, 0.04f).At(0, 0.24f, -0.16f) +
                     Box({0.2f, 0.24f, 0.26f}, 0).At(0, 0.12f, -0.38f);
  const Shape lever = Rivet(0.03f) + Box({0.1f, 0.024f, 0.018f}, 0).At(0.035f, 0, -0.022f);
  // The water has its own colour already, so the bowl is painted before they are joined. The
  // stretch must precede the move to kMiddle, or it would push the bowl further from the wall. The
  // lever's z of -0.235 is the front face of the tank.
  return ((bowl.Painted(body) + water + ring.Painted(seat)).Scaled(kOval).At(0, 0, kMiddle) + lid.Painted(seat) +
          tank.Painted(body) + lever.Painted(kSteel).At(0.19f, 0.885f, -0.235f))
      .Glossy(0.8f);
}

Shape Sink() {
  const Shape basin = Lathe({{0.04f, 0.68f},
                             {0.15f, 0.72f},
                             {0.21f, 0.81f},
                             {0.225f, 0.88f},
                             {0.205f, 0.9f},
                             {0.18f, 0.885f},
                             {0.13f, 0.79f},
                             {0, 0.76f}},
                            14)
                          .Edited([](Vertex& v) {
                            // A normal that doesn't point away from the axis belongs to the
                            // inside, and the height limit leaves out the rim. That picks the
                            // profile points at 0.79 and 0.76, so the grey fades to porcelain up
                            // the inner wall. The centre, where the dot product is 0, counts as
                            // hollow too.
                            const bool isHollow = Dot(v.normal, Flat(v.position)) <= 0 && v.position.y < 0.8f;
                            v.color = Rgba8::From(isHollow ? Lerp(kChrome, kSky, 0.35f) : kPorcelain);
                          });
  const Shape china = basin.Scaled({1.35f, 1, 0.9f}).At(0, 0, -0.27f) +
                      Box({0.58f, 0.13f, 0.13f}, 0.025f).Painted(kPorcelain).At(0, 0.86f, -0.065f);
  const Shape spout =
      Tube(Filleted({{0, 0.9f, -0.07f}, {0, 1.07f, -0.07f}, {0, 1.07f, -0.21f}, {0, 1, -0.21f}}, 0.05f, 2), 0.018f, 6);
  // Falls from the drain, climbs again behind it and ends in the wall at z = 0. The start at 0.7
  // is inside the basin's foot, which hides the join.
  const Shape trap =
      Tube(Filleted({{0, 0.7f, -0.27f}, {0, 0.44f, -0.27f}, {0, 0.44f, -0.14f}, {0, 0.57f, -0.14f}, {0, 0.57f, 0}},
                    0.06f, 2),
           0.03f, 6);
  // The profile holds the real heights, so placing a tap needs just x and z.
  const Shape tap = Lathe({{0.016f, 0.92f}, {0.016f, 0.955f}, {0.036f, 0.96f}, {0.032f, 0.985f}, {0, 0.99f}}, 6);
  return (china + (spout + trap + Disc(0.03f, 8).Turned(90, 0, 0).At(0, 0.77f, -0.27f)).Painted(kSteel) +
          tap.Painted(kRed).At(-0.11f, 0, -0.07f) + tap.Painted(kBlue).At(0.11f, 0, -0.07f))
      .Glossy(0.8f);
}

Shape Mirror() {
  constexpr Vec2 kSize{0.44f, 0.56f};
  const Shape glass =
      Quad(kSize).Edited([](Vertex& v) { v.color = Rgba8::From(Lerp(kSky.Shaded(0.8f), kChrome, v.uv.y * 0.8f)); });
  // The corners at x = -0.22 and y = 0.28 are the edges of the glass, so these outlines must
  // change along with kSize.
  const Shape gleams = Cutout({{-0.22f, -0.05f}, {0.08f, 0.28f}, {-0.03f, 0.28f}, {-0.22f, 0.07f}}) +
                       Cutout({{-0.22f, -0.12f}, {0.145f, 0.28f}, {0.12f, 0.28f}, {-0.22f, -0.093f}});
  const Vec2 blow{0.13f, -0.17f};
  // Four cracks spread from one point. The first two run to the edge of the glass and the others
  // end within it.
  const Shape crack = Stroke(blow, {0.22f, -0.1f}, 0.005f) + Stroke(blow, {0.1f, -0.28f}, 0.005f) +
                      Stroke(blow, {0.01f, -0.12f}, 0.004f) + Stroke(blow, {0.14f, -0.03f}, 0.004f);
  return (Frame(kSize, 0.04f, 0.04f).Painted(kSteel) + glass.Glowing(0.2f) +
          (gleams + crack).Painted(kPorcelain).Glowing(0.2f).At(0, 0, -0.002f))
      .Glossy(1)
      .At(0, 0, -0.02f);
}

Shape TowelRail(Color towel) {
  const Shape rail = Tube({{-0.2f, 0, 0}, {-0.19f, 0, -0.07f}, {0.19f, 0, -0.07f}, {0.2f, 0, 0}}, 0.012f, 5);
  // The cloth is one block thick enough to enclose the rail, with its top 0.025 above the rail's
  // middle to look folded over.
  const Shape cloth = Box({0.28f, 0.46f, 0.045f}, 0.02f).At(0, -0.205f, -0.075f);
  // Slightly wider and deeper than the cloth, so the stripes show on its faces.
  const Shape stripes = Box({0.283f, 0.025f, 0.048f}, 0).At(0, -0.37f, -0.075f).Repeated(2, kUp * 0.05f);
  return rail.Painted(kSteel).Glossy() + Clad(cloth, Surface::Cloth, towel) + Clad(stripes, Surface::Cloth, kWhite);
}

Shape RollHolder() {
  const Shape bracket = Tube({{-0.08f, 0, 0}, {-0.08f, 0, -0.09f}, {0.08f, 0, -0.09f}, {0.08f, 0, 0}}, 0.009f, 4);
  // The roll is laid on its side along the bar, and the thin box is the loose sheet hanging in
  // front of it.
  return bracket.Painted(kSteel) + ToiletRoll().Turned(0, 0, 90).At(0.06f, 0, -0.09f) +
         Box({0.12f, 0.17f, 0.004f}, 0).Painted(kWhite).At(0, -0.085f, -0.155f);
}

}  // namespace quillory
