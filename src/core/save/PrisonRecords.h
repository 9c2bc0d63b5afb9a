#pragma once

#include <string>

#include "core/state/GuardState.h"
#include "engine/math/Math.h"

// What the prison keeps in save files. A catalogue index is loaded as it stands: its owner checks it.
namespace quillory {

/// An item lying in the tunnel.
struct ItemSaveData {
  int itemIndexToSpawn = 0;
  int myKey = 0;
  Vec3 itemPosition;
  Quat itemRotation;
};

/// An item in the backpack.
struct InventorySaveData {
  int itemIndexToSpawn = 0;
  std::string itemName;
  int myKey = 0;
};

/// An item on the sale table, of which the same is kept as of one in the tunnel.
struct TableSaveData : ItemSaveData {};

/// A piece of decor standing in the cell.
struct DecorData {
  int decorPrefabIndexInDecorManager = 0;
  int myKey = 0;
  Vec3 decorPosition;
  Quat decorRotation;
};

struct GuardData {
  GuardState guardState = GuardState::NormalRound;
  float remainingTime = 0;  ///< Game hours until his visit.

  void SetGuardData(GuardState state, float time) { *this = {state, time}; }
};

}  // namespace quillory
