/*
 * Keeps one EGL context on Mesa's surfaceless platform and gives it a pbuffer of the size asked
 * for. The first call sets up the display, config and context; each call then goes to Use, which
 * replaces the surface only when it has to. A step that fails throws through Require.
 */
#include "engine/window/OffscreenGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/window/GlDriver.h"

namespace quillory {
namespace {

void Require(bool succeeded) {
  if (!succeeded) throw NoGlError(fmt::format("EGL error {:#x}", eglGetError()));
}

/// Never ended: whatever holds GL objects may then end in any order.
class OffscreenContext {
 public:
  OffscreenContext() {
    PrepareForGlDriver();
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(eglInitialize(display, nullptr, nullptr));
    ChooseConfig();
    const std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
    Require(context != EGL_NO_CONTEXT);
  }

  void Use(Int2 newSize) {
    // The size alone is not enough: EGL's current context belongs to a thread and can be changed
    // elsewhere.
    if (newSize == size && eglGetCurrentContext() == context) return;
    const std::array<EGLint, 5> extent{EGL_WIDTH, newSize.x, EGL_HEIGHT, newSize.y, EGL_NONE};
    EGLSurface old = std::exchange(surface, eglCreatePbufferSurface(display, config, extent.data()));
    // The context stays the same, so textures and buffers outlive a change of size; only the
    // default framebuffer is new. The old surface is destroyed once nothing draws to it.
    Require(surface != EGL_NO_SURFACE && eglMakeCurrent(display, surface, surface, context));
    if (old != EGL_NO_SURFACE) eglDestroySurface(display, old);
    size = newSize;
  }

 private:
  void ChooseConfig() {
    // clang-format off
    const std::array wishes{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                            EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                            EGL_BUFFER_SIZE, 24,
                            EGL_DEPTH_SIZE, kDepthBits,
                            EGL_STENCIL_SIZE, kStencilBits,
                            EGL_NONE};
    // clang-format on
    EGLint count = 0;
    // EGL also reports success when no config matches, so the count has to be checked.
    Require(eglChooseConfig(display, wishes.data(), &config, 1, &count) && count == 1);
  }

  EGLDisplay display = EGL_NO_DISPLAY;
  EGLConfig config = nullptr;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  Int2 size;
};

}  // namespace

void UseOffscreenGl(Int2 size) {
  // If the constructor throws, the static stays unmade and the next call tries again.
  static OffscreenContext context;
  context.Use(size);
}

}  // namespace quillory
