/*
 * Holds the write hooks behind the money and refill values, and the accessors for values whose
 * keys are known only at run time. A money write hands the old balance to the HUD, stores the
 * clamped new one, adds the difference to the earned or spent total and then refreshes the texts.
 * The accessors build a key and go through a short-lived Pref.
 */
#include "core/prefs/PrefsManager.h"

#include <fmt/format.h>

#include "core/money/CashDisplayController.h"
#include "core/money/CurrencyDisplayController.h"
#include "core/registry/ReferenceManager.h"

namespace quillory {
namespace {

// Tiers run from 0 to 4, which makes five.
constexpr int kLastRefillTier = 4;

// A key that was never written reads as 0. The Pref lives only for this statement, as does the
// string a caller such as GetMaxUseableAmount builds for the key.
int ReadKey(std::string_view key) { return Pref<int>(key, 0, Flush::Later); }
void WriteKey(std::string_view key, int value) { Pref<int>(key, 0, Flush::Later) = value; }

/// Stores a balance, which is never below 0, and adds its change to one of the two totals.
template <class T>
void WriteBalance(const Pref<T>& balance, T value, const Pref<T>& earned, const Pref<T>& spent) {
  // The old balance has to be read before the store, or both comparisons below would see no
  // change.
  const T before = balance;
  // The totals count the real change and not the requested one: with a balance of 30 and a value
  // of -20, 0 is stored and 30 is added to spent.
  const T after = std::max<T>(0, value);
  // Store is called instead of assigning, because an assignment would come back to the hook that
  // is running now.
  balance.Store(after);
  if (after > before) earned += after - before;
  if (after < before) spent += before - after;
}

}  // namespace

void PrefsManager::WriteCash(float value) {
  // Money can change in scenes without a registry, where Registry() would throw, so Instance is
  // tested first. Without a display the balance and totals are still written.
  auto* display = ReferenceManager::Instance ? Registry().CashDisplayController.Get() : nullptr;
  // Must come before WriteBalance, while playerCash still holds the old amount.
  if (display) display->SetCashBeforeUpdate(playerCash);
  WriteBalance(playerCash, value, hourCashEarned, hourCashSpent);
  if (display) display->UpdateCashTexts(true);
}

void PrefsManager::WriteCurrency(int value) {
  auto* display = ReferenceManager::Instance ? Registry().CurrencyDisplayController.Get() : nullptr;
  if (display) display->SetCurrencyBeforeUpdate(currency);
  WriteBalance(currency, value, hourCurrencyEarned, hourCurrencySpent);
  if (display) display->UpdateCurrencyTexts(true);
}

// Raising tier 4 by one gives 5, which is stored as 0. Values below 0 are not adjusted.
void PrefsManager::WriteRefillEnergyItem(int value) { refillEnergyItem.Store(value > kLastRefillTier ? 0 : value); }

// For a type named Dynamite the keys are Dynamite_Max_ and Dynamite_Current_. The trailing
// underscore belongs to the stored name, so changing the format would orphan the saved amounts.
std::string PrefsManager::MaxKey(UseablesType type) { return fmt::format("{}_Max_", NameOf(type)); }
std::string PrefsManager::CurrentKey(UseablesType type) { return fmt::format("{}_Current_", NameOf(type)); }

int PrefsManager::GetMaxUseableAmount(UseablesType type) { return ReadKey(MaxKey(type)); }
void PrefsManager::SetMaxUseableAmount(UseablesType type, int value) { WriteKey(MaxKey(type), value); }

int PrefsManager::GetCurrentUseableAmount(UseablesType type) { return ReadKey(CurrentKey(type)); }
void PrefsManager::SetCurrentUseableAmount(UseablesType type, int value) { WriteKey(CurrentKey(type), value); }

// The skin's name is the whole key, without a suffix, so it must differ from the other names in
// the store.
int PrefsManager::GetSkinType(SkinType type) { return ReadKey(NameOf(type)); }
void PrefsManager::SetSkinType(SkinType type, int level) { WriteKey(NameOf(type), level); }

int PrefsManager::GetTutorial(std::string_view key) { return ReadKey(key); }
void PrefsManager::SetTutorial(std::string_view key, int value) { WriteKey(key, value); }

}  // namespace quillory
