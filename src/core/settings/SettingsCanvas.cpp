/*
 * Connects the settings panel to the saved preferences and to the managers that act on them. On
 * start it subscribes to the slider and the close button, then fills the controls from the
 * preferences, which also applies the saved tier and look sensitivity. After that each handler
 * writes its preference first and updates the game and the controls from it. The slider works in 0
 * to 1, while the preference holds the sensitivity itself.
 */
#include "core/settings/SettingsCanvas.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/settings/QualityManager.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/ToggleSwitch.h"
#include "engine/platform/NumberFormat.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace quillory {

void SettingsCanvas::OnStart() {
  AddListeners();
  InitSoundUI();
  InitHapticsUI();
  InitGraphicsUI();
  InitCamLookSensitivity();
}

void SettingsCanvas::AddListeners() {
  camLookSensitivitySlider->onValueChanged.Subscribe(*this, &SettingsCanvas::OnSliderValueChanged);
  closeSettingsBttn->onClick.Subscribe(*this, &SettingsCanvas::OnCloseSettingsClicked);
}

void SettingsCanvas::InitSoundUI() const {
  Show(musicToggle, PrefsManager::isMusicOn != 0);
  Show(sfxToggle, PrefsManager::isSfxOn != 0);
}

void SettingsCanvas::InitHapticsUI() const { Show(hapticsToggle, PrefsManager::isHapticsOn != 0); }

void SettingsCanvas::InitGraphicsUI() const {
  const std::array tiers{&lowGraphicsToggle, &mediumGraphicsToggle, &highGraphicsToggle};
  const Switch* saved = EntryAt(tiers, PrefsManager::graphicsSettings);
  // The saved tier is recognised by the address of its switch, so at most one of the three shows
  // as on.
  for (const Switch* tier : tiers) Show(*tier, tier == saved);
  Registry().QualityManager->SetQualityLevel(PrefsManager::graphicsSettings);
}

void SettingsCanvas::InitCamLookSensitivity() {
  // Nobody has touched the slider, so it makes no sound.
  lastSliderValue = InverseLerp(minCamSensitivity, maxCamSensitivity, PrefsManager::cameraLookSensitivity);
  // The slider sends no event here, so the sensitivity has to be applied by the direct call that
  // follows. With limits 6 and 12, a saved 9 puts the slider at 0.5, and ChangeSensitivity turns
  // that back into 9.
  camLookSensitivitySlider->SetValueWithoutNotify(lastSliderValue);
  ChangeSensitivity(lastSliderValue);
}

void SettingsCanvas::SetMusic(bool isOn) const {
  // Must be saved before the manager is called: PlayBGMusic reads this preference and would return
  // without playing if it were still off.
  PrefsManager::isMusicOn = isOn;
  isOn ? Registry().SoundManager->OnMusicTurnedOn() : Registry().SoundManager->OnMusicTurnedOff();
  Acknowledge(musicToggle, isOn);
}

void SettingsCanvas::SetSfx(bool isOn) const {
  PrefsManager::isSfxOn = isOn;
  Acknowledge(sfxToggle, isOn);
}

void SettingsCanvas::SetHaptics(bool isOn) const {
  PrefsManager::isHapticsOn = isOn;
  Acknowledge(hapticsToggle, isOn);
}

void SettingsCanvas::OnLowQualityOn() { ChooseTier(Quality::kLow); }
void SettingsCanvas::OnMediumQualityOn() { ChooseTier(Quality::kMedium); }
void SettingsCanvas::OnHighQualityOn() { ChooseTier(Quality::kHigh); }

void SettingsCanvas::ChooseTier(int tier) const {
  // InitGraphicsUI takes the tier from the preference, so this has to come first.
  PrefsManager::graphicsSettings = tier;
  InitGraphicsUI();
  Registry().UICanvases->VibrateAndSoundBttn(true);
}

void SettingsCanvas::Acknowledge(const Switch& flipped, bool isOn) const {
  Show(flipped, isOn);
  Registry().UICanvases->VibrateAndSoundBttn(true);
}

void SettingsCanvas::Show(const Switch& shown, bool isOn) const {
  // ChangeHandleState slides from the far end, which would make a switch that stays off flash on.
  if (shown.toggle->CurrentValue != isOn) shown.toggle->ChangeHandleState(isOn);
  // The sprite is set even when the toggle already stands right, so the handle matches from the
  // first showing.
  shown.handle->sprite = isOn ? toggleSelectedSprite : toggleUnSelectedSprite;
}

void SettingsCanvas::OnSliderValueChanged(float value) {
  ChangeSensitivity(value);
  // The distance is measured from the value that last made a sound, not from the last event, so a
  // slow drag still adds up. With 0.35, a drag from 0.5 is silent at 0.8 and sounds at 0.9.
  if (std::abs(value - lastSliderValue) < sliderSoundPlayThreshold) return;
  Registry().SoundManager->PlayPriceSlider();
  lastSliderValue = value;
}

void SettingsCanvas::ChangeSensitivity(float value) const {
  const float sensitivity = Lerp(minCamSensitivity, maxCamSensitivity, value);
  PlayerController& player = *Registry().PlayerController;
  player.sensx = player.sensy = sensitivity;
  PrefsManager::cameraLookSensitivity = sensitivity;
  // The label shows the slider's position, not the sensitivity: halfway between 6 and 12 it reads
  // 0.5, not 9.
  sensitivityText->SetText(NumberFormat::Fixed(value, 1));
}

void SettingsCanvas::OnCloseSettingsClicked() {
  Registry().UICanvases->NewCanvasState(*uiCanvas, false, true, false);
  Registry().UICanvases->VibrateAndSoundBttn(true);
  Registry().InteractionManager->ResetRaycast();
  Time::SetScale(1);
}

}  // namespace quillory
