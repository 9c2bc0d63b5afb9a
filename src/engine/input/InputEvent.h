#pragma once

#include <string>
#include <variant>

#include "engine/input/Input.h"

namespace quillory {

struct FingerEvent {
  enum class Action { Down, Move, Up };

  Action action = Action::Down;
  int finger = 0;
  Vec2 position;  ///< Pixels from the bottom left.
};

struct KeyEvent {
  Key key = Key::Escape;
  bool isDown = true;
};

struct TextEvent {
  std::string text;  ///< UTF-8.
};

/// What a window or a test tells the game of.
using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent>;

}  // namespace quillory
