#pragma once

#include "engine/ui/UiRect.h"

namespace quillory {

/// Moves one element of the top bar between two places, each given by an empty rectangle beside it.
class UIPositionSetter : public Component {
 public:
  Link<UiRect> rectTransform;
  Link<UiRect> rectPosRight;
  Link<UiRect> rectPosLeft;

  void SetPositionAndSize(const UiRect& target) const { rectTransform->CopyFrom(target); }
  void SetToLeftPosition() const { SetPositionAndSize(*rectPosLeft); }
  void SetToRightPosition() const { SetPositionAndSize(*rectPosRight); }
};

}  // namespace quillory
