#pragma once

#include "core/money/MoneyDisplay.h"

namespace quillory {

/// Shows the player's cash. `PrefsManager::playerCash` calls it at every write.
class CashDisplayController : public MoneyDisplay {
 public:
  std::vector<Ref<Label>> allCashDisplayTxts;
  Link<SceneObject> cashPhulantru;  ///< The change indicator.
  Link<Label> cashPhulantruText;
  float cashBeforeUpdate = 0;

  void SetCashBeforeUpdate(float value) { cashBeforeUpdate = value; }
  /// With `hasUpdated`, the change is flashed too.
  void UpdateCashTexts(bool hasUpdated);
  void ShowCashPhulantru();
  void DisableInd() override { cashPhulantru->SetActive(false); }

 private:
  void OnStart() override { UpdateCashTexts(false); }
  void ShowChange() override { ShowCashPhulantru(); }
};

}  // namespace quillory
