#pragma once

#include "engine/render/drawing/Culler.h"
#include "engine/render/gl/Resources.h"

namespace quillory::gl {

/// Draws every running Outline over the bound picture, which must have depth and stencil. Depth writes must be off.
void DrawOutlines(Resources& resources, const Culler& culler);

}  // namespace quillory::gl
