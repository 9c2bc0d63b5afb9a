#pragma once

#include "art/people/Look.h"
#include "engine/animation/Animator.h"

namespace quillory {

/// Watches how fast its object really moves, whatever moves it, and tells the animator beside it: the int "Gait" is a
/// Pace, and "WalkRate" and "RunRate" are the rates at which those clips keep the feet planted.
class Gait : public Component {
 public:
  enum Pace { Standing, Walking, Running };

  /// The states "Idle", "Walk" and "Run", which follow the pace, and "Sit", which follows the bool "Sitting".
  static AnimatorGraph Graph(const Physique& physique);
  /// The states "Walk" and "Run" and the ways between them, for a graph of your own.
  static void AddStrides(AnimatorGraph& graph);

 private:
  void OnEnable() override { lastPosition = transform.Position(); }
  void OnLateFrame() override;

  Vec3 lastPosition;
  float speed = 0;  ///< Metres a second, as if the person were of kModelHeight.
  Pace pace = Standing;
  Animator& animator = object.Get<Animator>();
};

}  // namespace quillory
