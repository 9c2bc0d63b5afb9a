#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace quillory {

/// The topmost object that catches a touch at a pixel, frozen or not; null over the bare world.
SceneObject* UiObjectAt(Vec2 pixel);
inline bool IsOverUi(Vec2 pixel) { return UiObjectAt(pixel) != nullptr; }
/// The object whose listeners would hear a press at a pixel; null while input is frozen.
SceneObject* PressTargetAt(Vec2 pixel);

/// Turns touches into the events of Pointer.h, every finger on its own.
class PointerRouter {
 public:
  static PointerRouter& Current() { return Service<PointerRouter>(); }

  /// For every touch in every frame, resting ones too. True when the finger came down on the interface.
  bool Route(const Touch& touch);
  /// Lets go of everything without a click. Fingers that are down do nothing more until they are lifted.
  void ReleaseAll();

 private:
  struct Press {
    Pointer pointer;
    Ref<SceneObject> touched;  ///< Empty once the press is over.
    Ref<SceneObject> target;
    std::vector<Ref<Component>> listeners;  ///< Those that are owed an up.
    Ref<Component> dragger;
    bool isOnTarget = true;
  };

  void Begin(const Touch& touch);
  static void Follow(Press& press, Vec2 position);
  static void OfferDrag(Press& press);
  static void End(Press& press, bool mayClick);

  std::map<int, Press> presses;
};

}  // namespace quillory
