/*
 * Makes the cup game's props, the pictures for the choice of games, and the opponent's two
 * reactions. The cup and ball shapes serve both the models and the picture, so a change to them
 * shows in both places. The postures build on one another: Seated sets the hips, back and feet,
 * and Resting, Cheering and Sulking add the arms and the mood. The clips then string these
 * together, with Resting at either end.
 */
#include "art/lunch/CupGame.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"
#include "art/people/clips/Clips.h"
#include "art/people/clips/Posture.h"
#include "art/ui/Portrait.h"

namespace quillory::CupGame {
namespace {

using namespace Palette;

/// Mouth down at the origin.
Shape CupShape(Color band) {
  const float r = kCupRimRadius;
  const float h = kCupHeight;
  // Down the inside from the middle of its top, round the rim, and up the outside.
  const Shape tin = Lathe({{0, h - 0.012f},
                           {r * 0.7f, h - 0.012f},
                           {r * 0.9f, 0.004f},
                           {r * 0.96f, 0},
                           {r, 0.004f},
                           {r * 0.97f, 0.012f},
                           {r * 0.78f, h - 0.006f},
                           {r * 0.74f, h},
                           {0, h}},
                          20)
                        .Painted(kChrome)
                        .Glossy(0.8f);
  // The band lies about a millimetre outside the cup's slanting wall at both its edges, so the tin
  // doesn't show through. It has the same 20 sides as the tin for the same reason.
  const Shape stripe = Lathe({{r * 0.96f, 0.03f}, {r * 0.905f, 0.07f}}, 20).Painted(band);
  const Shape knob = Cylinder(r * 0.4f, 0.008f, 14, 0.003f).Painted(band).At(0, h + 0.004f, 0);
  return tin + stripe + knob;
}

Shape BallShape() { return Sphere(kBallRadius, 14).Painted(kRed).Glossy(0.5f).At(0, kBallRadius, 0); }

Posture Seated(const Physique& physique) {
  const float thighRadius = 0.09f * physique.girth;
  // The seat's height is divided by the figure's scale because the posture is given before
  // scaling. Adding the thigh's radius rests the thigh on the seat rather than its middle, and the
  // standing hip height is taken off because the offset starts from there.
  Posture posture({0, kSeatHeight / physique.Scale() + thighRadius - Frame::kHipHeight, 0}, {-8, 0, 0});
  posture.Turn(Bone::Spine, {11, 0, 0}).Turn(Bone::Chest, {5, 0, 0}).Turn(Bone::Neck, {-7, 0, 0});
  for (const Side side : kSides) {
    // The signed term puts one foot at 0.38 and the other at 0.32, so that he doesn't sit quite
    // evenly.
    posture.Foot(side, {.outwards = 0.07f, .forwards = 0.35f + 0.03f * Sign(side), .toeOut = 12});
  }
  return posture;
}

Posture Resting(const Physique& physique) {
  Posture posture = Seated(physique);
  for (const Side side : kSides) {
    // The second angle grows with the shoulders: -16 at a width of 1, -21 at 1.2.
    posture.Arm(side, {-14, -16 - 25 * (physique.shoulders - 1), -4}, 48, {-8, -65, 0});
  }
  return posture;
}

Posture Cheering(const Physique& physique, float lean) {
  Posture posture = Seated(physique);
  posture.Turn(Bone::Spine, {-4 + lean, 0, 0}).Turn(Bone::Chest, {-6, 0, 0}).Turn(Bone::Neck, {-14, 0, 0});
  for (const Side side : kSides) posture.Arm(side, {-165, 0, 25}, 25, {0, 0, 0});
  return posture;
}

Posture Sulking(const Physique& physique, float shake) {
  Posture posture = Seated(physique);
  // The same shake goes to chest and neck, so the upper body sways along with the head.
  posture.Turn(Bone::Spine, {26, 0, 0}).Turn(Bone::Chest, {14, shake, 0}).Turn(Bone::Neck, {28, shake, 0});
  for (const Side side : kSides) posture.Arm(side, {-78, -34, 8}, 128, {0, -60, 0});
  return posture;
}

}  // namespace

Model Cup(Color band) { return CupShape(band).ToModel(); }

Model Ball() { return BallShape().ToModel(); }

Model Mat(float spacing) {
  // The mat reaches 0.6 of a spacing beyond the outer rings' centres. A ring's outer radius is
  // 0.091, so the spacing must be at least about 0.152 for the rings to stay on the mat.
  Shape mat = Box({spacing * 3.2f, 0.006f, 0.36f}, 0.003f).Painted(kNavy.Shaded(0.8f)).At(0, 0.003f, 0);
  for (const float x : {-spacing, 0.f, spacing}) {
    // The ring's inner radius is 0.083, which leaves 0.008 round a cup's rim of 0.075.
    mat += Torus(kCupRimRadius + 0.012f, 0.004f, 20, 4).Painted(kCream).At(x, 0.007f, 0);
  }
  return mat.ToModel();
}

Sprite CupsPicture() {
  const Shape cups = CupShape(kRed).At(-0.17f, 0, 0) + CupShape(kBlue).At(0.17f, 0, 0) +
                     CupShape(kYellow).Turned(0, 0, 30).At(0.02f, 0.09f, -0.02f) + BallShape().At(0.0f, 0, 0.02f);
  return Portrait(cups.ToModel(), 15, 20);
}

Sprite CardsPicture() {
  Shape cards;
  for (int i = 0; i < 3; ++i) {
    // The coloured panel's front is 0.0015 before the card's, which leaves the white as a border.
    const Shape card = Box({0.064f, 0.09f, 0.003f}, 0.001f).Painted(kPorcelain) +
                       Box({0.05f, 0.076f, 0.002f}, 0).Painted(i == 1 ? kRed : kInk).At(0, 0, -0.002f);
    // Fans the cards out: turns of 18, 0 and -18 degrees at x = -0.03, 0 and 0.03.
    cards += card.Turned(0, 0, 18.f * static_cast<float>(1 - i)).At(0.03f * static_cast<float>(i - 1), 0, 0);
  }
  return Portrait(cards.ToModel(), 0, 0);
}

Sprite SlapPicture() {
  const Shape palm = RoundedBox({0.09f, 0.1f, 0.03f}, 0.012f).Painted(kSand);
  Shape fingers;
  for (int i = 0; i < 4; ++i) {
    // The step of 0.022 is twice a finger's radius, so the four fingers just touch, centred on the
    // palm.
    fingers += Capsule(0.011f, 0.07f).Painted(kSand).At(-0.033f + 0.022f * static_cast<float>(i), 0.075f, 0);
  }
  const Shape thumb = Capsule(0.012f, 0.06f).Painted(kSand).Turned(0, 0, 50).At(0.06f, 0.02f, 0);
  return Portrait((palm + fingers + thumb).ToModel(), 0, 0, -12);
}

// The lean swings between 0 and -6 every 0.35 seconds, which pumps the body twice while the arms
// stay up. The last 0.8 seconds bring him back to rest.
AnimationClip CheerClip(const Physique& physique) {
  return AnimationClip(2.2f)
      .AddPose(0, Resting(physique))
      .AddPose(0.35f, Cheering(physique, 0))
      .AddPose(0.7f, Cheering(physique, -6))
      .AddPose(1.05f, Cheering(physique, 0))
      .AddPose(1.4f, Cheering(physique, -6))
      .AddPose(2.2f, Resting(physique));
}

// The head goes down first, shakes to 12 and to -12, and is straight again before he sits up, so
// that neither the drop nor the rise is twisted.
AnimationClip SulkClip(const Physique& physique) {
  return AnimationClip(3)
      .AddPose(0, Resting(physique))
      .AddPose(0.5f, Sulking(physique, 0))
      .AddPose(1, Sulking(physique, 12))
      .AddPose(1.5f, Sulking(physique, -12))
      .AddPose(2.1f, Sulking(physique, 0))
      .AddPose(3, Resting(physique));
}

}  // namespace quillory::CupGame
