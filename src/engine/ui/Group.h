#pragma once

#include "engine/ui/UiElement.h"

namespace quillory {

/// Treats its object and everything below as one.
class Group : public UiElement {
 public:
  float alpha = 1;
  /// Cuts off whatever reaches beyond its rectangle.
  bool clips = false;

  void Affect(Placement& placement) const override;
};

}  // namespace quillory
