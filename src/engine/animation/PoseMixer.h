#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace quillory {

/// Ties the tracks of clips to the nodes below one object, and writes a weighted mix of clips to them.
class PoseMixer {
 public:
  /// For each track of a clip, the slot that it moves.
  using Binding = std::vector<int>;

  /// What becomes of a bound value that none of the mixed clips moves.
  enum class Unmoved { Rests, Stays };

  explicit PoseMixer(SceneObject& top) : root(top) {}

  /// A value's rest is what it is when it is first bound. A node that is missing is reported as a fault.
  Binding Bind(const AnimationClip& clip);
  /// Has the node's rotation written like that of a track, even if no clip turns it.
  void BindRotation(SceneObject& node) { SlotOf(node, Channel::Rotation, {}); }

  void Mix(const AnimationClip& clip, const Binding& binding, float phase, float weight);
  /// Writes what was mixed and begins a new mix. The rest pose makes up weights that fall short of 1.
  void Apply(Unmoved unmoved);

 private:
  struct Slot {
    Ref<SceneObject> node;
    Channel channel;
    Vec4 rest{0};
    Vec4 sum{0};
    float weight = 0;
    FloatProperty property;
    Ref<Component> owner;  ///< Of the property.

    void Add(Vec4 value, float share);
    Vec4 Read() const;
    void Write(Vec4 value) const;
  };

  int SlotOf(SceneObject& node, Channel channel, FloatProperty property);

  SceneObject& root;
  std::vector<Slot> slots;
};

}  // namespace quillory
