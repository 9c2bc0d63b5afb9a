#pragma once

#include "engine/math/Math.h"
#include "support/ChildProcess.h"

namespace quillory {

/// An X server of the test's own, on a display number that is free. It has no window manager.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// For a child that is to open its window here.
  ChildProcess::Environment Environment() const;
  /// Runs xdotool and gives what it printed. Throws when it fails.
  std::string Do(std::vector<std::string> commands) const;
  /// Asks the window to close as a window manager would, when its close button is clicked. Throws when it cannot.
  void RequestClose(unsigned long window) const;
  /// The colour at a point of the window, counted from its top left; black when the window cannot be read.
  struct Colour {
    int r = 0, g = 0, b = 0;
  };
  Colour PixelAt(unsigned long window, Int2 point) const;

 private:
  ChildProcess server{"Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}};
  std::string name;
};

}  // namespace quillory
