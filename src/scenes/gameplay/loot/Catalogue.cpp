/*
 * Turns the loot table into catalogue entries, which join an item's data and picture to two
 * templates, one for the tunnel and one for the table. An item's index is its position in the
 * list, so the order of the table must be kept. The tunnel template builds a glinting object that
 * holds still at first and can be picked up.
 */
#include "scenes/gameplay/loot/Catalogue.h"

#include "art/effects/Effects.h"
#include "art/loot/Find.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "prison/loot/ItemInteractable.h"
#include "prison/loot/ItemObject.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "scenes/gameplay/wiring/TableItem.h"

namespace quillory {
namespace {

/// Metres. Every item falls as a ball and rests partly sunk in: a thin box slips through the earth on a hard landing.
constexpr float kBodyRadius = 0.07f;
constexpr float kTargetRadius = 0.2f;  ///< Metres round an item's middle within which a look finds it.
constexpr float kReach = 3.5f;         ///< Metres.
constexpr Color kShine{1.35f, 1.35f, 1.35f, 1};

void BuildTunnelItem(SceneObject& object, const Model& model) {
  object.SetLayer(Layers::kLoot);
  auto& renderer = object.Add<MeshRenderer>(model);
  renderer.tint = kShine;
  renderer.castsShadow = false;
  AddGlint(object.AddChild("Glint"));

  auto& body = object.Add<RigidBody>();
  // Gravity does not move a kinematic body, so the item stays where it is put until this is turned
  // off.
  body.SetKinematic(true);
  body.angularDrag = 20;
  auto& solid = object.Add<SphereCollider>(kBodyRadius);
  // Shares its centre with the solid ball, but as a trigger it pushes nothing.
  auto& target = object.Add<SphereCollider>(kTargetRadius);
  target.SetTrigger(true);

  auto& item = object.Add<ItemObject>();
  item.rigid = body;
  item.layerMask = {Layers::kGround, Layers::kDefault};

  auto& pickUp = AddInteractionPoint<ItemInteractable>(object);
  pickUp.raycastDetectionLength = kReach;
  pickUp.itemObj = item;
  pickUp.allColls = {solid, target};
}

ItemScriptables MakeEntry(const LootEntry& loot, int index) {
  const std::string name(loot.name);
  // Both templates hold a copy of the model, for they may run after this function's locals are
  // gone.
  const Model model = loot.model().ToModel();
  return {.itemSprite = FindPortrait(model),
          .itemCollectionData = {index, name, loot.isCoins ? ItemType::Coins : ItemType::Collectable, loot.amount},
          .itemObjectPrefab = {name, [model](SceneObject& object) { BuildTunnelItem(object, model); }},
          .tableItemObjectPrefab = {name, [model](SceneObject& object) { BuildTableItem(object, model); }}};
}

}  // namespace

std::vector<ItemScriptablesPtr> MakeCatalogue() {
  std::vector<ItemScriptablesPtr> catalogue;
  for (const LootEntry& loot : LootCatalogue()) {
    // The size is read before the entry goes in, so the first gets index 0, the second 1.
    catalogue.push_back(std::make_shared<ItemScriptables>(MakeEntry(loot, static_cast<int>(catalogue.size()))));
  }
  return catalogue;
}

}  // namespace quillory
