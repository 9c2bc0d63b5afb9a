#pragma once

#include <vector>

#include "core/state/BannerPosition.h"
#include "engine/scene/Component.h"

namespace quillory {

class UIPositionSetter;

/// Moves the top bar out from under a banner ad in a top corner.
class TopBarManager : public Component {
 public:
  std::vector<Ref<UIPositionSetter>> allUIPositionSetters;

  void SetTopBarPosition(BannerPosition bannerPosition) const;
  void SetTopBarTo_Left() const;
  void SetTopBarTo_Right() const;
};

}  // namespace quillory
