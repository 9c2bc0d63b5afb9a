/*
 * Paints the night scene of the splash screen: a prison wall, a lit tunnel through it, and a heap
 * of earth with a shovel. Backdrop runs the painting functions from the farthest layer to the
 * nearest, and later ones deliberately cover the loose ends of earlier ones, so their order
 * matters. They share the heights kWallTop and kGround and the place kHole. Random details come
 * from streams with fixed seeds, so the scene keeps its look from run to run.
 */
#include "art/ui/SplashArt.h"

#include "art/paint/Painter.h"
#include "art/ui/Theme.h"
#include "engine/math/Random.h"

namespace quillory::SplashArt {
namespace {

using namespace Theme;

constexpr float kWallTop = 470;
constexpr float kGround = 170;  ///< The yard below is left for the loading bar.
constexpr Vec2 kBrick{104, 42};
constexpr float kMortar = 6;
constexpr Vec2 kHole{760, kGround};  ///< The middle of the tunnel mouth's floor.
constexpr Vec2 kHoleRadii{150, 165};

void PaintSky(Painter& painter) {
  // Starts 20 below the wall's top, so that no gap can show between the two.
  const Figure sky = Rectangle({0, kWallTop - 20}, kBackdropSize);
  painter.Fill(sky, Ink::Down(sky, Color::Hex(0x141a44), Color::Hex(0x5b3f86)));
  RandomStream stars(7);
  for (int i = 0; i < 90; ++i) {
    // The stars keep 40 above the wall, clear of the coping, which ends at 26.
    const Vec2 at(stars.Range(0.f, kBackdropSize.x), stars.Range(kWallTop + 40, kBackdropSize.y));
    painter.Blur(Circle(at, stars.Range(1.2f, 2.6f)), Color::Hex(0xfff6d8, stars.Range(0.5f, 1.f)), 1.5f);
  }
  const Vec2 moon{1300, 655};
  painter.Blur(Circle(moon, 90), Color::Hex(0xffe9a8, 0.18f), 80);
  // A disc with a smaller, shifted one cut out, which leaves a crescent.
  painter.Fill(Circle(moon, 46) - Circle(moon + Vec2(20, 14), 40), Color::Hex(0xfff1c4));
}

// `shades` is the wall's one stream, handed on from brick to brick. A stream made in here with a
// fixed seed would give all bricks the same shade.
void PaintBrick(Painter& painter, const Rect& brick, RandomStream& shades) {
  const Color base = Color::Hex(0xb6644d);
  const float shade = shades.Range(-0.14f, 0.14f);
  // The sign picks the direction and the size the strength: -0.1 darkens the base by 0.1, and 0
  // leaves it as it is.
  const Color paint = shade > 0 ? Lit(base, shade) : Shadowed(base, -shade);
  const Figure face = Rectangle(brick.min, brick.max, 4);
  painter.Fill(face, Ink::Down(face, Lit(paint, 0.12f), Shadowed(paint, 0.1f)));
  painter.Rim(face, {0, 5}, Lit(paint, 0.35f));
  painter.Rim(face, {0, -5}, Shadowed(paint, 0.3f));
}

void PaintWall(Painter& painter) {
  const Figure mortar = Rectangle({0, kGround - 10}, {kBackdropSize.x, kWallTop});
  painter.Fill(mortar, Color::Hex(0x6f5a63));
  RandomStream shades(3);
  int row = 0;
  // Rows start at 160 and then every 48, the brick's 42 and 6 of mortar, up to 448. The mortar is
  // the colour painted beforehand, left bare between the bricks.
  for (float y = kGround - 10; y < kWallTop - 10; y += kBrick.y + kMortar, ++row) {
    // Odd rows begin half a brick, 52 units, off the left edge, so that the joints do not line up
    // from row to row.
    const float shift = row % 2 == 0 ? 0 : -kBrick.x / 2;
    for (float x = shift; x < kBackdropSize.x; x += kBrick.x + kMortar) {
      // Cuts the last row short: from 448 a whole brick would reach 490, but it stops at 466,
      // behind the coping.
      const float top = std::min(y + kBrick.y, kWallTop - 4);
      PaintBrick(painter, {{x, y}, {x + kBrick.x, top}}, shades);
    }
  }
  // The coping along the top, and the wire over it.
  const Figure coping = Rectangle({-10, kWallTop - 8}, {kBackdropSize.x + 10, kWallTop + 26}, 6);
  painter.Outlined(coping, Ink::Down(coping, Color::Hex(0xd9d2c8), Color::Hex(0x8f8a94)), kOutline, 3);
  for (float x = 0; x < kBackdropSize.x; x += 58) {
    painter.Fill(Stroke({{x, kWallTop + 26}, {x, kWallTop + 80}}, 5), Color::Hex(0x2b2f4a));
    // Centred halfway between two posts 58 apart, this lower arc makes the wire sag. It dips to 38
    // above kWallTop, still clear of the coping at 26.
    painter.Fill(Arc({x + 29, kWallTop + 64}, 26, 200, 340, 3), Color::Hex(0xaeb6cf));
    painter.Fill(Stroke({{x - 8, kWallTop + 70}, {x + 8, kWallTop + 58}}, 3), Color::Hex(0xaeb6cf));
  }
  // Damp stains and moss at the foot.
  painter.Blur(Rectangle({0, kGround - 10}, {kBackdropSize.x, kGround + 50}), Color::Hex(0x2a2035, 0.35f), 60);
}

void PaintSearchlight(Painter& painter) {
  // The beam reaches down to y = 70, but PaintGround later covers all below kGround, so it seems
  // to end at the foot of the wall.
  painter.Blur(Polygon({{325, 760}, {385, 760}, {1200, 70}, {790, 70}}), Color::Hex(0xfff2b0, 0.13f), 70);
  painter.Blur(Ellipse({1000, 190}, {250, 120}), Color::Hex(0xffe79a, 0.16f), 90);
}

void PaintTunnel(Painter& painter) {
  // The whole ellipse would reach down to y = 45. The cut leaves an arch that ends 4 below
  // kGround, and the ground painted later hides that strip, so no seam shows.
  const Figure mouth = Ellipse(kHole + Vec2(0, 40), kHoleRadii) & Rectangle({0, kGround - 4}, {1800, 760});
  // Broken brick round the edge, then the dark.
  painter.Fill(mouth.Grown(22), Color::Hex(0x5a3a2c));
  RandomStream chips(11);
  for (int i = 0; i < 16; ++i) {
    // From 10 to 170 degrees, so the chips keep to the arch and none falls on the floor.
    const float angle = Radians(chips.Range(10.f, 170.f));
    const Vec2 at =
        kHole + Vec2(0, 40) + Vec2(std::cos(angle) * (kHoleRadii.x + 20), std::sin(angle) * (kHoleRadii.y + 18));
    // Centred about 20 outside the mouth, on the rim of 22 painted before. Whatever juts inwards
    // is covered by the dark mouth that follows.
    painter.Fill(Polygon({at + Vec2(-14, -8), at + Vec2(12, -10), at + Vec2(16, 9), at + Vec2(-9, 12)}),
                 Color::Hex(0x8a4a38));
  }
  painter.Outlined(mouth, Ink::Radial(kHole + Vec2(0, 60), Color::Hex(0x05040a), 170, Color::Hex(0x2a1a18)), kOutline,
                   4);
  // Planks that prop the roof.
  const Figure props = Stroke({{kHole.x - 120, kGround}, {kHole.x - 104, kGround + 150}}, 16) +
                       Stroke({{kHole.x + 120, kGround}, {kHole.x + 104, kGround + 150}}, 16) +
                       Stroke({{kHole.x - 124, kGround + 150}, {kHole.x + 124, kGround + 150}}, 18);
  // Two posts that lean inwards, from 120 off the middle at the floor to 104 at the top, and a
  // beam across their ends.
  painter.Outlined(props, Color::Hex(0xc98642), kOutline, 3);
  // A lamp hanging inside.
  painter.Fill(Stroke({{kHole.x, kGround + 150}, {kHole.x, kGround + 110}}, 3), Color::Hex(0x2b2f4a));
  painter.Blur(Circle({kHole.x, kGround + 100}, 60), Color::Hex(0xffc14d, 0.35f), 60);
  // Its top is at kGround + 111, so the cord, which ends at 110, just runs into it. The glow goes
  // first, to stay behind the lamp.
  painter.Outlined(Circle({kHole.x, kGround + 100}, 11), Color::Hex(0xffe08a), kOutline, 3);
}

void PaintGround(Painter& painter) {
  // Opaque up to kGround; this is what trims the wall, the searchlight and the tunnel's rim to one
  // straight line.
  const Figure ground = Rectangle({0, 0}, {kBackdropSize.x, kGround});
  painter.Fill(ground, Ink::Down(ground, Color::Hex(0x6b5a52), Color::Hex(0x3b3038)));
  // The trail of earth from the tunnel mouth towards the viewer.
  const Figure trail =
      Polygon({{kHole.x - 110, kGround}, {kHole.x + 110, kGround}, {kHole.x + 260, 0}, {kHole.x - 200, 0}});
  // The trail widens from 220 units at the mouth to 460 at the lower edge, which gives the flat
  // yard its depth.
  painter.Blur(trail, Color::Hex(0x8a5530, 0.55f), 40);
  RandomStream pebbles(5);
  for (int i = 0; i < 220; ++i) {
    // At most kGround - 8, and a pebble is at most 4 high either way, so none sticks up over the
    // wall.
    const Vec2 at(pebbles.Range(0.f, kBackdropSize.x), pebbles.Range(6.f, kGround - 8));
    painter.Fill(Ellipse(at, {pebbles.Range(3.f, 8.f), pebbles.Range(2.f, 4.f)}), Color::Hex(0x8a7a6e, 0.8f));
  }
}

void PaintEarthPile(Painter& painter) {
  const Figure pile = Ellipse({1030, kGround + 4}, {150, 86}) + Ellipse({940, kGround + 6}, {80, 50}) +
                      Ellipse({1100, kGround + 40}, {70, 60});
  // Cuts the ellipses off 30 below kGround, so the heap gets a flat base that stands a little way
  // into the yard. It has to come after PaintGround, which would bury that part.
  const Figure above = pile & Rectangle({0, kGround - 30}, {1800, 760});
  painter.Outlined(above, Ink::Down(above, Color::Hex(0xb7773f), Color::Hex(0x6e4022)), kOutline, 4);
  RandomStream lumps(9);
  for (int i = 0; i < 26; ++i) {
    const Vec2 at(lumps.Range(900.f, 1150.f), lumps.Range(kGround + 4, kGround + 70));
    // The distance is negative inside the figure. Lumps outside it or less than 8 from its edge
    // are skipped, so fewer than 26 may appear.
    if (above.distance(at) > -8) continue;
    painter.Fill(Circle(at, lumps.Range(4.f, 9.f)), Color::Hex(0x5c3519, 0.7f));
  }
  painter.Rim(above, {-2, 6}, Color::Hex(0xe0a066, 0.8f));
}

void PaintShovel(Painter& painter) {
  // Leaning on the wall to the right of the pile, its blade in the earth.
  const Vec2 foot{1210, kGround + 18};
  const Vec2 top{1280, kGround + 300};
  // `along` points up the shaft and `across` to its right, both of length 1. All parts are
  // measured from `foot` and `top` with these two, so moving either point tilts the shovel as a
  // whole.
  const Vec2 along = glm::normalize(top - foot);
  const Vec2 across(along.y, -along.x);
  // Starts 80 up the shaft: the blade, which reaches 96, is painted over its end, and the socket
  // from 92 to 130 then hides the joint.
  const Figure handle = Stroke({foot + along * 80.f, top}, 20);
  // A D-grip: a bar across, held by two cheeks that meet the shaft.
  const Vec2 bar = top + along * 58.f;
  // The stroke ends where it began, just below the top of the shaft, and so closes into a loop.
  const Figure grip = Stroke({top - along * 4.f, bar - across * 30.f, bar + across * 30.f, top - along * 4.f}, 14);
  const Figure blade = Polygon({foot + across * 48.f + along * 96.f, foot + across * 44.f + along * 10.f, foot,
                                foot - across * 44.f + along * 10.f, foot - across * 48.f + along * 96.f});
  const Figure socket = Stroke({foot + along * 92.f, foot + along * 130.f}, 26);
  // The shadow goes down first, shifted to the right and down, so that the shovel stands out from
  // the wall behind it.
  painter.Blur(handle.At({16, -8}) + blade.At({16, -8}), Color::Hex(0x120c1c, 0.45f), 14);
  painter.Outlined(handle, Ink::Linear(foot, Color::Hex(0xe0a156), top, Color::Hex(0xb8742f)), kOutline, 4);
  painter.Outlined(grip, Color::Hex(0xf5483f), kOutline, 4);
  painter.Outlined(blade, Ink::Down(blade, Color::Hex(0xdfe8f6), Color::Hex(0x8d9ab8)), kOutline, 4);
  painter.Outlined(socket, Color::Hex(0x9aa6c2), kOutline, 4);
  painter.Fill(Stroke({foot + along * 30.f, foot + along * 84.f}, 6), Color::Hex(0xffffff, 0.55f));
}

}  // namespace

Sprite Backdrop() {
  // Made on the first call and shared by later ones. At 0.8 pixels a unit, 100 units take 80
  // pixels, which saves memory on so large a picture at the cost of some sharpness.
  static const Sprite sprite{PaintedTexture(kBackdropSize, 0.8f,
                                            [](Painter& painter) {
                                              PaintSky(painter);
                                              PaintWall(painter);
                                              PaintSearchlight(painter);
                                              PaintTunnel(painter);
                                              PaintGround(painter);
                                              PaintEarthPile(painter);
                                              PaintShovel(painter);
                                            }),
                             {}};
  return sprite;
}

}  // namespace quillory::SplashArt
