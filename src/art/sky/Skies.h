#pragma once

#include "engine/render/Texture.h"

// Panoramas for an Environment.
namespace quillory {

/// Blue, with heaped clouds all round, down to a hazy horizon.
const TexturePtr& DaySky();
/// Stars, dim clouds, and a moon whose light travels along `moonlight`.
TexturePtr NightSky(Vec3 moonlight);

}  // namespace quillory
