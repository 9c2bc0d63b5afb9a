#pragma once

#include <string>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Inside the basket's net: a ball that drops into it is a basket, with a swish and a burst.
class NetCollider : public Component, public TriggerListener {
 public:
  std::string tagStr = "Interactable";  ///< The ball's.
  Ref<SceneObject> goodObject;          ///< Its effect plays each time it is shown.

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace quillory
