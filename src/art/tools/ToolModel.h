#pragma once

#include <optional>

#include "art/kit/Shape.h"

namespace quillory {

/// Metres. Every handle is this thick where a hand closes round it.
inline constexpr float kHandleRadius = 0.018f;

enum class Swing { Dip, Scoop, Heave, Chop, Judder };

/// Where a fist closes round a handle.
struct Grip {
  Vec3 place;
  Vec3 thumbward = kForward;  ///< Along the handle, from the little finger to the thumb.
};

/// How a tool lies in the first-person view, in the camera's space.
struct Stance {
  Vec3 tip;
  Vec3 angles;
};

/// A digging tool and how it is handled. It points along z, with its hollow side up and its handle at the origin.
struct ToolModel {
  Shape shape;
  Vec3 tip;             ///< What strikes the earth.
  Vec3 load;            ///< Where the dirt sits.
  float loadScale = 1;  ///< Of a lump 0.2 m across.
  Grip rightHand;
  std::optional<Grip> leftHand;
  Swing swing = Swing::Scoop;
  Stance rest;
  float lyingRoll = 0;  ///< Degrees that it is turned over to lie on a floor.
};

}  // namespace quillory
