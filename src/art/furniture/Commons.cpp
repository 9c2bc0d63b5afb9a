/*
 * Builds wall-backed fittings for shared rooms, several of them sized by the caller. Where a size
 * is given, repeated parts are counted or spread to suit it while details such as notes, legs and
 * locker doors keep their real dimensions. The clock is the exception: it is modelled at radius 1
 * and scaled as a whole.
 */
#include "art/furniture/Commons.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Patterns.h"
#include "art/textures/Surfaces.h"

namespace quillory {

using namespace Palette;

Shape WaitingBench(float length) {
  const Shape slats = Box({length, 0.05f, 0.19f}).At(0, 0.43f, -0.4f).Repeated(2, kForward * 0.21f) +
                      Box({length, 0.22f, 0.04f}).At(0, 0.76f, -0.08f);
  // The crossbar's top is at 0.405, exactly the underside of the seat slats, so a change to either
  // height has to be made to both.
  const Shape leg = Box({0.06f, 0.88f, 0.05f}, 0).At(0, 0.44f, -0.035f) +
                    Box({0.06f, 0.4f, 0.05f}, 0).At(0, 0.2f, -0.44f) +
                    Box({0.06f, 0.05f, 0.44f}, 0).At(0, 0.38f, -0.25f);
  return Clad(slats, Surface::Planks, kPine) + leg.Painted(kNavy).At(length / 2 - 0.2f, 0, 0).Symmetric();
}

Shape PayPhone(Color paint) {
  const Shape keys = Quad({0.03f, 0.03f}).Repeated(3, kRight * 0.045f).Repeated(4, kDown * 0.045f);
  const Shape handset =
      Tube({{0, 0.13f, 0}, {0, 0.09f, -0.05f}, {0, -0.09f, -0.05f}, {0, -0.13f, 0}}, 0.032f, 5) +
      Tube({{0, -0.13f, 0}, {0.02f, -0.42f, 0}, {0.1f, -0.44f, 0}, {0.13f, -0.25f, 0.03f}}, 0.008f, 3);
  return Box({0.52f, 0.8f, 0.04f}, 0).Painted(paint).At(0, 0, -0.02f) +
         Box({0.34f, 0.54f, 0.13f}, 0.02f).Painted(kChrome).Glossy().At(0, 0, -0.1f) +
         Quad({0.14f, 0.07f}).Painted(kMint).Glowing(0.6f).At(0.06f, 0.16f, -0.168f) +
         (keys.At(0.015f, 0.06f, 0) + handset.At(-0.1f, 0.02f, 0)).Painted(kInk).At(0, 0, -0.168f);
}

Shape NoticeBoard(Vec2 size) {
  constexpr Color kPapers[] = {kPorcelain, kYellow, kSky, kPorcelain, kPink, kMint};
  const Shape lines = Quad({0.17f, 0.014f}).Painted(kIron).At(0, 0.06f, -0.002f).Repeated(4, kDown * 0.05f);
  Shape board =
      Quad(size).Painted(kPine).At(0, 0, -0.01f) + Frame(size, 0.06f, 0.05f).Painted(kWalnut).At(0, 0, -0.025f);
  // A board narrower than 0.36 m has no columns and stays bare, as the loop that divides by
  // `columns` never runs.
  const int columns = FloorToInt(size.x / 0.36f);
  for (int i = 0; i < 2 * columns; ++i) {
    const Shape note = Quad({0.25f, 0.32f}).Painted(kPapers[i % 6]) + lines + Rivet().Painted(kRed).At(0, 0.13f, 0);
    const int column = i / 2;
    // A fraction of the board, measured from its middle. With three columns the notes sit at -1/3,
    // 0 and 1/3 of the width, and `i % 2` picks the lower row near -0.26 or the upper near 0.18.
    const Vec2 place((float(column) + 0.5f) / float(columns) - 0.5f,
                     float(i % 2) * 0.44f - 0.26f + Scatter(i, 2) * 0.08f);
    board += note.Turned(0, 0, Scatter(i, 1) * 20 - 10).At(Vec3(place * size, -0.014f));
  }
  return board;
}

Shape StationClock(float radius) {
  // `Around` copies about the y axis, so the tick is laid flat, copied twelve times and stood up
  // again to face -z.
  const Shape ticks = Quad({0.06f, 0.16f}).At(0, 0.76f, 0).Turned(90, 0, 0).Around(12).Turned(-90, 0, 0);
  return (Lathe({{1.08f, 0}, {1.08f, 0.2f}, {0.92f, 0.2f}, {0.92f, 0.1f}}, 20).Painted(kRed).Turned(-90, 0, 0) +
          Disc(0.95f, 20).Painted(kPorcelain).Glowing(0.3f).At(0, 0, -0.11f) +
          (ticks + Disc(0.09f, 8)).Painted(kInk).At(0, 0, -0.13f))
      .Scaled(radius);
}

// The label is a sleeve 3 mm wider than the body, with the same eight sides so that their faces
// line up.
Shape Extinguisher() {
  return (Lathe({{0, 0}, {0.09f, 0}, {0.09f, 0.4f}, {0.03f, 0.48f}}, 8).Painted(kRed).Glossy() +
          Rod(kUp * 0.16f, kUp * 0.3f, 0.093f, 8).Painted(kPorcelain) +
          Tube({{-0.08f, 0.56f, 0}, {0, 0.49f, 0}, {0.12f, 0.46f, 0}, {0.13f, 0.2f, 0}}, 0.02f, 4).Painted(kInk))
      .At(0, 0, -0.1f);
}

Shape LockerRow(int count, Color paint) {
  constexpr float kWidth = 0.45f;
  const Shape marks =
      Quad({0.24f, 0.02f}).At(0, 1.6f, 0).Repeated(3, kDown * 0.06f) + Quad({0.03f, 0.14f}).At(0.15f, 1, 0);
  const Shape locker = Clad(Box({kWidth, 1.85f, 0.45f}, 0.02f).At(0, 0.925f, -0.225f), Surface::Metal, paint) +
                       marks.Painted(kInk).At(0, 0, -0.453f);
  // Starts half a row to the left. Four lockers stand at -0.675, -0.225, 0.225 and 0.675.
  return locker.At(float(1 - count) * kWidth / 2, 0, 0).Repeated(count, kRight * kWidth);
}

}  // namespace quillory
