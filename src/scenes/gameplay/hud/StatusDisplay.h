#pragma once

#include <array>

#include "core/panels/UICanvases.h"
#include "engine/math/Color.h"

namespace quillory {

struct StatusDisplay {
  static constexpr Color kDimmedIcon{0.6f, 0.64f, 0.8f, 0.55f};  ///< Tints the times of day that it is not.

  Ref<Label> energyText;
  Ref<Label> dayStatusText;
  std::array<Ref<Image>, 5> dayStatusIcons;  ///< From morning to night.
};

/// Clock, energy, backpack, depth gauge and boss item, as they are on the first morning.
StatusDisplay BuildStatusDisplay(SceneObject& canvas, UICanvases& canvases);

}  // namespace quillory
