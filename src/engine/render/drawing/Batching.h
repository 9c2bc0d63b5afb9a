#pragma once

#include "engine/render/drawing/Drawing.h"

namespace quillory {

/// The same triangles in the world's space, merged by material and layer, then cut into pieces worth culling.
Drawings MergeIntoBatches(const Drawings& drawings);

/// Only the walls and floors of `batches`, one drawing a layer: few triangles that hide much.
Drawings FindOccluders(const Drawings& batches);

}  // namespace quillory
