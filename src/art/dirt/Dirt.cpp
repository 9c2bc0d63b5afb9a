#include "art/dirt/Dirt.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"
#include "art/textures/Earths.h"
#include "art/textures/Patterns.h"

namespace quillory {

namespace {

using namespace Palette;

constexpr float kGoldenAngle = 137.5f;  ///< Degrees; things set this far apart round a circle never line up.

/// Of a heap of radius and height 1, at `reach` from its middle.
float HeapHeight(float reach) { return Lerp(SmoothStep(1.05f, 0, reach), 1 - reach, 0.4f); }

/// Radius and height 1, and uneven.
Shape Heap(int sides, int rings) {
  std::vector<Vec2> profile;
  for (int i = rings; i >= 0; --i) {
    const float reach = static_cast<float>(i) / static_cast<float>(rings);
    profile.emplace_back(reach, i == rings ? 0 : HeapHeight(reach));
  }
  return Lathe(profile, sides).Warped([](Vec3 p) {
    const Vec2 uv = Vec2(p.x, p.z) / 2.f + 0.5f;
    const float bulge = 0.85f + 0.3f * Noise(uv, {4, 4}, 3);
    return Vec3(p.x * bulge, p.y * (0.88f + 0.24f * Noise(uv, {7, 7}, 8)), p.z * bulge);
  });
}

Shape Clod(float radius, int seed) {
  const Color color = Lerp(kWalnut, kOak, Scatter(seed, 4));
  return Sphere(radius, 5)
      .Scaled({1.2f, 0.8f, 1})
      .Turned(50 * Scatter(seed, 5), 360 * Scatter(seed, 6), 0)
      .Painted(color);
}

/// `count` of `piece(i)`, spread evenly over a heap of that radius and height, out to `farthest` of the radius.
template <class Piece>
Shape Strewn(int count, Vec2 heap, float farthest, Piece piece) {
  Shape all;
  for (int i = 0; i < count; ++i) {
    const float reach = farthest * std::sqrt((static_cast<float>(i) + 0.3f) / static_cast<float>(count));
    const Vec3 place{0, std::max(HeapHeight(reach) * heap.y, 0.008f), reach * heap.x};
    all += piece(i).At(place).Turned(0, kGoldenAngle * static_cast<float>(i), 0);
  }
  return all.Faceted();
}

}  // namespace

Shape DirtPile() {
  constexpr Vec2 kHeap{0.36f, 0.4f};
  const Shape soil = Heap(14, 5).Scaled({kHeap.x, kHeap.y, kHeap.x}).Faceted().Tiled(MaterialOf(Earth::Soil), 1);
  return soil + Strewn(34, kHeap, 1.12f, [](int i) {
           const Shape clod = Clod((0.022f + 0.028f * Scatter(i, 2)) * (i > 26 ? 0.6f : 1), i);
           return i % 6 == 4 ? clod.Painted(Lerp(kRock, kConcrete, Scatter(i, 7))) : clod;
         });
}

Shape DirtLump() {
  constexpr Vec2 kHeap{0.095f, 0.07f};
  const Shape half = Heap(9, 3).Scaled({kHeap.x, kHeap.y, kHeap.x});
  const Shape soil = (half + half.Scaled({1, -0.3f, 1})).Faceted().Painted(kSoil);
  return soil + Strewn(13, kHeap, 0.85f, [](int i) { return Clod(0.012f + 0.013f * Scatter(i, 9), i); });
}

}  // namespace quillory
