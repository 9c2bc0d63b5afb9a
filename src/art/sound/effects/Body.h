#pragma once

#include "art/sound/Sound.h"

// Voices, meals and blows.
namespace quillory::sounds {

Sound Greeting();
Sound Panting();
Sound Munching();
Sound SodaCan();
Sound VendingMachine();
Sound Punch();
Sound Slap();
Sound Ouch();
Sound KnockOut();

}  // namespace quillory::sounds
