#pragma once

#include <vector>

#include "engine/effects/Debris.h"
#include "engine/effects/ParticleStyle.h"
#include "engine/render/DynamicMesh.h"

namespace quillory {

/// Throws particles into the world, where they no longer follow it. It starts afresh whenever it is shown, from where
/// it stands at the end of that frame.
class ParticleEmitter : public DynamicMesh {
 public:
  explicit ParticleEmitter(ParticleStyle look) : style(std::move(look)) { material = style.material; }

  ParticleStyle style;
  /// The height in the world at which particles land. Those born below it fall freely.
  float floor = -kInfinity;

  size_t Count() const { return particles.size(); }
  void Build(Mesh& mesh, Vec3 eyePosition, Quat eyeRotation) const override;

 private:
  struct Particle : Debris {
    float age = 0;
    float life = 0;
    float size = 0;
    float floor = 0;
    Color color;
  };

  void OnEnable() override;
  void OnLateFrame() override;
  void Emit();
  Vec3 DrawDirection();
  float SizeOf(const Particle& particle) const;

  RandomStream random = NewEffectStream();
  std::vector<Particle> particles;
  float elapsed = 0;
  int emitted = 0;
};

}  // namespace quillory
