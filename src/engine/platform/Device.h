#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace quillory {

/// Facts about the machine and the installed game. The defaults are those of an ordinary phone.
struct Device {
  /// The running app's device, which begins as AppSetup::device. The window keeps the screen's facts up to date.
  static Device& Current();
  /// With this machine's memory size and decimal separator.
  static Device Detect();

  static std::string PackageIdentifier();
  static std::string AppVersion();

  glm::ivec2 screenSize{1280, 720};  ///< Pixels.
  float dpi = 0;                     ///< 0 when the screen does not tell.
  int refreshRate = 60;              ///< Hertz.
  bool isTablet = false;
  int memorySize = 4096;  ///< Megabytes.
  std::string decimalSeparator = ".";
  bool neverSleeps = false;  ///< Set by the game to keep the screen on.
};

}  // namespace quillory
