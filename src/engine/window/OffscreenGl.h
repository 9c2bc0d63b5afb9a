#pragma once

#include "engine/math/Math.h"

namespace quillory {

/// Makes current an OpenGL ES 3.0 context that needs no display, with a default framebuffer of `size` pixels. It is
/// the same context for as long as the process lives. Throws a one-line `std::runtime_error` when there is none to
/// have.
void UseOffscreenGl(Int2 size);

}  // namespace quillory
