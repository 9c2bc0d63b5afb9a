#pragma once

#include <vector>

#include "core/interaction/TapInteractable.h"

namespace quillory {

class Collider;
class ItemObject;
struct ItemCollection;

/// Picks up an item in the tunnel: coins become cash, and a collectable goes into the backpack if there is room, unless
/// it is the one that the boss is waiting for.
class ItemInteractable : public TapInteractable {
 public:
  Link<ItemObject> itemObj;
  std::vector<Ref<Collider>> allColls;

  void PlayMerchantGreetingsSound() const;

 private:
  void OnLookAt() override;
  void OnLookAway() override;
  void OnInteracted() override;

  const ItemCollection& Item() const;
  void TakeCoins() const;
  void TakeCollectable() const;
  /// Then it goes to him instead of into the backpack.
  bool IsWantedByTheBoss() const;
  void TakeForTheBoss() const;
  void LeaveTunnel();
};

}  // namespace quillory
