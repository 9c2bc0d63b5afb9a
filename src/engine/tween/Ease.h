#pragma once

namespace quillory {

/// "In" starts slowly, "Out" ends slowly.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  OutQuint,
  InBack,   ///< Draws back before it sets off.
  OutBack,  ///< Overshoots by a tenth and settles.
  OutBounce,
  InOutBounce,
  OutFlash,  ///< One flash: a quick start that dies away.
};

/// How far along the way a tween is at `time`: exactly 0 up to time 0, and exactly 1 from time 1.
float Evaluate(Ease ease, float time);

}  // namespace quillory
