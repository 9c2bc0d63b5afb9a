/*
 * Plays the shuffle as one routine and hands over to the card manager when it ends. StartShuffle
 * records each card's local position, and the routine measures the spread, the spin and the
 * gathering from those records, so that the cards return to where they lay. Tweens move the cards
 * in the spread and the gathering, while the spin sets their positions frame by frame, so the
 * tweens are ended before it. Stopping the routine also skips the deal.
 */
#include "minigames/cards/ShuffleManager.h"

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "minigames/cards/CardRules.h"
#include "minigames/cards/CardTweens.h"
#include "minigames/cards/Hi_LowCardManager.h"

namespace quillory {
namespace {

constexpr float kRiseSeconds = 0.18f;
constexpr float kGatherLift = 0.8f;  ///< Of the spread's lift.
constexpr float kGatherTurnSeconds = 0.35f;
constexpr float kGatherStagger = 1.2f;  ///< Of the spread's stagger.
constexpr float kSettle = 0.15f;        ///< Seconds after the last card of the spread and of the gathering.
constexpr float kBeforeGathering = 0.08f;
constexpr float kFollowPosition = 6;  ///< Of the way to its place on the ring, each second of the spin.
constexpr float kFollowRotation = 8;
constexpr float kFlat = 90;  ///< Degrees of pitch of a card lying face down.
constexpr float kLargestTwist = 180;

}  // namespace

void ShuffleManager::StartShuffle() {
  startPositions.clear();
  for (const Ref<SceneObject>& card : cards) startPositions[card.Get()] = card->transform.LocalPosition();
  if (cards.empty()) return;
  shuffle.Restart(*this, Shuffle());
}

// A card without a record counts as starting where it is now, so its offsets are then taken from
// its present place.
Vec3 ShuffleManager::StartOf(const SceneObject& card) const {
  const auto found = startPositions.find(&card);
  return found == startPositions.end() ? card.transform.LocalPosition() : found->second;
}

Routine ShuffleManager::Shuffle() {
  isShuffling = true;
  const int count = static_cast<int>(cards.size());
  Registry().SoundManager->PlayCardsDistributeSFX();
  for (int i = 0; i < count; ++i) {
    Transform& card = cards[i]->transform;
    Tween::KillAll(card);
    const Vec3 start = StartOf(*cards[i]);
    const float twist = Random().Range(0.f, kLargestTwist);
    // Even steps round the circle: with 4 cards they are 0, 90, 180 and 270 degrees, each turned
    // further by its random twist.
    const float around = 360.f / static_cast<float>(count) * static_cast<float>(i);
    Sequence(*this)
        .Append(Tween::LocalMove(*this, card, start + kUp * liftAmount, kRiseSeconds).Eased(Ease::OutQuad))
        .Append(
            Tween::LocalMove(*this, card, start + SpreadOffset(i, count, radius), spreadDuration).Eased(Ease::OutBack))
        .Join(Tween::LocalRotate(*this, card, Euler(kFlat, around + twist, 0), spreadDuration).Eased(Ease::OutBack));
    if (i + 1 < count) co_await Seconds(stagger);
  }
  co_await Seconds(spreadDuration + kSettle);

  // A tween still running here would pull against the positions that the spin sets each frame.
  for (const Ref<SceneObject>& card : cards) Tween::KillAll(card->transform);
  for (float elapsed = 0; elapsed < spinDuration;) {
    co_await NextFrame();
    const float frame = Time::Delta();
    elapsed += frame;
    for (int i = 0; i < count; ++i) {
      Transform& card = cards[i]->transform;
      const float angle = SpinAngle(elapsed, i, count);
      const Vec3 target = StartOf(*cards[i]) + RingOffset(angle, radius);
      // Each frame covers a share of the way that is left, a tenth at 60 frames a second (6 / 60).
      // The clamp keeps a frame longer than a sixth of a second from overshooting the target.
      card.SetLocalPosition(Lerp(card.LocalPosition(), target, Clamp01(frame * kFollowPosition)));
      card.SetLocalRotation(Slerp(card.LocalRotation(), Euler(kFlat, angle + 180, 0), frame * kFollowRotation));
    }
  }
  co_await Seconds(kBeforeGathering);

  for (int i = 0; i < count; ++i) {
    Transform& card = cards[i]->transform;
    Tween::KillAll(card);
    Sequence(*this)
        .Append(Tween::LocalMove(*this, card, card.LocalPosition() + kUp * (liftAmount * kGatherLift), kRiseSeconds)
                    .Eased(Ease::OutQuad))
        .Append(LocalMoveInOutBack(*this, card, StartOf(*cards[i]), returnDuration))
        .Join(Tween::LocalRotate(*this, card, Euler(kFlat, 0, 0), kGatherTurnSeconds).Eased(Ease::OutBack));
    if (i + 1 < count) co_await Seconds(stagger * kGatherStagger);
  }
  co_await Seconds(returnDuration + kSettle);
  // Cleared before the deal, so that IsShuffling is already false when DivideCards runs.
  isShuffling = false;
  if (cardManager) cardManager->DivideCards();
}

void ShuffleManager::StopShuffle() {
  shuffle.Stop();
  isShuffling = false;
  for (const Ref<SceneObject>& card : cards) {
    if (card) Tween::KillAll(card->transform);
  }
}

bool ShuffleManager::IsShuffling() const { return isShuffling; }

void ShuffleManager::ClearList() {
  // The routine indexes the cards by a count taken at its start, so it has to stop before the list
  // is emptied.
  StopShuffle();
  for (const Ref<SceneObject>& card : cards) {
    if (card) card->Destroy();
  }
  cards.clear();
  startPositions.clear();
}

}  // namespace quillory
