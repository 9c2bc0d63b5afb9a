/*
 * Models the hair, beards and moustaches in the head's own space, with the chin near y = 0 and the
 * face toward +z. Close-lying hair is a cover over the skull's form and so follows its shape,
 * while locks, spikes and moustaches are strokes at fixed places. The pieces are only shaped and
 * coloured here; the caller gives them their bone, scale and final position.
 */
#include "art/people/body/BodyParts.h"

namespace quillory {
namespace {

// Nine values lie 22.5 degrees apart: 0.292 over the forehead, down to 0.165 for the sideburn at
// 67.5 degrees, up to 0.205 above the ear at 90, then down to the nape.
const Form::Edge kHairline{0.292f, 0.29f, 0.28f, 0.165f, 0.205f, 0.15f, 0.105f, 0.09f, 0.085f};
const Form::Edge kCrown{1};

Shape Quiff(int sides) {
  Shape locks;
  for (const float x : {-0.07f, -0.025f, 0.025f, 0.07f}) {
    // Lowers the outer locks along the curve of the skull: 0.303 at x = 0.07 against 0.322 at x =
    // 0.025.
    const float y = 0.325f - 4.5f * x * x;
    locks += Sweep({{x, y, -0.03f, 0.028f},
                    {x, y + 0.012f, 0.06f, 0.04f},
                    {x + 0.008f, y + 0.026f, 0.12f, 0.032f},
                    {x + 0.025f, y + 0.065f, 0.148f, 0.007f}},
                   sides);
  }
  return locks;
}

Shape SlickedBack(int sides) {
  Shape locks;
  for (const float x : {-0.075f, -0.027f, 0.027f, 0.075f}) {
    const float y = 0.335f - 5 * x * x;
    locks += Sweep({{x * 0.8f, y - 0.035f, 0.112f - 2 * x * x, 0.02f},
                    {x, y - 0.004f, 0.06f, 0.033f},
                    {x, y, -0.05f, 0.033f},
                    {x * 0.9f, y - 0.06f, -0.135f, 0.014f}},
                   sides);
  }
  return locks;
}

Shape Afro(const Form& skull, int sides) {
  const Shape puff = Blob({0.195f, 0.155f, 0.2f}, sides).Warped([](Vec3 p) {
    return p * (1 + 0.025f * std::sin(p.x * 55 + 1) * std::sin(p.y * 50) + 0.015f * std::sin(p.z * 60));
  });
  return puff.Turned(-24, 0, 0).At(0, 0.31f, -0.06f) + skull.Cover(kHairline, {0.31f}, 0.012f);
}

Shape Mohawk(int sides) {
  Shape spikes;
  // Each spike stands at a distance from the origin and is turned about it, which fans them out 24
  // degrees apart. The move into the skull has to come last, or they would swing about the wrong
  // centre.
  for (const float pitch : {38.f, 14.f, -10.f, -34.f, -58.f, -82.f}) {
    spikes += Sweep({{0, 0.125f, 0, 0.042f}, {0, 0.185f, 0, 0.036f}, {0, 0.255f, -0.02f, 0.005f}}, sides)
                  .Scaled({0.7f, 1, 1})
                  .Turned(pitch, 0, 0);
  }
  return spikes.At(0, 0.2f, -0.005f);
}

Shape Cut(const Look& look, const Form& skull, Detail detail) {
  const bool isUnderHat = look.hat != Hat::None;
  if (look.hair == Hair::Bald) return {};
  // Up to 45 degrees from the front the bottom edge lies above the top one, so `Cover` tucks that
  // part under the skin and the forehead and crown stay bare.
  if (look.hair == Hair::Horseshoe)
    return skull.Cover({0.3f, 0.3f, 0.3f, 0.18f, 0.2f, 0.14f, 0.11f, 0.1f, 0.1f}, {0.2f, 0.25f, 0.265f, 0.26f, 0.25f},
                       0.018f);
  // Any other hair is cut down to a thin layer up to 0.27, or its volume would poke through the
  // hat. In front the hairline is higher than that, so no hair shows there.
  if (isUnderHat) return skull.Cover(kHairline, {0.27f}, 0.008f);
  if (look.hair == Hair::Afro) return Afro(skull, ByDetail(detail, 16, 8));
  if (look.hair == Hair::Mohawk) return Mohawk(ByDetail(detail, 5, 3));
  const Shape cap = skull.Cover(kHairline, kCrown, 0.014f);
  const int sides = ByDetail(detail, 6, 3);
  return look.hair == Hair::Quiff ? cap + Quiff(sides) : look.hair == Hair::Slick ? cap + SlickedBack(sides) : cap;
}

}  // namespace

Shape Hairdo(const Look& look, const Form& skull, Detail detail) {
  return Brushed(Cut(look, skull, detail).Painted(look.hairColor.Shaded(0.82f)), look.hairColor.Shaded(1.12f),
                 [](Vec3 p) { return SmoothStep(0.22f, 0.4f, p.y); })
      .Glossy(look.hair == Hair::Slick ? 0.3f : 0);
}

Shape ChinBeard(const Look& look, const Form& skull, Detail detail) {
  if (look.beard == Beard::Goatee) {
    return Sweep({{0, 0.025f, 0.128f, 0.026f}, {0, 0, 0.132f, 0.024f}, {0, -0.035f, 0.145f, 0.006f}},
                 ByDetail(detail, 6, 4))
        .Scaled({1.25f, 1, 1})
        .Painted(look.hairColor);
  }
  if (look.beard != Beard::Full) return {};
  const Shape beard =
      skull.Cover({0}, {0.1f, 0.1f, 0.12f, 0.17f, 0.125f, 0, 0, 0, 0}, 0.013f).Edited([](Vertex& vertex) {
        // Pulls the beard down and forward at the front of the chin only: the first factor grows
        // as y falls from 0.045 to -0.01, the second as z rises from 0 to 0.11.
        const float hang = SmoothStep(0.045f, -0.01f, vertex.position.y) * SmoothStep(0, 0.11f, vertex.position.z);
        vertex.position += Vec3(0, -0.045f, 0.022f) * hang;
      });
  return beard.Painted(look.hairColor);
}

Shape Moustache(const Look& look, Detail detail) {
  const int sides = ByDetail(detail, 5, 3);
  Shape half;
  if (look.beard == Beard::Handlebar) {
    half = Sweep({{0.008f, 0.103f, 0.156f, 0.011f},
                  {0.034f, 0.096f, 0.156f, 0.016f},
                  {0.065f, 0.097f, 0.148f, 0.012f},
                  {0.088f, 0.11f, 0.142f, 0.007f},
                  {0.09f, 0.13f, 0.141f, 0.003f}},
                 sides);
  } else if (look.beard == Beard::Moustache || look.beard == Beard::Full) {
    half = Sweep({{0.008f, 0.101f, 0.152f, 0.014f},
                  {0.034f, 0.097f, 0.151f, 0.017f},
                  {0.058f, 0.085f, 0.145f, 0.013f},
                  {0.07f, 0.068f, 0.138f, 0.006f}},
                 sides);
  }
  // The halves start at x = 0.008 with a larger radius, so they overlap in the middle. With a full
  // beard they move forward to stay clear of its thickness.
  return half.Symmetric().At(0, 0, look.beard == Beard::Full ? 0.008f : 0).Painted(look.hairColor.Shaded(0.92f));
}

}  // namespace quillory
