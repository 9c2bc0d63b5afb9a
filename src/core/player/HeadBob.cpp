#include "core/player/HeadBob.h"

#include "engine/time/Time.h"

namespace quillory {
namespace {

constexpr float kSettleRate = 5;  ///< Per second.

}  // namespace

Vec3 HeadBob::Advance(bool isWalking) {
  if (enableHeadBob && isWalking) {
    bobTimer = Repeat(bobTimer + Time::Delta() * bobSpeed, 1);
    offset = {swayAmount * std::cos(2 * kPi * bobTimer), bobCurve.At(bobTimer) * bobAmount, 0};
  } else {
    bobTimer = 0;
    offset = Lerp(offset, kZero, Time::Delta() * kSettleRate);
  }
  return offset;
}

}  // namespace quillory
