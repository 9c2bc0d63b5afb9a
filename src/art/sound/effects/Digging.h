#pragma once

#include "art/sound/Sound.h"

// Earth, and what comes out of it.
namespace quillory::sounds {

Sound Dig();
Sound CoinGrab();
Sound ItemGrab();
Sound DirtGrab();
Sound DirtPour();
Sound Blast();
Sound ChestOpen();

}  // namespace quillory::sounds
