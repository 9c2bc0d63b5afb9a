/*
 * Builds the offer shown when the player is too tired to dig, with two ways to refill: cash or a
 * video. The cash button and the close button go straight to the OutOfEnergyCanvas, while the
 * video button goes to a RewardedCaller of its own.
 */
#include "scenes/gameplay/panels/OutOfEnergyPanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "scenes/PanelWiring.h"
#include "services/ads/AdCallers.h"

namespace quillory {

OutOfEnergyCanvas& BuildOutOfEnergyPanel(SceneObject& parent, int price) {
  auto& offer = parent.AddChild("OutOfEnergyPanel").Add<OutOfEnergyCanvas>();
  const Panel panel = AddPanel(offer.object, "Panel", "Out of Energy", 640, Role::Danger);
  UiRect::Of(panel.window).SetPosition({0, -72});  // Below the top hint, which may refuse the purchase.
  Button& close = AddCloseButton(panel);
  close.onClick.Subscribe(offer, &OutOfEnergyCanvas::OnClosePressed);

  SceneObject& story = AddRow(panel.window, {kFill, kFit}, 24);
  AddCard(story, Icons::Energy(), "Full Refill", Role::Neutral, {190, 210});
  AddText(story, "You are too tired to dig! Refill your energy now, or wait for your next meal.", 30);

  SceneObject& choices = AddRow(panel.window);
  Button& refill =
      AddButton(choices, Icons::Cash(), "Refill $" + std::to_string(price), Role::Confirm, {270, 90}).button;
  refill.object.name = "CashRefill";
  refill.onClick.Subscribe(offer, &OutOfEnergyCanvas::RestoreEnergy);
  // The refill for a video comes with the ad's reward, which calls EnergyManager::RestoreEnergyOnAd.
  Button& video = AddButton(choices, Icons::VideoAd(), "Refill Free", Role::Ad, {270, 90}).button;
  video.object.name = "VideoRefill";
  // The caller sits on the button's own object, so the reference held by the click handler lives
  // as long as the button. Its type tells which reward the ad is for.
  auto& caller = video.object.Add<RewardedCaller>();
  caller.rewardedAdType = RewardedAdType::RefillEnergy;
  video.onClick.Subscribe(caller, [&caller] { caller.ShowRewardedAd(); });
  offer.uiCanvas = MakeUICanvas(panel);
  return offer;
}

}  // namespace quillory
