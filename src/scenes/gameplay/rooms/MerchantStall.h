#pragma once

#include <vector>

#include "scenes/gameplay/rooms/CellShell.h"

namespace quillory {

struct MerchantStall {
  CellShell shell;
  Ref<Transform> merchantSpot;  ///< Behind the counter.
  Ref<Transform> customerSpot;  ///< Before it.
  /// The tops of two plinths, for the toilet and the carpet on offer. A piece that faces -z there faces the room.
  std::vector<Ref<Transform>> displays;
};

/// A cell that has lost its bars and gained a counter. `front` is the middle of its opening.
MerchantStall BuildMerchantStall(SceneObject& block, const Spot& front);

}  // namespace quillory
