#pragma once

#include <vector>

#include "engine/effects/Variation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace quillory {

/// Sprites that burst out of its rectangle and then fly to a target, as earnings fly to their counter; without a
/// target they fade where they are. It starts afresh whenever it is shown, and plays while the game is paused.
class ScreenParticles : public Graphic {
 public:
  explicit ScreenParticles(Sprite picture = {}) : sprite(std::move(picture)) {}

  Sprite sprite;
  Ref<UiRect> target;  ///< On any canvas.
  int count = 12;
  float emitSeconds = 0.35f;  ///< From the first particle to the last.
  float lifeSeconds = 1.1f;   ///< From a particle's birth to its arrival.
  bool loops = false;         ///< Each is born again as it ends; even when emitSeconds is lifeSeconds.
  Spread scatter{60, 190};    ///< Canvas units that they burst out.
  Spread size{56, 72};        ///< Canvas units.
  Spread spin{0, 120};        ///< Degrees a second, either way.
  Vec2 drift{0};              ///< Canvas units a second.
  std::vector<Color> colors;  ///< Each particle takes one.

  void Paint(const Rect& area, float pixelsPerUnit, std::vector<UiQuad>& quads) const override;

 private:
  void OnEnable() override;
  void OnLateFrame() override { elapsed += Time::UnscaledDelta(); }
  UiQuad ParticleQuad(const Rect& area, std::optional<Vec2> goal, float age, RandomStream random) const;

  int seed = 0;
  float elapsed = 0;
};

}  // namespace quillory
