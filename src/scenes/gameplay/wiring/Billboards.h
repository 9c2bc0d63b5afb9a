#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The billboards that hang on the corridor's railings, in a group for each cell expansion from the second on, and
/// the manager that switches them on.
void BuildBillboards(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
