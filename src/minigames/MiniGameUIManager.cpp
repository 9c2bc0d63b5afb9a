/*
 * Runs the panels around the lunch hall's games and moves the tissues, cash and energy that they
 * cost or earn. `StartGame` opens the stake, and `SetBettingAmount` works out from the slider the
 * stake, its fee, whether the player can pay, and the difficulty. `BetClicked` relies on those
 * stored results, takes the fee and raises the start event. Other methods let a running game
 * update its controls and settle its result, and `LeaveGames` raises the end event.
 */
#include "minigames/MiniGameUIManager.h"

#include <cmath>

#include "core/interaction/InteractionManager.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/app/App.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "minigames/MinigamesManager.h"
#include "minigames/cards/CardRules.h"
#include "minigames/cards/Hi_LowCardManager.h"
#include "minigames/gym/GymManager.h"
#include "minigames/gym/GymRules.h"
#include "minigames/slap/SlapGameManager.h"
#include "prison/energy/EnergyManager.h"

namespace quillory {
namespace {

constexpr float kDuelOpeningHealth = 100;

// An empty `Ref` is skipped, so a scene may leave out these objects. The `Link` members are used
// without such a check.
void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void MiniGameUIManager::OnStart() {
  App::Current().targetFrameRate = 60;
  maxValue = bettingSlider->Max();
}

void MiniGameUIManager::StartGame(const std::string& name) {
  // Set silently, so that the slider's handler does not run before the panel is ready. The call at
  // the end does that work, even if the slider already stood at 1.
  bettingSlider->SetValueWithoutNotify(1);
  selectionPanel->SetActive(false);
  gameNameTMP->SetText(name);
  betPanel->SetActive(true);
  Show(uiparticles, true);
  SetBettingAmount();
}

// The order matters: `SetDifficulty` reads `sliderValue`, and the play button needs the fee and
// the answer that `CheckCashBet` stores. A slider at 7.9 counts as a stake of 7.
void MiniGameUIManager::SetBettingAmount() {
  sliderValue = bettingSlider->Value();
  const int stake = static_cast<int>(std::trunc(sliderValue));
  GameConstants::betAmount = stake;
  CheckTissuesBet(stake);
  CheckCashBet(stake);
  UpdatePlayButtonText(currentCashBet, hasEnoughCash);
  SetDifficulty();
}

void MiniGameUIManager::CheckTissuesBet(int stake) {
  hasEnough = HasEnoughTissue(stake);
  formattedAmountTissue = StakeText(stake, hasEnough);
  betAmountTMP->SetText(formattedAmountTissue);
}

void MiniGameUIManager::CheckCashBet(int stake) {
  currentCashBet = FeeFor(cashOnTissuesBet, stake);
  hasEnoughCash = HasEnoughCash(currentCashBet);
}

void MiniGameUIManager::UpdatePlayButtonText(int fee, bool enoughCash) {
  formattedAmountCash = PlayButtonText(fee, enoughCash);
  betCashAmountTMP->SetText(formattedAmountCash);
}

void MiniGameUIManager::SetDifficulty() const {
  GameConstants::currentDifficulty =
      DifficultyFor(static_cast<int>(std::trunc(sliderValue)), easyLevelRange, midLevelRange);
}

void MiniGameUIManager::BetClicked() {
  // The tissues are checked first, so a player short of both sees only that hint. Both flags date
  // from the last `SetBettingAmount`.
  if (!hasEnough) return EventManager::ShowRegularHint("Not Enough Tissues", false, true);
  if (!hasEnoughCash) return EventManager::ShowRegularHint("Not Enough Cash", false, true);
  betPanel->SetActive(false);
  Show(uiparticles, false);
  // The fee is kept whatever the result; the stake is settled by it.
  PrefsManager::playerCash = PrefsManager::playerCash - static_cast<float>(currentCashBet);
  // By now the fee is paid and the panel hidden. `MinigamesManager`, subscribed to the start, runs
  // the assigned game.
  EventManager::DoOnMiniGameStart();
}

void MiniGameUIManager::OnLeaveBetPanel() const {
  betPanel->SetActive(false);
  Show(uiparticles, false);
  Registry().InteractionManager->ResetRaycast();
}

void MiniGameUIManager::OnGameSelectionClosePressed() const {
  selectionPanel->SetActive(false);
  Registry().InteractionManager->ResetRaycast();
}

void MiniGameUIManager::CloseChoicePanels() const {
  // Must be read before the panels are hidden, or it would always be false.
  const bool wasOpen = selectionPanel->IsActiveSelf() || betPanel->IsActiveSelf();
  selectionPanel->SetActive(false);
  betPanel->SetActive(false);
  Show(uiparticles, false);
  // The ray was switched off when they opened; without this the player could use nothing again.
  if (wasOpen) Registry().InteractionManager->ResetRaycast();
}

void MiniGameUIManager::LeaveGames() const {
  Registry().SoundManager->PlayBttnTapSound();
  for (const Ref<SceneObject>& panel : allPanels) Show(panel, false);
  EventManager::DoOnMiniGameEnd();
}

// `currency` is the tissue count that `HasEnoughTissue` checks, apart from `playerCash`, which
// pays the fee.
void MiniGameUIManager::BetWon(int amount) const {
  winRewardTMP->SetText("+" + std::to_string(amount));
  PrefsManager::currency = PrefsManager::currency + amount;
}

void MiniGameUIManager::BetLose(int amount) const {
  loseLostTMP->SetText("-" + std::to_string(amount));
  PrefsManager::currency = PrefsManager::currency - amount;
}

// The handlers of the gym, slap and card buttons do nothing when the manager or the game's own
// component is absent.
void MiniGameUIManager::GymButton() const {
  if (MinigamesManager::Instance && MinigamesManager::Instance->gymManager) {
    MinigamesManager::Instance->gymManager->ButtonPressed();
  }
}

void MiniGameUIManager::YourTurn() const { PlayerSlap(); }

void MiniGameUIManager::PlayerSlap() const {
  if (MinigamesManager::Instance && MinigamesManager::Instance->slapGameManager) {
    MinigamesManager::Instance->slapGameManager->PlayerTurn();
  }
}

void MiniGameUIManager::GymGameEnd(int energyGained) const {
  Show(fullScreenVfx, false);
  Show(gymPanel, false);
  if (energyGained <= 0) return Show(maxEnergyFailPanel, true);
  Show(maxEnergyPanel, true);
  // Gains add up: 3 after an earlier 5 makes 8. The sum is stored before `EnergyManager` is told
  // to set the energy.
  PrefsManager::additionalEnergy = PrefsManager::additionalEnergy + energyGained;
  Registry().EnergyManager->OnlySetEnergy();
  SetText(energyGainedTMP, EnergyGainedText(energyGained));
}

void MiniGameUIManager::YourTurnCards() {
  if (MinigamesManager::Instance && MinigamesManager::Instance->hilowCardManager) {
    MinigamesManager::Instance->hilowCardManager->PlayerTurn();
  }
}

void MiniGameUIManager::SetPointTMP(int playerPoints, int opponentPoints) const {
  SetText(playerPointsTMP, PointText(playerPoints));
  SetText(opponentPointsTMP, PointText(opponentPoints));
}

void MiniGameUIManager::ResetCardGame() const {
  Show(uiparticles, true);
  SetPointTMP(0, 0);
  if (yourTurnBtn) yourTurnBtn->object.SetActive(false);
  Show(cardPanel, false);
}

void MiniGameUIManager::UpdateSlapButton(bool shown) const {
  if (slapButton) slapButton->object.SetActive(shown);
}

// The slider gets the exact value and the text rounds it: 49.6 reads as 50, and 0.4 reads as 0
// though some health is left. Setting it silently keeps the slider's handler from running.
void MiniGameUIManager::UpdateOpponentEnergy(float value) const {
  if (opponentPowerSlider) opponentPowerSlider->SetValueWithoutNotify(value);
  SetText(opponentHealthTxt, std::to_string(static_cast<int>(std::round(value))));
}

void MiniGameUIManager::UpdatePlayerEnergy(float value) const {
  if (playerPowerSlider) playerPowerSlider->SetValueWithoutNotify(value);
  SetText(playerHealthTxt, std::to_string(static_cast<int>(std::round(value))));
}

void MiniGameUIManager::ResetSlapGame() const {
  // Whatever the maxima, a duel opens at 100 on both sides.
  UpdatePlayerEnergy(kDuelOpeningHealth);
  UpdateOpponentEnergy(kDuelOpeningHealth);
  UpdateSlapButton(false);
  Show(slapGamePanel, false);
  Show(fullScreenVfx, false);
}

void MiniGameUIManager::ActivateGymPanel() const { Show(gymPanel, true); }

void MiniGameUIManager::SetGymButton() const {
  if (pressButton) pressButton->interactable = true;
}

void MiniGameUIManager::ActivateYourTurnBtn() const {
  if (yourTurnBtn) yourTurnBtn->object.SetActive(true);
}

void MiniGameUIManager::SetCardGamePanel() const { Show(cardPanel, true); }

void MiniGameUIManager::SetSlapGamePanel() const { Show(slapGamePanel, true); }

// An exact match is enough, so a player may stake the last tissue.
bool MiniGameUIManager::HasEnoughTissue(int amount) { return PrefsManager::currency >= amount; }

bool MiniGameUIManager::HasEnoughCash(int amount) { return PrefsManager::playerCash >= static_cast<float>(amount); }

}  // namespace quillory
