/*
 * Switches the one action button between tap mode, hold mode and off by writing to the button, the
 * hold handler beside it and the highlight together, and stops game time when the settings open.
 * Mode and click actions are set by separate calls, but one reset undoes both.
 */
#include "core/interaction/GameplayCanvas.h"

#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "core/settings/SettingsCanvas.h"
#include "engine/ui/Button.h"

namespace quillory {

void GameplayCanvas::OnStart() { settingsBttn->onClick.Subscribe(*this, &GameplayCanvas::OnSettingsBttnClicked); }

void GameplayCanvas::ActivateActionBttn(bool isUseAsBttn, bool isPickForPlacement, bool isPlaceProductInRack,
                                        bool showHighlight) const {
  actionBttnHighlighter->SetActive(showHighlight);
  actionBttn->interactable = isUseAsBttn;
  ContinuousButtonHandler& hold = *actionBttnContinuous;
  hold.isOn = !isUseAsBttn;
  // With both purposes false, the two flags keep their last values; with both true, placement wins
  // and the rack flag becomes false.
  if (hold.isOn && (isPickForPlacement || isPlaceProductInRack)) {
    hold.isPickForPlacement = isPickForPlacement;
    hold.isPlaceInRack = !isPickForPlacement;
  }
}

void GameplayCanvas::SetAction(const Object& owner, std::function<void()> action) const {
  actionBttn->onClick.Subscribe(owner, std::move(action));
}

void GameplayCanvas::ResetActionBttn() const {
  actionBttn->onClick.Clear();
  actionBttn->interactable = false;
  // Turning `isOn` off alone would not end a hold already begun, since the handler reads it only
  // when a press starts.
  actionBttnContinuous->ResetIt();
  actionBttnContinuous->isOn = false;
  actionBttnHighlighter->SetActive(false);
}

void GameplayCanvas::OnSettingsBttnClicked() {
  UICanvases& canvases = *Registry().UICanvases;
  canvases.VibrateAndSoundBttn(true);
  canvases.NewCanvasState(*canvases.settingsCanvas->uiCanvas, true, true, false);
  Registry().InteractionManager->ResetAndOffRaycast();
  Time::SetScale(0);
}

}  // namespace quillory
