/*
 * Builds the raised parts of an outfit as one Shape that sits over a person's trunk. Trimmings
 * bundles the look, the trunk and the detail level into a Dummy, Garment picks one builder by
 * outfit, and the extras are added to its result. The builders draw small pieces flat, in x and
 * height y with a thickness, and bend them onto the trunk with LaidOn, while bands such as belts
 * are cut straight from the Form. Below full detail, pockets, digits and other small pieces are
 * left out.
 */
#include "art/kit/Solids.h"
#include "art/people/body/BodyParts.h"

namespace quillory {
namespace {

using namespace Palette;

/// What each garment is cut to.
struct Dummy {
  // Look and form are held by reference, so both must outlive the Dummy. The defaults below read
  // them, so these two have to stay declared first.
  const Look& look;
  const Form& form;
  Detail detail;
  Shape surface = form.Whole();
  Color cloth = look.clothes.top;
  float pocketX = 0.1f * look.physique.shoulders;
  float neck = NeckRadius(look.physique);

  bool IsFull() const { return detail == Detail::Full; }
};

Shape Buttons(float x, float top, int count, float spacing) {
  return Plate(Oval({x, top}, Vec2(0.009f), 6), 0.006f).Repeated(count, kDown * spacing);
}

Shape Pocket(float x, Color cloth) {
  const auto shield = [&](float top, float bottom, float half, float height) {
    return Plate(
        {{x - half, top}, {x - half, bottom + 0.012f}, {x, bottom}, {x + half, bottom + 0.012f}, {x + half, top}},
        height);
  };
  // The second shield is the flap: it is 4 mm wider on each side, covers the pocket's upper edge
  // at 1.24 and stands 5 mm higher, so the pocket never shows through it.
  return shield(1.24f, 1.155f, 0.041f, 0.007f).Painted(cloth.Shaded(0.92f)) +
         shield(1.255f, 1.215f, 0.045f, 0.012f).Painted(cloth.Shaded(0.8f));
}

/// A band round the neck with two points that lie on the chest, `opening` apart.
Shape Collar(const Dummy& dummy, float opening, float drop) {
  const float neck = dummy.neck;
  const Form band({{1.405f, neck + 0.045f, neck * 0.75f, -neck - 0.04f},
                   {1.468f, neck + 0.016f, neck * 0.5f, -neck - 0.018f},
                   {1.462f, neck, neck * 0.4f, -neck}},
                  ByDetail(dummy.detail, 10, 6));
  // The inner corner lies at x = `opening` and is mirrored, so 0.022 leaves 0.044 between the two
  // points. `drop` lowers the tip fully and the inner corner by 0.6 of it: 0.05 puts them at 1.32
  // and 1.36.
  const Shape point = Plate({{opening, 1.39f - drop * 0.6f},
                             {neck * 0.75f + 0.02f, 1.37f - drop},
                             {neck + 0.045f, 1.405f},
                             {neck * 0.8f, 1.435f}},
                            ByDetail(dummy.detail, 0.016f, 0.005f));
  // Only the points are bent onto the chest; the band already has its own rings round the neck.
  return (band.Whole() + LaidOn(dummy.surface, point).Symmetric()).Painted(Lerp(dummy.cloth, kWhite, 0.16f));
}

// Returned flat, so the caller has to lay it on the surface.
Shape Placket(const Dummy& dummy, float top, Color buttons) {
  return Stroke({{0, kWaistHeight}, {0, top}}, 0.028f, 0.004f).Painted(dummy.cloth.Shaded(0.85f)) +
         Buttons(0, top - 0.04f, 4, 0.08f).Painted(buttons);
}

Shape NumberPatch(const Dummy& dummy, Vec2 center, float size) {
  const Vec2 half = Vec2(1.5f, 0.85f) * size;
  // Two strips, each half.y high, meet at the middle and make one patch. A size of 0.07 gives 0.21
  // by 0.119.
  const Shape cloth = Stroke({{-half.x, half.y / 2}, {half.x, half.y / 2}}, half.y, 0.005f) +
                      Stroke({{-half.x, -half.y / 2}, {half.x, -half.y / 2}}, half.y, 0.005f);
  // The digits are 0.008 thick against 0.005 for the cloth, which leaves them 3 mm proud of it.
  const Shape digits = dummy.IsFull() ? Digits(dummy.look.clothes.number, size, 0.008f).Painted(kInk) : Shape();
  return (cloth.Painted(kPorcelain) + digits).At(Vec3(center, 0));
}

Shape Belt(const Dummy& dummy, Color color, float thickness = 0.009f) {
  return dummy.form.Cover({kWaistHeight - 0.025f}, {kWaistHeight + 0.025f}, thickness).Painted(color);
}

// Both plates are measured from the body and not from the belt, so they must be thicker than the
// belt's default 0.009 to show. The dark centre rises another 2 mm above the gold.
Shape Buckle() {
  return Plate({0, kWaistHeight}, {0.07f, 0.056f}, 0.018f).Painted(kGold).Glossy() +
         Plate({0, kWaistHeight}, {0.038f, 0.026f}, 0.02f).Painted(kInk);
}

Shape Overalls(const Dummy& dummy) {
  // The lower edge climbs from 1.3 to 1.44, where it equals the upper edge and leaves no cloth, so
  // the undershirt shows only in the neck opening. Its lowest point is also the top of the
  // placket.
  const Shape undershirt =
      dummy.form.Cover({1.3f, 1.41f, 1.44f, 1.44f, 1.44f, 1.44f, 1.44f, 1.44f, 1.44f}, {1.44f}, 0.005f)
          .Painted(kPorcelain);
  Shape front = Placket(dummy, 1.3f, kCream);
  if (dummy.IsFull())
    front += Pocket(dummy.pocketX, dummy.cloth) + NumberPatch(dummy, {-dummy.pocketX, 1.235f}, 0.034f);
  return undershirt + Collar(dummy, 0.022f, 0.05f) + Belt(dummy, dummy.cloth.Shaded(0.8f), 0.006f) +
         LaidOn(dummy.surface, front) + LaidOn(dummy.surface, NumberPatch(dummy, {0, 1.24f}, 0.07f), 180);
}

/// With the top of the overalls rolled down and its sleeves knotted at the waist.
Shape Vest(const Dummy& dummy) {
  const Color rolled = dummy.look.clothes.trousers.Shaded(0.9f);
  // Skin colour laid over the trunk makes the low neckline, so no hole has to be cut in the cloth.
  const Shape neckline =
      dummy.form.Cover({1.28f, 1.31f, 1.405f, 1.42f, 1.42f, 1.42f, 1.41f, 1.38f, 1.37f}, {1.44f}, 0.005f)
          .Painted(dummy.look.skin);
  const Shape sleeve =
      Sweep({{0.005f, 0, 0.02f, 0.018f}, {0.04f, -0.06f, 0.022f, 0.028f}, {0.05f, -0.13f, 0.012f, 0.024f}},
            ByDetail(dummy.detail, 5, 4));
  const Shape knot =
      (Blob({0.036f, 0.032f, 0.03f}, 6).At(0, 0, 0.025f) + sleeve.Symmetric()).At(dummy.form.At(kWaistHeight, 0));
  Shape vest = neckline + Belt(dummy, rolled, 0.02f) + knot.Painted(rolled.Shaded(0.93f));
  if (!dummy.IsFull()) return vest;
  // The digits are raised to 1.19 before LaidOn, because their place on the flat pattern decides
  // where on the chest they land.
  return vest +
         LaidOn(dummy.surface, Digits(dummy.look.clothes.number, 0.05f, 0.005f).At(0, 1.19f, 0)).Painted(kCharcoal);
}

Shape Radio() {
  // The aerial starts 2 mm inside the case, and the lit plate ends at 0.014, just past the case's
  // half depth of 0.013.
  return Box({0.045f, 0.07f, 0.026f}, 0.006f).Painted(kInk) +
         Box({0.007f, 0.05f, 0.007f}, 0).At(0.012f, 0.058f, 0).Painted(kInk) +
         Plate({0, 0.015f}, {0.026f, 0.014f}, 0.005f).At(0, 0, 0.009f).Painted(kGreen).Glowing(0.8f);
}

Shape Uniform(const Dummy& dummy) {
  const Color dark = dummy.look.clothes.trousers;
  const Shape tie =
      Ribbon({{-0.026f, 1.11f}, {0, 1.08f}, {0.026f, 1.11f}}, {{-0.026f, 1.12f}, {0, 1.12f}, {0.026f, 1.12f}}, 0.008f) +
      Stroke({{0, 1.12f}, {0, 1.37f}}, 1, 0.008f).Edited([](Vertex& vertex) {
        // The stroke is drawn 1 wide, so this factor is the width itself: 0.052 at the bottom,
        // matching the ribbon that forms the tip, and 0.024 under the knot.
        vertex.position.x *= Lerp(0.052f, 0.024f, InverseLerp(1.12f, 1.37f, vertex.position.y));
      }) +
      Plate({{-0.013f, 1.36f}, {0.013f, 1.36f}, {0.023f, 1.41f}, {-0.023f, 1.41f}}, 0.015f);
  // The star's centre less its radius is 1.258, which keeps it clear of the pocket flap that
  // begins at 1.255.
  const Shape badge = Plate(Star({-dummy.pocketX, 1.295f}, 0.037f), 0.01f).Painted(kGold).Glossy();
  Shape front = tie.Painted(dark) + badge + Buckle();
  if (dummy.IsFull()) front += Pocket(dummy.pocketX, dummy.cloth).Symmetric();
  // Follows the physique, so the epaulettes move outwards with broader shoulders.
  const float shoulder = 0.215f * dummy.look.physique.shoulders;
  const Shape epaulette =
      Box({0.1f, 0.014f, 0.055f}, 0).Turned(0, 0, -18).At(shoulder - 0.04f, 1.404f, -0.005f).Painted(dark);
  const Shape pouch = Box({0.07f, 0.085f, 0.05f}, ByDetail(dummy.detail, 0.01f, 0.f))
                          .Turned(0, 50, 0)
                          .At(dummy.form.At(kWaistHeight - 0.015f, 48) + Vec3(0.012f, 0, 0.012f))
                          .Painted(kInk);
  const Shape uniform =
      Collar(dummy, 0.014f, 0.025f) + Belt(dummy, kInk) + LaidOn(dummy.surface, front) + epaulette.Symmetric();
  if (!dummy.IsFull()) return uniform + pouch.Mirrored();
  return uniform + pouch.Mirrored() + Radio().Turned(-18, 15, 0).At(dummy.form.At(1.31f, 32) + kForward * 0.012f);
}

Shape ChefJacket(const Dummy& dummy) {
  const Shape ends = Plate({{0.005f, 1.39f}, {0.012f, 1.33f}, {0.055f, 1.295f}, {0.045f, 1.36f}}, 0.012f).Symmetric() +
                     Plate(Oval({0, 1.39f}, Vec2(0.02f), 6), 0.028f);
  const Shape neckerchief =
      Torus(dummy.neck + 0.018f, 0.022f, ByDetail(dummy.detail, 10, 6), ByDetail(dummy.detail, 5, 3))
          .Turned(14, 0, 0)
          .At(0, 1.435f, 0) +
      LaidOn(dummy.surface, ends);
  // Painting both together gives the belt the accent colour too, whatever was passed to Belt.
  const Shape wrap = (neckerchief + Belt(dummy, kWhite)).Painted(dummy.look.clothes.accent);
  const Shape buttons = Buttons(0.065f, 1.26f, 4, 0.08f).Symmetric().Painted(kInk);
  if (!dummy.IsFull()) return wrap + LaidOn(dummy.surface, buttons);
  const Shape front = buttons + Stroke({{0.095f, kWaistHeight}, {0.095f, 1.31f}}, 0.005f, 0.003f).Painted(kSteel);
  return wrap + LaidOn(dummy.surface, front);
}

Shape Shirt(const Dummy& dummy) {
  return Collar(dummy, 0.014f, 0.03f) + Belt(dummy, kWalnut) +
         LaidOn(dummy.surface, Placket(dummy, 1.38f, kWalnut) + Buckle());
}

Shape Garment(const Dummy& dummy) {
  switch (dummy.look.clothes.outfit) {
    case Outfit::Overalls:
      return Overalls(dummy);
    case Outfit::Vest:
      return Vest(dummy);
    case Outfit::Uniform:
      return Uniform(dummy);
    case Outfit::ChefJacket:
      return ChefJacket(dummy);
    case Outfit::Shirt:
      return Shirt(dummy);
  }
  // An outfit without a case gives an empty shape, to which extras can still be added.
  return {};
}

Shape Waistcoat(const Dummy& dummy) {
  const Color color = dummy.look.clothes.accent;
  const Shape cloth = dummy.form.Cover({0.985f, 0.94f, 0.965f, 0.97f, 0.97f, 0.97f, 0.97f, 0.97f, 0.97f},
                                       {1.14f, 1.3f, 1.41f, 1.415f, 1.415f, 1.415f, 1.415f, 1.41f, 1.41f}, 0.014f);
  if (!dummy.IsFull()) return cloth.Painted(color);
  const Shape welt = Stroke({{0.07f, 1.05f}, {0.135f, 1.06f}}, 0.012f, 0.004f).Symmetric().Painted(color.Shaded(0.65f));
  // Laid on the waistcoat and not on the trunk, since its 0.014 of cloth would bury buttons only
  // 0.006 thick. They sit at 1.115, 1.065 and 1.015, below the opening at 1.14.
  return cloth.Painted(color) + LaidOn(cloth, Buttons(0, 1.115f, 3, 0.05f).Painted(kGold) + welt);
}

Shape GoldChain(const Dummy& dummy) {
  const float neck = dummy.neck;
  const Shape links = Sweep({{neck + 0.01f, 1.42f, 0.02f, 0.009f},
                             {neck, 1.36f, 0.022f, 0.009f},
                             {neck * 0.7f, 1.3f, 0.02f, 0.009f},
                             {0, 1.255f, 0.016f, 0.009f}},
                            ByDetail(dummy.detail, 4, 3));
  // The mirrored half closes the loop at 1.255, exactly the top of the medal (1.225 + 0.03).
  return LaidOn(dummy.surface, links.Symmetric() + Plate(Oval({0, 1.225f}, Vec2(0.03f)), 0.026f))
      .Painted(kGold)
      .Glossy(0.8f);
}

}  // namespace

Shape Trimmings(const Look& look, const Form& trunk, Detail detail) {
  const Dummy dummy{look, trunk, detail};
  Shape worn = Garment(dummy);
  if (look.Has(Extra::Waistcoat)) worn += Waistcoat(dummy);
  if (look.Has(Extra::GoldChain)) worn += GoldChain(dummy);
  return worn;
}

}  // namespace quillory
