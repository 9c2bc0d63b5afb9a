#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class Label;

/// A name tag in the world over whoever it is on, hidden until the debug tools show it.
class NameDisplay : public Component {
 public:
  std::string nameString;
  Ref<SceneObject> nameObj;  ///< Not used.
  Link<Label> nameTextMesh;

  void SetName(const std::string& text);
  void SetDebugActive();

 private:
  void OnStart() override { object.SetActive(false); }
};

}  // namespace quillory
