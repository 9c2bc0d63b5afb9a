#pragma once

#include <vector>

#include "core/save/KeyedList.h"
#include "core/save/PrisonRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quillory {

class Decor;
class PurchaseAbleDecor;
class PurchaseManager;

/// The decor standing in the cell and its file: the pieces are recreated from it at start, and it is written at a
/// purchase, at a sale and when the app pauses. Placing and moving back only bring the list up to date.
class DecorManager : public Component {
 public:
  Ref<PurchaseManager> purchaseManager;
  /// Each builds a piece with a Decor whose `myIndexInDecorManager` is its index here.
  std::vector<Template> allDecorPrefabs;
  std::vector<Ref<Decor>> sessionDecorList;     ///< The pieces in the cell.
  KeyedList<DecorData> decorDataListForSaving;  ///< What the file holds.
  std::vector<DecorData> decorData;             ///< The records of the pieces created.
  Ref<SceneObject> instDecorGO;                 ///< The piece created last.
  Ref<Decor> instDecor;

  void LoadDecorData();
  void InstDecorFromSaveFile();
  /// A piece from template `templateIndex` where the display stands, saved at once.
  Decor& InstantiateDecor(int templateIndex, PurchaseAbleDecor& display);
  /// Its record follows its pose; no file is written.
  void AssignDecorDataKVPValue(Decor& piece);
  void PopulateRackDataListForSaving(int key, const DecorData& record);
  void DeleteDecorFromSaveData(const Decor& piece);
  void SaveDecorData() const;
  void SaveDecorDataInstantly() const;
  void DeleteDecorData() const;
  void ClearDecorData() const { DeleteDecorData(); }
  /// Every kind of decor for sale again.
  void ResetPurchaseData() const;

 private:
  void OnStart() override;
  void OnPause(bool paused) override;

  Decor& Create(int templateIndex, Vec3 position, Quat rotation);
};

}  // namespace quillory
