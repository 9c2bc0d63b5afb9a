/*
 * Assembles the furniture and keepsakes of the cells from boxes, lathed profiles, tubes and flat
 * cutouts, in metres. Each part is modelled round a handy point of its own, painted, then moved
 * into place, so the order of calls counts: a Painted after a bracket colours everything inside
 * it, and a scale or turn works about the origin of that moment. Sideboard is the base of four
 * pieces, which all set their things down at kWorktop.
 */
#include "art/furniture/Belongings.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

// Height of the top face of Sideboard's board; whatever stands on it is moved up by this much.
constexpr float kWorktop = 0.88f;

/// 1.6 m long, with three doors.
Shape Sideboard(Color paint, Color top) {
  // Flat, with its knob on the same plane, and modelled about its own middle so that it can be
  // repeated.
  const Shape door =
      Quad({0.44f, 0.62f}).Painted(Lerp(paint, kWhite, 0.22f)) + Rivet(0.025f).Painted(kInk).At(0.15f, 0.18f, 0);
  // The body's front is at z = -0.28 - 0.26 = -0.54, and the doors stand 3 mm before it so that
  // the two don't flicker. The body ends at 0.82, where the 6 cm top begins, and the top juts out
  // 6 cm beyond its front.
  return Box({1.52f, kWorktop - 0.06f, 0.52f}, 0).Painted(paint).At(0, kWorktop / 2 - 0.03f, -0.28f) +
         door.At(-0.49f, 0.43f, -0.543f).Repeated(3, kRight * 0.49f) +
         Clad(Box({1.6f, 0.06f, 0.6f}).At(0, kWorktop - 0.03f, -0.3f), Surface::Planks, top);
}

// Modelled about the middle of the board they hang on. ToolBench puts them at z = -0.055, where a
// handle 3 cm thick just touches the board's face at -0.04.
Shape HungTools() {
  const Shape handle = Box({0.04f, 0.42f, 0.03f}, 0).Painted(kRed);
  const Shape hammer = handle + Box({0.2f, 0.08f, 0.06f}, 0).Painted(kIron).At(0, 0.22f, 0);
  const Shape saw = Cutout({{-0.08f, 0.15f}, {0.08f, 0.15f}, {0.08f, -0.32f}, {0.02f, -0.32f}}).Painted(kChrome) +
                    Box({0.17f, 0.13f, 0.03f}, 0).Painted(kOrange).At(0, 0.2f, 0);
  // The head is flat, so it sits 3 mm before the handle's front at z = -0.015; at 0 it would be
  // buried in the wood.
  const Shape pick = handle + Cutout({{-0.22f, 0.13f}, {0, 0.2f}, {0.22f, 0.13f}, {0.1f, 0.26f}, {-0.1f, 0.26f}})
                                  .Painted(kIron)
                                  .At(0, 0, -0.018f);
  // Halved in height, the shared handle spans y = 0.055 to 0.265 and so just overlaps the blade's
  // top edge at 0.06.
  const Shape trowel =
      handle.Scaled({1, 0.5f, 1}).At(0, 0.16f, 0) +
      Cutout({{-0.09f, 0.06f}, {0.09f, 0.06f}, {0.08f, -0.1f}, {0, -0.22f}, {-0.08f, -0.1f}}).Painted(kChrome);
  return hammer.At(-0.55f, 0, 0) + saw.At(-0.26f, 0, 0) + pick.At(0.14f, 0, 0) + trowel.At(0.54f, 0, 0);
}

Shape Cup(Color metal) {
  // Stands on y = 0, so that it can be scaled and still rest on the shelf. The last point of the
  // profile drops from the rim at 0.36 to 0.3 on the axis, which hollows the cup and closes it.
  // The wooden foot stays outside the bracket and keeps its own colour.
  return Box({0.15f, 0.06f, 0.15f}, 0).Painted(kWalnut).At(0, 0.03f, 0) +
         (Lathe({{0.06f, 0.06f}, {0.02f, 0.14f}, {0.09f, 0.22f}, {0.11f, 0.36f}, {0, 0.3f}}, 8) +
          Tube({{0.1f, 0.33f, 0}, {0.17f, 0.31f, 0}, {0.08f, 0.21f, 0}}, 0.012f, 3).Symmetric())
             .Painted(metal)
             .Glossy();
}

}  // namespace

Shape Cot(Color blanket) {
  // The end frames' tubes are 3 cm thick in radius, so their outer sides come out at exactly half
  // of kCotSize.x.
  const float half = kCotSize.x / 2 - 0.03f;
  const Shape end =
      Tube({{0, 0, -0.4f}, {0, 0.66f, -0.4f}, {0, 0.76f, -0.3f}, {0, 0.76f, 0.3f}, {0, 0.66f, 0.4f}, {0, 0, 0.4f}},
           0.03f, 5);
  // Built about the middle of the bed and pushed back against the wall at the very end. The pale
  // fold spans x = 0.2 to 0.4 and is slightly larger than the blanket all round, so it hides the
  // blanket's edge at 0.33.
  return ((end.At(half, 0, 0).Symmetric() + Box({2 * half, 0.07f, 0.8f}, 0).At(0, 0.31f, 0)).Painted(kNavy).Glossy() +
          (Box({1.92f, 0.15f, 0.78f}, 0.04f).At(0, 0.41f, 0) +
           RoundedBox({0.36f, 0.13f, 0.56f}, 0.06f).At(0.73f, 0.53f, 0))
              .Painted(kPorcelain) +
          Box({1.3f, 0.25f, 0.84f}, 0.04f).Painted(blanket).At(-0.32f, 0.38f, 0) +
          Box({0.2f, 0.26f, 0.85f}, 0.04f).Painted(Lerp(blanket, kWhite, 0.6f)).At(0.3f, 0.385f, 0))
      .At(0, 0, -kCotSize.z / 2 - 0.02f);
}

Shape SteelToilet() {
  // The profile climbs the outside, crosses the rim and goes down inside to 0.3, where it is left
  // open.
  const Shape bowl =
      Lathe({{0.15f, 0}, {0.13f, 0.18f}, {0.23f, 0.38f}, {0.23f, 0.43f}, {0.16f, 0.43f}, {0.1f, 0.3f}}, 10);
  // The water closes that opening. At y = 0.33 the bowl is about 0.114 wide in radius, so a disc
  // of 0.13 sinks its edge into the wall and leaves no gap.
  return ((bowl.At(0, 0, -0.42f) + Box({0.44f, 0.85f, 0.22f}, 0.03f).At(0, 0.425f, -0.13f)).Painted(kChrome) +
          Disc(0.13f, 8).Painted(kSky).Turned(90, 0, 0).At(0, 0.33f, -0.42f) +
          Rivet(0.035f).Painted(kIron).At(0, 0.72f, -0.24f))
      .Glossy();
}

Shape RagRug(Vec2 size, Color color) {
  Shape rug;
  for (int ring = 0; ring < 4; ++ring) {
    // Each disc is 0.26 smaller both ways than the one below, so both sides of `size` must exceed
    // 0.78, or the last would shrink to nothing or turn inside out. A rug of 1.2 by 0.9 ends in a
    // disc of 0.42 by 0.12. Once laid flat, the discs lie at 6, 8, 10 and 12 mm, each clear of the
    // last.
    rug += Disc(0.5f, 16)
               .Scaled(Vec3(size - 0.26f * float(ring), 1))
               .Painted(ring % 2 ? Lerp(color, kCream, 0.7f) : color)
               .At(0, 0, -0.006f - 0.002f * float(ring));
  }
  return rug.Turned(90, 0, 0);
}

Shape Pennant(Color color) { return Cutout({{-0.13f, 0}, {0.13f, 0}, {0, -0.32f}}).Painted(color).At(0, 0, -0.01f); }

Shape ToolBench() {
  const Shape vice = Box({0.2f, 0.16f, 0.07f}).At(0, 0.08f, 0).Repeated(2, kForward * 0.11f).Painted(kBlue) +
                     Rod({-0.12f, 0.06f, -0.07f}, {0.12f, 0.1f, -0.07f}, 0.012f, 4).Painted(kChrome);
  const Shape toolbox =
      Box({0.46f, 0.2f, 0.22f}, 0.025f).Painted(kRed) + Box({0.2f, 0.03f, 0.03f}, 0).Painted(kInk).At(0, 0.12f, 0);
  // The toolbox is 0.2 high and modelled about its middle, hence the extra 0.1 above the worktop.
  return Sideboard(kIron, kOak) + vice.At(-0.55f, kWorktop, -0.52f) + toolbox.At(0.4f, kWorktop + 0.1f, -0.25f) +
         Clad(Box({1.5f, 0.8f, 0.04f}, 0).At(0, 1.7f, -0.02f), Surface::Planks, kPine) +
         HungTools().At(0, 1.7f, -0.055f);
}

Shape Kitchenette() {
  const Shape stove =
      Box({0.5f, 0.08f, 0.42f}).Painted(kPorcelain).At(0, 0.04f, 0) +
      Lathe({{0.18f, 0.08f}, {0.2f, 0.34f}, {0.03f, 0.39f}, {0.04f, 0.44f}, {0, 0.44f}}, 10).Painted(kRed).Glossy();
  const Shape loaves = Capsule(0.07f, 0.36f, 6).Painted(kCopper).Turned(90, 25, 0).Repeated(2, kRight * 0.2f);
  // The origin is the point that hangs on the rail, so pans of other sizes, scaled before they are
  // moved, still hang from it.
  const Shape pan = Cylinder(0.15f, 0.05f, 10).Turned(90, 0, 0).At(0, -0.38f, 0).Painted(kCopper).Glossy() +
                    Box({0.035f, 0.25f, 0.02f}, 0).Painted(kInk).At(0, -0.12f, 0);
  return Sideboard(kGreen.Shaded(0.8f), kPine) + stove.At(-0.4f, kWorktop, -0.3f) +
         loaves.At(0.3f, kWorktop + 0.07f, -0.3f) +
         (Rod(kRight * -0.7f, kRight * 0.7f, 0.015f, 4).Painted(kIron) + pan.At(-0.45f, 0, 0) + pan.Scaled(0.75f) +
          pan.Scaled(1.15f).At(0.45f, 0, 0))
             .At(0, 2.05f, -0.04f);
}

Shape DumbbellStand() {
  constexpr Color kWeights[] = {kYellow, kBlue, kRed, kCharcoal};
  Shape stand = (Box({0.06f, 0.7f, 0.4f}, 0).At(0.72f, 0.35f, 0).Symmetric() +
                 Box({1.4f, 0.05f, 0.3f}, 0).At(0, 0.18f, 0).Repeated(2, kUp * 0.45f))
                    .Painted(kIron);
  for (int i = 0; i < 8; ++i) {
    // Grows from 0.075 to 0.159. The lighter four go on the upper shelf, and every two share a
    // colour, so a longer loop needs more entries in kWeights.
    const float radius = 0.075f + 0.012f * float(i);
    const Shape dumbbell =
        Cylinder(radius, 0.1f, 6).At(0, -0.14f, 0).Repeated(2, kUp * 0.28f).Painted(kWeights[i / 2]) +
        Rod(kDown * 0.1f, kUp * 0.1f, 0.02f, 4).Painted(kChrome);
    // Laid along z and raised by its own radius, so that each rests on its shelf whatever its
    // size.
    stand += dumbbell.Turned(90, 0, 0).At(float(i % 4) * 0.34f - 0.53f, (i < 4 ? 0.65f : 0.2f) + radius, 0);
  }
  return stand.Glossy(0.4f).At(0, 0, -0.26f);
}

Shape HeavyBag() {
  // The rope runs 5 cm into the bag, whose top is at -1.15. The bag ends at -2.25, so the ceiling
  // must be higher than that. The white band has the same ten sides and 6 mm more radius, and so
  // shows all round.
  return Rod(kZero, kDown * 1.2f, 0.015f, 4).Painted(kSteel) +
         Cylinder(0.23f, 1.1f, 10, 0.07f).Painted(kRed).Glossy(0.4f).At(0, -1.7f, 0) +
         Rod(kDown * 1.8f, kDown * 1.6f, 0.236f, 10).Painted(kPorcelain);
}

Shape SewingTable() {
  // One closed outline: the bed along the bottom, the pillar at +x, the arm along the top and the
  // needle's head coming down to 0.12 at -x.
  const Shape machine = Extrusion({{-0.24f, 0},
                                   {0.24f, 0},
                                   {0.24f, 0.32f},
                                   {-0.2f, 0.32f},
                                   {-0.2f, 0.12f},
                                   {-0.12f, 0.12f},
                                   {-0.12f, 0.22f},
                                   {0.12f, 0.22f},
                                   {0.12f, 0.04f},
                                   {-0.24f, 0.04f}},
                                  0.14f)
                            .Painted(kInk)
                            .Glossy() +
                        Cylinder(0.09f, 0.04f, 8).Painted(kGold).Turned(0, 0, 90).At(0.27f, 0.24f, 0) +
                        Cylinder(0.03f, 0.08f, 6).Painted(kRed).At(0.05f, 0.36f, 0);
  const Shape bolt = Cylinder(0.09f, 0.5f, 7).Turned(90, 0, 0);
  // The two lower bolts touch, 0.18 apart. The third lies in the groove between them; round bolts
  // would need a height of about 0.156, so at 0.15 it is pressed in slightly.
  const Shape bolts =
      bolt.Painted(kPink) + bolt.Painted(kSky).At(0.18f, 0, 0) + bolt.Painted(kYellow).At(0.09f, 0.15f, 0);
  return Sideboard(kWalnut, kPine) + machine.At(-0.3f, kWorktop, -0.32f) + bolts.At(0.42f, kWorktop + 0.09f, -0.3f);
}

Shape TailorsDummy(Color cloth) {
  const Shape torso = Lathe({{0, 0.85f}, {0.22f, 0.85f}, {0.16f, 1.12f}, {0.24f, 1.42f}, {0.06f, 1.53f}}, 10);
  // The buttons follow the chest. At y = 1.12 the flattened waist is 0.16 * 0.7 = 0.112 deep, so
  // the first sits at -0.115, and each step of 0.12 up moves 0.022 forward as the torso widens.
  return torso.Scaled({1, 1, 0.7f}).Painted(cloth) +
         Rivet(0.02f).Painted(kGold).At(0, 1.12f, -0.115f).Repeated(3, {0, 0.12f, -0.022f}) +
         Lathe({{0.24f, 0}, {0.03f, 0.08f}, {0.03f, 1.55f}, {0.07f, 1.62f}, {0, 1.68f}}, 6).Painted(kOak);
}

Shape TrophyCabinet() {
  // One slanting ribbon, mirrored into a V that meets behind the medal.
  const Shape medal =
      Stroke({0.08f, 0.3f}, {0, 0}, 0.04f).Symmetric().Painted(kRed) + Disc(0.07f, 10).Painted(kGold).At(0, 0, -0.003f);
  return Sideboard(kPorcelain.Shaded(0.85f), kOak) +
         (Cup(kChrome).At(-0.5f, 0, 0) + Cup(kGold).Scaled(1.5f) + Cup(kCopper).Scaled(0.85f).At(0.5f, 0, 0))
             .At(0, kWorktop, -0.3f) +
         medal.At(-0.45f, 1.75f, -0.01f).Repeated(4, kRight * 0.3f);
}

Shape Hurdle() {
  // One post with its foot, mirrored to the other end. The red patches are 5 mm taller and deeper
  // than the bar, so they show from the front and the back.
  return (Rod(kZero, kUp * 0.75f, 0.02f, 4) + Rod({0, 0.02f, -0.2f}, {0, 0.02f, 0.2f}, 0.025f, 4))
             .Painted(kSteel)
             .At(0.5f, 0, 0)
             .Symmetric() +
         Box({1.1f, 0.12f, 0.045f}, 0).Painted(kPorcelain).At(0, 0.75f, 0) +
         Box({0.16f, 0.125f, 0.05f}, 0).Painted(kRed).At(-0.34f, 0.75f, 0).Repeated(3, kRight * 0.34f);
}

}  // namespace quillory
