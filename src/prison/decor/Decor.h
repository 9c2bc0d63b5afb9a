#pragma once

#include <string>
#include <utility>

#include "core/save/PrisonRecords.h"
#include "engine/scene/Component.h"

namespace quillory {

class DecorInteractable;
class PlacementComponents;

/// A piece of decor in the cell that the player places and moves by hand.
class Decor : public Component {
 public:
  DecorData decorData;                     ///< Its save record.
  std::pair<int, DecorData> decorDataKVP;  ///< The key and the record as stored.
  int myUniqueKey = 0;                     ///< One per kind of decor.
  std::string isSoldPrefStr;               ///< The name of its sold flag's preference.
  std::string decorName;
  int myIndexInDecorManager = 0;  ///< Of its template.
  float decorPrice = 0;           ///< Cash paid back when it is sold.
  int guardTimerAddValue = 0;     ///< Guard return time taken off when it is sold.
  Link<DecorInteractable> decorInteractable;
  float radiusMin = 0.1f;  ///< Metres in front of the eye while it is held, looking straight down.
  float radiusMax = 5;     ///< The same looking straight up.
  bool isPoster = false;   ///< Confined by its centre alone.
  Link<PlacementComponents> placementComponents;
  Ref<SceneObject> groundGrid;  ///< Under it while any piece is being placed.
  bool hasPlaceSnap = false;    ///< May rest on a surface below it.
  float checkDistance = 0.25f;  ///< Metres below it within which a surface holds it up.
  LayerMask snapLayer;
  Vec3 groundedPosition;

  /// Down to its floor height unless a surface of `snapLayer` holds it up.
  void PlaceMeToGround();
  bool IsSnapBelow() const;
};

}  // namespace quillory
