#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class Button;

/// A tap on either figure of the money bar, for more of it.
struct TopBar {
  Button& tissues;
  Button& cash;
};

/// Tissues and cash. Their controllers go on `hud` itself, which no panel hides.
TopBar BuildTopBar(SceneObject& hud, UICanvases& canvases, ReferenceManager& registry);

}  // namespace quillory
