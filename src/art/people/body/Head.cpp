/*
 * Assembles the head round a skull form whose chin is at the origin and whose face looks toward
 * +z. The form is made first, because hair, beard and hat are fitted to it, and its mesh then
 * serves as skin and as the surface for eyes and scar. Features are placed in this unscaled space,
 * and the finished head is scaled and moved onto the body in one last step.
 */
#include "art/kit/Solids.h"
#include "art/people/body/BodyParts.h"

namespace quillory {
namespace {

/// 1 at `center`, fading to 0 at `radius`, on both sides of the face.
float Near(Vec3 point, Vec3 center, float radius) {
  // Folding x to the positive side makes one centre serve both cheeks, so `center` needs an x of 0
  // or more.
  return SmoothStep(radius, 0, Distance({std::abs(point.x), point.y, point.z}, center));
}

Shape Complexion(const Look& look, const Shape& skull) {
  Shape skin = skull.Painted(look.skin).Glossy(0.12f);
  skin = Brushed(skin, Flushed(look.skin), [](Vec3 p) { return 0.85f * Near(p, {0.09f, 0.125f, 0.12f}, 0.06f); });
  skin = Brushed(skin, Shadowed(look.skin), [](Vec3 p) {
    // The eye sockets and the underside of the chin are too far apart to overlap, so the sum stays
    // at 0.7 or less.
    return 0.55f * Near(p, {0.05f, 0.19f, 0.13f}, 0.055f) + 0.7f * SmoothStep(0.02f, 0, p.y);
  });
  if (look.beard == Beard::None || look.beard == Beard::Moustache) return skin;
  return Brushed(skin, Lerp(look.hairColor, Palette::kIron, 0.5f),
                 [](Vec3 p) { return 0.36f * SmoothStep(0.135f, 0.09f, p.y) * SmoothStep(-0.04f, 0.02f, p.z); });
}

Shape Nose(const Look& look, Detail detail) {
  const Form bridge({Form::Round(0.108f, 0, 0.012f),
                     {0.112f, 0.018f, 0.033f, -0.01f},
                     {0.128f, 0.025f, 0.048f, -0.01f},
                     {0.146f, 0.021f, 0.04f, -0.01f},
                     {0.172f, 0.013f, 0.018f, -0.02f},
                     {0.21f, 0.012f, -0.004f, -0.03f}},
                    8);
  const Shape nose = detail == Detail::Full
                         ? bridge.Whole() + Blob({0.015f, 0.014f, 0.017f}, 6).At(0.021f, 0.123f, 0.011f).Symmetric()
                         : bridge.Simplified(4, 0.004f).Whole();
  // The stretch comes before the move so that it works from the base of the nose. A length of 1.2
  // takes the tip from 0.048 to 0.058 in front of the base, while scaling afterwards would push
  // the whole nose off the face.
  return Brushed(nose.Painted(look.skin), Flushed(look.skin),
                 [](Vec3 p) { return 0.7f * SmoothStep(0.18f, 0.12f, p.y); })
      .Glossy(0.25f)
      .Scaled({look.face.noseWidth, 1, look.face.noseLength})
      .At(0, 0, 0.137f);
}

Shape Ears(const Look& look, Detail detail) {
  const Shape shell =
      ByDetail(detail, Lathe({{0, -0.012f}, {0.03f, -0.003f}, {0.028f, 0.008f}, {0.019f, 0.009f}, {0, -0.002f}}, 8),
               Lathe({{0, -0.012f}, {0.03f, -0.003f}, {0.024f, 0.009f}, {0, -0.002f}}, 5));
  // The dark hollow is measured from the axis the shell was turned on, so it has to be painted
  // before the ear is rotated into place.
  const Shape ear = Brushed(shell.Painted(Lerp(look.skin, Flushed(look.skin), 0.3f)), Shadowed(Flushed(look.skin)),
                            [](Vec3 p) { return SmoothStep(0.024f, 0.005f, Length(Flat(p))); });
  Shape ears = ear.Turned(90, 0, 0)
                   .Scaled(Vec3(0.9f, 1.25f, 1) * look.face.ears)
                   .Turned(0, 42, -10)
                   .At(0.146f, 0.16f, -0.005f)
                   .Symmetric();
  if (look.Has(Extra::Earring)) {
    // Added after the mirroring, so only the ear on the -x side wears one.
    ears +=
        Torus(0.016f, 0.0045f, 8, 4).Turned(90, -40, 0).At(-0.148f, 0.113f, 0.002f).Painted(Palette::kGold).Glossy();
  }
  return ears;
}

Shape Scar(const Look& look, const Shape& skull) {
  Shape scar = Stroke({{0.098f, 0.16f}, {0.088f, 0.13f}, {0.083f, 0.095f}}, 0.006f, 0.002f);
  for (const Vec2& at : {Vec2(0.094f, 0.146f), Vec2(0.087f, 0.128f), Vec2(0.085f, 0.11f)}) {
    scar += Stroke({at + Vec2(-0.01f, 0.002f), at + Vec2(0.009f, -0.002f)}, 0.004f, 0.0025f);
  }
  return LaidOn(skull, scar).Painted(Shadowed(Flushed(look.skin)));
}

}  // namespace

Form Skull(const Face& face, Detail detail) {
  const float jaw = face.jaw;
  // The jaw's effect fades with height, from full at 0.06 to 70% at 0.1, 30% at 0.14 and none
  // above. A jaw of 1.2 widens those three by 20%, 14% and 6%, while hats and hair still meet the
  // same upper skull. Both ends have no radius, which closes the mesh.
  const Form skull({Form::Round(0, 0, 0.05f),
                    {0.003f, 0.055f * jaw, 0.112f, 0},
                    {0.024f, 0.092f * jaw, 0.139f, -0.045f},
                    {0.06f, 0.118f * jaw, 0.143f, -0.08f},
                    {0.1f, 0.131f * Lerp(1.f, jaw, 0.7f), 0.144f, -0.11f},
                    {0.14f, 0.135f * Lerp(1.f, jaw, 0.3f), 0.141f, -0.132f},
                    {0.188f, 0.133f, 0.132f, -0.143f},
                    {0.235f, 0.131f, 0.136f, -0.145f},
                    {0.278f, 0.12f, 0.124f, -0.134f},
                    {0.314f, 0.093f, 0.094f, -0.106f},
                    {0.337f, 0.05f, 0.048f, -0.06f},
                    Form::Round(0.345f, 0, -0.005f)},
                   16, 2.45f);
  return ByDetail(detail, skull, skull.Simplified(10, 0.01f));
}

Shape HeadShape(const Look& look, Detail detail) {
  const Form form = Skull(look.face, detail);
  const Shape skull = form.Whole();
  const Shape jaw = Complexion(look, skull) + ChinBeard(look, form, detail);
  // The mouth is given the skin together with the chin beard, so `jaw` has to be complete before
  // this sum.
  Shape head = jaw + Mouth(look, jaw, detail) + Moustache(look, detail) + Nose(look, detail) + Ears(look, detail) +
               Hairdo(look, form, detail) + Headwear(look, form, detail) + Eyewear(look, detail);
  if (look.Has(Extra::Scar) && detail == Detail::Full) head += Scar(look, skull);
  // Eyes and brows join after the skinning, which would otherwise put them on the head bone as
  // well. Scaling comes before the move because the chin is still the origin.
  return (Skinned(head, Bone::Head) + EyesAndBrows(look, skull, detail)).Scaled(Frame::kHeadScale).At(Frame::kChin);
}

}  // namespace quillory
