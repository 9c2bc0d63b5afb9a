#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/providers/InWorldAdsProvider.h"

namespace quillory {

/// A place in the world where the advertising service hangs its ads. The scene gives its id and format.
class BillboardPlacement : public Component {
 public:
  std::string placementId;
  std::string format;  ///< The name of the service's format, such as "Poster".

  InWorldPlacement AsReported() const { return {placementId, format}; }
};

}  // namespace quillory
