#include "engine/window/GlDriver.h"

#include <fmt/format.h>
#include <malloc.h>

namespace quillory {

void PrepareForGlDriver() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

std::runtime_error NoGlError(std::string_view cause) {
  return std::runtime_error(fmt::format(
      "OpenGL ES 3.0 is not available ({}): install your graphics driver, or libgl1-mesa-dri to draw without one",
      cause.substr(0, cause.find('\n'))));
}

}  // namespace quillory
