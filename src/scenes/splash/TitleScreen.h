#pragma once

namespace quillory {

class SceneObject;

/// The game's title over the picture of the prison wall, on a canvas of its own below every panel.
void BuildTitleScreen(SceneObject& parent);

}  // namespace quillory
