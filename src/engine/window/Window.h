#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace quillory {

class App;
struct Device;

struct WindowSetup {
  static constexpr Int2 kSmallestSize{480, 270};
  static constexpr Int2 kLargestSize{8192, 8192};

  std::string title;
  Int2 size{1280, 720};
  bool isFullscreen = false;
};

/// The game's resizable window, with the context and the renderer that draw into it. It may outlive an app.
class Window {
 public:
  /// Without a display or a context, throws a `std::runtime_error` whose text is one line for the player.
  explicit Window(const WindowSetup& setup);
  ~Window();

  /// Fills in the facts of the screen.
  void Describe(Device& device) const;
  /// Passes on what happened since the last call: input, a new size, minimising, focus and closing.
  void TellEvents(App& app);
  void Draw();
  /// Whether `Draw` claims to wait for the screen's refresh.
  bool HasVsync() const;

 private:
  struct Native;

  void TellChange(App& app, int change) const;

  std::unique_ptr<Native> native;
};

}  // namespace quillory
