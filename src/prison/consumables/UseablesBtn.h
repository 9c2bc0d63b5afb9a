#pragma once

#include "core/state/UseablesType.h"
#include "engine/scene/Component.h"

namespace quillory {

class Label;

/// A HUD button that uses one of a kind and shows how many are carried of how many.
class UseablesBtn : public Component {
 public:
  int index = 0;  ///< The kind's place in `UseablesManager::allUseables`.
  Link<Label> tmpText;
  UseablesType useableType = UseablesType::Dynamite;

  void OnPressed();
  void UpdateUI();

 private:
  void OnStart() override;
};

}  // namespace quillory
