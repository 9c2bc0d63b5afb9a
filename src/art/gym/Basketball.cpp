/*
 * Models the hoop, the floor markings and the ball from the dimensions in the header, so that the
 * rim, net and free throw line follow those constants. Flat markings are drawn upright and layered
 * towards -z, and those for the floor are then laid down by a quarter turn about x. That turn
 * makes -z point up and carries y = -4.2 to z = -4.2.
 */
#include "art/gym/Basketball.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kLineWidth = 0.07f;

Shape Net() {
  const auto knot = [](float radius, float drop, float yaw) {
    return Euler(0, yaw, 0) * Vec3(0, -drop, radius * kRimRadius);
  };
  // Ten cords stand 36 degrees apart, and each knot advances by half of that. A cord and a
  // mirrored one therefore meet at every knot: 18 degrees is also 36 - 18.
  const Shape cord =
      Tube({knot(1, 0, 0), knot(0.8f, 0.15f, 18), knot(0.64f, 0.3f, 36), knot(0.58f, 0.46f, 54)}, 0.009f, 3);
  return cord.Symmetric().Around(10).Painted(kWhite);
}

Shape Outlined(Vec2 size, Color line, Color fill) {
  // The line takes 0.07 from every side, so both dimensions must be over 0.14.
  return Quad(size).Painted(line) + Quad(size - 2 * kLineWidth).Painted(fill).At(0, 0, -0.003f);
}

}  // namespace

Shape Hoop() {
  const Vec3 face(0, kBackboard.Center().y, kBackboard.min.z - 0.003f);
  const Shape board = BoxBetween(kBackboard.min, kBackboard.max, 0.015f).Painted(kPorcelain) +
                      Outlined(Vec2(kBackboard.Size()) - 0.06f, kRed, kPorcelain).At(face) +
                      Outlined({0.68f, 0.52f}, kRed, kPorcelain).At(0, kRimCenter.y + 0.24f, face.z - 0.006f);
  const Shape arms = Tube({{0.5f, 2.3f, 0}, {0.5f, 2.9f, -0.57f}, {0.5f, 3.5f, -0.57f}, {0.5f, 3.5f, 0}}, 0.035f, 6);
  // The box reaches from the ring back to z = -0.65, a centimetre into the board, and so joins the
  // two.
  const Shape rim = Torus(kRimRadius, 0.02f, 16, 5) + Box({0.16f, 0.1f, 0.1f}).At(0, -0.03f, kRimRadius + 0.04f);
  return (board + arms.Symmetric().Painted(kIron) + rim.Painted(kOrange).At(kRimCenter)).Glossy(0.4f) +
         Net().At(kRimCenter);
}

Shape CourtKey() {
  constexpr float kWidth = 2.6f;
  constexpr Vec2 kCourt{6.4f, 5.8f};
  const Shape boards = Clad(Quad(kCourt - 2 * kLineWidth).Turned(90, 0, 0), Surface::Planks, kPine);
  const Shape circle = Disc(kWidth / 2, 24) + Disc(kWidth / 2 - kLineWidth, 24).Painted(kOrange).At(0, 0, -0.003f);
  const Shape marks = Quad({0.2f, kLineWidth}).At(kWidth / 2 + 0.1f, -1.4f, 0).Repeated(3, kDown * 0.8f).Symmetric();
  // The key is set higher than the circle and covers the half that falls inside it.
  const Shape paint = circle.At(0, -kFreeThrowDistance, 0) + marks +
                      Outlined({kWidth, kFreeThrowDistance}, kWhite, kBlue).At(0, -kFreeThrowDistance / 2, -0.006f);
  return ((Quad(kCourt).Turned(90, 0, 0) + boards.At(0, 0.003f, 0)).At(0, 0.003f, -kCourt.y / 2) +
          paint.Turned(90, 0, 0).At(0, 0.009f, 0))
      .Glossy(0.3f);
}

Shape Ball() {
  // Deeper than the palette's orange: in the sun, or held up close under a lamp, a paler one turns yellow.
  constexpr Color kBallOrange = Color::Hex(0xe0561c);
  constexpr float kSeam = 0.006f;
  constexpr float kOut = kBallRadius * 1.01f;  // Clear of the sphere's flats.
  const Shape seam = Torus(kOut, kSeam, 28, 3).Painted(kInk);
  // A circle of the ball's surface, 0.7 of the radius off its middle, that the turns bring to either side.
  const Shape side = Torus(kOut * 0.714f, kSeam, 24, 3).Painted(kInk).At(0, kOut * 0.7f, 0);
  // The side circles lie on the same sphere as the seams, as 0.7 squared plus 0.714 squared is
  // about 1.
  return Sphere(kBallRadius, 16).Painted(kBallOrange).Glossy(0.15f) + seam + seam.Turned(90, 0, 0) +
         side.Turned(0, 0, 90) + side.Turned(0, 0, -90);
}

}  // namespace quillory
