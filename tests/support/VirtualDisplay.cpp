#include "support/VirtualDisplay.h"

#include <csignal>
#include <stdexcept>

namespace quillory {

VirtualDisplay::VirtualDisplay() {
  if (!server.WaitFor([this] { return server.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server.Errors());
  }
  name = ":" + std::to_string(std::stoi(server.Output()));
}

VirtualDisplay::~VirtualDisplay() {
  server.Signal(SIGTERM);  // Lets it take its socket away.
  server.Wait();
}

ChildProcess::Environment VirtualDisplay::Environment() const {
  return {{"DISPLAY", name}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
}

std::string VirtualDisplay::Do(std::vector<std::string> commands) const {
  ChildProcess tool("xdotool", std::move(commands), Environment());
  if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + tool.Errors());
  return tool.Output();
}

}  // namespace quillory
