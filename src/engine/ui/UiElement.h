#pragma once

#include "engine/ui/UiRect.h"

namespace quillory {

struct Placement;

/// A component on a canvas. It gives its object a rectangle if that has none.
class UiElement : public Component {
 public:
  UiRect& rect = UiRect::Of(object);

  /// Changes what its object and everything below inherit. Only asked while it is enabled.
  virtual void Affect(Placement& /*placement*/) const {}
  /// Whether a touch inside its rectangle stops here.
  virtual bool CatchesTouches() const { return false; }
};

}  // namespace quillory
