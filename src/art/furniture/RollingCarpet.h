#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Keeps the MeshRenderer beside it showing a carpet that is rolled up part of the way.
class RollingCarpet : public Component {
 public:
  static constexpr const char* kRollUp = "RollUp";
  static constexpr const char* kRollOut = "RollOut";

  /// The two states for an Animator beside it. Each takes a second, over the parameter "speedMultiplier".
  static AnimatorGraph Graph();

  explicit RollingCarpet(MaterialPtr carpetWeave) : weave(std::move(carpetWeave)) {}

  float Rolled() const { return rolled; }
  /// 0 lies flat, and 1 is a roll along the far edge.
  void SetRolled(float share);

 private:
  MaterialPtr weave;
  float rolled = 0;
};

}  // namespace quillory
