/*
 * Builds the settings panel from top to bottom: switches for sound and graphics, the look
 * sensitivity, the build's id and the contact buttons. The helpers take the SettingsCanvas, add
 * their controls to the window and store them in its fields. Switches call the canvas's own
 * methods, while the contact buttons call a ContactsManager on the same object. Sensitivity and
 * closing are not bound here.
 */
#include "scenes/gameplay/panels/SettingsPanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "art/ui/Skins.h"
#include "core/settings/SettingsCanvas.h"
#include "core/widgets/ToggleSwitch.h"
#include "engine/text/LocalizedLabel.h"
#include "scenes/PanelWiring.h"
#include "services/AppSettings.h"
#include "services/splash/ContactsManager.h"
#include "services/update/UpdateOnRemoteCode.h"

namespace quillory {
namespace {

using Handler = void (SettingsCanvas::*)();

// Puts the component on the label's own object. It is used for fixed words, not for figures or the
// build's id.
void Localize(Label& label) { label.object.Add<LocalizedLabel>(label); }

SceneObject& AddSection(SceneObject& parent, std::string_view title) {
  SceneObject& column = AddColumn(parent, {kFill, kFit}, 10);
  Label& heading = AddHeading(column, title, 32);
  heading.rect.Sized({kFill, 44});
  Localize(heading);
  return column;
}

// Returns the row itself and not its caption, so that a caller can add the control after the
// words.
SceneObject& AddSettingRow(SceneObject& parent, const Sprite& picture, std::string_view term) {
  const Caption row = AddListRow(parent, picture, term);
  Localize(row.label);
  return row.rect.object;
}

/// Without `onOff` the player cannot turn it off, only choose another.
SettingsCanvas::Switch AddSwitchRow(SettingsCanvas& settings, SceneObject& section, const Sprite& picture,
                                    std::string_view term, Handler onOn, Handler onOff = nullptr) {
  SceneObject& track = AddSwitch(AddSettingRow(section, picture, term)).object;
  auto& toggle = track.Add<ToggleSwitch>();
  toggle.animationDuration = 0.2f;
  // The graphics switches pass no off handler, so they act as a choice of one: Low ends only by
  // choosing Medium or High. The sound switches pass both and can go either way.
  toggle.useToggleOff = onOff != nullptr;
  toggle.onToggleOn.Subscribe(settings, onOn);
  if (onOff) toggle.onToggleOff.Subscribe(settings, onOff);
  // The knob is looked up by the name it has inside AddSwitch and used without a check, so the
  // name must stay the same.
  return {toggle, track.FindChild("Knob")->Get<Image>()};
}

void AddSwitches(SettingsCanvas& settings, SceneObject& window) {
  using S = SettingsCanvas;
  SceneObject& sections = AddRow(window);
  SceneObject& sound = AddSection(sections, "Sound");
  settings.musicToggle = AddSwitchRow(settings, sound, Icons::Music(), "Music", &S::OnMusicOn, &S::OnMusicOff);
  settings.sfxToggle = AddSwitchRow(settings, sound, Icons::Speaker(), "Effects", &S::OnSFXOn, &S::OnSFXOff);
  settings.hapticsToggle =
      AddSwitchRow(settings, sound, Icons::Vibration(), "Haptics", &S::OnHapticsOn, &S::OnHapticsOff);

  SceneObject& graphics = AddSection(sections, "Graphics");
  settings.lowGraphicsToggle = AddSwitchRow(settings, graphics, Icons::GraphicsLow(), "Low", &S::OnLowQualityOn);
  settings.mediumGraphicsToggle =
      AddSwitchRow(settings, graphics, Icons::GraphicsMedium(), "Medium", &S::OnMediumQualityOn);
  settings.highGraphicsToggle = AddSwitchRow(settings, graphics, Icons::GraphicsHigh(), "High", &S::OnHighQualityOn);

  // The pictures for the chosen and the other switches are kept once on the canvas, not on each
  // switch.
  settings.toggleSelectedSprite = Skins::Knob();
  settings.toggleUnSelectedSprite = Skins::Disc(Role::Quiet);
}

void AddSensitivity(SettingsCanvas& settings, SceneObject& window) {
  SceneObject& row = AddSettingRow(window, Icons::Eye(), "Look Sensitivity");
  settings.camLookSensitivitySlider = AddSlider(row, 380);
  settings.sensitivityText = AddHeading(row, "", 32);
  // A fixed width keeps the slider from moving as the number gains or loses a digit.
  settings.sensitivityText->rect.Sized({64, kFill});
  // These limits are held by the canvas and not set on the slider, so the two scales need not
  // agree. The top is three times the bottom.
  settings.minCamSensitivity = 90;
  settings.maxCamSensitivity = 270;
}

void AddContacts(SettingsCanvas& settings, SceneObject& window) {
  auto& contacts = settings.object.Add<ContactsManager>();
  const AppSettings& links = AppSettings::Current();
  // Both links are read once, here, so the app's settings must be loaded before this panel is
  // built.
  contacts.privacyPolicyLink = links.Get<std::string>("links.privacyPolicy");
  contacts.mailLink = links.Get<std::string>("links.supportMail");

  SceneObject& row = AddRow(window, {kFill, kFit}, 24);
  const TextButton privacy = AddButton(row, Icons::Shield(), "Privacy", Role::Neutral, {260, 72});
  privacy.button.object.name = "PrivacyPolicy";
  Localize(privacy.label);
  privacy.button.onClick.Subscribe(contacts, &ContactsManager::OnPrivacyPolicyClicked);
  // BuildDebugToolsPanel uses this field to find the row and adds a third button of 260. The three
  // take 780, and two gaps of 24 make it 828, within the window's 890.
  settings.privacyPolicyBttn = privacy.button;
  const TextButton mail = AddButton(row, Icons::Mail(), "Contact Us", Role::Neutral, {260, 72});
  mail.button.object.name = "Email";
  Localize(mail.label);
  mail.button.onClick.Subscribe(contacts, &ContactsManager::OnEmailClicked);
  settings.emainBttn = mail.button;
}

}  // namespace

SettingsCanvas& BuildSettingsPanel(SceneObject& parent) {
  auto& settings = parent.AddChild("SettingsPanel").Add<SettingsCanvas>();
  const Panel panel = AddPanel(settings.object, "Panel", "Settings", 890);
  Localize(panel.title);
  settings.closeSettingsBttn = AddCloseButton(panel);
  AddSwitches(settings, panel.window);
  AddSensitivity(settings, panel.window);
  Label& buildId = AddText(panel.window, "Build ID: ***", 22);
  buildId.object.name = "BuildId";
  // The view gets its label through the field, and the asterisks stand in the text until it is
  // replaced.
  buildId.object.Add<BuildIdView>()._text = buildId;
  AddContacts(settings, panel.window);
  settings.uiCanvas = MakeUICanvas(panel);
  return settings;
}

}  // namespace quillory
