#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace quillory {

class Button;
class Image;
class Label;
class Slider;
class ToggleSwitch;
class UICanvas;

/// The settings panel: every change is saved and applied at once. Keep this component on an object that stays active
/// while `uiCanvas` is hidden, because its start is what puts the saved look sensitivity in force.
class SettingsCanvas : public Component {
 public:
  struct Switch {
    Link<ToggleSwitch> toggle;
    Link<Image> handle;
  };

  Link<UICanvas> uiCanvas;
  Link<Button> closeSettingsBttn;
  /// The scene wires these two to the contact links.
  Ref<Button> privacyPolicyBttn;
  Ref<Button> emainBttn;

  Switch musicToggle;
  Switch sfxToggle;
  Switch hapticsToggle;
  Switch lowGraphicsToggle;
  Switch mediumGraphicsToggle;
  Switch highGraphicsToggle;
  Sprite toggleSelectedSprite;
  Sprite toggleUnSelectedSprite;

  Link<Slider> camLookSensitivitySlider;
  Link<Label> sensitivityText;
  float minCamSensitivity = 6;  ///< Degrees that a drag over half the screen turns the view.
  float maxCamSensitivity = 12;
  float sliderSoundPlayThreshold = 0.35f;  ///< The share of the slider's length between two clicks.

  void OnMusicOn() { SetMusic(true); }
  void OnMusicOff() { SetMusic(false); }
  void OnSFXOn() { SetSfx(true); }
  void OnSFXOff() { SetSfx(false); }
  void OnHapticsOn() { SetHaptics(true); }
  void OnHapticsOff() { SetHaptics(false); }
  void OnLowQualityOn();
  void OnMediumQualityOn();
  void OnHighQualityOn();
  /// These three only show their switch as off.
  void OnLowQualityOff() const { Show(lowGraphicsToggle, false); }
  void OnMediumQualityOff() const { Show(mediumGraphicsToggle, false); }
  void OnHighQualityOff() const { Show(highGraphicsToggle, false); }

  /// Both take the slider's value, 0 to 1.
  void OnSliderValueChanged(float value);
  void ChangeSensitivity(float value) const;
  void OnCloseSettingsClicked();

  void InitSoundUI() const;
  void InitHapticsUI() const;
  /// Shows and applies the saved tier.
  void InitGraphicsUI() const;
  void InitCamLookSensitivity();

 private:
  void OnStart() override;
  void AddListeners();

  void SetMusic(bool isOn) const;
  void SetSfx(bool isOn) const;
  void SetHaptics(bool isOn) const;
  void ChooseTier(int tier) const;
  void Acknowledge(const Switch& flipped, bool isOn) const;
  /// Without events.
  void Show(const Switch& shown, bool isOn) const;

  float lastSliderValue = 0;
};

}  // namespace quillory
