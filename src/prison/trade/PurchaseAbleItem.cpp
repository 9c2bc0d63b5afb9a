/*
 * Shows or hides the offered item, and sets both hand targets before the seller's hand IK is
 * switched on.
 */
#include "prison/trade/PurchaseAbleItem.h"

#include "core/movers/HandsIKs.h"

namespace quillory {

void PurchaseAbleItem::SetUpMeshIK(bool state, HandsIKs& hands) const {
  itemMesh->SetActive(state);
  if (!state) return hands.DeactivateIK();
  hands.rightHandIK = rightHandIKTarget;
  hands.leftHandIK = leftHandIKTarget;
  hands.ActivateIK();
}

}  // namespace quillory
