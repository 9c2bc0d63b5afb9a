#pragma once

#include "engine/ui/Button.h"

namespace quillory {

class UICanvas;

/// The cards that tell a newcomer what lunch is. Open and close `panel` as a modal panel; the lunch guard binds `ok`.
struct LunchCards {
  UICanvas& panel;
  Button& ok;
};

/// Hidden. It pops on real time, since the game stands still while it shows.
LunchCards BuildLunchCardsPanel(SceneObject& parent);

}  // namespace quillory
