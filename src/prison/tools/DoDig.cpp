/*
 * Passes named clip events on to the digging and the dirt effects. It keeps no state: each
 * operation finds its target through a singleton or an event.
 */
#include "prison/tools/DoDig.h"

#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/animation/Animator.h"
#include "prison/digging/RuntimeDig.h"
#include "prison/tools/MyTool.h"
#include "prison/tools/ToolsManager.h"

namespace quillory {

void DoDig::OnWake() {
  auto& animator = object.Get<Animator>();
  // The strings must match the event names in the clips.
  animator.OnEvent("Dig", *this, Dig);
  animator.OnEvent("EnableDirt", *this, EnableDirt);
  animator.OnEvent("DisableDirt", *this, DisableDirt);
  animator.OnEvent("DisableToolDirt", *this, DisableToolDirt);
}

void DoDig::Dig() {
  if (const Ref<RuntimeDig> dig = RuntimeDig::Instance()) dig->ApplyDig();
}

void DoDig::EnableDirt() { EventManager::DoActivateToolDirt(true); }

void DoDig::DisableDirt() {
  // Needs `myTool`, which ToolsManager sets in its start step. The burst comes first, then the
  // lump on the blade is hidden.
  EventManager::ShowDigDirtParticles(*Registry().ToolsManager->myTool->particlesPos);
  DisableToolDirt();
}

void DoDig::DisableToolDirt() { EventManager::DoActivateToolDirt(false); }

}  // namespace quillory
