/*
 * Shows texts in three slots, on a direct call or when EventManager raises a hint event. Both ways
 * meet in ShowHint, which sets colour and text and then pops the plate; hiding goes through
 * Shrink. The object of a slot is switched on before its animation and off only at the end. Hints
 * for furniture take a delayed path of their own on the regular slot and keep the piece in
 * previousFurniture.
 */
#include "core/hints/HintCanvas.h"

#include "core/hints/Hint.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/Pop.h"
#include "core/panels/UICanvas.h"
#include "core/panels/Vibrate.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/text/Label.h"

namespace quillory {
namespace {

constexpr float kFurnitureDelay = 0.1f;  ///< Seconds of game time.

Transform& Plate(const Hint& hint) { return hint.uiCanvas->scalingPanel->transform; }

}  // namespace

void HintCanvas::OnStart() {
  EventManager::OnShowRegularHint.Subscribe(*this, &HintCanvas::ShowRegularHint);
  EventManager::OnTopHint.Subscribe(*this, &HintCanvas::ShowTopHint);
  EventManager::OnShowWarningHint.Subscribe(*this, &HintCanvas::ShowWarningHint);
}

void HintCanvas::ShowRegularHint(const std::string& hintText, bool isRed, bool autoHide) {
  ShowHint(hintText, *regularHint, isRed, autoHide);
}

void HintCanvas::ShowTopHint(const std::string& hintText, bool isRed, bool autoHide) {
  ShowHint(hintText, *topHint, isRed, autoHide);
}

void HintCanvas::ShowWarningHint(const std::string& hintText, bool isRed, bool autoHide) {
  ShowHint(hintText, *warningHint, isRed, autoHide);
}

void HintCanvas::ShowRedHint(const std::string& hintTxt) {
  Vibrate(Impact::Medium);
  ShowRegularHint(hintTxt, true, false);
}

void HintCanvas::ShowHint(const std::string& hintText, Hint& hint, bool isRed, bool autoHide) {
  // Set on each call, since the slot may still have the colour of the hint before.
  hint.hintText->color = isRed ? redTextColor : normalTextColor;
  hint.hintText->SetText(hintText);
  PopUp(hint, autoHide).Unscaled();
}

void HintCanvas::HideHint(Hint& hint) { Shrink(hint).Unscaled(); }

void HintCanvas::ShowHintFurniturePick(const std::string& text, const Component& furniture) {
  // The body runs after the caller has returned, so it takes a copy of the text and a Ref to the
  // piece, not the references passed in.
  CallAfter("ShowHintFurniturePick", kFurnitureDelay, [this, text, piece = Ref<const Component>(furniture)] {
    regularHint->hintText->SetText(text);
    // For the remembered piece the new text is enough; popping again would make the plate jump.
    if (previousFurniture == piece) return;
    if (!previousFurniture) previousFurniture = piece;
    PopUp(*regularHint, true);
  });
}

void HintCanvas::HideHintFurniturePick() {
  CallAfter("HideHintFurniturePick", kFurnitureDelay, [this] {
    // While something is still hit the piece stays remembered. Once nothing is, it is forgotten,
    // and the same piece pops again next time.
    if (!Registry().InteractionManager->CurrentHitObject()) previousFurniture = nullptr;
    Shrink(*regularHint);
  });
}

Tween HintCanvas::PopUp(Hint& hint, bool autoHide) {
  hint.hintCanvasGO->SetActive(true);
  if (!autoHide) return Pop::In(hint, Plate(hint));
  // The callback holds a reference, so the hint must live as long as the tween.
  return Pop::InAndOut(hint, Plate(hint)).Then([&hint] { hint.hintCanvasGO->SetActive(false); });
}

Tween HintCanvas::Shrink(Hint& hint) {
  return Pop::Shrink(hint, Plate(hint)).Then([this, &hint] {
    hint.hintCanvasGO->SetActive(false);
    // Left until the plate is gone, or a red text would change colour while it shrinks.
    // ShowHintFurniturePick sets no colour itself.
    hint.hintText->color = normalTextColor;
  });
}

}  // namespace quillory
