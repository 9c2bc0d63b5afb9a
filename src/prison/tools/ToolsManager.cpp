/*
 * Builds the model of the current tier and moves it between hand and hiding place. InitTool
 * replaces the model and publishes the tier; ShowTool and HideTool choose a place and a layer for
 * PutTool, which either snaps the model there or runs a timed move. Both ways end in RestTool,
 * which makes the model a child of its place. InitTool must come first, since there is no model
 * before it.
 */
#include "prison/tools/ToolsManager.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "prison/tools/MyTool.h"

namespace quillory {

void ToolsManager::OnStart() {
  InitTool();
  CheckTool(false);
  // Last, so that no toggle arrives before there is a model to move.
  EventManager::OnToggleHideTool.Subscribe(*this, &ToolsManager::ToggleTool);
}

void ToolsManager::InitTool() {
  if (toolObj) toolObj->Destroy();
  const DigTools& tier = EntryAt(toolsLevels, PrefsManager::currentTool);
  // ShowTool and HideTool read their places from this copy, so it must be set before either runs.
  GameConstants::mainDigTool = tier;
  PrefsManager::diggingPower = tier.diggingPower;
  toolObj = tier.toolPrefab.Instantiate();
  myTool = toolObj->Get<MyTool>();
  EventManager::UpgradeTool(tier.radius);
  EventManager::DoSetToolDirt(*myTool->dirtPilePos);
}

void ToolsManager::SetCurrentTool() {
  InitTool();
  ShowTool(false);
}

void ToolsManager::CheckTool(bool withMove) { GameConstants::IsToolInHand() ? ShowTool(withMove) : HideTool(withMove); }

void ToolsManager::ShowTool(bool withMove) {
  PutTool(GameConstants::mainDigTool.toolsHandPos, handToolsLayer, withMove);
}

void ToolsManager::HideTool(bool withMove) {
  // Until the first pick-up the tool goes back to its starting spot instead of under the bed.
  const bool wasPickedUp = PrefsManager::isFirstTime == 1;
  Transform& place = wasPickedUp ? *GameConstants::mainDigTool.toolsHiddenPos : *toolsFirstTimePos;
  PutTool(place, hiddenToolsLayer, withMove);
}

void ToolsManager::ToggleTool() {
  // Leaves before the stored state changes, so a refused toggle alters nothing.
  if (GameConstants::isDirtInHand()) return EventManager::ShowRegularHint("Hands are FULL", false, true);
  EventManager::DoActivateToolDirt(false);
  GameConstants::TogglePrefs();
  CheckTool(true);
}

void ToolsManager::ResetTool() {
  GameConstants::SetToolInHand(0);
  HideTool(false);
}

void ToolsManager::UpgradeTool() const {
  const int next = PrefsManager::currentTool + 1;
  // With three tiers, tool 2 gives `next` 3, which is out of range, and the top tier stays.
  if (next >= std::ssize(toolsLevels)) return;
  PrefsManager::currentTool = next;
  EventManager::CheckProgression(Objectives::Tool, next);
}

void ToolsManager::TakeUpgradedToolInHand() {
  GameConstants::SetToolInHand(1);
  ResetAnim();
  SetCurrentTool();
}

void ToolsManager::DowngradeTool() {
  if (PrefsManager::currentTool < 1) return;
  PrefsManager::currentTool -= 1;
  ResetAnim();
  SetCurrentTool();
}

void ToolsManager::ToggleAnim(bool on) const {
  toolsObject->SetActive(on);
  toolAnim->SetEnabled(on);
}

// Off and on again restarts what sits on the object: ToolArms, beside the animator, begins again
// with its arms lowered. An object that was off ends up on.
void ToolsManager::ResetAnim() const {
  toolsObject->SetActive(false);
  toolsObject->SetActive(true);
}

void ToolsManager::PutTool(const Ref<Transform>& place, Layer layer, bool withMove) {
  // A move that ran on would carry the tool off again, to where it is no longer meant to be.
  routine.Stop();
  if (withMove) return routine.Restart(*this, MoveTool(place, layer));
  RestTool(*place, layer);
}

Routine ToolsManager::MoveTool(Ref<Transform> place, Layer layer) {
  toolObj->SetLayerWithChildren(handToolsLayer);
  // Without a parent, local and world scale are the same, so the local scale set below can start
  // from the world scale read here.
  toolObj->SetParent(nullptr);
  const Vec3 startPos = toolObj->transform.Position();
  const Quat startRot = toolObj->transform.Rotation();
  const Vec3 startScale = toolObj->transform.Scale();
  for (float elapsed = 0; elapsed < toolHideSpeed;) {
    // Never reaches 1 here: a 2 s move at 0.5 s a frame gives 0, 0.25, 0.5 and 0.75, and RestTool
    // makes the last step. A duration of 0 skips the loop.
    const float t = elapsed / toolHideSpeed;
    toolObj->transform.SetPose(Lerp(startPos, place->Position(), t), Lerp(startRot, place->Rotation(), t));
    toolObj->transform.SetLocalScale(Lerp(startScale, place->LocalScale(), t));
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  RestTool(*place, layer);
}

void ToolsManager::RestTool(const Transform& place, Layer layer) const {
  // Parented before the reset, since the local pose is relative to the parent.
  toolObj->SetParent(&place.object);
  toolObj->SetLayerWithChildren(layer);
  toolObj->transform.ResetLocal();
}

}  // namespace quillory
