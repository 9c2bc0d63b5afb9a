#pragma once

#include "engine/math/Math.h"

namespace quillory {

class MeshRenderer;
class SceneObject;

/// Asks for a pane in a window of `wall`. It lies in the xy plane of `rotation`, and moves with the wall.
void AddWindowPane(SceneObject& wall, Vec2 size, Vec3 center, Quat rotation = {});

/// All the panes asked for below `root` as one model, which the lowest graphics tier leaves out. Build the rooms first.
MeshRenderer& BuildWindowGlass(SceneObject& root);

}  // namespace quillory
