/*
 * Plays a round of the cup game as a chain of timed steps. StartGame resets the cups and the ball
 * and schedules PlaceBall, which hides the ball, runs the swaps, opens the cups to a pick and
 * starts the highlight. OnGlassClicked ends that wait, asks the picked cup whether it holds the
 * ball and goes on to GameWon or GameLost; both settle the bet at once and leave the closing moves
 * and the panel to ShowResult. StopEverything breaks the chain wherever it stands, and StartGame
 * and GameEnd both begin with it.
 */
#include "minigames/cups/BallCupSwapManager.h"

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/Outline.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/cups/Cups.h"

namespace quillory {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr float kPlacementAfter = 0.5f;  ///< Seconds from the start.
constexpr float kConfettiBelowBall = 0.01f;
constexpr float kHighlightStep = 1;  ///< Seconds that each cup stays lit while the player makes up his mind.
constexpr float kJumpHeight = 0.1f;
constexpr int kJumps = 3;

void PlayCupsMove() { Registry().SoundManager->PlayCupsMoveSFX(); }

}  // namespace

float BallCupSwapManager::SwapSecondsFor(Difficulty difficulty) const {
  switch (difficulty) {
    case Difficulty::Hard:
      return diffSpeed;
    case Difficulty::Medium:
      return midSpeed;
    case Difficulty::Easy:
      break;
  }
  return easySpeed;
}

void BallCupSwapManager::StartGame() {
  // A round left halfway may still have a routine or a tween moving the cups, so these end before
  // anything is put back.
  StopEverything();
  IsGameEnded = false;
  const SwapPair first;
  startPos = first.startPos;
  endPos = first.endPos;
  remaningPos = first.remaningPos;
  Once = false;
  currentMainCup = {};
  for (const Ref<Cups>& cup : allCups) {
    cup->canInteract = false;
    cup->Initialize();
  }
  difficultyLevel = GameConstants::currentDifficulty;
  swapDuration = SwapSecondsFor(difficultyLevel);
  confetti->SetActive(false);
  // A round left during the swaps leaves the ball a child of its cup, so it is taken out before it
  // is placed.
  ball->SetParent(objToEnable.Get());
  ball->transform.SetPosition(ballstartPos->Position());
  for (size_t i = 0; i < std::min(allCups.size(), cupInitPos.size()); ++i) {
    Cups& cup = *allCups[i];
    cup.transform.SetPosition(cupInitPos[i]->Position());
    cup.transform.SetLocalRotation(cup.currentRotation);
    cup.currentAnchorIndex = static_cast<int>(i);
    cup.SetOutline(false, kGreen);
  }
  // The name lets StopEverything cancel the call while it is still waiting.
  CallAfter("PlaceBall", kPlacementAfter, [this] { placement.Restart(*this, PlaceBall()); });
}

Routine BallCupSwapManager::PlaceBall() {
  co_await Seconds(ballPlacementDelay);
  // The last cup of the list never has the ball at the start.
  ballUnderIndex = Random().Range(0, static_cast<int>(allCups.size()) - 1);
  Cups& cup = *allCups[ballUnderIndex];
  cup.LiftGlassUp();
  const Vec3 rest = ballCupsPos[ballUnderIndex]->Position();
  ball->transform.SetPosition(ballstartPos->Position());
  const Tween roll = Tween::Move(*this, ball->transform, rest, ballDuration).Eased(Ease::OutQuad);
  // LiftGlassDown measures from where the cup is, so the lift has to be over by then: by default
  // it takes 0.5 seconds and the roll 1.
  co_await roll;
  cup.LiftGlassDown();
  cup.haveBall = true;
  ball->transform.SetPosition(rest);

  co_await Seconds(shufflingDelay);
  // It travels with its cup, hidden under it.
  ball->SetParent(&cup.object);
  for (int round = 0; round < shuffleRounds; ++round) {
    Cups& a = *allCups[startPos];
    Cups& b = *allCups[endPos];
    StartSwap(a, b);
    // Both cups have to arrive before EndSwap records their new anchors.
    co_await glassATween;
    co_await glassBTween;
    EndSwap(a, b);
    // From cups 0 and 1 with 2 left out, a draw of 1 makes 1 and 2 the next pair and leaves 0 out.
    const int drawn = Random().Range(startPos, endPos + 1);
    const SwapPair next = NextSwapPair({startPos, endPos, remaningPos}, drawn);
    startPos = next.startPos;
    endPos = next.endPos;
    remaningPos = next.remaningPos;
    co_await Seconds(delayBetweenSwaps);
  }
  for (const Ref<Cups>& each : allCups) each->canInteract = true;
  highlight.Restart(*this, HighlightCycle());
}

// The pair names cups, not places, so each cup's place is looked up through its anchor index,
// which EndSwap keeps up to date.
void BallCupSwapManager::StartSwap(Cups& a, Cups& b) {
  glassAnewPos = cupInitPos[a.currentAnchorIndex]->Position();
  glassBnewPos = cupInitPos[b.currentAnchorIndex]->Position();
  glassATween = a.MoveToAnchor(glassBnewPos, swapDuration);
  glassBTween = b.MoveToAnchor(glassAnewPos, swapDuration);
  PlayCupsMove();
}

// Both indices are read before either is written; otherwise both cups would end up on the same
// anchor.
void BallCupSwapManager::EndSwap(Cups& a, Cups& b) {
  newglassAindex = a.currentAnchorIndex;
  newglassBindex = b.currentAnchorIndex;
  a.currentAnchorIndex = newglassBindex;
  b.currentAnchorIndex = newglassAindex;
}

// Runs until it is stopped. The list must not be empty, as its size is the divisor.
Routine BallCupSwapManager::HighlightCycle() {
  for (size_t lit = 0;; lit = (lit + 1) % allCups.size()) {
    for (size_t i = 0; i < allCups.size(); ++i) allCups[i]->SetOutline(i == lit, kGreen);
    co_await Seconds(kHighlightStep);
  }
}

bool BallCupSwapManager::IsWaitingForPick() const { return !Once && !allCups.empty() && allCups.front()->canInteract; }

void BallCupSwapManager::OnGlassClicked(SceneObject& glass) {
  if (Once) return;
  Once = true;
  IsGameEnded = true;
  highlight.Stop();
  for (const Ref<Cups>& cup : allCups) {
    cup->StopIdleRotation();
    cup->SetOutline(false, kGreen);
    cup->canInteract = false;
  }
  PlayCupsMove();
  currentMainCup = glass.Find<Cups>();
  success = currentMainCup->RevealResult();
  if (success) {
    GameWon();
  } else {
    GameLost();
  }
}

void BallCupSwapManager::GameWon() {
  confetti->transform.SetPosition(ball->transform.Position() - kUp * kConfettiBelowBall);
  confetti->SetActive(true);
  prisoner_Animator->SetTrigger("Lose");
  currentMainCup->SetOutline(true, kGreen);
  // It stays on the felt as its cup goes up, so that the player sees it where he picked.
  ball->SetParent(objToEnable.Get());
  MiniGameUIManager::Instance->BetWon(GameConstants::betAmount);
  result.Restart(*this, ShowResult(true));
}

void BallCupSwapManager::GameLost() {
  prisoner_Animator->SetTrigger("Win");
  currentMainCup->SetOutline(true, kRed);
  // ShowResult lifts the other cups later, and the ball would rise with its cup if it were still
  // its child.
  ball->SetParent(objToEnable.Get());
  MiniGameUIManager::Instance->BetLose(GameConstants::betAmount);
  result.Restart(*this, ShowResult(false));
}

Routine BallCupSwapManager::ShowResult(bool won) {
  const float firstStep = won ? ballDelay : liftAllGlassDelay;
  co_await Seconds(firstStep);
  if (won) {
    Tween::Jump(*this, ball->transform, ballstartPos->Position(), kJumpHeight, kJumps, ballDuration);
  } else {
    for (const Ref<Cups>& cup : allCups) {
      // The picked cup is already up; a second lift would start from there and raise it twice as
      // high.
      if (!cup->hasLifted) cup->LiftGlassUp();
    }
  }
  // The two waits add up to resetDelay: 0.5 + 3.5 seconds after a win and 0.9 + 3.1 after a loss,
  // so the panel comes 4 seconds after the pick either way. A first step longer than resetDelay
  // leaves no second wait.
  const float rest = std::max(0.f, resetDelay - firstStep);
  co_await Seconds(rest);
  for (const Ref<Cups>& cup : allCups) {
    if (cup->hasLifted) cup->LiftGlassDown();
  }
  const MiniGameUIManager& ui = *MiniGameUIManager::Instance;
  (won ? ui.winPanel : ui.losePanel)->SetActive(true);
}

void BallCupSwapManager::StopEverything() {
  CancelCall("PlaceBall");
  placement.Stop();
  highlight.Stop();
  result.Stop();
  for (const Ref<Cups>& cup : allCups) Tween::KillAll(cup->transform);
  Tween::KillAll(ball->transform);
}

void BallCupSwapManager::GameEnd() {
  // Nothing still pending may pay, lift or show anything once the game is left.
  StopEverything();
  for (const Ref<Cups>& cup : allCups) {
    cup->canInteract = false;
    cup->SetOutline(false, kGreen);
  }
  confetti->SetActive(false);
  ball->SetParent(objToEnable.Get());
  ball->transform.SetPosition(ballstartPos->Position());
  objToEnable->SetActive(false);
}

void BallCupSwapManager::HighLightGlass(Outline& outline, Color color) { outline.color = color; }

}  // namespace quillory
