/*
 * Runs a private Xvfb for as long as the object lives. The constructor blocks until the server
 * reports its display number, and the name built from it leads child processes, xdotool and the
 * Xlib calls to the same screen. Each method that uses Xlib opens its own connection and closes it
 * on return.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <memory>
#include <stdexcept>

namespace quillory {

VirtualDisplay::VirtualDisplay() {
  // With `-displayfd 1`, Xvfb prints its number and a newline once it is ready for clients, so the
  // newline also proves the number complete. "99\n" gives ":99".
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

VirtualDisplay::Colour VirtualDisplay::PixelAt(unsigned long window, Int2 point) const {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(name.c_str()), &XCloseDisplay);
  if (!display) throw std::runtime_error("cannot open the display " + name);
  // A window that is being made or destroyed raises an error, which must not end the test.
  const auto ignore = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  XImage* image = XGetImage(display.get(), window, point.x, point.y, 1, 1, AllPlanes, ZPixmap);
  // `ignore` holds the former handler, which XSetErrorHandler returned. XGetImage waits for the
  // server's reply, so its error has already arrived.
  XSetErrorHandler(ignore);
  if (!image) return {};
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // On this 24-bit screen 0xff8000 gives 255, 128, 0.
  return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
          static_cast<int>(pixel & 0xff)};
}

void VirtualDisplay::RequestClose(unsigned long window) const {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(name.c_str()), &XCloseDisplay);
  if (!display) throw std::runtime_error("cannot open the display " + name);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // An empty event mask sends the event to the client that created the window.
  if (XSendEvent(display.get(), window, False, NoEventMask, &event) == 0) {
    throw std::runtime_error("cannot send the close request");
  }
  XSync(display.get(), False);
}

}  // namespace quillory
