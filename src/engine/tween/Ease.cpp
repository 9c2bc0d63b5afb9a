/*
 * Maps a tween's linear progress to its eased progress. The helper curves are written in their
 * slow-starting form, from 0 at 0 to 1 at 1; Out and InOut flip them to make the other forms.
 * Evaluate handles the ends itself and picks a curve for what lies between.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace quillory {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return Quad(t) * Cubic(t); }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

/// Three hops, each twice as long as the last, and then half of a fourth up to the top.
float Bounce(float t) {
  // The hops last 0.25, 0.5 and 1, and the half hop 1, which makes 2.75. At t = 0.5 the time is
  // 1.375, in the hop that starts at 0.75, so the height is 0.25 - 0.125 * 0.125, about 0.234.
  constexpr float kWholeTime = 2.75f;
  const float time = t * kWholeTime;
  float start = 0;
  float halfHop = 0.125f;
  for (; time > start + 2 * halfHop; halfHop *= 2) start += 2 * halfHop;
  return Quad(halfHop) - Quad(time - start - halfHop);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float time) {
  // Rounding in the curves must not keep a tween from ending exactly on its target.
  if (time <= 0 || time >= 1) return Clamp01(time);
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::InSine:
      return Sine(time);
    case Ease::OutSine:
      return Out(Sine, time);
    case Ease::InOutSine:
      return (1 - std::cos(time * kPi)) / 2;
    case Ease::InQuad:
      return Quad(time);
    case Ease::OutQuad:
    case Ease::OutFlash:
      return Out(Quad, time);
    case Ease::InOutQuad:
      return InOut(Quad, time);
    case Ease::OutCubic:
      return Out(Cubic, time);
    case Ease::OutQuint:
      return Out(Quint, time);
    case Ease::InBack:
      return Back(time);
    case Ease::OutBack:
      return Out(Back, time);
    case Ease::OutBounce:
      return Out(Bounce, time);
    case Ease::InOutBounce:
      return InOut(Bounce, time);
  }
  return time;
}

}  // namespace quillory
