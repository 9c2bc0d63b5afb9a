/*
 * Fills an inmate's shop: one offer for each row of the table that belongs to his upgrade, each
 * with a hidden ware fixed to his right hand. AddOffers works out how his fists are turned and
 * passes control to one of five builders. A builder walks its table from the first row, chooses a
 * ware, has AddOffer create the offer and append it to the inmate's list, and then sets texts and
 * prices. Since rows are added in order, an offer's index is also its place in a list that started
 * empty. A second call for the same inmate would append to that list again.
 */
#include "scenes/gameplay/wiring/InmateOffers.h"

#include <fmt/format.h>

#include "art/inmates/InmateClips.h"
#include "art/inmates/Wares.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/trade/PurchaseAbleAgility.h"
#include "prison/trade/PurchaseAbleBackpack.h"
#include "prison/trade/PurchaseAbleItem.h"
#include "prison/trade/PurchaseAbleMaxEnergy.h"
#include "prison/trade/PurchaseAbleRefillEnergy.h"
#include "prison/trade/PurchaseAbleTool.h"
#include "scenes/gameplay/tables/BackpackTable.h"
#include "scenes/gameplay/tables/EnergyTable.h"
#include "scenes/gameplay/tables/ToolTable.h"
#include "scenes/gameplay/tables/TradeTable.h"

namespace quillory {
namespace {

using namespace Palette;

/// The middle of the left fist, from its wrist.
constexpr Vec3 kLeftFistFromWrist = Frame::kGrip * Frame::kHandScale * Vec3(-1, 1, 1);

/// What an offer needs of the seller.
struct Seller {
  // Both are references, so the inmate and the person must outlive this bundle; it lives only as
  // long as the AddOffers call.
  PrisonerController& inmate;
  const Person& person;
  OfferFists fists;
};

/// The ware in the right fist, hidden, with the left wrist's place on it. While he offers it, it stands upright and
/// shows its front to whoever stands before him.
PurchaseAbleItem& AddWare(const Seller& seller, const std::string& name, const Ware& ware) {
  // Undoes the turn of the fist during the offer: fist times its inverse leaves no rotation, so
  // the ware stands straight.
  const Quat upright = Inverse(seller.fists.right);
  // The shift back by the turned grip brings the ware's right grip point exactly to the socket's
  // origin.
  SceneObject& prop = seller.person.Socket(Side::Right).AddChild(name, -(upright * ware.rightGrip), upright);
  prop.Add<MeshRenderer>(ware.shape.ToModel());
  const Quat leftFist = seller.fists.left;
  auto& item = prop.Add<PurchaseAbleItem>();
  item.itemMesh = prop;
  // The target is for the wrist, but it is the fist that must meet the grip. Wrist plus turned
  // fist offset has to equal the left grip, so the offset is subtracted here.
  item.leftHandIKTarget = prop.AddChild("LeftWrist", ware.leftGrip - leftFist * kLeftFistFromWrist, leftFist).transform;
  prop.SetActive(false);
  return item;
}

// Level 2 makes "Offer2" with "Ware2". Discounts are on by default; a builder that wants none
// switches them off afterwards.
template <class Offer>
Offer& AddOffer(const Seller& seller, const Ware& ware, int level) {
  auto& offer = seller.inmate.object.AddChild(fmt::format("Offer{}", level)).Add<Offer>();
  offer.index = level;
  offer.discountAble = true;
  offer.purchaseAbleItem = AddWare(seller, fmt::format("Ware{}", level), ware);
  seller.inmate.allPurchaseAbles.emplace_back(offer);
  return offer;
}

template <class Offer>
void Describe(Offer& offer, PrisonerController& inmate, const std::string& name, const std::string& info, int price) {
  offer.name = name;
  offer.info = info;
  offer.price = static_cast<float>(price);
  offer.prisonerController = inmate;
}

void AddToolOffers(const Seller& seller) {
  PrisonerController& inmate = seller.inmate;
  const auto tools = ToolTable();
  for (size_t level = 0; level < kToolOffers.size(); ++level) {
    // Row 0 is never sold, so offer 0 sells row 1. The tool table therefore needs at least one row
    // more than there are offers.
    const ToolRow& next = tools[level + 1];
    auto& offer = AddOffer<PurchaseAbleTool>(seller, HeldTool(next.model()), static_cast<int>(level));
    Describe(offer, inmate, next.name, kToolOffers[level].info, kToolOffers[level].price);
  }
  inmate.maxUpdateIndex = static_cast<int>(kToolOffers.size());
}

void AddRefillOffers(const Seller& seller) {
  PrisonerController& inmate = seller.inmate;
  for (size_t tier = 0; tier < kRefillTiers.size(); ++tier) {
    const bool isDrink = tier < 2;
    // Tiers 0 and 1 are drinks, with counts 2 and 4. From tier 2 on it is a tray: green, then sky
    // for tier 3, then green again for tier 4, which alone passes true.
    const Ware ware = isDrink ? EnergyDrinks(tier == 0 ? kGreen : kRed, 2 + 2 * static_cast<int>(tier))
                              : MealTray(tier == 3 ? kSky : kGreen, tier == 4);
    auto& offer = AddOffer<PurchaseAbleRefillEnergy>(seller, ware, static_cast<int>(tier));
    // Has to follow AddOffer, which sets it to true.
    offer.discountAble = false;
    offer.name = kRefillTiers[tier].name;
    offer.maxCost = static_cast<float>(kRefillTiers[tier].belowHalfPrice);
    offer.maxCostInfo = kRefillBelowHalfInfo;
    offer.halfCost = static_cast<float>(kRefillTiers[tier].aboveHalfPrice);
    offer.halfCostInfo = kRefillAboveHalfInfo;
  }
  inmate.maxUpdateIndex = static_cast<int>(kRefillTiers.size());
}

void AddMaxEnergyOffers(const Seller& seller) {
  PrisonerController& inmate = seller.inmate;
  // One colour for each offer: a table with more than seven rows would read past the end.
  const Color tubs[] = {kRed, kBlue, kPurple, kGreen, kOrange, kInk, kGold};
  for (size_t level = 0; level < kMaxEnergyOffers.size(); ++level) {
    // Whole-number division, taken after the product: levels 0 to 6 give 1, 1, 1, 2, 2, 3, 3.
    const Ware tub = ProteinTub(tubs[level], kPorcelain, 1 + static_cast<int>(level) * 3 / 7);
    auto& offer = AddOffer<PurchaseAbleMaxEnergy>(seller, tub, static_cast<int>(level));
    const UpgradeOffer& row = kMaxEnergyOffers[level];
    Describe(offer, inmate, row.name, fmt::format("{} {}.", row.info, kEnergyLevels[level + 1].totalEnergy), row.price);
  }
  inmate.maxUpdateIndex = static_cast<int>(kMaxEnergyOffers.size());
}

void AddBackpackOffers(const Seller& seller) {
  PrisonerController& inmate = seller.inmate;
  const Color bags[] = {kRed, kTeal, kOlive, kNavy, kPurple};
  for (size_t level = 0; level < kBackpackOffers.size(); ++level) {
    // Each bag is a tenth larger than the last: 0.8 at level 0, 1.2 at level 4.
    const float size = 0.8f + 0.1f * static_cast<float>(level);
    auto& offer =
        AddOffer<PurchaseAbleBackpack>(seller, Backpack(bags[level], kCharcoal, size), static_cast<int>(level));
    const UpgradeOffer& row = kBackpackOffers[level];
    // Capacity is read one row on, as the number he will have after buying.
    Describe(offer, inmate, row.name, fmt::format("{} {} finds.", row.info, kBackpackCapacities[level + 1]), row.price);
  }
  inmate.maxUpdateIndex = static_cast<int>(kBackpackOffers.size());
}

void AddAgilityOffers(const Seller& seller) {
  PrisonerController& inmate = seller.inmate;
  // Shoes and ropes by turns, each in a colour that shows against the overalls.
  const Color colours[] = {kRed, kTeal, kBlue, kPurple, kGreen, kPink};
  for (size_t level = 0; level < kAgilityOffers.size(); ++level) {
    // Only the odd levels use this, so the ropes at 1, 3 and 5 get 3, 4 and 5 turns.
    const int turns = 3 + static_cast<int>(level) / 2;
    const Ware ware = level % 2 == 0 ? RunningShoes(colours[level], kPorcelain) : RopeCoil(colours[level], turns);
    auto& offer = AddOffer<PurchaseAbleAgility>(seller, ware, static_cast<int>(level));
    const UpgradeOffer& row = kAgilityOffers[level];
    Describe(offer, inmate, row.name, row.info, row.price);
  }
  inmate.maxUpdateIndex = static_cast<int>(kAgilityOffers.size());
}

}  // namespace

void AddOffers(PrisonerController& inmate, const Person& person, const Physique& physique,
               PrisonerUpgradeType upgrade) {
  inmate.prisonerUpgradeType = upgrade;
  // The physique must be the one his Offer clip was built with, or the wares would tilt in his
  // hands.
  const Seller seller{inmate, person, OfferFistsOf(physique)};
  switch (upgrade) {
    case PrisonerUpgradeType::Tool:
      return AddToolOffers(seller);
    case PrisonerUpgradeType::RefillEnergy:
      return AddRefillOffers(seller);
    case PrisonerUpgradeType::MaxEnergy:
      return AddMaxEnergyOffers(seller);
    case PrisonerUpgradeType::BackpackCapacity:
      return AddBackpackOffers(seller);
    case PrisonerUpgradeType::Agility:
      return AddAgilityOffers(seller);
  }
}

}  // namespace quillory
