/*
 * Puts the touch controls on the canvases it is given, the joystick through one function, the
 * crosshair and the buttons through the other. Both add a controls component to their canvas, and
 * wire the widgets into it or file them in the shared canvases. What has no use at the start is
 * off or empty: the progress ring, the item's name, the action button's golden face, and the climb
 * and sleep buttons.
 */
#include "scenes/gameplay/hud/TouchControls.h"

#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/player/FPCCanvas.h"
#include "engine/ui/Placement.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {
namespace {

using namespace HudLayout;

/// Fades its object while another is hidden.
class FadedWithout : public UiElement {
 public:
  explicit FadedWithout(SceneObject& other) : partner(other) {}

  // The alpha is multiplied, not set, so a fade from elsewhere still counts: 0.5 becomes 0.2. The
  // test reads the partner's own switch, not whether its parents are on.
  void Affect(Placement& placement) const override {
    if (!partner->IsActiveSelf()) placement.tint.a *= 0.4f;
  }

 private:
  Ref<SceneObject> partner;
};

PictureButton AddButtonAt(SceneObject& canvas, std::string name, const Sprite& picture, Role role, const Place& place) {
  const PictureButton made = AddRoundButton(canvas, picture, role);
  place.Put(made.button.rect).object.name = std::move(name);
  return made;
}

/// Captioned, and hidden until there is a use for it.
Button& AddOccasionalButton(SceneObject& canvas, const std::string& caption, const Sprite& picture, Role role,
                            const Place& place) {
  // The caption doubles as the object's name.
  Button& button = AddButtonAt(canvas, caption, picture, role, place).button;
  AddHeading(button.object, caption, 26).rect.At(Anchor::kBottom, {0, -6}, {kFit, kFit});
  button.object.SetActive(false);
  return button;
}

void BuildCrosshair(GameplayCanvas& controls, UICanvases& canvases) {
  SceneObject& crosshair = kCrosshair.Put(AddSkin(controls.object, "Crosshair", Skins::Crosshair(), {}).rect).object;
  Image& ring = AddSkin(crosshair, "Fill", Skins::ProgressRing(), {kFill, kFill});
  ring.fill = Image::Fill::Radial;
  // At 0 the radial fill shows nothing, though the ring's object stays on.
  ring.fillAmount = 0;
  controls.crosshair = crosshair;
  controls.crosshairFillImage = ring;

  const Notice itemName = AddNotice(controls.object, 26, kItemName.size);
  itemName.rect.SetPosition(kItemName.offset);
  itemName.rect.object.SetActive(false);
  canvases.mainObj = itemName.rect.object;
  canvases.indetifierTMP = itemName.label;
}

/// Off, it is a faint ring like the joystick's. The highlighter is its whole golden face, so that it looks just as
/// live while it is held to dig, when it takes no clicks.
void BuildActionButton(GameplayCanvas& controls, UICanvases& canvases) {
  SceneObject& plate = kActionButton.Put(AddSkin(controls.object, "Action", Skins::Socket(), {}).rect).object;
  auto& button = plate.Add<Button>();
  button.interactable = false;
  // White leaves the plate's colours alone, so being disabled does not dim it. The highlighter and
  // the icon's fade show the state instead.
  button.disabledTint = kWhite;

  SceneObject& highlighter = AddBox(plate, "Highlighter", {kFill, kFill});
  // Negative insets grow past the plate's edge: the halo by 26 on each side, the face by 4.
  AddSkin(highlighter, "Halo", Skins::Halo(), {}).rect.Stretch(-26);
  AddSkin(highlighter, "Face", Skins::Disc(Role::Reward), {}).rect.Stretch(-4);
  highlighter.SetActive(false);

  controls.actionBttn = button;
  controls.actionBttnContinuous = plate.Add<ContinuousButtonHandler>();
  controls.actionBttnHighlighter = highlighter;
  // The icon hangs on the plate beside the highlighter, not inside it, so it stays visible, only
  // fainter, when the highlighter goes off.
  canvases.actionIcon = AddPicture(plate, Icons::Hand(), 96);
  canvases.actionIcon->rect.SetPosition({0, 4});
  canvases.actionIcon->object.Add<FadedWithout>(highlighter);
}

}  // namespace

void BuildMovementControls(SceneObject& canvas, UICanvases& canvases) {
  auto& controls = canvas.Add<FPCCanvas>();
  controls.uiCanvas = canvas.Add<UICanvas>();
  controls.joystick = AddJoystick(canvas);
  kJoystick.Put(controls.joystick->rect);
  canvases.fpcCanvas = controls;
}

void BuildActionControls(SceneObject& canvas, UICanvases& canvases) {
  auto& controls = canvas.Add<GameplayCanvas>();
  canvases.gameplayCanvas = controls;
  BuildCrosshair(controls, canvases);
  BuildActionButton(controls, canvases);
  controls.settingsBttn = AddButtonAt(canvas, "Settings", Icons::Gear(), Role::Neutral, kSettings).button;

  canvases.climbBtn = AddOccasionalButton(canvas, "Climb", Icons::Rope(), Role::Confirm, kClimbButton);
  canvases.climbContineousBtn = canvases.climbBtn->object.Add<ContinuousButtonHandler>();
  canvases.sleepBttn = AddOccasionalButton(canvas, "Sleep", Icons::Moon(), Role::Neutral, kSleepButton);
  canvases.sleepBtn = canvases.sleepBttn->object;
}

}  // namespace quillory
