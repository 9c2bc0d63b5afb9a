#pragma once

#include <string>
#include <vector>

#include "engine/animation/FloatProperty.h"
#include "engine/math/Math.h"

namespace quillory {

/// What a track moves. All are local to the node's parent.
enum class Channel {
  Position,
  Offset,    ///< A position measured from where the node was built, so one clip fits figures of any size.
  Rotation,  ///< Euler angles, taken as written: from 0 to 720 is two turns.
  Scale,
  Active,
  Float,
};

/// How a key leads on to the next.
enum class KeyShape {
  Smooth,  ///< Flows through the keys and never overshoots them; comes to rest at the ends of a clip that plays once.
  Linear,
  Step,
};

enum class Wrap {
  Once,  ///< Holds the last pose.
  Loop,  ///< The last key leads on to the first; there is no need to repeat it.
};

/// The keys of one channel of one node. A number or a switch is kept in x.
class Track {
 public:
  std::string node;  ///< The name of a descendant; empty for the animated object itself.
  Channel channel;
  FloatProperty property;

  Track(std::string nodeName, Channel moved, FloatProperty floatProperty, float clipSeconds, Wrap clipWrap);

  /// Replaces a key at the same time.
  void SetKey(float time, Vec3 value, KeyShape shape);
  Vec3 At(float time) const;

 private:
  struct Key {
    float time;
    Vec3 value;
    Vec3 slope;
    KeyShape shape;
  };

  static Vec3 Between(const Key& from, const Key& to, float time);
  /// Past either end of a loop, the key of the neighbouring lap; past the end of another clip, the end key.
  Key KeyAt(int index) const;
  void FitSlopes();

  std::vector<Key> keys;
  float seconds;
  Wrap wrap;
};

}  // namespace quillory
