#pragma once

#include "engine/ui/Button.h"

namespace quillory {

/// The cards that tell a newcomer what lunch is. Show and hide `panel`; the lunch guard binds `ok`.
struct LunchCards {
  SceneObject& panel;
  Button& ok;
};

/// Hidden. It pops on real time, since the game stands still while it shows.
LunchCards BuildLunchCardsPanel(SceneObject& parent);

}  // namespace quillory
