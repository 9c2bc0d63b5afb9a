#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class UICanvas;

/// Offers a refill to a player who is too tired to dig. The game stands still meanwhile.
class OutOfEnergyCanvas : public Component {
 public:
  Link<UICanvas> uiCanvas;

  bool IsOpen() const;
  /// Pauses the game, and reports that the panel was shown. Nothing if it is open already.
  void Open() const;
  /// Nothing unless it is open: a pause that another panel began is not this one's to end.
  void Close() const;

  // For the buttons.
  void OnClosePressed();
  void RestoreEnergy();
  void RestoreEnergyOnAd();
};

}  // namespace quillory
