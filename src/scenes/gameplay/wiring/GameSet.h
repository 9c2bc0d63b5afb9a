#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Animator;
class Camera;
struct Look;

/// What the sets of the lunch hall's games have in common.
namespace GameSet {

/// The set's own camera at `eye` looking at `looksAt`, drawn over the player's view while the set is shown.
SceneObject& AddCamera(SceneObject& set, Vec3 eye, Vec3 looksAt, float fieldOfView, const Camera& eyes);

/// An inmate seated at `spot` who cheers on the trigger "Win" and sulks on "Lose", then sits again.
Ref<Animator> SeatOpponent(SceneObject& set, const Transform& spot, const Look& look);

}  // namespace GameSet
}  // namespace quillory
