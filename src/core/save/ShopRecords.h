#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

// What the shop keeps in save files. A catalogue index is loaded as it stands: its owner checks it.
namespace quillory {

struct StoreInteriorData {
  std::vector<int> unlockedFloorTextures;
  std::vector<int> unlockedWallTextures;
};

/// One product of a licence, with its prices.
struct ProductLicense {
  std::string productIdentity;  ///< Its icon, by name.
  std::string product;          ///< Its template, by name.
  float perBoxPrice = 0;
  float marketPrice = 0;
  float unitPrice = 0;
  float userPrice = 0;
  bool hasUserSetPrice = false;
  int spentEnergyForSetPrice = 0;
  bool isClaimedAsGift = false;
};

/// The right to sell a group of products.
struct LicenseData {
  int myLicenseNum = 0;
  int myNumOfProducts = 0;
  int licensePrice = 0;
  int reqShopLevel = 0;
  bool isUnLocked = false;
  std::vector<ProductLicense> products;
};

/// What one shelf of a rack holds: loose products, or boxes.
struct RackComponentsForSaving {
  int storageRackCapacity = 0;
  int storedProductPrefabLicenseNum = 0;
  int storedProductPrefabIndexInLicense = 0;
  int numOfStoredProducts = 0;
  std::vector<int> occupiedIndices;
  std::vector<int> unOccupiedIndices;
  std::vector<int> storedBoxesIndicesInBoxManager;
  std::vector<int> boxProductPrefabLicenseNum;
  std::vector<int> boxProductPrefabIndexInLicense;
  std::vector<int> numOfBoxProducts;
  std::vector<bool> isRacked;
  std::vector<bool> isSavedBox;
  std::vector<int> boxKeys;
  int numOfStoredBoxes = 0;
};

/// A piece of furniture standing in the shop or its store room.
struct FurnitureData {
  int furniturePrefabIndexInFurnitureManager = 0;
  int furniturePrefabIndexInStorageManager = 0;
  std::vector<RackComponentsForSaving> rackComponentsForSaving;
  int myKey = 0;
  Vec3 furniturePosition;
  Quat furnitureRotation;
};

}  // namespace quillory
