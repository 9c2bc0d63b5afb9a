/*
 * Builds the engine's number, vector and rotation helpers on GLM. `Normalized` answers zero for a
 * vector too short to have a direction, and `AngleAxis` and `LookRotation` test for that zero
 * before they build a rotation. Angles come in and go out as degrees and are radians only inside.
 */
#include "engine/math/Math.h"

namespace quillory {
namespace {

// Stored numbers can be anything, and converting one that does not fit is undefined.
int ToInt(float whole) {
  // A double, because the largest int has no exact float: it would round up to 2147483648, which
  // no longer fits.
  constexpr double kLimit = std::numeric_limits<int>::max();
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, -kLimit, kLimit));
}

Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(std::abs(v.y) < 0.9f ? kUp : kForward, v)); }

}  // namespace

int RoundToInt(float value) { return ToInt(Round(value)); }
int FloorToInt(float value) { return ToInt(std::floor(value)); }
int CeilToInt(float value) { return ToInt(std::ceil(value)); }

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on `length` itself: -1e-9 wrapped at 360 comes out as 360 and has to become
  // 0. NaN fails both tests and becomes 0 too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float FoldAngle(float degrees) {
  const float wrapped = Repeat(degrees, 360);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : kZero;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return v - unit * Dot(v, unit);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for 0 matters when `maxStep` is negative, where the division would otherwise be by
  // zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

Quat Euler(float pitch, float yaw, float roll) {
  return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
         glm::angleAxis(Radians(roll), kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)};
  // Straight up or down, yaw and roll turn about the same axis: yaw takes it all.
  if (level < 1e-4f) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
  for (int i = 0; i < 3; ++i) {
    const float degrees = Degrees(angles[i]);
    // Without the snap to 0, noise such as -0.00001 would wrap round to almost 360.
    angles[i] = std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
  }
  return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return {};
  const Vec3 x = Normalized(Cross(up, z));
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = Dot(a, b);
  // For opposite directions both the cross product and 1 + cosine vanish, which leaves nothing to
  // normalize. Any perpendicular axis serves for the half turn.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  // Normalizing halves the angle, as a quaternion needs: at 90 degrees w and the axis part are
  // both of length 1, which is the quaternion of a 90 degree turn.
  return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

Quat Lerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; the nearer of the two gives the short
  // way.
  return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float AngleBetween(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // Without the sign of w the answer stays within 0 to 180.
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace quillory
