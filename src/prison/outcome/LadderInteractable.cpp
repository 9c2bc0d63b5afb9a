/*
 * Links the ladder to the escaped panel, which Panel gives as null when the canvases hold none and
 * which FillPanel needs to exist.
 */
#include "prison/outcome/LadderInteractable.h"

#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "prison/outcome/EscapedUICanvas.h"

namespace quillory {

UICanvas* LadderInteractable::Panel() const {
  const Ref<EscapedUICanvas> escaped = Registry().UICanvases->escapedUICanvas;
  return escaped ? escaped->uiCanvas.Get() : nullptr;
}

void LadderInteractable::FillPanel() { Registry().UICanvases->escapedUICanvas->Init(); }

}  // namespace quillory
