/*
 * Turns a held dig input into timed swings that cut holes in the terrain. OnFrame paces the
 * attempts, Dig checks each one, StartSwing fixes the target, and ApplyDig makes the hole after
 * the animation delay; DoAfterEnd then lets the next attempt in. Dynamite joins at DigAt, so its
 * holes are saved by the same delayed write as those of a swing.
 */
#include "prison/digging/RuntimeDig.h"

#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/panels/Vibrate.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/terrain/Terrain.h"
#include "prison/energy/OutOfEnergyCanvas.h"
#include "prison/tools/ToolsManager.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

void Refuse(const std::string& hint, bool isRed = false) { EventManager::ShowRegularHint(hint, isRed, true); }

}  // namespace

/// Ahead of every start step, in which the tools announce their size.
void RuntimeDig::OnWake() {
  EventManager::OnToolUpgrade.Subscribe(*this, &RuntimeDig::SetSize);
  EventManager::OnDynamiteExplosion.Subscribe(*this, &RuntimeDig::DigAt);
  EventManager::OnSavePersistData.Subscribe(*this, [this] { terrainRuntime->Persist(); });
  EventManager::OnDeletePersistData.Subscribe(*this, &RuntimeDig::DeletePersistedData);
}

void RuntimeDig::OnPause(bool paused) {
  if (paused) EventManager::SavePersistData();
}

void RuntimeDig::OnFrame() {
  // The timer stands still during a swing. With the default times a held button starts one about
  // every 1.9 s: 1 until the hole, 0.5 until the tool is ready and 0.4 of holding.
  if (!isDiggingDone) return;
  if (!Registry().GameplayCanvas->actionBttnContinuous->isPointerDown && !Input::IsHeld(Key::E)) {
    // A released button leaves the timer full, so the next press digs in its first frame instead
    // of after 0.4 s.
    currentTime = timeToDig;
    return;
  }
  if (currentTime >= timeToDig) {
    Dig();
    currentTime = 0;
  }
  currentTime += Time::Delta();
}

float RuntimeDig::DigDistance() const {
  const float pitch = FoldAngle(mainCamera->transform.EulerAngles().x);
  // Looking up and looking down count alike: a pitch of 30 or exactly 45 degrees reaches 2 m, and
  // 60 either way reaches 4 m.
  return std::abs(pitch) > digDistanceRange ? digDistanceOutsideRange : digDistanceBetweenRange;
}

// The first failed check ends the attempt, so their order decides which hint the player gets:
// carried dirt comes before range, energy and a missing tool.
void RuntimeDig::Dig() {
  if (GameConstants::isDirtInHand()) return Refuse(strDoDisposeDirt);
  const auto aim = Physics::CastRay({CamTransform->Position(), CamTransform->Forward()}, raycastLength, layerMask);
  if (!aim) return;
  if (aim->object->tag != "Ground") {
    if (GameConstants::IsToolInHand()) Refuse(strOutOfDigArea);
    return;
  }
  if (aim->distance > DigDistance()) return Refuse(strOutOfDigRange, true);
  // Low energy is only heard; the swing goes on unless the next check finds the player tired.
  if (PrefsManager::IsAlmostTired()) Registry().SoundManager->PlayLowEnergyVocalSound();
  if (PrefsManager::IsTired()) return Registry().UICanvases->outOfEnergyUICanvas->Open();
  if (!GameConstants::IsToolInHand()) return Refuse(strToolNotInHand);
  StartSwing(aim->point);
}

void RuntimeDig::StartSwing(Vec3 point) {
  isDiggingDone = false;
  Registry().ToolsManager->toolAnim->CrossFade("ToolUse", 0);
  // The target is fixed now, so the hole lands here even if the player looks elsewhere before
  // ApplyDig runs.
  Hit = point;
  SetTexture(point.y);
  CallAfter("ApplyDig", timeToAnim, [this] { ApplyDig(); });
}

void RuntimeDig::SetTexture(float height) {
  // If the second texture starts at 3, a hit at 3.5 takes the first and a hit at 3 or lower the
  // second. The choice lasts until the next swing, so dynamite in between uses it too.
  currentTextureIndex = (height > secondTexture.toChangeFromY ? firstTexture : secondTexture).textureIndex;
}

void RuntimeDig::ApplyDig() {
  // DirtManager grows the pile on this event, so dirt comes from swings that land and not from
  // refused attempts.
  EventManager::UseTool();
  EventManager::CheckItemSpawn(Hit);
  EventManager::CheckProgression(Objectives::Dig);
  DigAt(Hit, size);
  CallAfter("DoAfterEnd", endDelay, [this] { DoAfterEnd(); });
  Vibrate(Impact::Light);
  Registry().SoundManager->PlayDigSound();
}

void RuntimeDig::DigAt(Vec3 position, float holeSize) {
  const TerrainEdit edit{.brush = {.shape = brush, .position = position, .size = holeSize},
                         .action = action,
                         .texture = currentTextureIndex,
                         .opacity = opacity};
  if (editAsynchronously) {
    terrainRuntime->EditBuffered(edit);
  } else {
    terrainRuntime->Edit(edit);
  }
  KeepTheTunnelSoon();
}

void RuntimeDig::KeepTheTunnelSoon() {
  // Further edits share the write already pending. They do not restart its delay, or steady
  // digging could put the save off without end.
  if (std::exchange(isKeepingSoon, true)) return;
  CallAfter("KeepTheTunnel", keepTunnelSeconds, [this] {
    isKeepingSoon = false;
    terrainRuntime->Persist();
  });
}

void RuntimeDig::DeletePersistedData() { terrainRuntime->DeletePersisted(); }

}  // namespace quillory
