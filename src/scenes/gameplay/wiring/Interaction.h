#pragma once

#include "core/interaction/Interactable.h"
#include "core/interaction/OutlineState.h"
#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The ray from the eyes of the registry's player.
void BuildInteraction(SceneObject& root, ReferenceManager& registry);

/// An outline round the models at and below `object`, switched off.
OutlineState& AddOutline(SceneObject& object);

/// Makes `object`, which has a collider, an interaction point of the kind T. It stays on its layer.
template <std::derived_from<Interactable> T>
T& AddInteractionPoint(SceneObject& object, const Sprite& actionIcon = {}) {
  OutlineState& outline = AddOutline(object);
  T& point = object.Add<T>();
  point.outlineState = outline;
  point.actionSprite = actionIcon;
  return point;
}

}  // namespace quillory
