#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class Button;
class UiRect;

/// A tap on either figure of the money bar, for more of it.
struct TopBar {
  Button& tissues;
  Button& cash;
};

/// Tissues and cash. Their controllers go on `hud` itself, which no panel hides.
TopBar BuildTopBar(SceneObject& hud, UICanvases& canvases, ReferenceManager& registry);

namespace HudLayout {
struct Place;
}
/// `rect` stands at `place`, and at `aside` while a banner pushes the money bar down.
void MovesWithTheMoney(const UICanvases& canvases, UiRect& rect, const HudLayout::Place& place,
                       const HudLayout::Place& aside);

}  // namespace quillory
