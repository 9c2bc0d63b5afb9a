/*
 * Links the letter to its panel, which Panel gives as null when the canvases hold none and which
 * FillPanel needs to exist, and plays the dustbin sound on request.
 */
#include "prison/outcome/LetterInteractable.h"

#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "prison/outcome/LetterUICanvas.h"

namespace quillory {

void LetterInteractable::PlayBoxThrowInDustbinSound() const { Registry().SoundManager->PlayBoxThrowInDustbin(); }

UICanvas* LetterInteractable::Panel() const {
  const Ref<LetterUICanvas> letter = Registry().UICanvases->letterUICanvas;
  return letter ? letter->uiCanvas.Get() : nullptr;
}

void LetterInteractable::FillPanel() { Registry().UICanvases->letterUICanvas->Init(); }

}  // namespace quillory
