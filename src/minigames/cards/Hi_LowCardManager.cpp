/*
 * Runs a high-low game as a chain of delayed calls and tween callbacks. GameStarted builds the
 * deck and starts the shuffle, and DivideCards deals it into two hands. Each trick then goes from
 * PlayerTurn to OpponentTurn to CheckHighestPriority, which either opens the next turn or goes on
 * to ShowResult and a delayed ResetGame. The steps share the hand indices, the points and the
 * table anchors, which shift during play and are put back by ClearTable. GameEnd can cut the chain
 * at any step, so pending work is stopped before the table is cleared.
 */
#include "minigames/cards/Hi_LowCardManager.h"

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/cards/CardTweens.h"
#include "minigames/cards/ShuffleManager.h"

namespace quillory {
namespace {

constexpr float kDealStep = 0.1f;  ///< Seconds from one card of the deal to the next.
constexpr float kDrawRise = 0.15f;
constexpr float kDrawScale = 1.2f;
constexpr float kDrawScaleSeconds = 0.15f;
constexpr float kPileStep = 0.005f;  ///< Metres that each played card raises its point, so that the next lies on it.
constexpr float kPopSeconds = 0.3f;
constexpr float kBorderSeconds = 2;
constexpr float kOpponentAfter = 0.1f;
constexpr float kCompareAfter = 0.5f;
constexpr float kButtonAfter = 1;
constexpr float kFaceDown = 90;  ///< Degrees of pitch of a card as the shuffle leaves it.

// StopEverything cancels delayed calls by these names, so each must match the name given to
// CallAfter. A new delayed call that is not listed here would outlive the game.
constexpr const char* kCalls[] = {"OpponentTurn", "CheckHighestPriority", "EnableTurnButton", "ResetGame",
                                  "RemoveBorder"};

void Raise(Transform& point) { point.SetLocalPosition(point.LocalPosition() + kUp * kPileStep); }

MiniGameUIManager* Ui() { return MiniGameUIManager::Instance.Get(); }

}  // namespace

int Hi_LowCardManager::DealtCardCount() const {
  return UsableCardCount(totalCardCount, cardsSo ? cardsSo->SuitSize(cardType) : 0);
}

void Hi_LowCardManager::SelectCardType() { cardType = DrawSuit(Random()); }

void Hi_LowCardManager::GameStarted() {
  StopEverything();
  // Every game ends with the points back where they were, so this is where they were built.
  initialdiscardPos = discardPos->LocalPosition();
  playerInitstartPoint = playerstartPoint->LocalPosition();
  playerInitTurnPoint = playerTurnPoint->LocalPosition();
  opponentInitstartPoint = opponentstartPoint->LocalPosition();
  opponentInitTurnPoint = opponentTurnPoint->LocalPosition();
  // Must follow the captures above, because ClearTable writes the saved positions back to the
  // points, and before the first capture they are all zero.
  ClearTable();
  IsGameEnded = false;
  if (objToEnable) objToEnable->SetActive(true);
  SelectCardType();
  // The suit has to be drawn first, since the count depends on that suit's size. Without a
  // catalogue the count is 0, so the loop below never reaches cardsSo.
  selectedNumber = DrawDeckOrder(Random(), DealtCardCount());
  for (const int index : selectedNumber) {
    const Template* card = cardsSo->GetCard(cardType, index);
    if (!card) continue;
    SceneObject& made = card->Instantiate(&parentTransform->object);
    made.transform.SetLocalPosition(kZero);
    cardObj = made;
    allCards.push_back(made.Find<CardPriority>());
    // The shuffle gets the same objects in the same order as allCards; ClearList has to drop them
    // when the table is cleared.
    shuffleManager->cards.push_back(made);
  }
  shuffleManager->StartShuffle();
  if (MiniGameUIManager* ui = Ui()) {
    ui->SetPointTMP(0, 0);
    ui->SetCardGamePanel();
  }
}

void Hi_LowCardManager::DivideCards() { deal.Restart(*this, Deal()); }

// Walks the deck in order, one card per step: with 10 cards, indices 0, 2, 4, 6 and 8 go to the
// inmate and the other five to the player.
Routine Hi_LowCardManager::Deal() {
  _playerCards.clear();
  _opponentCards.clear();
  for (currentCardCount = 0; currentCardCount < static_cast<int>(allCards.size());) {
    CardPriority& card = *allCards[currentCardCount];
    toOpponent = IsDealtToOpponent(currentCardCount);
    Registry().SoundManager->PlayCardsShuffleSFX();
    Transform& hand = toOpponent ? *opponentstartPoint : *playerstartPoint;
    // The anchor itself walks along the fan, so the third card of a hand lies three steps from the
    // anchor's start. AnimateCard copies the position at once, so later steps do not shift cards
    // already on their way.
    hand.SetLocalPosition(hand.LocalPosition() + fanStep);
    AnimateCard(hand, card);
    (toOpponent ? _opponentCards : _playerCards).push_back(card);
    ++currentCardCount;
    co_await Seconds(kDealStep);
  }
  EnableTurnButton();
}

void Hi_LowCardManager::AnimateCard(Transform& handAnchor, CardPriority& cardPriority) {
  MoveInOutBack(*this, cardPriority.transform, handAnchor.Position(), duration);
}

Tween Hi_LowCardManager::DrawCard(CardPriority& card, Transform& turnPoint, Vec3 turnTo) {
  Registry().SoundManager->PlayCardsDistributeSFX();
  Transform& moved = card.transform;
  Transform* turned = &moved;
  // Spun angle by angle from face down, so that a turn beyond a whole one goes the full way round.
  const Tween turn = Tween::Value(*this, Vec3(kFaceDown, 0, 0), turnTo, duration, [turned](Vec3 angles) {
                       turned->SetLocalRotation(Euler(angles));
                     }).On(moved);
  // The lift runs first, then the flight, turn and growth start together, and the shrink back to
  // normal size comes last. With a duration of 0.3 that is 0.15 + 0.3 + 0.15 = 0.6 seconds.
  return Sequence(*this)
      .Append(Tween::Move(*this, moved, moved.Position() + kUp * drawLift, kDrawRise).Eased(Ease::OutQuad))
      .Append(Tween::Move(*this, moved, turnPoint.Position(), duration).Eased(Ease::InOutQuad))
      .Join(turn.Eased(Ease::OutBack))
      .Join(Tween::Scale(*this, moved, kDrawScale, kDrawScaleSeconds).Eased(Ease::OutBack))
      .Append(ScaleInOutBack(*this, moved, 1, kDrawScaleSeconds))
      .On(moved);
}

void Hi_LowCardManager::PlayerTurn() {
  if (!isTurnOpen || IsGameEnded) return;
  if (_playercurrentCardIndex >= static_cast<int>(_playerCards.size())) return;
  // Closed before the animation starts, so another press does nothing until EnableTurnButton opens
  // the turn again.
  isTurnOpen = false;
  if (MiniGameUIManager* ui = Ui(); ui && ui->yourTurnBtn) ui->yourTurnBtn->object.SetActive(false);
  // Must come before DrawCard, which reads the turn point's position while it builds the sequence.
  // By the third trick the point has risen 0.015.
  Raise(*playerTurnPoint);
  CardPriority& card = *_playerCards[_playercurrentCardIndex];
  DrawCard(card, *playerTurnPoint, turnRotation).Then([this, rank = card.cardPriority] {
    _playerCardsPriority = rank;
    // The index moves on only once the card has landed, so from then on the card just played is at
    // index - 1.
    ++_playercurrentCardIndex;
    CallAfter("OpponentTurn", kOpponentAfter, [this] { OpponentTurn(); });
  });
}

void Hi_LowCardManager::OpponentTurn() {
  if (_oppnentcurrentCardIndex >= static_cast<int>(_opponentCards.size())) return;
  Raise(*opponentTurnPoint);
  CardPriority& card = *_opponentCards[_oppnentcurrentCardIndex];
  DrawCard(card, *opponentTurnPoint, turnRotation).Then([this, rank = card.cardPriority] {
    _opponentCardsPriority = rank;
    ++_oppnentcurrentCardIndex;
    CallAfter("CheckHighestPriority", kCompareAfter, [this] { CheckHighestPriority(); });
  });
}

void Hi_LowCardManager::CheckHighestPriority() {
  // Both indices have been advanced by now and are at least 1. After the third trick they are 3,
  // and the cards compared are at 2.
  CardPriority& playerCard = *_playerCards.at(_playercurrentCardIndex - 1);
  CardPriority& opponentCard = *_opponentCards.at(_oppnentcurrentCardIndex - 1);
  const TrickWinner winner = TrickWinnerOf(_playerCardsPriority, _opponentCardsPriority);
  switch (winner) {
    case TrickWinner::Player:
      ++_playerPoints;
      break;
    case TrickWinner::Opponent:
      ++_opponentPoints;
      break;
    case TrickWinner::Nobody:
      break;
  }
  if (winner != TrickWinner::Nobody) {
    if (MiniGameUIManager* ui = Ui()) ui->SetPointTMP(_playerPoints, _opponentPoints);
  }
  // Stays null on equal ranks, and then the cards are discarded without a pop or a border.
  CardPriority* taker = nullptr;
  if (winner == TrickWinner::Player) taker = &playerCard;
  if (winner == TrickWinner::Opponent) taker = &opponentCard;
  PopAndDiscard(taker, playerCard, opponentCard);
  React(winner);
  // The deal gives both hands the same number of cards, so looking at the inmate's hand is enough
  // to know that both are played out.
  if (_oppnentcurrentCardIndex >= static_cast<int>(_opponentCards.size())) {
    ShowResult();
  } else {
    CallAfter("EnableTurnButton", kButtonAfter, [this] { EnableTurnButton(); });
  }
}

void Hi_LowCardManager::PopAndDiscard(CardPriority* winner, CardPriority& playerCard, CardPriority& opponentCard) {
  const Vec3 pile = discardPos->Position();
  // The point rises under each card that goes on the pile, so that the next lies on top of it.
  const Vec3 first = pile;
  const Vec3 second = pile + kUp * kPileStep;
  Raise(*discardPos);
  Raise(*discardPos);
  // The card that takes the trick goes underneath and the other on top; on a tie the player's card
  // is the lower one. The first trick lies at 0 and 0.005 above the pile's start, the next at 0.01
  // and 0.015.
  CardPriority& under = winner == &opponentCard ? opponentCard : playerCard;
  CardPriority& over = &under == &playerCard ? opponentCard : playerCard;
  if (!winner) {
    MoveInOutBack(*this, under.transform, first, duration);
    MoveInOutBack(*this, over.transform, second, duration);
    return;
  }
  ShowBorder(*winner);
  Sequence(*this)
      .Append(ScaleInOutBack(*this, winner->transform, popUpScale, kPopSeconds))
      .Append(ScaleInOutBack(*this, winner->transform, 1, kPopSeconds))
      .Append(MoveInOutBack(*this, under.transform, first, duration))
      .Append(MoveInOutBack(*this, over.transform, second, duration))
      .On(winner->transform);
}

void Hi_LowCardManager::ShowBorder(CardPriority& card) {
  if (!cardBorderVfx) return;
  if (borderObj) borderObj->Destroy();
  // Made as a child of the card, so it travels with the card to the discards.
  borderObj = cardBorderVfx.Instantiate(&card.object);
  CallAfter("RemoveBorder", kBorderSeconds, [this] {
    if (borderObj) borderObj->Destroy();
    borderObj = {};
  });
}

void Hi_LowCardManager::React(TrickWinner winner) const {
  if (winner == TrickWinner::Nobody) return;
  const SoundEffect& sound = winner == TrickWinner::Player ? pointWonSFX : pointLostSFX;
  if (sound.audioSource) SoundManager::PlaySound(*sound.audioSource, sound.audioClip, sound.volume);
  if (!prisoner_Animator) return;
  // The trigger is seen from the inmate's side, while the sound above is seen from the player's.
  prisoner_Animator->SetTrigger(winner == TrickWinner::Opponent ? "Win" : "Lose");
}

void Hi_LowCardManager::EnableTurnButton() {
  if (IsGameEnded) return;
  isTurnOpen = true;
  if (MiniGameUIManager* ui = Ui()) ui->ActivateYourTurnBtn();
}

void Hi_LowCardManager::ShowResult() {
  // Set before the delay, so no turn can be opened or played while the result is pending. It stays
  // set through ResetGame until GameStarted clears it.
  IsGameEnded = true;
  MiniGameUIManager* ui = Ui();
  if (!ui) return;
  Ref<SceneObject> panel = ui->drawPanel;
  // Tied tricks count for neither side: of five tricks, 3 to 1 with one tie wins the stake, and 2
  // to 2 with one tie is a draw.
  switch (ResultOf(_playerPoints, _opponentPoints)) {
    case CardResult::Won:
      ui->BetWon(GameConstants::betAmount);
      panel = ui->winPanel;
      break;
    case CardResult::Lost:
      ui->BetLose(GameConstants::betAmount);
      panel = ui->losePanel;
      break;
    case CardResult::Draw:
      break;
  }
  // The panel is picked now and carried into the call, because ResetGame sets the points it was
  // chosen from back to 0.
  CallAfter("ResetGame", resetGameDelay, [this, panel] {
    ResetGame();
    if (panel) panel->SetActive(true);
  });
}

void Hi_LowCardManager::ResetGame() {
  ClearTable();
  if (MiniGameUIManager* ui = Ui()) ui->ResetCardGame();
  shuffleManager->ClearList();
}

void Hi_LowCardManager::ClearTable() {
  selectedNumber.clear();
  if (discardPos) discardPos->SetLocalPosition(initialdiscardPos);
  if (playerstartPoint) playerstartPoint->SetLocalPosition(playerInitstartPoint);
  if (playerTurnPoint) playerTurnPoint->SetLocalPosition(playerInitTurnPoint);
  if (opponentstartPoint) opponentstartPoint->SetLocalPosition(opponentInitstartPoint);
  if (opponentTurnPoint) opponentTurnPoint->SetLocalPosition(opponentInitTurnPoint);
  // The hands hold the deck's cards, so each is destroyed once.
  for (const Ref<CardPriority>& card : allCards) {
    if (card) card->object.Destroy();
  }
  if (borderObj) borderObj->Destroy();
  borderObj = {};
  cardObj = {};
  allCards.clear();
  _playerCards.clear();
  _opponentCards.clear();
  _playercurrentCardIndex = 0;
  _oppnentcurrentCardIndex = 0;
  _playerCardsPriority = 0;
  _opponentCardsPriority = 0;
  _playerPoints = 0;
  _opponentPoints = 0;
  currentCardCount = 0;
  isTurnOpen = false;
}

// Needs allCards still filled, so it runs before ClearTable. Tweens are killed both by this owner
// and by each card's transform, so that none goes on moving a card that is about to be destroyed.
void Hi_LowCardManager::StopEverything() {
  for (const char* call : kCalls) CancelCall(call);
  deal.Stop();
  if (shuffleManager) shuffleManager->StopShuffle();
  Tween::KillAll(*this);
  for (const Ref<CardPriority>& card : allCards) {
    if (card) Tween::KillAll(card->transform);
  }
}

void Hi_LowCardManager::GameEnd() {
  IsGameEnded = true;
  // Nothing still pending may deal, score, pay or show anything once the game is left.
  StopEverything();
  ClearTable();
  if (MiniGameUIManager* ui = Ui()) ui->ResetCardGame();
  if (shuffleManager) shuffleManager->ClearList();
  if (objToEnable) objToEnable->SetActive(false);
}

}  // namespace quillory
