/*
 * Shows a toast at the top or bottom of the screen, made from a template, and destroys it after
 * one to three seconds of real time. While a message is present, a further call is dropped, not
 * queued.
 */
#include "core/hints/SSTools.h"

#include "engine/text/Label.h"

namespace quillory {
namespace {

constexpr float kEdgeDistance = 100;  ///< Canvas units.

float SecondsOf(SSTools::Time time) {
  if (time == SSTools::Time::oneSecond) return 1;
  return time == SSTools::Time::twoSecond ? 2 : 3;
}

Routine RemoveAfter(SceneObject& toast, float seconds) {
  co_await RealSeconds(seconds);
  toast.Destroy();
}

}  // namespace

void SSTools::ShowMessage(std::string_view msg, Position position, Time time) {
  if (isMessagePresent()) return;

  auto& toast = messageTemplate.Instantiate().Get<ToastMessage>();
  showing = toast;
  toast.label->SetText(msg);
  const bool isTop = position == Position::top;
  toast.panel->anchorMin = toast.panel->anchorMax = isTop ? Anchor::kTop : Anchor::kBottom;
  // Measured upwards from the anchor, so the minus moves it down from the top edge.
  toast.panel->SetPosition({0.5f, isTop ? -kEdgeDistance : kEdgeDistance});
  toast.StartRoutine(RemoveAfter(toast.object, SecondsOf(time)));
}

}  // namespace quillory
