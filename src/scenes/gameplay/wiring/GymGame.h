#pragma once

#include "scenes/gameplay/rooms/hall/HallSports.h"

namespace quillory {

class Camera;
class GymManager;
class MiniGameUIManager;

/// The workout on the incliner: the player's own body sits on it with the rack's dumbbells in his hands, an inmate
/// spots him and cheers or groans at every press, and a camera looks on from in front. The incliner becomes the
/// game's entry point. The set stays hidden until the game starts.
GymManager& BuildGymGame(SceneObject& parent, const GymCorner& gym, MiniGameUIManager& ui, const Camera& eyes);

}  // namespace quillory
