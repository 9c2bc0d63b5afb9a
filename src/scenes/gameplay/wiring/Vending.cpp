#include "scenes/gameplay/wiring/Vending.h"

#include <fmt/format.h>

#include "art/Palette.h"
#include "art/vending/Consumables.h"
#include "art/vending/VendingMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "prison/consumables/UseablesPurchasable.h"
#include "prison/consumables/VendingMachineInteractable.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/panels/PurchasePanel.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

using namespace Palette;

struct Offer {
  UseablesType type;
  std::string name;
  std::string info;
  std::string infoAmount;
  /// Cash. A can is half a refill's energy for a little more than half its price; a dynamite saves a swing's energy
  /// and dirt and carves more than one; a glow stick is for a few minutes of digging in the deep.
  float price;
  VendingLook look;
  Shape (*product)(int sides);
  float thickness;  ///< Metres across what is sold, which lies in the tray on its side.
  float length;
};

const std::array<Offer, 3>& Offers() {
  static const std::array<Offer, 3> offers{{
      {UseablesType::Dynamite,
       "Dynamite",
       "Blasts a hole in the earth where it lands.",
       "Boom!",
       8,
       {.title = "DYNAMITE", .body = kRed, .trim = kYellow, .ink = kRed.Shaded(0.85f), .glow = kCream},
       DynamiteBundle,
       0.12f,
       0.22f},
      {UseablesType::Glowstick,
       "Glow Stick",
       "Lights up the tunnel where it lands.",
       fmt::format("Glows for {} s", kGlowStickSeconds),
       4,
       {.title = "GLOW STIX",
        .body = kPurple,
        .trim = kMint,
        .ink = kPurple.Shaded(0.85f),
        .glow = Lerp(kNavy, kPurple, 0.35f),
        .showcaseScale = 0.95f},
       GlowStickShape,
       0.046f,
       0.28f},
      {UseablesType::EnergyCan,
       "Energy Can",
       "Drink it any time to get your energy back.",
       "+25 Energy",
       6,
       {.title = "ENERGY", .body = kYellow, .trim = kBlue, .ink = kBlue, .glow = kSky, .showcaseScale = 1.45f},
       EnergyCan,
       0.068f,
       0.145f},
  }};
  return offers;
}

constexpr int kShelvedSides = 6;  ///< Nine stand behind the glass of each machine, and are seen through it.
constexpr int kDefaultSides = 12;
constexpr float kReach = 3;                      ///< Metres from the eyes.
constexpr Vec3 kFlightEnd{-0.1f, 1.15f, -1.7f};  ///< Before the machine, at the chest of whoever is buying.
constexpr float kFlightSeconds = 0.7f;
constexpr float kFlightHeight = 0.35f;
constexpr float kDropSeconds = 0.5f;

/// Lying on its side, with its middle at the object.
void AddLyingProduct(SceneObject& object, const Model& model, float length) {
  object.AddChild("Model", kDown * (length / 2)).Add<MeshRenderer>(model).castsShadow = false;
}

/// It falls from behind the flap, tumbles onto the floor of the tray and rocks there.
ClipPlayer& AddDrop(SceneObject& can) {
  auto& drop = can.Add<ClipPlayer>();
  drop.playWhenShown = true;
  const Vec3 rest = can.transform.LocalPosition();
  drop.AddClip(
      "Drop",
      AnimationClip(kDropSeconds)
          .Position(
              "",
              {{0, rest + Vec3(0.03f, 0.2f, 0.04f)}, {0.22f, rest}, {0.32f, rest + kUp * 0.025f}, {kDropSeconds, rest}})
          .Rotation("", {{0, {0, 30, 50}}, {0.22f, {0, 0, 90}}, {0.34f, {0, -8, 84}}, {kDropSeconds, {0, 0, 90}}}));
  return drop;
}

void BuildMachine(SceneObject& machine, const Offer& offer, int index, const Sprite& picture) {
  VendingLook look = offer.look;
  look.price = fmt::format("${}", offer.price);
  look.product = offer.product(kShelvedSides);
  machine.Add<MeshRenderer>(VendingMachine(look).ToModel());
  SceneObject& goods = machine.AddChild("Goods");
  goods.SetLayer(Layers::kClutter);
  goods.Add<MeshRenderer>(VendingGoods(look).ToModel()).castsShadow = false;
  machine.Add<BoxCollider>(kVendingSize, Vec3(0, kVendingSize.y / 2, -kVendingSize.z / 2));

  auto& forSale = machine.Add<UseablesPurchasable>();
  forSale.index = index;
  forSale.thisUseableType = offer.type;
  forSale.price = offer.price;
  forSale.name = offer.name;
  forSale.info = offer.info;
  forSale.infoAmount = offer.infoAmount;

  const Model product = offer.product(kDefaultSides).ToModel();
  SceneObject& can = machine.AddChild("Can", kVendingTray + kUp * (offer.thickness / 2), Euler(0, 0, 90));
  AddLyingProduct(can, product, offer.length);
  AddDrop(can);
  can.SetActive(false);

  auto& vending = AddInteractionPoint<VendingMachineInteractable>(machine);
  vending.raycastDetectionLength = kReach;
  vending.purchaseAble = forSale;
  vending.canObj = can;
  vending.canCopy = {
      "Can", [product, length = offer.length](SceneObject& flying) { AddLyingProduct(flying, product, length); }};
  vending.itemLerpPos = machine.AddChild("FlightEnd", kFlightEnd).transform;
  vending.itemJumpPower = kFlightHeight;
  vending.itemJumpDuration = kFlightSeconds;
  vending.itemRotTime = kFlightSeconds;
  vending.SpawnEase = Ease::OutSine;
  vending.picture = picture;
}

}  // namespace

SceneObject& BuildVendingMachines(ReferenceManager& registry, const LunchHall& hall, const Consumables& consumables) {
  BuildPurchasePanel(*registry.UICanvases);
  SceneObject& machines = hall.vendingSpots[0]->object.Parent()->AddChild("VendingMachines");
  for (int index = 0; index < std::ssize(Offers()); ++index) {
    const Offer& offer = Offers()[index];
    const Transform& spot = *hall.vendingSpots.at(index);
    SceneObject& machine = machines.AddChild(std::string(NameOf(offer.type)) + "Machine");
    machine.transform.SetPose(spot.Position(), spot.Rotation());
    BuildMachine(machine, offer, index, consumables.pictures.at(index));
  }
  return machines;
}

}  // namespace quillory
