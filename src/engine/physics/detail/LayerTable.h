#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace quillory {

/// Which layers collide with which. At first all do.
class LayerTable {
 public:
  bool Meet(Layer a, Layer b) const { return !ignored[a.Index()].Has(b); }
  void Separate(Layer a, Layer b) {
    ignored[a.Index()] = ignored[a.Index()].With(b);
    ignored[b.Index()] = ignored[b.Index()].With(a);
  }

 private:
  std::array<LayerMask, Layer::kCount> ignored;
};

}  // namespace quillory
