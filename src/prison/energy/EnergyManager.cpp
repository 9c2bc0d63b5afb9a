/*
 * Applies costs, gains and refills to the stored energy and lets the bar follow. OnStart
 * subscribes to the energy events, and their handlers end in ChangeTo, which stores the value and
 * restarts MoveBar from wherever the bar stands. The maximum comes from the upgrade level plus an
 * extra amount; it has to be worked out before energy is capped or the bar is filled.
 */
#include "prison/energy/EnergyManager.h"

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "prison/energy/EnergyDisplayController.h"
#include "prison/energy/OutOfEnergyCanvas.h"
#include "services/reporting/Reports.h"

namespace quillory {

namespace {

constexpr Color kBarColorLow{1, 0, 0, 1};
constexpr Color kBarColorHalf{1, 0.65f, 0, 1};
constexpr Color kBarColorFull{0, 1, 0, 1};

void ClosePanel() { Registry().UICanvases->outOfEnergyUICanvas->Close(); }

}  // namespace

Color EnergyManager::GetLerpedColor(float fill) {
  // The halves meet at orange: a fill of 0.5 gives 1 on the first scale, and just above it the
  // second starts near 0. A fill of 0.325 lies midway between 0.15 and 0.5, so it is halfway from
  // red to orange.
  return fill <= 0.5f ? Lerp(kBarColorLow, kBarColorHalf, InverseLerp(0.15f, 0.5f, fill))
                      : Lerp(kBarColorHalf, kBarColorFull, InverseLerp(0.5f, 0.85f, fill));
}

void EnergyManager::OnStart() {
  EventManager::OnUseTool.Subscribe(*this, [this] { ConsumeEnergy(1); });
  EventManager::OnUseEnergy.Subscribe(*this, &EnergyManager::ConsumeEnergy);
  EventManager::OnGainEnergy.Subscribe(*this, &EnergyManager::GainEnergy);
  EventManager::OnRestoreEnergy.Subscribe(*this, &EnergyManager::RestoreEnergy);
  // totalEnergy is 0 until this runs, and both the cap in GainEnergy and the division in MoveBar
  // rely on it.
  SetEnergy();
  Time::SetScale(1);  // The scene may have been reloaded from under a panel that paused the game.
}

void EnergyManager::OnlySetEnergy() {
  const int base = EntryAt(energyLevels, PrefsManager::currentEnergyUpgrade).totalEnergy;
  totalEnergy = static_cast<float>(base + PrefsManager::additionalEnergy);
  PrefsManager::maxEnergy = totalEnergy;
  SetEnergyUI();
}

void EnergyManager::SetEnergy() {
  OnlySetEnergy();
  ClosePanel();
}

void EnergyManager::UpgradeEnergy() {
  // With three levels the index stops at 2, because 2 + 1 is not below 3. The progression check
  // and the refresh below still run at the top level.
  if (PrefsManager::currentEnergyUpgrade + 1 < std::ssize(energyLevels)) PrefsManager::currentEnergyUpgrade += 1;
  EventManager::CheckProgression(Objectives::MaxEnergy, PrefsManager::currentEnergyUpgrade.Get());
  SetEnergy();
}

void EnergyManager::ConsumeEnergy(int amount) {
  // A cost above what is left stops at 0: 0.5 less 1 stores 0.
  ChangeTo(std::max(PrefsManager::currentEnergy - static_cast<float>(amount), 0.f));
}

void EnergyManager::GainEnergy(int amount) {
  ChangeTo(std::min(PrefsManager::currentEnergy + static_cast<float>(amount), totalEnergy));
}

void EnergyManager::ChangeTo(float energy) {
  PrefsManager::currentEnergy = energy;
  SetEnergyUI();
}

void EnergyManager::RestoreEnergy() {
  const auto price = static_cast<float>(restoreEnergyPrice);
  // Cash equal to the price is enough. A refusal changes nothing and leaves the panel open.
  if (PrefsManager::playerCash < price) return EventManager::ShowTopHint("Not Enough Cash!", true, true);
  ChangeTo(totalEnergy);  // First, so that the flush of the payment stores what it bought.
  PrefsManager::playerCash -= price;
  ClosePanel();
  ReportSpend(restoreEnergyPrice, Money::Cash, "RestoreEnergyCost");
  ReportDesignEvent("OutOfEnergyPanel_RestoreEnergy_Cash");
}

void EnergyManager::RestoreEnergyAward() {
  ChangeTo(totalEnergy);
  EventManager::CheckProgression(Objectives::Energy);
  Registry().SoundManager->PlayEnergyRefillSound();
}

void EnergyManager::RestoreEnergyOnAd() {
  ChangeTo(totalEnergy);
  Registry().SoundManager->PlayEnergyRefillSound();
  ClosePanel();
  ReportDesignEvent("OutOfEnergyPanel_RestoreEnergy_Ad");
}

Routine EnergyManager::MoveBar() {
  Image& energyFiller = *Registry().UICanvases->energyFiller;
  const float start = energyFiller.fillAmount;
  const float end = Clamp01(PrefsManager::currentEnergy / totalEnergy);
  Registry().EnergyDisplayController->ShowEnergy();
  for (float elapsedTime = 0; elapsedTime < energyFillerDuration;) {
    // Unscaled time keeps the bar moving while the out-of-energy panel holds the time scale at 0.
    elapsedTime += Time::UnscaledDelta();
    energyFiller.fillAmount = Lerp(start, end, elapsedTime / energyFillerDuration);
    co_await NextFrame();
  }
  // Lands exactly on the target, and is all that sets the bar when the duration is 0. The colour
  // changes only once a move has finished.
  energyFiller.fillAmount = end;
  energyFiller.color = GetLerpedColor(end);
}

}  // namespace quillory
