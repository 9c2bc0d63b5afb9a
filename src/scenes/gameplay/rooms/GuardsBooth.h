#pragma once

#include "scenes/gameplay/rooms/CellShell.h"

namespace quillory {

class MeshRenderer;

struct GuardsBooth {
  CellShell shell;
  Ref<MeshRenderer> glass;  ///< Not static, so it may be switched off; the booth stays shut without it.
};

/// An office that can be looked into but not entered. `front` is the middle of its window.
GuardsBooth BuildGuardsBooth(SceneObject& block, const Spot& front);

}  // namespace quillory
