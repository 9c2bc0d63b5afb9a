#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class Label;

/// The rules of energy, the figures on its bar and the panel that sells a refill.
void BuildEnergy(SceneObject& root, ReferenceManager& registry, Label& barText);

}  // namespace quillory
