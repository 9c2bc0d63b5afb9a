#pragma once

#include "engine/render/Outline.h"

namespace quillory {

/// The switch of an interaction point's highlight.
class OutlineState : public Component {
 public:
  Link<Outline> myOutline;
  bool stopOutline = false;  ///< Never outline this object.

  void MyOutlineState(bool state) const { myOutline->SetEnabled(state && !stopOutline); }
};

}  // namespace quillory
