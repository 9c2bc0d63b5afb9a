/*
 * Makes flat things to read by stacking thin sheets, strokes and letters towards -z, where the
 * reader stands. Surfaces in one plane would flicker, so each sits a millimetre or so before the
 * one behind it, and these small offsets set what covers what. ProppedLetter stacks whole sheets
 * through Layered, while StatsBoard places its own layers.
 */
#include "art/furniture/Boards.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"
#include "art/textures/Patterns.h"

namespace quillory {
namespace {

using namespace Palette;

/// Each layer a hair before the last.
Shape Layered(const std::vector<Shape>& layers) {
  Shape layered;
  // Moved on before each use, so the first layer lies at -0.0032 and the second at -0.0044. Pass
  // the layers from back to front, and keep the details on any but the last within 1.2 mm, or they
  // show through the next.
  float z = -0.002f;
  for (const Shape& layer : layers) layered += layer.At(0, 0, z -= 0.0012f);
  return layered;
}

/// Lines of a hand that nobody can read from here, `count` of them down from `top`.
Shape Handwriting(float width, float top, int count, int seed) {
  Shape lines;
  for (int i = 0; i < count; ++i) {
    const float y = top - 0.034f * static_cast<float>(i);
    // The last line stops short, as the end of a paragraph does.
    const float end = width * (i == count - 1 ? 0.45f : 0.8f + 0.2f * Scatter(seed + i, 1));
    lines += Stroke({0, y}, {end, y + 0.004f * Scatter(seed, i)}, 0.007f);
  }
  // Written from x = 0 rightwards, then centred.
  return lines.At(-width / 2, 0, 0);
}

}  // namespace

Shape ProppedLetter() {
  constexpr Vec2 kSheet{0.25f, 0.33f};
  constexpr Vec2 kEnvelope{0.32f, 0.19f};
  const Shape sheet =
      Quad(kSheet).Painted(kPorcelain) + Handwriting(kSheet.x - 0.05f, 0.12f, 6, 3).Painted(kNavy).At(0, 0, -0.001f);
  const Shape flap = Stroke({-kEnvelope.x / 2, kEnvelope.y / 2}, {0, -0.012f}, 0.007f) +
                     Stroke({0, -0.012f}, {kEnvelope.x / 2, kEnvelope.y / 2}, 0.007f);
  const Shape envelope = Quad(kEnvelope).Painted(kCream) + flap.Painted(kSand.Shaded(0.8f)).At(0, 0, -0.001f) +
                         Lettering("READ ME!", {0.25f, 0.055f}).Painted(kRed).At(0, -0.055f, -0.001f) +
                         Disc(0.024f, 6).Painted(kRed).At(0, -0.01f, -0.002f);
  const Shape letter =
      Layered({sheet.Turned(0, 0, 6).At(0.035f, 0.04f, 0), envelope.Turned(0, 0, -4).At(-0.02f, -0.07f, 0)});
  // Measured after both sheets are tilted, since their corners then hang lower. The lift has to
  // come before the lean, so that the letter tips about its lower edge and not its middle.
  const float bottom = letter.Measure().min.y;
  // Leant back against whatever is behind it, standing on its lower edge.
  return letter.At(0, -bottom, 0).Turned(12, 0, 0);
}

Shape StatsBoard() {
  constexpr float kFrameWidth = 0.045f;
  constexpr float kDepth = 0.06f;  ///< Clear of a rail along the wall.
  // What the frame leaves free: 0.61 by 0.41.
  const Vec2 face = kStatsBoardSize - 2 * kFrameWidth;
  const Color chalk = Lerp(kPorcelain, kSky, 0.15f);
  const Shape frame = Box(Vec3(kStatsBoardSize, kDepth), 0).Painted(kOak).At(0, 0, -kDepth / 2);
  const Shape slate = Quad(face).Painted(Lerp(kTeal, kInk, 0.68f)).At(0, 0, -kDepth - 0.002f);

  Shape writing = Lettering("MY STATS", {0.4f, 0.09f}).At(0, 0.16f, 0);
  // Three rows, each with a short mark, a bar of its own length and a thin dash, at y = 0.05,
  // -0.035 and -0.12.
  for (int row = 0; row < 3; ++row) {
    const float y = 0.05f - 0.085f * static_cast<float>(row);
    const float length = 0.12f + 0.22f * Scatter(row, 5);
    writing += Stroke({-0.255f, y}, {-0.225f, y}, 0.03f) + Stroke({-0.19f, y}, {-0.19f + length, y}, 0.028f) +
               Stroke({0.12f, y}, {0.24f, y}, 0.012f);
  }
  writing += Stroke({-0.22f, 0.105f}, {0.22f, 0.105f}, 0.006f);
  const Shape ledge = Box({kStatsBoardSize.x * 0.8f, 0.025f, 0.05f}, 0).Painted(kOak).At(0, 0, -kDepth - 0.025f);
  // Frame, slate and chalk follow each other 2 mm apart, and the ledge juts out 5 cm from the
  // frame's front.
  return frame + slate + writing.Painted(chalk).At(0, 0, -kDepth - 0.004f) + ledge.At(0, -kStatsBoardSize.y / 2, 0);
}

}  // namespace quillory
