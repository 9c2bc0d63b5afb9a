#pragma once

#include "engine/app/AppWide.h"
#include "engine/math/Rect.h"

namespace quillory {

/// The surface that the game is shown on. A game without a window has one too, for layout and touches.
struct Screen {
  static Screen& Current() { return Service<Screen>(); }

  Int2 size{1280, 720};  ///< Pixels.
  Vec4 unsafeEdges;      ///< Pixels lost to notches and bars: left, bottom, right, top.

  float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
  Rect SafeArea() const { return {{unsafeEdges.x, unsafeEdges.y}, Vec2(size) - Vec2(unsafeEdges.z, unsafeEdges.w)}; }
};

}  // namespace quillory
