/*
 * Builds the right leg, a trouser leg and a shoe, round its own vertical axis and then mirrors it
 * for the left. The trousers are shared out among shin, thigh and hips by height, while the shoe
 * follows the foot alone. Heights are already those of the whole body, so only x changes when the
 * leg is put in place.
 */
#include "art/people/body/BodyParts.h"

namespace quillory {
namespace {

using namespace Frame;

Shape Shoe(const Look& look, Detail detail) {
  const Form full({{0, 0.058f, kToe, kHeel},
                   {0.028f, 0.068f, kToe + 0.016f, kHeel - 0.01f},
                   {0.066f, 0.062f, kToe + 0.004f, kHeel - 0.006f},
                   {0.095f, 0.052f, 0.12f, kHeel},
                   {0.135f, 0.045f, 0.05f, -0.055f}},
                  10, 2.7f);
  const Form shoe = ByDetail(detail, full, full.Simplified(6, 0.01f));
  const bool isSneaker = look.clothes.outfit == Outfit::Overalls || look.clothes.outfit == Outfit::Vest;
  // The shoe's lowest section is wide and `Between` adds no caps, so this flat plate closes the
  // mesh from below.
  const Shape tread =
      Plate(Oval({0, (kToe + kHeel) / 2}, {0.062f, (kToe - kHeel) / 2 + 0.004f}, ByDetail(detail, 10, 6)), 0)
          .Turned(90, 0, 0)
          .At(0, 0.002f, 0);
  const Shape sole = (shoe.Between(0, 0.028f) + tread).Painted(isSneaker ? Palette::kPorcelain : Palette::kCharcoal);
  // Sole and upper each have their own ring at 0.028, which keeps the colour change between them
  // sharp. The 1 is simply a height above the whole shoe.
  const Shape upper = shoe.Between(0.028f, 1).Painted(look.clothes.shoes).Glossy(isSneaker ? 0 : 0.55f);
  if (!isSneaker || detail == Detail::Coarse) return sole + upper;
  const Shape laces =
      Stroke({{-0.022f, 0.094f}, {0, 0.094f}, {0.022f, 0.094f}}, 0.005f, 0.004f).Repeated(2, kUp * 0.013f);
  return sole + upper + LaidOn(upper, laces).Painted(Palette::kPorcelain);
}

Shape TrouserLeg(const Look& look, Detail detail) {
  const auto section = [&](float y, float radius, float fat, float z = 0) {
    // A girth of 1 gives the plain radius. At 1.2 the thigh at 0.72 grows from 0.107 to 0.127,
    // while the hem gains just 0.006.
    return Form::Round(y, radius + fat * (look.physique.girth - 1), z);
  };
  const Form full(
      {section(0.115f, 0.074f, 0.03f), section(0.19f, 0.079f, 0.04f), section(0.36f, 0.088f, 0.06f, -0.004f),
       section(kKneeHeight, 0.088f, 0.06f, 0.006f), section(0.55f, 0.096f, 0.07f, 0.003f), section(0.72f, 0.107f, 0.1f),
       section(0.82f, 0.105f, 0.1f, -0.006f), section(0.9f, 0.06f, 0.05f)},
      10);
  const Form leg = ByDetail(detail, full, full.Simplified(6, 0.015f));
  const Color cloth = look.clothes.trousers;
  const Shape shaded = Brushed(leg.Whole().Painted(cloth), cloth.Shaded(0.75f), [](Vec3 p) {
    // On the right leg the inner side is toward -x, and that is where the first term darkens the
    // cloth.
    return 0.7f * SmoothStep(-0.03f, -0.1f, p.x) * SmoothStep(0.8f, 0.6f, p.y) + 0.4f * SmoothStep(0.4f, 0.1f, p.y);
  });
  const Shape turnUp =
      ByDetail(detail, leg.Cover({0.116f}, {0.16f}, 0.009f).Painted(Lerp(cloth, kWhite, 0.12f)), Shape());
  return Skinned(shaded + turnUp, Bone::RightShin,
                 {{kKneeHeight, 0.09f, Bone::RightThigh}, {0.86f, 0.07f, Bone::Hips}});
}

}  // namespace

Shape LegsShape(const Look& look, Detail detail) {
  // The leg has to be at its distance from the body's middle before its normals are blended, as
  // these depend on x, and the mirroring comes last so that both sides match.
  return OnBothSides(
      SeamlessAtTheHips((TrouserLeg(look, detail) + Skinned(Shoe(look, detail).Scaled({1.17f, 1, 1}), Bone::RightFoot))
                            .At(kHipHalfWidth, 0, 0)));
}

}  // namespace quillory
