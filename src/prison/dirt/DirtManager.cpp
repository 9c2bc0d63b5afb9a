/*
 * Keeps the pile, the handful and the tool in step with the digging events. A used tool grows the
 * pile by PileRules, taking dirt shrinks it and puts the tool away, and throwing dirt empties the
 * hand once the drop has played. The pile's size is stored at once, and ScalePile then brings the
 * visible scale after it.
 */
#include "prison/dirt/DirtManager.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "prison/dirt/DirtInteractable.h"
#include "prison/dirt/PileRules.h"
#include "prison/tools/ToolsManager.h"

namespace quillory {

namespace {

constexpr std::string_view kEndOfDrop = "KeepPerforming";
constexpr float kDropSeconds = 0.75f;

}  // namespace

bool DirtManager::PileProbability(float chance) { return Random().Value() <= chance; }

// The first tool is set up in a start step, which may come before this one's.
void DirtManager::OnWake() { EventManager::OnToolDirtSet.Subscribe(*this, &DirtManager::SetToolDirt); }

void DirtManager::OnStart() {
  EventManager::OnUseTool.Subscribe(*this, &DirtManager::SetDirtLevels);
  EventManager::OnTakeDirt.Subscribe(*this, &DirtManager::TakeDirt);
  EventManager::OnTakeDirt.Subscribe(*this, &DirtManager::ActivateDirtInHand);
  EventManager::OnThrowDirt.Subscribe(*this, &DirtManager::DeactivateDirtInHand);
  EventManager::OnToolDirtActivate.Subscribe(*this, &DirtManager::ActivateDirt);
  InitDirtLevels();
  StartTask(CheckIfDirtPresentInHand());
}

float DirtManager::GetDirtLevels() const {
  // A better toilet moves the index down: a tool with 3 and a commode at 1 read entry 2.
  return EntryAt(dirtLevels, GameConstants::mainDigTool.maxDistPileSize - PrefsManager::GetSkinType(SkinType::Commode));
}

// The list needs at least one level, since at(0) throws on an empty one.
PileRules DirtManager::Rules() const { return {dirtLevels.at(0), GetDirtLevels(), dirtToIncrease}; }

void DirtManager::InitDirtLevels() {
  PrefsManager::maxDirtSize = GetDirtLevels();
  dirtInteractable->object.SetActive(PrefsManager::currentDirtSize >= Rules().smallest);
  DoLerp();
}

void DirtManager::SetDirtLevels() {
  // Worked out anew on each swing, so a tool or toilet changed since the last one counts without
  // an event of its own.
  PrefsManager::maxDirtSize = GetDirtLevels();
  const bool isLearning = PrefsManager::tutorialCompleted == 0;
  // With a smallest size of 0.4, a cap of 0.8 and steps of 0.2, swings take the pile from 0 to
  // 0.4, 0.6 and 0.8, and a further one adds nothing. During the tutorial it stays at 0.4.
  if (const auto size = Rules().AfterSwing(PrefsManager::currentDirtSize, isLearning)) AddDirt(*size);
}

void DirtManager::AddDirt(float newSize) {
  dirtInteractable->object.SetActive(true);
  PrefsManager::currentDirtSize = newSize;
  DoLerp();
}

void DirtManager::TakeDirt() {
  const float left = Rules().AfterHandful(PrefsManager::currentDirtSize);
  PrefsManager::currentDirtSize = left;
  // The exact comparison holds because AfterHandful turns whatever falls below the smallest size
  // into 0: at 0.4, a handful of 0.2 would leave 0.2, so the pile is gone.
  if (left == 0) dirtInteractable->object.SetActive(false);
  DoLerp();
}

Routine DirtManager::ScalePile() {
  Transform& pile = dirtPileOnFloor->transform;
  // Starting from the scale now on show lets a restart halfway go on without a jump.
  const Vec3 startScale = pile.LocalScale();
  const Vec3 endScale(PrefsManager::currentDirtSize.Get());
  for (float elapsed = 0; elapsed < dirtSpeed;) {
    elapsed += Time::Delta();
    pile.SetLocalScale(Lerp(startScale, endScale, elapsed / dirtSpeed));
    co_await NextFrame();
  }
  // The last frame can overshoot: 0.19 s plus a frame of 0.03 s gives a factor of 1.1. This line
  // sets the exact size, also when dirtSpeed is 0 and the loop never runs.
  pile.SetLocalScale(endScale);
}

Task DirtManager::CheckIfDirtPresentInHand() {
  co_await Milliseconds(100);
  GameConstants::isDirtInHand() ? ActivateDirtInHand() : dirtPileInHand->SetActive(false);
}

void DirtManager::ActivateDirtInHand() {
  GameConstants::SetDirtInHand(1);
  dirtPileInHand->SetActive(true);
  ActivateDirt(false);  // A swing that is cut short here never tosses its lump.
  if (GameConstants::IsToolInHand()) ShowTool(false);
}

// The hand counts as full for the 0.75 s of the drop, and IsDropping lets others tell this span
// from ordinary carrying.
void DirtManager::DeactivateDirtInHand() {
  if (!anim) return KeepPerforming();
  anim->Play("Hand_Drop");
  CallAfter(kEndOfDrop, kDropSeconds, [this] { KeepPerforming(); });
}

bool DirtManager::IsDropping() const { return IsCallPending(kEndOfDrop); }

// The toilet has counted the handful already, so a game that stops here must not find it in the hand again.
void DirtManager::OnPause(bool paused) {
  if (!paused || !IsDropping()) return;
  // Left pending, the call would end the same drop a second time.
  CancelCall(kEndOfDrop);
  KeepPerforming();
}

void DirtManager::KeepPerforming() {
  GameConstants::SetDirtInHand(0);
  dirtPileInHand->SetActive(false);
  ShowTool(true);  // Wherever it is by now: an arrest may have put it under the bed.
}

void DirtManager::ShowTool(bool shown) const {
  const ToolsManager& tools = *Registry().ToolsManager;
  tools.ToggleAnim(shown);
  tools.toolObj->SetActive(shown);
}

void DirtManager::SetToolDirt(Transform& place) {
  Registry().ToolsManager->toolObj->SetActive(true);
  dirtPileOnTool->SetParent(&place.object);
  // Clears the offset from the former parent, so the lump sits right at the new tool's place.
  dirtPileOnTool->transform.ResetLocal();
}

void DirtManager::Reset_DirtPresent() {
  // A drop still pending would otherwise bring the tool out again up to 0.75 s after the reset.
  CancelCall(kEndOfDrop);
  KeepPerforming();
  PrefsManager::currentDirtSize = 0;
  dirtInteractable->object.SetActive(false);
  ActivateDirt(false);
}

}  // namespace quillory
