#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Answers the events of the tool's clips, each with the operation of that name. It stands beside their animator.
class DoDig : public Component {
 public:
  /// For a clip that lands a swing of its own; the swings that RuntimeDig starts land without it.
  static void Dig();
  static void EnableDirt();
  /// The lump flies off the blade.
  static void DisableDirt();
  /// The lump goes without a trace.
  static void DisableToolDirt();

 private:
  void OnWake() override;
};

}  // namespace quillory
