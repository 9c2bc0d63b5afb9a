#pragma once

#include "engine/tween/Tween.h"

/// The scale animations of panels and hints. Each takes over from whatever was animating its target, and runs on
/// scaled time until told otherwise: `Pop::Out(*this, window).Unscaled().Then(...)`.
namespace quillory::Pop {

/// From nothing, past its size, to its size.
Tween In(const Object& owner, Transform& target);
/// Swells, and then shrinks to nothing.
Tween Out(const Object& owner, Transform& target);
/// In, a pause of about two seconds, and out.
Tween InAndOut(const Object& owner, Transform& target);
/// Quickly to nothing.
Tween Shrink(const Object& owner, Transform& target);

}  // namespace quillory::Pop
