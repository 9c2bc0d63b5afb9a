#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class MeshRenderer;

/// The grid under a piece of decor, whose material shows whether it may stand there.
class PlacementGrid : public Component {
 public:
  Link<MeshRenderer> groundGridMeshRend;
};

}  // namespace quillory
