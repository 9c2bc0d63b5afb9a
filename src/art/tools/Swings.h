#pragma once

#include <vector>

#include "art/tools/ToolModel.h"

namespace quillory {

// Seconds from the start of a swing.
inline constexpr float kStrikeSeconds = 0.45f;  ///< The tool meets the earth under the crosshair.
inline constexpr float kTossSeconds = 0.78f;    ///< The dirt flies off it.
inline constexpr float kSwingSeconds = 0.95f;   ///< It is back at rest.

/// A key of a tool's motion.
struct Beat {
  float time;
  Stance stance;
};

std::vector<Beat> SwingOf(const ToolModel& tool);

inline constexpr float kSwaySeconds = 3.2f;
/// One breath, which loops.
std::vector<Beat> SwayOf(const ToolModel& tool);

}  // namespace quillory
