#pragma once

#include <string>
#include <vector>

#include "core/save/KeyedList.h"
#include "core/save/PrisonRecords.h"
#include "engine/scene/Component.h"
#include "prison/loot/LayerData.h"

namespace quillory {

class ItemObject;
class Terrain;

/// Turns up buried things as the player digs, keeps and saves those that lie in the tunnel, and measures his depth.
class ItemManager : public Component {
 public:
  float itemLerpSpeed = 0.5f;       ///< Seconds that a picked item flies.
  float baseGroundCheckValue = 0;   ///< Metres from an item's middle down to the ground, beyond which it falls.
  Link<Transform> heightReference;  ///< The zero of the depth gauge.
  Link<Transform> playerTransform;
  Link<SceneObject> itemsParent;
  Link<Transform> itemLerpPos;  ///< Where a picked item flies to.
  Link<Terrain> earth;
  std::vector<LayerData> layerData;
  std::vector<ItemScriptablesPtr> itemScriptables;  ///< The whole catalogue, by `thisIndex`.
  std::vector<ItemScriptablesPtr> rareItems;

  /// The entry that a saved record names. An index that the catalogue lacks gives null, and a line in the log.
  ItemScriptablesPtr EntryOfSavedItem(int index) const;
  const std::vector<Ref<ItemObject>>& LyingItems() const { return theObjs; }

  void SaveItemsData();
  /// Writes the file at once: a game that is killed must not have the item both here and in the backpack.
  void DeleteItemFromSaveData(const ItemObject& item);
  /// Flies `item` to the player, and destroys it there.
  void DoLerp(SceneObject& item) { StartRoutine(Fly(item)); }
  void ResetItems();
  /// For a designer: every layer from the sixteenth on keeps its first four entries and gets a rare fifth.
  void AddRandomItemAfterIndex();

 private:
  void OnStart() override;
  void OnFrame() override { CalculateHeight(); }

  void SpawnObjects(Vec3 hitPoint);
  void AssignLayer(Vec3 hitPoint);
  /// From the nearest layer, unless it is the boss's turn.
  ItemScriptablesPtr NextDrop() const;
  ItemObject& Place(const ItemScriptablesPtr& entry, Vec3 position, Quat rotation);
  void AssignItemDataKVPValue(ItemObject& item);
  void PopulateItemDataListForSaving(const ItemObject& item);
  void LoadItemsData();
  void InstItemFromSaveFile(const ItemSaveData& record);
  Routine Fly(Ref<SceneObject> item);
  void ManageCrosshairTxts(bool active, const std::string& text);
  void CalculateHeight() const;

  int currentDig = 0;  ///< Swings since the last drop.
  size_t nearestLayer = 0;
  std::vector<Ref<ItemObject>> theObjs;
  KeyedList<ItemSaveData> itemDataList;
};

}  // namespace quillory
