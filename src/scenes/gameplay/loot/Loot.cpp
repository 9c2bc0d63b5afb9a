/*
 * Sets up the manager of the buried items and the one of the backpack, and registers both. The
 * catalogue has to be made before the layers, which pick its entries by index. The registry must
 * already hold a player with a camera, since both are used without a check.
 */
#include "scenes/gameplay/loot/Loot.h"

#include "core/player/PlayerController.h"
#include "engine/render/Camera.h"
#include "engine/terrain/Terrain.h"
#include "prison/loot/InventoryManager.h"
#include "prison/loot/ItemManager.h"
#include "scenes/gameplay/loot/Catalogue.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/tables/BackpackTable.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory {
namespace {

constexpr Vec3 kBeforeChest{0, -0.12f, 0.75f};  ///< From the eyes; any lower, and the hint covers it.

/// The markers stand one above the other, so that depth alone decides the layer.
void AddLayers(ItemManager& items) {
  for (const LootLayer& layer : LootLayers()) {
    // Used only within this pass, for the next emplace_back may move the elements.
    LayerData& data = items.layerData.emplace_back();
    data.LayerParent = items.object.AddChild("Layer", Flat(kTunnelMouth.Center()) + kDown * layer.depth).transform;
    // An index beyond the catalogue makes at() throw.
    for (const int index : layer.drops) data.itemsToSpawn.push_back(items.itemScriptables.at(index));
  }
  // The last layer's drops double as the rare items. The table needs at least one layer, for
  // back() is undefined on an empty list.
  items.rareItems = items.layerData.back().itemsToSpawn;
}

}  // namespace

void BuildLoot(SceneObject& root, ReferenceManager& registry, Terrain& earth) {
  SceneObject& loot = root.AddChild("Loot");
  const PlayerController& player = *registry.PlayerController;

  auto& items = loot.Add<ItemManager>();
  items.itemLerpSpeed = 0.5f;
  items.baseGroundCheckValue = 0.1f;
  items.heightReference = loot.AddChild("DepthZero", kUp * kPlayerCenterHeight).transform;
  items.playerTransform = player.transform;
  items.itemsParent = loot.AddChild("Items");
  // A child of the camera, so the spot stays before the eyes as the player turns.
  items.itemLerpPos = player.playerCam->object.AddChild("PickedItem", kBeforeChest, Euler(0, 20, 0)).transform;
  items.earth = earth;
  items.itemScriptables = MakeCatalogue();
  AddLayers(items);
  registry.ItemManager = items;

  auto& backpack = loot.Add<InventoryManager>();
  backpack.backPackUpgrades.assign(kBackpackCapacities.begin(), kBackpackCapacities.end());
  registry.InventoryManager = backpack;
}

}  // namespace quillory
