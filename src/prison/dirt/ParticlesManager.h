#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Sets off the dirt that flies from the blade and the splash in the toilet. Each plays whenever it is shown.
class ParticlesManager : public Component {
 public:
  Link<SceneObject> dirtParticlesTool;
  Link<SceneObject> dirtParticlesToilet;

 private:
  void OnStart() override;
  void ShowToolsParticles(Transform& place);
  void ShowToiletParticles();
};

}  // namespace quillory
