#include "art/ui/Portrait.h"

#include "art/paint/Painter.h"
#include "art/ui/Rasteriser.h"
#include "art/ui/Theme.h"

namespace quillory {
namespace {

constexpr int kPixels = 256;
constexpr int kSamples = 2;  ///< Along each side of a pixel.
constexpr int kSide = kPixels * kSamples;
// In samples.
constexpr float kLineWidth = 20;
constexpr float kMargin = 28;
constexpr float kOverhang = 30;  ///< A step in depth beyond this is drawn as a line.

/// Turns the model and fits it into the frame.
Mat4 Framing(const Model& model, Quat turn) {
  Bounds seen;
  for (const Model::Part& part : model.parts) {
    for (const Vertex& vertex : part.mesh->vertices) seen.Include(turn * vertex.position);
  }
  const float scale = (kSide - 2 * kMargin) / std::max({seen.Size().x, seen.Size().y, 1e-6f});
  return Compose(Vec3(kSide / 2, kSide / 2, 0) - seen.Center() * scale, turn, Vec3(scale));
}

/// Shades what lies just behind an edge, so that parts of one colour stand apart.
void InkOverhangs(Rasteriser& raster) {
  constexpr int kReach = 4;
  for (int y = kReach; y < kSide - kReach; ++y) {
    for (int x = kReach; x < kSide - kReach; ++x) {
      Rasteriser::Sample& sample = raster.At({x, y});
      if (sample.depth == kInfinity) continue;
      // Against the mean of both sides, so that a steep slope is not taken for a step.
      const auto isBehind = [&](Int2 step) {
        const float sum = raster.At(Int2(x, y) + step).depth + raster.At(Int2(x, y) - step).depth;
        return 2 * sample.depth - sum > kOverhang;
      };
      if (isBehind({kReach, 0}) || isBehind({0, kReach})) sample.color = Lerp(sample.color, Theme::kOutline, 0.6f);
    }
  }
}

void PaintOutline(Painter& painter, Rasteriser& raster) {
  const auto isCovered = [&](int x, int y) { return raster.At({x, y}).color.a > 0; };
  for (int y = 1; y < kSide - 1; ++y) {
    for (int x = 1 + y % 2; x < kSide - 1; x += 2) {
      if (!isCovered(x, y)) continue;
      if (isCovered(x - 1, y) && isCovered(x + 1, y) && isCovered(x, y - 1) && isCovered(x, y + 1)) continue;
      painter.Fill(Circle(Vec2(x, y - 2), kLineWidth), Theme::kOutline);
    }
  }
}

Color MeanOfPixel(Rasteriser& raster, Int2 pixel) {
  Color sum = kClear;
  for (int i = 0; i < kSamples * kSamples; ++i) {
    sum = sum + raster.At(pixel * kSamples + Int2(i % kSamples, i / kSamples)).color;
  }
  return sum.a > 0 ? sum.Shaded(1 / sum.a).WithAlpha(sum.a / (kSamples * kSamples)) : kClear;
}

}  // namespace

Sprite Portrait(Model model, float yaw, float pitch, float roll) {
  const Quat turn = Euler(0, 0, roll) * Euler(-pitch, 0, 0) * Euler(0, yaw, 0);
  const auto paint = [subject = std::move(model), turn](Painter& painter) {
    Rasteriser raster(kSide);
    raster.Draw(subject, Framing(subject, turn));
    InkOverhangs(raster);
    PaintOutline(painter, raster);
    painter.Fill(Rectangle({0, 0}, Vec2(kSide)),
                 Ink([&](Vec2 at) { return MeanOfPixel(raster, Int2(at) / kSamples); }));
  };
  return {PaintedTexture(Vec2(kSide), 1.f / kSamples, paint), {}};
}

}  // namespace quillory
