/*
 * Builds two prompts that are not part of play: the request for a rating and the notice of an
 * update. The rating panel passes each tap on a star to RateUsHandler as a share of the full
 * score, and can be closed. The update panel has a single button and is hidden by hand, without a
 * UICanvas.
 */
#include "scenes/gameplay/panels/PromptPanels.h"

#include <fmt/format.h>

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "scenes/PanelWiring.h"
#include "scenes/services/ServicePanels.h"
#include "services/rateus/RateUsHandler.h"
#include "services/update/UpdateOnRemoteCode.h"

namespace quillory {
namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 108;
constexpr float kTapSeconds = 0.9f;
constexpr Color kUnlitStar = Color::Hex(0x8f8aa8, 0.55f);

}  // namespace

RateUsHandler& BuildRateUsPanel(SceneObject& parent) {
  const Panel panel = AddPanel(parent, "RateUsPanel", "Enjoying Quillory?", 760, Role::Reward);
  // One below the update panel, which covers this one if both are up.
  panel.canvas.order = kServicePanelOrder - 1;
  auto& handler = panel.canvas.object.Add<RateUsHandler>();
  Button& close = AddCloseButton(panel);
  close.onClick.Subscribe(handler, &RateUsHandler::OnClosePressed);

  Label& ask = AddText(panel.window, "How do you like your stay behind bars? Tap a star to rate the game.", 30);
  ask.rect.Sized({kFill, kFit});
  SceneObject& stars = AddRow(panel.window, {kFit, kFit}, 14);
  // Counted from 1, so that the names run from Star1 to Star5 and the first star already gives a
  // share above zero.
  for (int star = 1; star <= kStars; ++star) {
    Image& slot = AddPicture(stars, Icons::GoldStar(), kStarSize);
    slot.object.name = fmt::format("Star{}", star);
    slot.color = kUnlitStar;
    auto& button = slot.object.Add<Button>();
    // The cast keeps the fraction, since whole numbers would give 0 for stars 1 to 4. Star 3 gives
    // 3 / 5 = 0.6.
    const float fill = static_cast<float>(star) / kStars;
    // `fill` is copied because it ends with this turn of the loop; the handler is held by
    // reference.
    button.onClick.Subscribe(handler, [&handler, fill] { handler.FillImage(fill); });
    // The lit star lies over its dim slot as a child and starts hidden, so lighting a star means
    // showing this object.
    Image& lit = AddPicture(slot.object, Icons::GoldStar(), kStarSize);
    lit.object.name = "Lit";
    lit.object.SetActive(false);
    // The order matters: index 0 is the first star, index 4 the fifth.
    handler.AllStars.emplace_back(lit.object);
  }
  SceneObject& hand = AddBox(stars, "Hand", {96, 96});
  // Left out of the layout, or the hand would take a sixth place in the row and push the stars
  // aside.
  UiRect::Of(hand).At(Anchor::kBottomRight, {-30, -70}, {96, 96}).IgnoreLayout();
  Image& palm = AddPicture(hand, Icons::Hand(), 96);
  // Taps at the fifth star, also while play stands still behind the panel.
  auto& tapping = palm.object.Add<ClipPlayer>();
  tapping.playWhenShown = true;
  tapping.useUnscaledTime = true;
  // The clip ends where it starts, so the loop has no jump: at rest at 0, up and left at 0.45
  // seconds, at rest again at 0.9.
  tapping.AddClip("Tap",
                  AnimationClip(kTapSeconds, Wrap::Loop)
                      .Position("", {{0, Vec3(0)}, {kTapSeconds / 2, Vec3(-10, 18, 0)}, {kTapSeconds, Vec3(0)}}));
  handler.Hand = hand;
  AddBox(panel.window, "Gap", {kFill, 24});

  // A sibling of the panel and not its child, so it can be active while the panel is hidden.
  SceneObject& review = parent.AddChild("Review");
  review.SetActive(false);
  handler.ReviewObject = review;
  handler.ratePanelUICanvas = MakeUICanvas(panel);
  return handler;
}

SceneObject& BuildUpdatePanel(SceneObject& parent) {
  const Panel panel = AddPanel(parent, "UpdatePanel", "Update Available", 700, Role::Confirm);
  panel.canvas.order = kServicePanelOrder;
  SceneObject& story = AddRow(panel.window, {kFill, kFit}, 24);
  AddPicture(story, Icons::Store(), 150);
  AddText(story, "A new version of Quillory is out. Update the game to keep digging.", 30);
  auto& update = panel.canvas.object.Add<UpdateNow>();
  Button& button = AddButton(AddRow(panel.window), Icons::ArrowUp(), "Update").button;
  button.object.name = "Update";
  button.onClick.Subscribe(update, &UpdateNow::UpdateButtonClick);
  AnimateButtons(panel.canvas.object);
  panel.canvas.object.SetActive(false);
  return panel.canvas.object;
}

}  // namespace quillory
