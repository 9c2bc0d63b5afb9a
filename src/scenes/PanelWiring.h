#pragma once

#include "art/ui/Panel.h"
#include "core/panels/UICanvas.h"

namespace quillory {

/// Makes a finished panel one that `UICanvases` can open: hidden, popping its window, with buttons that give way.
UICanvas& MakeUICanvas(const Panel& panel);

/// Makes every button on and below `object` give way under a finger. Those that already do are left alone.
void AnimateButtons(SceneObject& object);

}  // namespace quillory
