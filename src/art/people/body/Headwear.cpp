/*
 * Models hats and eyewear in the head's space. Most hats are built level round their own origin
 * from forms that suit the skull's oval, then tilted and set on the head by one shared step; the
 * bandana is instead a cover over the skull itself. Eyewear is built for the +x side and mirrored.
 * Coarse detail uses fewer sides and leaves out small parts.
 */
#include "art/kit/Solids.h"
#include "art/people/body/BodyParts.h"

namespace quillory {
namespace {

using namespace Palette;

/// Puts on a hat that was modelled level, with its rim at y = 0.
Shape PutOn(const Shape& hat) { return hat.Turned(-9, 0, 0).At(0, 0.252f, -0.004f); }

// Like the skull, a hat is longer than it is wide: a radius of 0.141 reaches 0.149 to the front
// and back.
Form::Section Rim(float y, float radius, float z = 0) { return {y, radius, z + radius + 0.008f, z - radius - 0.008f}; }

Shape Peak(float reach, int sides) {
  return Blob({0.14f, 0.011f, reach}, sides)
      .Warped([](Vec3 p) { return p + kDown * 1.2f * p.x * p.x; })
      .Turned(19, 0, 0)
      .At(0, 0.02f, 0.115f);
}

Shape Bandana(Color color, const Form& skull, Detail detail) {
  const Shape cloth = skull.Cover({0.266f, 0.26f, 0.225f, 0.19f, 0.18f}, {1}, 0.013f);
  const Shape tail =
      Sweep({{0, 0.2f, -0.165f, 0.01f}, {0.03f, 0.16f, -0.18f, 0.021f}, {0.045f, 0.1f, -0.175f, 0.004f}}, 4);
  Shape knot = (cloth + Blob(Vec3(0.025f), 6).At(0, 0.205f, -0.165f) + tail.Symmetric()).Painted(color);
  if (detail == Detail::Coarse) return knot;
  Shape dots;
  for (const Vec2& at : {Vec2(0, 0.287f), Vec2(0.036f, 0.312f), Vec2(0.07f, 0.282f)})
    dots += Plate(Oval(at, Vec2(0.008f), 6), 0.003f);
  // The same dots are projected once more from the side. They land on the cloth alone, so the knot
  // and its tails stay plain.
  const Shape sideDots = LaidOn(cloth, dots.Symmetric().At(0, -0.015f, 0), 90).Symmetric();
  return knot + LaidOn(cloth, dots.Symmetric()) + sideDots;
}

Shape Beanie(Color color, Detail detail) {
  // The lowest section is narrower than the skull at that height, so the open end of the mesh is
  // hidden inside the head.
  const Form crown({Rim(-0.014f, 0.115f), Rim(-0.004f, 0.14f), Rim(0.05f, 0.136f), Rim(0.095f, 0.115f, -0.004f),
                    Rim(0.13f, 0.072f, -0.01f), Form::Round(0.146f, 0, -0.015f)},
                   ByDetail(detail, 16, 8), 2.3f);
  const Shape ribs = Brushed(crown.Cover({0.002f}, {0.05f}, 0.012f).Painted(color), color.Shaded(0.62f),
                             [](Vec3 p) { return 0.55f + 0.45f * std::cos(8 * std::atan2(p.x, p.z)); });
  return PutOn(crown.Whole().Painted(color) + ribs);
}

Shape GuardCap(Color color, Detail detail) {
  const int sides = ByDetail(detail, 14, 8);
  const Form band({Rim(0, 0.141f), Rim(0.045f, 0.141f)}, sides, 2.3f);
  const Form crown({Rim(0.04f, 0.14f), Rim(0.082f, 0.178f, 0.008f), Rim(0.098f, 0.174f, 0.008f), Rim(0.116f, 0.1f),
                    Form::Round(0.12f, 0)},
                   sides);
  const Shape top =
      crown.Whole().Warped([](Vec3 p) { return p + kUp * (p.z + 0.1f) * 0.15f * SmoothStep(0.04f, 0.09f, p.y); });
  const Shape badge = Plate(Star({0, 0}, 0.034f), 0.01f).Turned(20, 0, 0).At(0, 0.078f, 0.171f);
  const Shape cord = ByDetail(detail, band.Cover({0.022f}, {0.031f}, 0.003f), Shape());
  return PutOn(top.Painted(color) + (band.Whole() + Peak(0.115f, ByDetail(detail, 12, 6))).Painted(kInk).Glossy() +
               (badge + cord).Painted(kGold).Glossy());
}

Shape ChefHat(Detail detail) {
  const Form hat({Rim(-0.005f, 0.136f), Rim(0.075f, 0.138f), Rim(0.09f, 0.13f), Rim(0.135f, 0.18f), Rim(0.19f, 0.192f),
                  Rim(0.235f, 0.14f), Form::Round(0.25f, 0)},
                 ByDetail(detail, 16, 8), 2.2f);
  // Runs from 0 on a ridge to 1 in a fold, eight times round. It fades out toward the band, and
  // also toward the axis, where the angle changes too abruptly between neighbouring vertices.
  const auto pleat = [](Vec3 p) {
    return (0.5f - 0.5f * std::cos(8 * std::atan2(p.x, p.z))) * SmoothStep(0.075f, 0.12f, p.y) *
           SmoothStep(0, 0.1f, Length(Flat(p)));
  };
  // Colour is applied before the folds are pressed in, so both steps read the pleats from the
  // same, unmoved points. A full fold pulls a point 13% closer to the axis.
  const Shape cloth = Brushed(hat.Whole().Painted(kPorcelain), kSteel, [&](Vec3 p) { return 0.5f * pleat(p); });
  return PutOn(
      cloth.Edited([&](Vertex& vertex) { vertex.position -= Flat(vertex.position) * 0.13f * pleat(vertex.position); }));
}

Shape FlatCap(Color color, Detail detail) {
  const Form crown({Rim(-0.012f, 0.115f), Rim(0, 0.141f), Rim(0.035f, 0.162f, 0.02f), Rim(0.07f, 0.148f, 0.014f),
                    Rim(0.102f, 0.09f), Form::Round(0.11f, 0)},
                   ByDetail(detail, 14, 8), 2.3f);
  const Shape button = ByDetail(detail, Blob({0.016f, 0.009f, 0.016f}, 6).At(0, 0.112f, 0), Shape());
  return PutOn(crown.Whole().Painted(color) +
               (Peak(0.105f, ByDetail(detail, 12, 6)) + button).Painted(color.Shaded(0.75f)));
}

}  // namespace

Shape Headwear(const Look& look, const Form& skull, Detail detail) {
  switch (look.hat) {
    case Hat::None:
      // Leaves the switch for the empty shape at the end. With no default case, a compiler can
      // warn about a hat that isn't handled.
      break;
    case Hat::Bandana:
      return Bandana(look.hatColor, skull, detail);
    case Hat::Beanie:
      return Beanie(look.hatColor, detail);
    case Hat::GuardCap:
      return GuardCap(look.hatColor, detail);
    case Hat::ChefHat:
      return ChefHat(detail);
    case Hat::FlatCap:
      return FlatCap(look.hatColor, detail);
  }
  return {};
}

Shape Eyewear(const Look& look, Detail detail) {
  // Sunglasses win when a look has both kinds.
  const bool isDark = look.Has(Extra::Sunglasses);
  if (!isDark && !look.Has(Extra::Glasses)) return {};
  const Shape arm = ByDetail(
      detail,
      Sweep({{0.098f, 0.196f, 0.148f, 0.004f}, {0.132f, 0.198f, 0.1f, 0.004f}, {0.142f, 0.196f, -0.01f, 0.004f}}, 4),
      Shape());
  // Starts at x = 0, so that the mirrored halves meet over the nose.
  const Shape bridge = Sweep({{0, 0.2f, 0.16f, 0.004f}, {0.016f, 0.197f, 0.16f, 0.004f}}, 4);
  const auto overEye = [](const Shape& lens) { return lens.Turned(0, 9, 0).At(0.057f, Frame::kEye.y, 0.156f); };
  if (!isDark) {
    const Shape rim = ByDetail(detail, Torus(0.042f, 0.005f, 12, 4), Torus(0.042f, 0.006f, 6, 3));
    return (overEye(rim.Turned(90, 0, 0)) + arm + bridge).Symmetric().Painted(kInk).Glossy();
  }

  const std::vector<Vec2> outline{{-0.043f, 0.02f}, {-0.03f, 0.029f}, {0.036f, 0.029f},   {0.047f, 0.016f},
                                  {0.042f, -0.02f}, {0.02f, -0.036f}, {-0.012f, -0.032f}, {-0.036f, -0.008f}};
  const Shape rim = ByDetail(detail, Extrusion(outline, 0.005f).Scaled({1.09f, 1.12f, 1}), Shape());
  const Shape frame = (overEye(rim) + arm + bridge).Painted(kGold);
  // The tint runs from ink at the top to navy at the bottom by the lens's own y, so it has to be
  // painted before `overEye` lifts the lens to eye height.
  const Shape lens = Brushed(Plate(outline, 0.004f).Painted(kInk.Shaded(0.6f)), kNavy,
                             [](Vec3 p) { return SmoothStep(0.01f, -0.04f, p.y); });
  const Shape shine =
      ByDetail(detail, Stroke({{0.008f, -0.012f}, {0.026f, 0.021f}}, 0.007f, 0.005f).Painted(kSteel), Shape());
  return (frame + overEye(lens + shine)).Symmetric().Glossy();
}

}  // namespace quillory
