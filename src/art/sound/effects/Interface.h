#pragma once

#include "art/sound/Sound.h"

// Taps, ticks and the jingles that reward the player.
namespace quillory::sounds {

Sound ButtonTap();
Sound SliderNotch();
Sound TypewriterTick();
Sound ObjectiveDone();
Sound LevelUp();
Sound EnergyRefill();

}  // namespace quillory::sounds
