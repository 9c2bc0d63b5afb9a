/*
 * Models both arms with their sleeves, tattoos, wristbands and hands. ArmsShape dresses one right
 * arm, skins it by height while it still hangs straight, adds the hand, and only then splays it,
 * moves it to the shoulder joint and doubles it for the left. The limb's outline from Limb is the
 * common base: sleeves are painted on it, and cuffs, bands and tattoos are laid over it.
 */
#include "art/people/body/BodyParts.h"

// The right arm is modelled hanging straight down from the origin, and its hand from the wrist.
namespace quillory {
namespace {

using namespace Frame;

constexpr Color kTattooInk = Color::Hex(0x27405e);

// `z` is the finger's place across the hand, and `length` stretches only the part beyond the
// middle joint: at 1.2 the tip lies at y = -0.152 - 0.036 * 1.2 = -0.195. The root starts above
// the knuckles, inside the palm, so no gap shows there.
Shape Finger(float z, float length, int sides = 5) {
  const Vec3 tip = kFingerJoints + Vec3(-0.02f, -0.036f, 0) * length;
  const Shape finger = Sweep({{0.002f, kKnuckles.y + 0.012f, z * 0.95f, 0.0185f},
                              {kFingerJoints.x + 0.002f, kFingerJoints.y, z * 1.05f, 0.0175f},
                              {tip.x, tip.y, z * 1.05f, 0.0145f}},
                             sides);
  // Above each listed height the next bone up the hand takes over, so these heights must match the
  // joints that Skeleton places, before kHandScale.
  return Skinned(finger, Bone::RightFingertips,
                 {{kFingerJoints.y, 0.034f, Bone::RightFingers}, {kKnuckles.y + 0.008f, 0.018f, Bone::RightHand}});
}

/// The coarse one has a mitten for its fingers, which still curls to grip.
Shape Hand(Color skin, Detail detail) {
  const Form full({Form::Round(-0.12f, 0),
                   {-0.108f, 0.022f, 0.061f, -0.061f},
                   {-0.05f, 0.031f, 0.06f, -0.058f},
                   {-0.005f, 0.037f, 0.042f, -0.042f},
                   Form::Round(0.03f, 0.03f)},
                  8, 3);
  const Form palm = ByDetail(detail, full, full.Simplified(6, 0.01f));
  const Shape thumb =
      Sweep({{kThumbRoot, 0.026f}, {-0.024f, -0.07f, 0.073f, 0.02f}, {-0.036f, -0.108f, 0.084f, 0.016f}},
            ByDetail(detail, 5, 3));
  // The mitten is one finger widened in z only. Its half width of 0.0185 * 3.2 = 0.059 nearly
  // equals the reach of the four, and its joints keep their heights, so the same bones bend it.
  const Shape fingers = detail == Detail::Full
                            ? Finger(0.045f, 1) + Finger(0.015f, 1.2f) + Finger(-0.015f, 1.05f) + Finger(-0.044f, 0.6f)
                            : Finger(0, 1.05f, 4).Scaled({1, 1, 3.2f});
  const Shape hand = Skinned(palm.Whole(), Bone::RightHand) + Skinned(thumb, Bone::RightThumb) + fingers;
  // The flush starts below y = -0.08 and reaches its full 0.45 at the fingertips.
  return Brushed(hand.Painted(skin), Flushed(skin), [](Vec3 p) { return 0.45f * SmoothStep(-0.08f, -0.19f, p.y); });
}

Form Limb(const Physique& physique, Detail detail) {
  // Thin arms shrink less than the girth does and thick ones grow more: girth 0.8 gives 0.86, and
  // 1.2 gives 1.14 + 0.08 = 1.22.
  const float size = Lerp(1.f, physique.girth, 0.7f) + 0.4f * std::max(physique.girth - 1, 0.f);
  const auto section = [&](float y, float radius, float muscle, float z = 0) {
    return Form::Round(y, radius * size + muscle * physique.muscle, z * physique.muscle);
  };
  // Runs from just below the wrist, inside the hand, up to a closed top. The wrist's own radius
  // ignores the physique, so that it fits the hand, which has one size for everybody.
  const Form limb(
      {Form::Round(-kArm - 0.03f, 0.028f), Form::Round(-kArm, 0.047f), section(-0.43f, 0.053f, 0.008f),
       section(-0.33f, 0.063f, 0.018f), section(-kUpperArm, 0.06f, 0.01f), section(-0.18f, 0.066f, 0.03f, 0.008f),
       section(-0.085f, 0.07f, 0.021f), section(-0.01f, 0.072f, 0.028f), section(0.046f, 0.055f, 0.022f),
       Form::Round(0.078f + 0.006f * physique.muscle, 0)},
      10);
  return ByDetail(detail, limb, limb.Simplified(6, 0.015f));
}

Shape Tattoos(const Form& limb, Detail detail) {
  // Alternating heights make a zigzag between -0.42 and -0.36, with a narrow plain ring above it.
  const Shape band = limb.Cover({-0.39f, -0.42f, -0.39f, -0.42f, -0.39f, -0.42f},
                                {-0.36f, -0.39f, -0.36f, -0.39f, -0.36f, -0.39f}, 0.002f) +
                     limb.Cover({-0.345f}, {-0.333f}, 0.002f);
  if (detail == Detail::Coarse) return band.Painted(kTattooInk);
  const Shape anchor =
      Stroke({{0, -0.02f}, {0, -0.13f}}, 0.012f, 0.004f) +
      Stroke({{-0.022f, -0.045f}, {0, -0.045f}, {0.022f, -0.045f}}, 0.01f, 0.004f) +
      Stroke({{-0.04f, -0.095f}, {-0.026f, -0.122f}, {0, -0.135f}, {0.026f, -0.122f}, {0.04f, -0.095f}}, 0.012f,
             0.004f);
  // Turned 54 degrees from the front towards +x, the anchor sits on the outer front of the upper
  // arm.
  return (band + LaidOn(limb.Whole(), anchor, 54)).Painted(kTattooInk);
}

Shape DressedArm(const Look& look, Detail detail) {
  const Form limb = Limb(look.physique, detail);
  const Color cloth = look.clothes.top;
  // The coarse figure keeps only the cuff of a rolled sleeve, whose colour stands out.
  const bool hasCuff = detail == Detail::Full || look.clothes.sleeves == Sleeves::Rolled;
  // A sleeve is the limb itself in another colour. That colour starts 0.005 above the hem, so that
  // the cuff, which begins at the hem, hides the seam: a short sleeve changes at -0.185 under a
  // cuff from -0.19 to -0.155. The bounds -1 and 1 merely lie beyond both ends of the limb.
  const auto sleeveTo = [&](float hem, float cuff, float thickness, Color cuffColor) {
    const Shape sleeve =
        limb.Between(-1, hem + 0.005f).Painted(look.skin) + limb.Between(hem + 0.005f, 1).Painted(cloth);
    return hasCuff ? sleeve + limb.Cover({hem}, {hem + cuff}, thickness).Painted(cuffColor) : sleeve;
  };
  switch (look.clothes.sleeves) {
    case Sleeves::Long:
      return sleeveTo(-0.485f, 0.045f, 0.009f, cloth.Shaded(0.85f));
    case Sleeves::Rolled:
      return sleeveTo(-0.335f, 0.05f, 0.014f, Lerp(cloth, kWhite, 0.3f));
    case Sleeves::Short:
      return sleeveTo(-0.19f, 0.035f, 0.009f, cloth.Shaded(0.85f));
    case Sleeves::None:
      break;
  }
  return limb.Whole().Painted(look.skin).Glossy(0.15f);
}

}  // namespace

Shape ArmsShape(const Look& look, Detail detail) {
  const Form limb = Limb(look.physique, detail);
  Shape arm = DressedArm(look, detail);
  if (look.Has(Extra::Tattoos)) arm += Tattoos(limb, detail);
  if (look.Has(Extra::Wristbands)) arm += limb.Cover({-0.49f}, {-0.44f}, 0.009f).Painted(look.clothes.accent);
  // Skinned after the clothes and bands are added, so that they bend with the elbow. The hand
  // brings its own bones, and is scaled about the wrist before it moves down to the arm's end.
  arm = Skinned(arm, Bone::RightForearm, {{-kUpperArm, 0.075f, Bone::RightArm}}) +
        Hand(look.skin, detail).Scaled(kHandScale).At(0, -kArm, 0);
  // The top of the arm leans in to meet the slope of the shoulder.
  arm = arm.Edited([](Vertex& vertex) { vertex.position.x -= 0.035f * SmoothStep(-0.01f, 0.07f, vertex.position.y); });
  // The same physique places the bones, so the mesh and the joints agree. The turn comes before
  // the move because the shoulder is still at the origin.
  const Skeleton skeleton(look.physique);
  return OnBothSides(arm.Turned(skeleton.ArmSplay()).At(skeleton[Bone::RightArm]));
}

}  // namespace quillory
