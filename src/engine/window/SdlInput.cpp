/*
 * Turns one SDL event into at most one input event, with positions in pixels from the bottom left.
 * The mouse is always the same finger, and real touches are numbered after it by their slot in
 * `touches`, the only state kept between calls. A slot is taken when a finger comes down and freed
 * when it lifts, so finger events must be passed on in order and without gaps.
 */
#include "engine/window/SdlInput.h"

#include <SDL_events.h>

#include <map>

namespace quillory {
namespace {

using enum FingerEvent::Action;

constexpr int kMouseFinger = 0;

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  // By their place on the keyboard, so that the walking keys lie together in every layout.
  static const std::map<SDL_Scancode, Key> kKeys{
      {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
      {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
      {SDL_SCANCODE_E, Key::E},           {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
      {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
  };
  const auto found = kKeys.find(event.keysym.scancode);
  // Holding a key sends repeats, which are dropped except for Backspace, so that holding it goes
  // on erasing.
  if (found == kKeys.end() || (event.repeat && found->second != Key::Backspace)) return std::nullopt;
  return KeyEvent{found->second, event.state == SDL_PRESSED};
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, Vec2 windowSize, Vec2 pixels) {
  const auto toPixel = [&](Vec2 fromTopLeft) { return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * pixels; };
  const auto mouse = [&](FingerEvent::Action action, int x, int y) {
    // Half a unit aims at the middle of the mouse's unit. In a window 100 high with 200 pixels, y
    // = 0 becomes 199; without the half it would be 200, past the top row.
    return FingerEvent{action, kMouseFinger, toPixel((Vec2(x, y) + 0.5f) / windowSize)};
  };
  const auto touch = [&](FingerEvent::Action action) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL already gives touches as fractions of the window, so they are not divided by its size.
    return FingerEvent{action, FingerFor({finger.touchId, finger.fingerId}, action), toPixel({finger.x, finger.y})};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.button.state == SDL_PRESSED ? Down : Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return mouse(Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return touch(Down);
    case SDL_FINGERMOTION:
      return touch(Move);
    case SDL_FINGERUP:
      return touch(Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    default:
      return std::nullopt;
  }
}

// Looks for the touch's own slot, then a free one, then adds one. Slots are never removed, so
// numbers do not shift: with fingers 1 and 2 down, lifting 1 leaves 2 as it is, and the next touch
// becomes 1.
int SdlInput::FingerFor(TouchId id, FingerEvent::Action action) {
  auto slot = std::ranges::find(touches, std::optional(id));
  if (slot == touches.end()) slot = std::ranges::find(touches, std::optional<TouchId>());
  if (slot == touches.end()) slot = touches.emplace(slot);
  *slot = action == Up ? std::nullopt : std::optional(id);
  // The slot's place still gives the number after it was emptied, so the up carries the same
  // finger as the down.
  return kMouseFinger + 1 + static_cast<int>(slot - touches.begin());
}

}  // namespace quillory
