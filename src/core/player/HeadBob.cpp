/*
 * Computes the head's next offset: a cycle of sway and rise in walking, and otherwise an easing
 * back to zero.
 */
#include "core/player/HeadBob.h"

#include "engine/time/Time.h"

namespace quillory {
namespace {

constexpr float kSettleRate = 5;  ///< Per second.

}  // namespace

Vec3 HeadBob::Advance(Vec3 offset, Quat facing, bool isWalking) {
  if (!enableHeadBob) return offset;
  if (!isWalking) {
    // The next walk thus begins its cycle near 0, where the sway is at its widest.
    bobTimer = 0;
    return Lerp(offset, kZero, Time::Delta() * kSettleRate);
  }
  bobTimer = Repeat(bobTimer + Time::Delta() * bobSpeed, 1);
  return facing * Vec3(swayAmount * std::cos(2 * kPi * bobTimer), bobCurve.At(bobTimer) * bobAmount, 0);
}

}  // namespace quillory
