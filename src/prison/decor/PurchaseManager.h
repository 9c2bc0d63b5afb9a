#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class PurchaseAbleDecor;

/// The decor on show in the shop, one display for each kind; a display is shown while its kind is for sale.
class PurchaseManager : public Component {
 public:
  std::vector<Ref<PurchaseAbleDecor>> reSaleableDecors;

  void ResetAllReSaleableDecors() const;
  void ReSet_ReSaleable_Decor(PurchaseAbleDecor& display) const;

 private:
  void OnStart() override;
};

}  // namespace quillory
