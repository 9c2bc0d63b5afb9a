#pragma once

#include "engine/math/Math.h"

// A finger's events go to the nearest object, from the one it touched upwards, with a running component that listens.
namespace quillory {

struct Pointer {
  static constexpr float kSlack = 10;  ///< Canvas units that a finger may wander and still count as resting.

  int finger = 0;
  Vec2 position;  ///< Pixels from the bottom left.
  Vec2 pressPosition;

  /// Canvas units since the press.
  Vec2 Travel() const;
};

class PointerListener {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  /// Follows every down: also when a drag takes the finger over, the object is hidden or input is frozen.
  virtual void OnPointerUp(const Pointer&) {}
  /// The finger slid off the object and is still down.
  virtual void OnPointerExit(const Pointer&) {}
  /// After the up of a finger that was lifted on the object and never dragged anything.
  virtual void OnClick(const Pointer&) {}

 protected:
  ~PointerListener() = default;
};

class DragListener {
 public:
  /// Asked at the press and at every move until somebody takes the finger.
  virtual bool TakesDrag(const Pointer&) const = 0;
  virtual void OnDragBegin(const Pointer&) {}
  /// In every frame from the beginning on, moved or not.
  virtual void OnDrag(const Pointer&) = 0;
  virtual void OnDragEnd(const Pointer&) {}

 protected:
  ~DragListener() = default;
};

}  // namespace quillory
