#pragma once

#include "engine/scene/SceneObject.h"

// Each adds emitters to `object`, which play whenever it is shown, towards its up.
namespace quillory {

/// Clods and dust off a blade. They land at the height `floor`, unless they start below it.
void AddDirtBurst(SceneObject& object, float floor = -kInfinity);
/// Muddy water out of a bowl.
void AddSplash(SceneObject& object);
/// About three metres across, and over within two seconds.
void AddExplosion(SceneObject& object);
void AddConfetti(SceneObject& object);
/// Where a blow lands.
void AddHitSparks(SceneObject& object);
/// A ring of stars and orange slips that bursts from a basket's ring, about a metre across.
void AddSwish(SceneObject& object);
/// Stars that twinkle round a small thing, for as long as it is shown.
void AddGlint(SceneObject& object);

}  // namespace quillory
