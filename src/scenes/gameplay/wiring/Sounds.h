#pragma once

namespace quillory {

class SceneObject;
class SoundManager;

/// The sound manager with the music, the ambience and every effect, each on a source of its own.
SoundManager& BuildSounds(SceneObject& root);

}  // namespace quillory
