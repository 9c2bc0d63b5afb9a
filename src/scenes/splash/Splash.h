#pragma once

namespace quillory {

class SceneObject;

/// The first scene: the services wake, the title shows, consent is asked once per install, and the loading bar
/// brings in the gameplay scene.
void BuildSplash(SceneObject& root);

}  // namespace quillory
