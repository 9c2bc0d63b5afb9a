/*
 * The first bump plays the blast sound and lights the fuse; when it has burnt, the explosion is
 * announced at the dynamite's position at that moment.
 */
#include "prison/consumables/Dynamite.h"

#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"

namespace quillory {

void Dynamite::OnImpact() {
  if (Once) return;
  Once = true;
  Registry().SoundManager->PlayBlastSound();
  StartTask(Explode());
}

Task Dynamite::Explode() {
  // The cast comes first: 2.9 seconds burn for 2000 milliseconds.
  const int fuse = static_cast<int>(destroyTime) * 1000;
  co_await Milliseconds(fuse);
  EventManager::DoOnThrowableCollision(transform.Position(), kBlastSize);
  object.Destroy();
}

}  // namespace quillory
