#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/scene/Ref.h"

namespace quillory {

class Collider;

/// Hands each finger to the interface first. A press that it leaves goes to the collider under the finger.
class PointerEvents {
 public:
  void Deliver();

 private:
  void PressWorld(const Touch& touch);
  void ReleaseWorld(const Touch& touch);

  std::map<int, Ref<Collider>> pressed;  ///< By finger.
};

}  // namespace quillory
