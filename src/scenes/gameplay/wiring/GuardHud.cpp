/*
 * Builds three pieces of the guard's HUD: a sliding countdown with a button for more time, a
 * pulsing overlay for the alert, and a burst of tissues. Each is built hidden and handed over by
 * reference, to the countdown component, the shared canvases or the guard, so that game code can
 * show it later. The overlay and the burst ignore touches, which keeps the controls beneath them
 * usable.
 */
#include "scenes/gameplay/wiring/GuardHud.h"

#include <fmt/format.h>

#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/effects/ScreenParticles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/gameplay/hud/TopBar.h"

namespace quillory {
namespace {

using namespace HudLayout;

constexpr float kSlideSeconds = 0.35f;
constexpr Vec3 kOffScreen{300, 0, 0};  ///< Canvas units to the right, beyond the edge.
constexpr Color kAlertRed = Color::Hex(0xff1e1e);

// The empty path means the panel itself, so the pill, the button and the price inside it slide as
// one. Its resting place is zero, where "SlideIn" ends and "SlideOut" begins.
ClipPlayer& AddSlides(SceneObject& panel) {
  auto& slides = panel.Add<ClipPlayer>();
  slides.AddClip("SlideIn", AnimationClip(kSlideSeconds).Position("", {{0, kOffScreen}, {kSlideSeconds, kZero}}));
  slides.AddClip("SlideOut", AnimationClip(kSlideSeconds).Position("", {{0, kZero}, {kSlideSeconds, kOffScreen}}));
  return slides;
}

}  // namespace

GuardTimerUICanvas& BuildGuardCountdown(UICanvases& canvases, int price) {
  // The guard's canvas must already be among the canvases.
  SceneObject& canvas = canvases.guardCanvas->object;
  auto& countdown = canvas.Add<GuardTimerUICanvas>();
  SceneObject& panel = canvas.AddChild("GuardCountdown");
  UiRect::Of(panel);
  countdown.guardTimerPanel = panel;
  countdown.guardTimerPanelAnim = AddSlides(panel);

  const Caption pill = AddPill(panel, Icons::GuardCap(), "00:00", kGuardCountdown.size.x);
  kGuardCountdown.Put(pill.rect).object.name = "Countdown";
  pill.label.style.wraps = false;
  countdown.guardReturnTimeText = pill.label;

  const PictureButton more = AddRoundButton(panel, Icons::MoreTime(), Role::Confirm, kAddTimeButton.size.x);
  kAddTimeButton.Put(more.button.rect).object.name = "AddTime";
  countdown.addTimeBtn = more.button;
  // The price sits on a plate of its own, so that it reads over any wall behind it.
  Image& plate = AddSkin(panel, "AddTimePrice", Skins::Pill(), kAddTimePrice.size);
  kAddTimePrice.Put(plate.rect);
  // The price is written into the text once. The timer keeps its own copy in timeAddCost, and
  // BuildGuard feeds both from one constant.
  Label& tag = AddHeading(plate.object, fmt::format("<sprite=1>{}", price), 24);
  tag.rect.Stretch();
  tag.style.wraps = false;
  // Each widget is given two places, its usual one and one lowered by kBelowTheMoneyAside. The
  // list holds pointers because an initializer list copies its elements, and the real rects have
  // to move.
  for (const auto& [rect, place] : {std::pair<UiRect*, Place>{&pill.rect, kGuardCountdown},
                                    {&more.button.rect, kAddTimeButton},
                                    {&plate.rect, kAddTimePrice}}) {
    MovesWithTheMoney(canvases, *rect, place, place.Lower(kBelowTheMoneyAside));
  }
  panel.SetActive(false);
  return countdown;
}

void BuildAlertOverlay(SceneObject& hud, UICanvases& canvases) {
  // One below the HUD, so the red glow does not cover the controls.
  auto& canvas = hud.AddChild("Alert").Add<Canvas>(kHudOrder - 1);
  canvas.hearsTouches = false;
  Image& glow = canvas.object.AddChild("Vignette").Add<Image>(Skins::Vignette());
  glow.color = kAlertRed;
  glow.rect.CoverScreen();
  // The clip below animates this group's alpha on the same object, which fades the whole overlay:
  // 0.5 at the start of a round, 0.95 after 0.6 s.
  canvas.object.Add<Group>();
  auto& pulse = canvas.object.Add<ClipPlayer>();
  pulse.playWhenShown = true;
  pulse.AddClip(
      "Pulse",
      AnimationClip(1.2f, Wrap::Loop).Float("", FieldProperty<Group, &Group::alpha>(), {{0, 0.5f}, {0.6f, 0.95f}}));
  canvas.object.SetActive(false);
  canvases.alertCanvas = canvas.object;
}

void BuildTissueBurst(SceneObject& hud, GuardController& guard) {
  // One above the top bar, so that the tissues stay visible as they reach it.
  auto& canvas = hud.AddChild("TissueBurst").Add<Canvas>(kTopBarOrder + 1);
  canvas.hearsTouches = false;
  auto& burst = canvas.object.AddChild("Tissues").Add<ScreenParticles>(Icons::Tissue());
  burst.rect.At(Anchor::kCenter, {0, -60}, {40, 40});
  // Just the burst is hidden; its canvas stays active, so activating the burst is enough to show
  // it.
  burst.object.SetActive(false);
  guard.tissueAddAnim = burst.object;
  guard.tissueParticleImage = burst;
  guard.maxTissueAddAmount = 15;
}

}  // namespace quillory
