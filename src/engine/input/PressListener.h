#pragma once

namespace quillory {

/// For a component beside a collider, or beside its body, that the player can press in the world. During both calls
/// `Input::PointerPosition` is where the finger is.
class PressListener {
 public:
  /// A finger came down on the collider, as the live camera shows it, and on no part of the interface.
  virtual void OnPressStart() {}
  /// That finger lifted, wherever it now is. A cancelled one lifts far off the screen, so that it is never a tap.
  virtual void OnPressEnd() {}

 protected:
  ~PressListener() = default;
};

}  // namespace quillory
