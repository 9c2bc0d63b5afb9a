#pragma once

#include <vector>

#include "core/sound/SoundEffect.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "minigames/IMinigameState.h"
#include "minigames/MiniGames.h"
#include "minigames/cards/CardRules.h"
#include "minigames/cards/CardsSO.h"

namespace quillory {

class Animator;
class ShuffleManager;

/// High-low against the inmate. A deck of one suit is shown off in a shuffle, dealt alternately to both sides and
/// played a trick at a time: each side turns up its next card and the higher one scores a point. When the inmate's
/// hand is empty, more points win the stake, fewer lose it and equal points are a draw. The player's one action is
/// the your-turn button, and the deal decides.
class Hi_LowCardManager : public MiniGames, public IMinigameState {
 public:
  const CardsSO* cardsSo = nullptr;
  Link<ShuffleManager> shuffleManager;
  Link<Transform> parentTransform;  ///< Where the deck is made.
  Template cardBorderVfx;           ///< Shown on the card that takes a trick.
  Ref<Animator> prisoner_Animator;  ///< The inmate across the table: "Win" when he takes a trick, "Lose" when not.
  SoundEffect pointWonSFX;          ///< As the player takes a trick.
  SoundEffect pointLostSFX;         ///< As the inmate does.

  // Table points.
  Link<Transform> playerstartPoint;  ///< Where each hand is laid.
  Link<Transform> opponentstartPoint;
  Link<Transform> playerTurnPoint;  ///< Where each side's played card lands.
  Link<Transform> opponentTurnPoint;
  Link<Transform> discardPos;

  int totalCardCount = 10;  ///< Even, and no more than a suit has; a deal uses no more than that.
  float resetGameDelay = 0.5f;
  float duration = 0.3f;  ///< Seconds that a card takes to a hand or to the discards.
  Vec3 turnRotation{0};   ///< Local angles of a card turned up; beyond 360 too.
  float popUpScale = 1.3f;
  Vec3 fanStep{0.05f, 0.0005f, 0};  ///< From one card of a hand to the next.
  float drawLift = 0.3f;            ///< Metres that a drawn card rises before it goes to its turn point.

  // The game being played.
  CardType cardType = CardType::Clubs;
  std::vector<int> selectedNumber;          ///< The catalogue indices drawn so far.
  std::vector<Ref<CardPriority>> allCards;  ///< The deck in dealing order.
  std::vector<Ref<CardPriority>> _playerCards;
  std::vector<Ref<CardPriority>> _opponentCards;
  int _playercurrentCardIndex = 0;
  int _oppnentcurrentCardIndex = 0;
  int _playerCardsPriority = 0;
  int _opponentCardsPriority = 0;
  int _playerPoints = 0;
  int _opponentPoints = 0;
  int currentCardCount = 0;  ///< Cards dealt.
  bool toOpponent = false;
  int randomIndex = 0;
  Vec3 initialdiscardPos{0};
  Vec3 playerInitstartPoint{0};
  Vec3 playerInitTurnPoint{0};
  Vec3 opponentInitstartPoint{0};
  Vec3 opponentInitTurnPoint{0};
  Ref<SceneObject> cardObj;    ///< The card made last.
  Ref<SceneObject> borderObj;  ///< The effect shown last.

  void GameStarted() override;
  void GameEnd() override;

  /// The your-turn button: the player turns up his next card, and the inmate answers. Only while the button is up.
  void PlayerTurn();
  /// One card from its hand to `turnPoint`, turning up as it goes.
  Tween DrawCard(CardPriority& card, Transform& turnPoint, Vec3 turnRotation);
  void OpponentTurn();
  void CheckHighestPriority();
  void EnableTurnButton();
  /// The deal, once the shuffle is over.
  void DivideCards();
  /// One card of the deal to its hand.
  void AnimateCard(Transform& handAnchor, CardPriority& cardPriority);
  void SelectCardType();

  /// The your-turn button is up and waits for the player.
  bool IsWaitingForTurn() const { return isTurnOpen; }
  /// Cards that a deal of this suit uses.
  int DealtCardCount() const;

 private:
  Routine Deal();
  void ShowResult();
  void ResetGame();
  void ClearTable();
  void StopEverything();
  void ShowBorder(CardPriority& card);
  void PopAndDiscard(CardPriority* winner, CardPriority& playerCard, CardPriority& opponentCard);
  void React(TrickWinner winner) const;

  RoutineSlot deal;
  bool isTurnOpen = false;
};

}  // namespace quillory
