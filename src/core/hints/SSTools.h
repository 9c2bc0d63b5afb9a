#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quillory {

class Label;
class UiRect;

/// The top of a toast.
class ToastMessage : public Component {
 public:
  Link<UiRect> panel;
  Link<Label> label;
};

/// Toasts: messages that need nothing of the scene, one at a time.
class SSTools {
 public:
  enum class Position { top, bottom };
  enum class Time { threeSecond, twoSecond, oneSecond };

  /// Builds an object with a `ToastMessage`. The first scene sets it for the whole run.
  static inline AppWide<Template> messageTemplate;

  /// Dropped while another toast shows. The time is real time.
  static void ShowMessage(std::string_view msg, Position position, Time time);
  static bool isMessagePresent() { return static_cast<bool>(showing); }

 private:
  /// Empties by itself when the toast goes down with its scene.
  static inline AppWide<Ref<ToastMessage>> showing;
};

}  // namespace quillory
