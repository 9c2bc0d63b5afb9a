/*
 * Puts the countdown component on the guard's canvas and its visible part in a child panel that
 * starts inactive. The component gets the panel, its two slide clips and the text label, and is
 * entered in the canvases for others to reach.
 */
#include "scenes/gameplay/wiring/LunchHud.h"

#include "art/ui/Icons.h"
#include "art/ui/Widgets.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "prison/lunch/LunchTimerUICanvas.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/gameplay/hud/TopBar.h"

namespace quillory {
namespace {

using namespace HudLayout;

constexpr float kSlideSeconds = 0.35f;
constexpr Vec3 kOffScreen{300, 0, 0};  ///< Canvas units to the right, beyond the edge.

}  // namespace

LunchTimerUICanvas& BuildLunchCountdown(UICanvases& canvases) {
  SceneObject& canvas = canvases.guardCanvas->object;
  auto& countdown = canvas.Add<LunchTimerUICanvas>();
  SceneObject& panel = canvas.AddChild("LunchCountdown");
  UiRect::Of(panel);
  countdown.lunchTimerPanel = panel;
  auto& slides = panel.Add<ClipPlayer>();
  // The clips move the panel, not the pill inside it, so zero is the resting place wherever the
  // layout puts the pill.
  slides.AddClip("SlideIn", AnimationClip(kSlideSeconds).Position("", {{0, kOffScreen}, {kSlideSeconds, kZero}}));
  slides.AddClip("SlideOut", AnimationClip(kSlideSeconds).Position("", {{0, kZero}, {kSlideSeconds, kOffScreen}}));
  countdown.lunchTimerPanelAnim = slides;

  const Caption pill = AddPill(panel, Icons::LunchTray(), "00:00", kLunchCountdown.size.x);
  kLunchCountdown.Put(pill.rect).object.name = "Countdown";
  // This acts on the pill's own rect, so the shift beside the money and the panel's slide add up
  // instead of overwriting each other.
  MovesWithTheMoney(canvases, pill.rect, kLunchCountdown, kLunchCountdown.Lower(kBelowTheMoneyAside));
  pill.label.style.wraps = false;
  countdown.lunchTimerText = pill.label;
  panel.SetActive(false);
  canvases.lunchTimerUICanvas = countdown;
  return countdown;
}

}  // namespace quillory
