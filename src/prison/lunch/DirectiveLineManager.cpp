/*
 * Switches the guide line, its target and the path drawer on together, then checks each frame
 * whether the player is close enough to switch them off again.
 */
#include "prison/lunch/DirectiveLineManager.h"

#include "prison/lunch/DrawMapPath.h"

namespace quillory {
namespace {

float SquaredDistance(Vec3 a, Vec3 b) { return Dot(a - b, a - b); }

}  // namespace

void DirectiveLineManager::ActivateDirectiveLine(Transform& target) {
  currentLineTarget = target;
  directiveLine->SetActive(true);
  target.object.SetActive(true);
  drawMapPath->Target = target;
  drawMapPath->object.SetActive(true);
  // The watcher ends when it finds the line inactive, so everything is switched on first.
  watcher.Restart(*this, WatchForArrival());
}

void DirectiveLineManager::DeActivateDirectiveLine() {
  directiveLine->SetActive(false);
  if (currentLineTarget) currentLineTarget->object.SetActive(false);
  drawMapPath->object.SetActive(false);
  watcher.Stop();
}

Routine DirectiveLineManager::WatchForArrival() {
  if (!playerTransform || !currentLineTarget) co_return;
  // Distances are compared squared, which saves a root: 1.5 metres gives 2.25.
  sqrThreshold = checkDistance * checkDistance;
  while (directiveLine && directiveLine->IsActive() && playerTransform && currentLineTarget) {
    if (SquaredDistance(playerTransform->Position(), currentLineTarget->Position()) <= sqrThreshold) {
      DeActivateDirectiveLine();
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace quillory
