#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

class BossDialogue;
class Dialog;

// Both give hidden bubbles to someone who stands on `speaker`'s origin and is `height` metres tall, without a hat.
Dialog& BuildDialog(SceneObject& speaker, float height);
BossDialogue& BuildBossDialogue(SceneObject& speaker, float height);

}  // namespace quillory
