#pragma once

#include <memory>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

namespace quillory {

enum class ItemType { Collectable, Coins };

struct ItemCollection {
  int thisIndex = 0;  ///< Its place in the catalogue, by which save files know it.
  std::string itemNameToDisplay;
  ItemType itemType = ItemType::Collectable;
  int amount = 0;  ///< Tissues on the sale table for a collectable, cash for coins.
};

/// An entry of the catalogue of everything that can be dug up.
struct ItemScriptables {
  Sprite itemSprite;
  ItemCollection itemCollectionData;
  Template itemObjectPrefab;       ///< As it lies in the tunnel; it has an ItemObject.
  Template tableItemObjectPrefab;  ///< As it lies on the sale table, standing on its origin; it has a TableItemObject.
};

using ItemScriptablesPtr = std::shared_ptr<const ItemScriptables>;

}  // namespace quillory
