/*
 * Models the eyes, lids, brows and mouth, with the expression built into their shape by the
 * numbers in Face. Eyes are made of zones of a ball about its own centre, skinned to separate
 * bones so that they can glance and blink, and then moved into place. Brows and mouth are drawn
 * flat and laid on the surface that the caller passes in. The coarse variants keep the same bones
 * with fewer sides and no small extras.
 */
#include "art/kit/Solids.h"
#include "art/people/body/BodyParts.h"

namespace quillory {
namespace {

constexpr float kEyeRadius = 0.036f;
constexpr float kMouthHeight = 0.072f;
constexpr Color kLash = Color::Hex(0x2a1a1c);
constexpr Color kInsideMouth = Color::Hex(0x5a1e24);

/// The part of a ball that lies between two angles from its top.
Shape Zone(float radius, std::initializer_list<float> degrees, int sides) {
  // Angle 0 is the pole at the top and 90 the equator. Zones that share an angle meet without a
  // gap.
  std::vector<Vec2> profile;
  for (const float angle : degrees)
    profile.push_back(Vec2(std::sin(Radians(angle)), std::cos(Radians(angle))) * radius);
  // Normals straight out from the centre make separate zones shade as one ball.
  return Lathe(profile, sides).Edited([](Vertex& vertex) { vertex.normal = Normalized(vertex.position); });
}

Shape Eyeball(const Face& face) {
  // The iris's outer edge lies at cos 32° = 0.85 of the radius and its inner one at cos 19° =
  // 0.95, so the test at 0.9 darkens only the outer ring.
  const Shape iris = Brushed(Zone(kEyeRadius, {32, 19}, 10).Painted(face.eyes), kLash,
                             [](Vec3 p) { return p.y < kEyeRadius * 0.9f ? 0.45f : 0; });
  const Shape ball = Zone(kEyeRadius, {95, 60, 32}, 10).Glowing(0.3f) + iris.Glowing(0.2f) +
                     Zone(kEyeRadius, {19, 0}, 10).Painted(Palette::kInk.Shaded(0.4f));
  // The eye is built looking up; this tips its pole forwards, and a little outwards for the right
  // eye.
  return ball.Turned(90, 2, 0);
}

/// A plainer eyeball and lids, which still glance and blink.
Shape CoarseEye(const Look& look) {
  // Iris and pupil are one cap here, in a colour between the two.
  const Shape ball = Zone(kEyeRadius, {95, 30}, 8).Glowing(0.3f) +
                     Zone(kEyeRadius, {30, 0}, 8).Painted(Lerp(look.face.eyes, kLash, 0.45f)).Glowing(0.2f);
  const Shape lid = Zone(kEyeRadius + 0.0025f, {88, 40, 0}, 6).Painted(Lerp(look.skin, Shadowed(look.skin), 0.45f));
  const Shape lowerLid = Zone(kEyeRadius + 0.0024f, {130, 90}, 6)
                             .Turned(42 - 7 * look.face.smile, 0, 0)
                             .Painted(Lerp(look.skin, Flushed(look.skin), 0.2f));
  // The ball, the upper lid and the lower lid go to different bones, so that a glance leaves the
  // lids in place and a blink leaves the rest.
  return Skinned(ball.Turned(90, 2, 0), Bone::RightEye) +
         Skinned(lid.Turned(Lerp(-42.f, -8.f, look.face.lids), 0, 0).Turned(0, 0, look.face.frown * 11), Bone::Lids) +
         Skinned(lowerLid, Bone::Head);
}

/// The upper lid: half a shell round the eyeball, which turns down over it to blink.
Shape Lid(const Look& look) {
  const float radius = kEyeRadius + 0.0025f;
  // The lids differ slightly in radius, so the upper one passes over the lower without their
  // surfaces coinciding, and the lash line stands out beyond both.
  const Shape lid = Zone(radius, {84, 55, 25, 0}, 10).Painted(Lerp(look.skin, Shadowed(look.skin), 0.45f)) +
                    Zone(radius + 0.0008f, {91, 83}, 10).Painted(kLash);
  // A negative turn about x lifts the front rim: 42 degrees when `lids` is 0, and only 8 when it
  // is 1. The second turn makes a frown lower the inner end.
  return lid.Turned(Lerp(-42.f, -8.f, look.face.lids), 0, 0).Turned(0, 0, look.face.frown * 11);
}

/// A smile pushes it up. It is lit like the cheek, or it would look like a bag under the eye.
Shape LowerLid(const Look& look) {
  return Zone(kEyeRadius + 0.0024f, {130, 108, 90}, 10)
      .Turned(42 - 7 * look.face.smile, 0, 0)
      .Painted(Lerp(look.skin, Flushed(look.skin), 0.2f))
      .Edited([](Vertex& vertex) { vertex.normal = Normalized(vertex.normal + kUp * 0.7f + kForward); });
}

Shape Brow(const Look& look, const Shape& skull, float raise, Detail detail) {
  // Points run from the nose outwards. A full frown lowers the inner end by 0.011 and lifts the
  // outer one by 0.0077, while `raise` leaves the inner end where it is.
  const float tilt = look.face.frown * 0.011f;
  const float radius = 0.0098f * look.face.brows;
  const Shape brow = Sweep({{0.025f, 0.234f - tilt, 0.004f, radius},
                            {0.05f, 0.241f - tilt * 0.2f + raise, 0.005f, radius * 1.1f},
                            {0.076f, 0.239f + tilt * 0.5f + raise, 0.004f, radius * 0.95f},
                            {0.096f, 0.228f + tilt * 0.7f + raise * 0.5f, 0.002f, radius * 0.5f}},
                           ByDetail(detail, 4, 3));
  return LaidOn(skull, brow).Painted(look.hairColor.Shaded(0.8f));
}

/// A line along the mouth, between two shares of its half width. `drop` is how far its middle hangs below the lips.
std::vector<Vec2> LipLine(const Face& face, float drop, float lift = 0, float from = -1, float to = 1, int steps = 8) {
  const float halfWidth = 0.043f + 0.008f * std::max(face.smile, 0.f) + 0.008f * face.grin;
  std::vector<Vec2> line;
  for (int i = 0; i <= steps; ++i) {
    const float t = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
    // A smile of 1 lifts the corners by 0.017 * 0.7 = 0.012 and lowers the middle by 0.005. A
    // smirk of 1 lifts the +x corner by 0.012 and lowers the other by 0.004.
    const float curve = 0.017f * face.smile * (t * t - 0.3f) + 0.008f * face.smirk * t * (1 + 0.5f * t);
    // The 0.98 leaves about 0.14 of the drop at the corners, so the mouth does not close to a
    // point there. Shares must stay within -1 to 1, or the root's argument can become negative.
    line.push_back({t * halfWidth, kMouthHeight + curve + lift - drop * std::sqrt(1 - t * t * 0.98f)});
  }
  return line;
}

}  // namespace

Shape EyesAndBrows(const Look& look, const Shape& skull, Detail detail) {
  const float raise = 0.012f * look.face.smirk;
  // The sign of the smirk chooses the brow: a positive one raises the right, on the side of the
  // lifted mouth corner, and a negative one the left, which is made on the right and mirrored.
  const Shape brows =
      Brow(look, skull, std::max(raise, 0.f), detail) + Brow(look, skull, std::max(-raise, 0.f), detail).Mirrored();
  if (detail == Detail::Coarse) return OnBothSides(CoarseEye(look).At(Frame::kEye)) + Skinned(brows, Bone::Brows);

  const Shape eye = Skinned(Eyeball(look.face), Bone::RightEye) + Skinned(Lid(look), Bone::Lids) +
                    Skinned(LowerLid(look), Bone::Head);
  // Lies 0.0006 outside the eyeball but inside the lids, so a blink covers it. Both glints are
  // shifted towards +x instead of being mirrored, as if from one light, and they belong to the
  // head, so they stay put when the eyes glance.
  const Shape glint = Plate(Oval({0, 0}, Vec2(0.0042f), 6), kEyeRadius + 0.0006f).Glowing().Turned(-7, 14, 0);
  const Shape glints = glint.At(Frame::kEye) + glint.At(Frame::kEye * Vec3(-1, 1, 1));
  return OnBothSides(eye.At(Frame::kEye)) + Skinned(glints, Bone::Head) + Skinned(brows, Bone::Brows);
}

Shape Mouth(const Look& look, const Shape& ground, Detail detail) {
  const Face& face = look.face;
  const int steps = ByDetail(detail, 8, 4);
  // From 0.006 for closed lips to 0.03 at a full grin. The layers rise in height from lip to
  // inside to teeth to gold, so that each shows over the one before where they overlap.
  const float gap = 0.006f + 0.024f * face.grin;
  const Color lips = Lerp(Flushed(look.skin), Shadowed(Flushed(look.skin)), 0.3f);
  Shape mouth =
      Ribbon(LipLine(face, gap + 0.011f, 0, -0.85f, 0.85f, steps), LipLine(face, gap * 0.7f, 0, -0.85f, 0.85f, steps),
             0.0025f)
          .Painted(lips) +
      Ribbon(LipLine(face, gap, 0, -1, 1, steps), LipLine(face, 0, 0.001f, -1, 1, steps), 0.004f + 0.002f * face.grin)
          .Painted(kInsideMouth);
  if (face.grin > 0) {
    const auto teeth = [&](float from, float to, int steps, float height) {
      // Capped at 0.016, so that a wide grin shows the dark of the mouth below the teeth: at grin
      // 1 the gap is 0.03.
      return Ribbon(LipLine(face, std::min(gap * 0.7f, 0.016f), 0, from, to, steps),
                    LipLine(face, 0.002f, 0, from, to, steps), height);
    };
    mouth += teeth(-0.86f, 0.86f, steps, 0.007f).Glowing(0.25f);
    if (look.Has(Extra::GoldTooth) && detail == Detail::Full)
      mouth += teeth(0.2f, 0.47f, 1, 0.008f).Painted(Palette::kGold).Glowing(0.3f);
  }
  if (detail == Detail::Coarse) return LaidOn(ground, mouth);
  const std::vector<Vec2> line = LipLine(face, 0);
  for (const Vec2& corner : {line.front(), line.back()}) {
    // Mirrors the crease's offsets in x, so that both creases bow away from the mouth.
    const Vec2 out(corner.x > 0 ? 1 : -1, 1);
    mouth += Stroke({corner + out * Vec2(-0.003f, 0.008f), corner + out * Vec2(0.003f, 0.002f),
                     corner + out * Vec2(0.004f, -0.006f)},
                    0.003f, 0.003f)
                 .Painted(Shadowed(look.skin));
  }
  return LaidOn(ground, mouth);
}

}  // namespace quillory
