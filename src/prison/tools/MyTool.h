#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// The places on a tool's model that the dirt needs.
class MyTool : public Component {
 public:
  Link<Transform> dirtPilePos;   ///< Where the lump sits; its scale fits a lump 0.2 m across to the blade.
  Link<Transform> particlesPos;  ///< Where the lump bursts when it is tossed.
};

}  // namespace quillory
