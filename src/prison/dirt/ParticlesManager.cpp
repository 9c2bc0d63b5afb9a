/*
 * Replays the two dirt effects on their events by hiding and showing their objects.
 */
#include "prison/dirt/ParticlesManager.h"

#include "core/registry/EventManager.h"

namespace quillory {

void ParticlesManager::OnStart() {
  EventManager::OnDigParticles.Subscribe(*this, &ParticlesManager::ShowToolsParticles);
  EventManager::OnThrowDirt.Subscribe(*this, &ParticlesManager::ShowToiletParticles);
}

void ParticlesManager::ShowToolsParticles(Transform& place) {
  // Hidden first, since being shown is what starts the effect; it moves while hidden, so nothing
  // plays at the old place.
  dirtParticlesTool->SetActive(false);
  dirtParticlesTool->transform.SetPose(place);
  dirtParticlesTool->SetActive(true);
}

void ParticlesManager::ShowToiletParticles() {
  dirtParticlesToilet->SetActive(false);
  dirtParticlesToilet->SetActive(true);
}

}  // namespace quillory
