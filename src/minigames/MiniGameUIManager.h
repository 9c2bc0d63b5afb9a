#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/MinigameRules.h"

namespace quillory {

class Button;
class Image;
class Label;
class Slider;
class UIScriptable;
class UiRect;

/// The panels of the lunch hall's games: the choice of a game, the stake and its fee, the results, and the controls
/// that the games show while they are played. It also pays the bet games' results.
class MiniGameUIManager : public Component {
 public:
  static inline AppWide<Ref<MiniGameUIManager>> Instance;

  // Panels.
  Link<SceneObject> selectionPanel;
  Link<SceneObject> betPanel;
  Link<SceneObject> winPanel;
  Link<SceneObject> losePanel;
  Link<SceneObject> drawPanel;
  Ref<SceneObject> maxEnergyPanel;  ///< The gym's two results.
  Ref<SceneObject> maxEnergyFailPanel;
  Ref<SceneObject> slapGamePanel;  ///< These three hold the controls of the game that they are named after.
  Ref<SceneObject> gymPanel;
  Ref<SceneObject> cardPanel;
  std::vector<Ref<SceneObject>> allPanels;  ///< What leaving a game hides.
  Ref<SceneObject> uiparticles;             ///< The bet panel's sparkle.
  Ref<SceneObject> fullScreenVfx;

  // Labels.
  Link<Label> gameNameTMP;
  Link<Label> betAmountTMP;
  Link<Label> betCashAmountTMP;
  Link<Label> winRewardTMP;
  Link<Label> loseLostTMP;
  Ref<Label> playerHealthTxt;
  Ref<Label> opponentHealthTxt;
  Ref<Label> energyGainedTMP;
  Ref<Label> playerPointsTMP;
  Ref<Label> opponentPointsTMP;

  // Controls.
  Link<Slider> bettingSlider;  ///< Its range and whole-number setting belong to the scene.
  Ref<Button> slapButton;
  Ref<Button> pressButton;
  Ref<Button> yourTurnBtn;
  Ref<Slider> playerPowerSlider;
  Ref<Slider> opponentPowerSlider;
  Ref<UiRect> needle;
  Ref<SceneObject> goalObj;
  Ref<Image> goalObjImg;
  Ref<SceneObject> scalingShape;
  Ref<Image> scaleShapeImg;

  // Rules.
  WholeRange easyLevelRange;
  WholeRange midLevelRange;
  WholeRange diffLevelRange;  ///< Everything beyond the other two is hard anyway.
  std::vector<CashOnTissues> cashOnTissuesBet;
  Ref<UIScriptable> uiScriptable;

  // The stake being set.
  float sliderValue = 0;
  float maxValue = 0;
  int currentCashBet = 0;
  bool hasEnough = false;
  bool hasEnoughCash = false;
  std::string formattedAmountTissue;
  std::string formattedAmountCash;

  /// Opens the stake for the assigned game, under its name.
  void StartGame(const std::string& name);
  /// On every change of the slider.
  void SetBettingAmount();
  void CheckTissuesBet(int stake);
  void CheckCashBet(int stake);
  void UpdatePlayButtonText(int fee, bool enoughCash);
  void SetDifficulty() const;

  void BetClicked();
  void OnLeaveBetPanel() const;
  void OnGameSelectionClosePressed() const;
  /// Hides every panel and ends the game, paid or not.
  void LeaveGames() const;
  /// Lunch is over: the choice and the stake close as their own buttons close them.
  void CloseChoicePanels() const;

  void BetWon(int amount) const;
  void BetLose(int amount) const;

  /// The cards' your-turn button.
  static void YourTurnCards();
  /// The slap duel's button.
  void YourTurn() const;
  void PlayerSlap() const;

  /// The gym's press button.
  void GymButton() const;
  /// The gym's result: a gain raises the maximum energy and shows it; none shows the failure.
  void GymGameEnd(int energyGained) const;
  void SetPointTMP(int playerPoints, int opponentPoints) const;
  void ResetCardGame() const;
  void UpdateSlapButton(bool shown) const;
  void UpdateOpponentEnergy(float value) const;
  void UpdatePlayerEnergy(float value) const;
  void ResetSlapGame() const;
  void ActivateSelectionPanel() const { selectionPanel->SetActive(true); }
  void ActivateGymPanel() const;
  void SetGymButton() const;
  void ActivateYourTurnBtn() const;
  void SetCardGamePanel() const;
  void SetSlapGamePanel() const;
  static bool HasEnoughTissue(int amount);
  static bool HasEnoughCash(int amount);

 private:
  void OnWake() override { Instance = *this; }
  void OnStart() override;
};

}  // namespace quillory
