#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class CellExpansion;

/// The cell's size, which the merchant sells one step at a time for cash. Each step moves the back wall out, makes
/// room for more decor and sets the prison respect.
class MerchantManager : public Component {
 public:
  /// After every expansion bought.
  static inline AppWide<Event<>> onExpansionBought;

  std::vector<Ref<CellExpansion>> allCellExpansions;  ///< In order; the first is the cell a game begins with.
  Ref<CellExpansion> currentCellExp;
  Ref<CellExpansion> lockedCellExp;  ///< The next one, while there is one.
  Link<Transform> cellBackWall;  ///< Without a parent offset: its x and y are read locally and written in the world.
  // The boxes of the decor placement in which decor may stand and posters may hang.
  Link<Transform> confinedAreaCell;
  Link<Transform> confinedAreaCellPoster;

  /// The back wall and the decor boxes as the current size has them.
  void InitCellExpansion() const;
  /// Fills the merchant panel.
  void Init();
  /// The panel's buy button.
  void BuyExpansion();

  bool IsMaxedOut() const;
  /// The stored size, within the table.
  int CurrentSize() const;

 private:
  void OnStart() override;
  Routine SnapDecorToGround();

  RoutineSlot snapRoutine;
};

}  // namespace quillory
