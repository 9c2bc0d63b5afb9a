#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace quillory {

/// Translates the window's mouse, touch and keyboard events. The mouse is a finger while its left button is down.
class SdlInput {
 public:
  /// `windowSize` is in the mouse's units, which on a dense screen are not the `pixels`.
  std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize, Vec2 pixels);

 private:
  /// The system's ids are wide and only unique on one touch device; the game's fingers are small numbers.
  using TouchId = std::pair<int64_t, int64_t>;

  int FingerFor(TouchId id, FingerEvent::Action action);

  std::vector<std::optional<TouchId>> touches;
};

}  // namespace quillory
