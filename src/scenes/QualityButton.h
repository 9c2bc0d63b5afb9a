#pragma once

namespace quillory {

class SceneObject;

/// A button in the top right corner that steps through the graphics qualities and remembers the choice.
void BuildQualityButton(SceneObject& root);

}  // namespace quillory
