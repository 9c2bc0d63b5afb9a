#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quillory {

class Label;

/// What the displays of the two currencies share: labels that show the amount, and an indicator that flashes a change
/// half a second after it. Put one on an object that is never hidden, since money also changes under panels.
class MoneyDisplay : public Component {
 public:
  Color greenColor;
  Color redColor;

  virtual void DisableInd() = 0;

 protected:
  void WriteAmount(const std::vector<Ref<Label>>& labels, const std::string& amount, bool hasUpdated);
  /// `digits` is `change` as text. No change leaves the indicator hidden.
  void Flash(SceneObject& indicator, Label& label, float change, const std::string& digits);

 private:
  virtual void ShowChange() = 0;
  Routine ShowChangeSoon();
};

}  // namespace quillory
