#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

// What a player works out by eye, for GameTest to act on.
namespace quillory {

/// The corners of the player's way round everything that is solid now, door leaves included. It ends at the place
/// nearest to `to` that he can reach.
std::vector<Vec3> FindPlayersWay(Vec3 from, Vec3 to);
/// A point of the colliders at and below `object` that nothing hides from `eye`.
std::optional<Vec3> FindPointInSight(Vec3 eye, const SceneObject& object);
/// Of the places beside `object` from where it is in sight, the one with the shortest way from `from`.
std::optional<Vec3> FindPlaceBeside(Vec3 from, const SceneObject& object);

}  // namespace quillory
