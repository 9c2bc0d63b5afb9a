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

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few blocks in its globals, which would be reported as leaks once it had been unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }

// SDL asks D-Bus about the desktop, which loses one block.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
