#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

/// Lists the objects of the scene on one layer, to find what a camera or a cast would see there.
class LayerChecker : public Component {
 public:
  std::string layerName = "YourLayerName";
  bool isLayerUsed = false;
  int targetLayer = 0;

  /// Writes each line to the log too.
  std::vector<std::string> CheckLayerUsage() { return CheckUsage(); }

 private:
  std::vector<std::string> CheckUsage();
};

}  // namespace quillory
