#pragma once

#include "core/money/MoneyDisplay.h"

namespace quillory {

/// Shows the player's tissues. `PrefsManager::currency` calls it at every write.
class CurrencyDisplayController : public MoneyDisplay {
 public:
  std::vector<Ref<Label>> allCurrencyDisplayTMPs;
  Link<SceneObject> currencyPhulantru;  ///< The change indicator.
  Link<Label> currencyPhulantruText;
  int currencyBeforeUpdate = 0;

  void SetCurrencyBeforeUpdate(int value) { currencyBeforeUpdate = value; }
  /// With `hasUpdated`, the change is flashed too.
  void UpdateCurrencyTexts(bool hasUpdated);
  void ShowCurrencyPhulantru();
  void DisableInd() override { currencyPhulantru->SetActive(false); }

 private:
  void OnStart() override { UpdateCurrencyTexts(false); }
  void ShowChange() override { ShowCurrencyPhulantru(); }
};

}  // namespace quillory
