#include "scenes/gameplay/wiring/Carpet.h"

#include "art/furniture/Carpet.h"
#include "art/furniture/RollingCarpet.h"
#include "art/ui/Icons.h"
#include "core/registry/ReferenceManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/carpet/CarpetPurchasable.h"
#include "prison/decor/PurchaseInteractable.h"
#include "scenes/gameplay/rooms/MerchantStall.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory {
namespace {

const CarpetInfo kFirstCarpet{.animSpeed = 1.25f, .invokeTime = 0.8f};

/// The weaves that the merchant sells, after the one a game begins with, in cash. A finer carpet rolls a little faster.
struct CarpetOffer {
  const char* name;
  int price;
  float animSpeed;
  CarpetColors colors;
};
const std::array<CarpetOffer, 5>& CarpetOffers() {
  using namespace Palette;
  static const std::array<CarpetOffer, 5> offers{{
      {"Old Red Rug", 0, 1.25f, {}},
      {"Ocean Rug", 60, 1.3f, {.field = Lerp(kTeal, kBlue, 0.4f), .border = kNavy, .accent = kSky, .light = kCream}},
      {"Jungle Rug", 120, 1.35f, {.field = kGreen.Shaded(0.7f), .border = kWalnut, .accent = kYellow, .light = kMint}},
      {"Royal Rug", 200, 1.4f, {.field = kPurple, .border = kGold.Shaded(0.8f), .accent = kGold, .light = kPink}},
      {"Midnight Rug", 300, 1.5f, {.field = kNavy.Shaded(0.8f), .border = kInk, .accent = kGold, .light = kSky}},
  }};
  return offers;
}
constexpr float kDisplayScale = 0.36f;  ///< Of the carpet on show, half rolled up on its plinth.
constexpr float kDisplayRolled = 0.45f;
constexpr float kReach = 3;            ///< Metres from the eyes.
constexpr float kRollRadius = 0.2f;    ///< Metres; a little thicker than it looks, to be easy to aim at.
constexpr float kDeepestStep = 0.05f;  ///< Metres; the floor would close on the feet of a player who stands lower.

/// A capsule stands along its object's y axis, so the carpet's object lies on its side: its y runs along the roll,
/// and its x is up. Both colliders are only for looking at, and trip nobody.
void AddLookColliders(CarpetInteractable& carpet) {
  carpet.colliderClosed = carpet.object.Add<BoxCollider>(Vec3(0.04f, kCarpetSize.x, kCarpetSize.y));
  carpet.colliderOpened =
      carpet.object.Add<CapsuleCollider>(kRollRadius, kCarpetSize.x + kRollRadius, Vec3(0.15f, 0, kCarpetSize.y / 2));
  carpet.colliderClosed->SetTrigger(true);
  carpet.colliderOpened->SetTrigger(true);
}

Animator& AddRug(SceneObject& carpet, const MaterialPtr& weave) {
  SceneObject& rug = Place(carpet, "Rug", Carpet(weave));
  rug.transform.SetRotation({});
  rug.Add<RollingCarpet>(weave);
  return rug.Add<Animator>(RollingCarpet::Graph());
}

}  // namespace

void BuildCarpet(SceneObject& cell, ReferenceManager& registry) {
  SceneObject& object = cell.AddChild("Carpet", Flat(kTunnelMouth.Center()), Euler(0, 0, 90));
  Animator& animator = AddRug(object, CarpetWeave());
  auto& carpet = AddInteractionPoint<CarpetInteractable>(object, Icons::Carpet());
  AddLookColliders(carpet);

  SceneObject& ground = object.AddChild("CarpetGround");
  ground.transform.SetPose(kTunnelMouth.Center(), {});
  carpet.carpetGroundCollider = ground.Add<BoxCollider>(kTunnelMouth.Size());
  carpet.carpetAnimator = animator;
  carpet.carpetOpenAnimName = RollingCarpet::kRollUp;
  carpet.carpetCloseAnimName = RollingCarpet::kRollOut;
  carpet.inDigBaseHeight = kPlayerCenterHeight - kDeepestStep;

  CarpetPurchasable::currentCarpetInfo = kFirstCarpet;
  carpet.SetValue();
  registry.CarpetInteractable = carpet;
}

void BuildCarpetSkins(ReferenceManager& registry, const MerchantStall& stall) {
  CarpetInteractable& cellCarpet = *registry.CarpetInteractable;
  const Transform& plinth = *stall.displays.at(1);
  SceneObject& display = plinth.object.AddChild("CarpetDisplay");
  auto& offer = display.Add<CarpetPurchasable>();
  offer.info = "A new weave for the carpet in your cell.";
  offer.infoAmount = "Rolls a little faster";
  offer.carpetInteractable = cellCarpet;
  offer.carpetSkinDetails.cellCarpetRend = cellCarpet.object.FindInChildren<MeshRenderer>();
  for (const CarpetOffer& each : CarpetOffers()) {
    offer.carpetSkinDetails.thisCarpetInfo.push_back({.name = each.name,
                                                      .price = each.price,
                                                      .animSpeed = each.animSpeed,
                                                      .invokeTime = kFirstCarpet.invokeTime,
                                                      .rendererMaterial = CarpetWeave(each.colors)});
  }
  const MaterialPtr& first = offer.carpetSkinDetails.thisCarpetInfo.front().rendererMaterial;
  offer.carpetSkinDetails.cellCarpetRend->SetModel(Carpet(first).ToModel());

  SceneObject& rug = Place(display, "Rug", Carpet(first, kDisplayRolled).Scaled(kDisplayScale));
  offer.carpetSkinDetails.warehouseCarpetRend = rug.Get<MeshRenderer>();
  // Only to be looked at: it is too low to stand in anyone's way, and nobody is to step up onto it.
  display.Add<BoxCollider>(Vec3(kCarpetSize.x, 0.3f, kCarpetSize.y) * kDisplayScale, kUp * 0.1f).SetTrigger(true);
  auto& point = AddInteractionPoint<PurchaseInteractable>(display, Icons::Store());
  point.purchaseAble = offer;
  point.picture = Icons::Carpet();
  point.raycastDetectionLength = kReach;
  offer.carpetPurchaseInteractable = point;
}

}  // namespace quillory
