/*
 * Builds the hint canvas with its three slots, and the recipe for a toast. A hint slot starts
 * switched off and carries a Hint that is wired to its own canvas and notice, so the hint canvas
 * needs to hold no more than the Hints. ToastTemplate hands BuildToast over without running it.
 */
#include "scenes/gameplay/hud/Messages.h"

#include "art/ui/Icons.h"
#include "core/hints/Hint.h"
#include "core/hints/SSTools.h"
#include "core/panels/UICanvas.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {
namespace {

using namespace HudLayout;

Hint& AddHintSlot(SceneObject& canvas, std::string name, const Place& place, float textSize) {
  SceneObject& slot = place.Put(UiRect::Of(canvas.AddChild(std::move(name)))).object;
  slot.SetActive(false);
  const Notice notice = AddNotice(slot, textSize, place.size);
  // The slot keeps the full size of its place, while the notice inside it is set to fit its
  // content at the same anchor.
  notice.rect.At(place.anchor, {}, {kFit, kFit});

  auto& hint = slot.Add<Hint>();
  hint.hintCanvasGO = slot;
  hint.uiCanvas = slot.Add<UICanvas>();
  hint.uiCanvas->scalingPanel = notice.rect.object;
  hint.hintText = notice.label;
  return hint;
}

void BuildToast(SceneObject& top) {
  top.Add<Canvas>(kToastOrder);
  const Caption toast = AddToast(top, Icons::Warning(), "", kLaneWidth);
  auto& message = top.Add<ToastMessage>();
  message.panel = toast.rect;
  message.label = toast.label;
}

}  // namespace

HintCanvas& BuildHints(SceneObject& hud) {
  SceneObject& canvas = hud.AddChild("Hints").Add<Canvas>(kHintOrder).object;
  auto& hints = canvas.Add<HintCanvas>();
  hints.regularHint = AddHintSlot(canvas, "Regular hint", kRegularHint, 28);
  hints.topHint = AddHintSlot(canvas, "Top hint", kTopHint, 28);
  hints.warningHint = AddHintSlot(canvas, "Warning hint", kWarningHint, 38);
  hints.normalTextColor = kWhite;
  hints.redTextColor = Theme::Lit(Theme::kRed, 0.2f);
  return hints;
}

Template ToastTemplate() { return {"Message", BuildToast}; }

}  // namespace quillory
