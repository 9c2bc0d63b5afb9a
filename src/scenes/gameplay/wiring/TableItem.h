#pragma once

#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"

namespace quillory {

/// A find as it stands on the sale table: upright on `object`'s origin, and no obstacle to a look or a step.
void BuildTableItem(SceneObject& object, const Model& model);

}  // namespace quillory
