#pragma once

#include "engine/scene/SceneObject.h"

// Effects that play whenever their object is shown, towards its up.
namespace quillory {

/// Fire, a flash that lights the walls round it, flying earth and a cloud of smoke that hangs on for a few seconds.
void AddBlast(SceneObject& object);
/// Sparks off a burning fuse, for as long as it is shown.
void AddFuseSparks(SceneObject& object);
/// The light that a glow stick spreads, and a soft haze round it.
void AddGlowStickLight(SceneObject& object);

}  // namespace quillory
