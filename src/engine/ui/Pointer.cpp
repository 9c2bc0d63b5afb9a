/*
 * Converts a finger's movement from pixels to canvas units.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/Canvas.h"

namespace quillory {

Vec2 Pointer::Travel() const { return (position - pressPosition) / Canvas::PixelsPerUnit(); }

}  // namespace quillory
