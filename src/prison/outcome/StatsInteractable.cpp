/*
 * Links the board to the stats panel, which Panel gives as null when the canvases hold none and
 * which FillPanel needs to exist, and plays the dustbin sound on request.
 */
#include "prison/outcome/StatsInteractable.h"

#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "prison/outcome/StatsUICanvas.h"

namespace quillory {

void StatsInteractable::PlayBoxThrowInDustbinSound() const { Registry().SoundManager->PlayBoxThrowInDustbin(); }

UICanvas* StatsInteractable::Panel() const {
  const Ref<StatsUICanvas> stats = Registry().UICanvases->statsUICanvas;
  return stats ? stats->uiCanvas.Get() : nullptr;
}

void StatsInteractable::FillPanel() { Registry().UICanvases->statsUICanvas->Init(); }

}  // namespace quillory
