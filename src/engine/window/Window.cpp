/*
 * Opens the window through SDL, gives it an OpenGL ES 3.0 context, and joins both to the app.
 * Building `Native` starts the video, then the window, the context and the renderer, and a window
 * or context that cannot be made throws. After that, each `TellEvents` drains SDL's queue:
 * quitting and window changes go to the app, and whatever `SdlInput` can translate is posted to
 * `InputState`. `Draw` renders into the window's own framebuffer and swaps.
 */
#include "engine/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/app/App.h"
#include "engine/app/PausedScreen.h"
#include "engine/input/InputState.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/GlDriver.h"
#include "engine/window/SdlInput.h"

namespace quillory {
namespace {

/// SDL's video, on a display that somebody can see or on the driver that SDL_VIDEODRIVER asks for.
class Video {
 public:
  // The hints come before `SDL_InitSubSystem`, since SDL reads some of them while the video
  // starts.
  Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL can also make mouse events out of touches and touches out of mouse events; without these
    // two, one press could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Wayland cannot work without this folder, and prints a complaint of its own when it is tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !HasFallenBack()) return;
    // A constructor that throws gets no destructor call, so SDL is shut down by hand here.
    SDL_Quit();
    throw std::runtime_error(
        "there is no display to open a window on: start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }

 private:
  static bool HasFallenBack() {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (!wanted || !*wanted) && (driver == "offscreen" || driver == "dummy");
  }
};

SDL_Window* OpenWindow(const WindowSetup& setup) {
  PrepareForGlDriver();
  // SDL chooses the window's pixel format when the window is made, so the attributes must be set
  // before `SDL_CreateWindow`.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (setup.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        setup.size.x, setup.size.y, flags);
  if (!window) throw NoGlError(SDL_GetError());
  SDL_SetWindowMinimumSize(window, WindowSetup::kSmallestSize.x, WindowSetup::kSmallestSize.y);
  return window;
}

SDL_GLContext MakeContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) throw NoGlError(SDL_GetError());
  // The new context is already current, which the swap interval needs. The driver may refuse the
  // interval, so `HasVsync` asks what is in force.
  SDL_GL_SetSwapInterval(1);
  return context;
}

void KeepScreenOn(bool isWanted) { isWanted ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

/// Raises a phone's keyboard. Left on, an input method would swallow the walking keys.
void TakeText(bool isWanted) {
  if (isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Never gives less than 1 either way: an answer of 0x720 becomes 1x720, so code that divides by a
// side meets no zero.
Int2 SizeBy(void (*ask)(SDL_Window*, int*, int*), SDL_Window* window) {
  Int2 size;
  ask(window, &size.x, &size.y);
  return glm::max(size, 1);
}

}  // namespace

struct Window::Native {
  explicit Native(const WindowSetup& setup) : window(OpenWindow(setup), SDL_DestroyWindow) {}

  Int2 Pixels() const { return SizeBy(SDL_GL_GetDrawableSize, window.get()); }

  // The order of these members matters: each is built after those above it and destroyed before
  // them. The window needs the video, the context needs the window, and the renderer is gone
  // before its context is deleted.
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(SDL_GLContext)> context{MakeContext(window.get()), SDL_GL_DeleteContext};
  Renderer renderer;
  SdlInput input;
};

Window::Window(const WindowSetup& setup) : native(std::make_unique<Native>(setup)) {}

Window::~Window() = default;

void Window::Describe(Device& device) const {
  device.screenSize = native->Pixels();
  const int display = SDL_GetWindowDisplayIndex(native->window.get());
  if (SDL_GetDisplayDPI(display, &device.dpi, nullptr, nullptr) != 0) device.dpi = 0;
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) device.refreshRate = mode.refresh_rate;
}

void Window::TellEvents(App& app) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) app.Quit();
    if (event.type == SDL_WINDOWEVENT) TellChange(app, event.window.event);
    // The window's size and its pixels differ on a dense display: a 1280x720 window at scale 2 has
    // 2560x1440 pixels. The input gets both.
    const auto input =
        native->input.Translate(event, SizeBy(SDL_GetWindowSize, native->window.get()), native->Pixels());
    if (input) InputState::Current().Post(*input);
  }
  KeepScreenOn(Device::Current().neverSleeps && !app.IsPaused());
  TakeText(bool(EventSystem::keyboardOwner));
}

void Window::TellChange(App& app, int change) const {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return app.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // The app's own screen over the paused app, an ad, is still up, and the app resumes when it closes.
      if (PausedScreen::IsUp()) return;
      return app.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return app.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return app.SetFocused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      // A move to another display can change the density and refresh rate with the size unchanged.
      // The device is filled in before the app hears of its size.
      Describe(Device::Current());
      return app.SetScreenSize(native->Pixels());
    default:
      return;
  }
}

void Window::Draw() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  native->renderer.Draw();
  SDL_GL_SwapWindow(native->window.get());
}

bool Window::HasVsync() const { return SDL_GL_GetSwapInterval() != 0; }

}  // namespace quillory
