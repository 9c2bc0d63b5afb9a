/*
 * Sends the elements of the top bar to the side opposite a banner in a top corner.
 */
#include "core/money/TopBarManager.h"

#include "core/money/UIPositionSetter.h"

namespace quillory {

void TopBarManager::SetTopBarPosition(BannerPosition bannerPosition) const {
  // A position that matches neither test leaves the elements where they are.
  if (bannerPosition == BannerPosition::TopLeft) SetTopBarTo_Right();
  if (bannerPosition == BannerPosition::TopRight) SetTopBarTo_Left();
}

void TopBarManager::SetTopBarTo_Left() const {
  for (const auto& setter : allUIPositionSetters) setter->SetToLeftPosition();
}

void TopBarManager::SetTopBarTo_Right() const {
  for (const auto& setter : allUIPositionSetters) setter->SetToRightPosition();
}

}  // namespace quillory
