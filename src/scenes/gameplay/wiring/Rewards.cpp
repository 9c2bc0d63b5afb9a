/*
 * Sets out three rewards on the corridor's bench, hidden, and hands each to its own field of the
 * RewardedManager, which the registry then offers to others. The top bar is wired separately: its
 * cash button opens the bank, and its tissue button asks for an ad through a caller of its own.
 */
#include "scenes/gameplay/wiring/Rewards.h"

#include "art/rewards/Pickups.h"
#include "art/ui/Icons.h"
#include "engine/ui/Button.h"
#include "scenes/gameplay/panels/BankPanel.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/gameplay/rooms/Furnishing.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "services/ads/AdCallers.h"
#include "services/rewards/Data_Orl.h"
#include "services/rewards/RewardedCashInteractable.h"
#include "services/rewards/RewardedCurrencyInteractable.h"
#include "services/rewards/RewardedEnergyInteractable.h"
#include "services/rewards/RewardedManager.h"

namespace quillory {
namespace {

/// On the seat of the bench, in its space: the bench faces -z, and its seat runs from 0.1 to 0.5 m off the wall.
constexpr float kSeat = 0.455f;
// Halfway across the seat, on the side the bench faces: -(0.1 + 0.5) / 2 = -0.3.
constexpr float kSeatMiddle = -0.3f;

// `Point` is the interaction component that sets one reward apart from another. The pickup comes
// back inactive, so the bench shows no reward until something activates one.
template <class Point>
SceneObject& AddPickup(SceneObject& bench, std::string name, const Shape& shape, float along, float yaw,
                       const Sprite& icon) {
  SceneObject& pickup = PlaceSolid(bench, std::move(name), shape, {{along, kSeat, kSeatMiddle}, yaw});
  AddInteractionPoint<Point>(pickup, icon);
  pickup.SetActive(false);
  return pickup;
}

}  // namespace

void BuildRewards(SceneObject& root, ReferenceManager& registry, const TopBar& topBar) {
  SceneObject& rewards = root.AddChild("Rewards");
  rewards.Add<Data_Orl>();

  auto& pickups = rewards.Add<RewardedManager>();
  registry.RewardedManager = pickups;
  // This parent takes over the bench's position and yaw, so the pickups' offsets are in the
  // bench's space and follow when kCorridorBench changes.
  SceneObject& bench = rewards.AddChild("OnTheBench", kCorridorBench.position, Euler(0, kCorridorBench.yaw, 0));
  pickups.rewarded3DCash =
      AddPickup<RewardedCashInteractable>(bench, "CashStack", Pickups::CashStack(), -0.6f, 8, Icons::Cash());
  pickups.rewarded3DCurrency =
      AddPickup<RewardedCurrencyInteractable>(bench, "TissuePile", Pickups::TissuePile(), 0.05f, -4, Icons::Tissue());
  pickups.rewarded3DTool =
      AddPickup<RewardedEnergyInteractable>(bench, "EnergyCrate", Pickups::EnergyCrate(), 0.65f, -10, Icons::Energy());

  BankUI& bank = BuildBankPanel(rewards);
  topBar.cash.onClick.Subscribe(bank, &BankUI::Open);
  // A tissue reward from here is reported as the top bar's.
  auto& tissues = topBar.tissues.object.Add<RewardedCaller>();
  tissues.rewardedAdType = RewardedAdType::Currency;
  // The capture refers to the component itself and not to the local name, so it outlasts this
  // function for as long as the component lives.
  topBar.tissues.onClick.Subscribe(tissues, [&tissues] { tissues.ShowRewardedAd(); });
}

}  // namespace quillory
