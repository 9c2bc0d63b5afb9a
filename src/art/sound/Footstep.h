#pragma once

#include "art/sound/Sound.h"

namespace quillory::sounds {

/// One soft shoe on concrete. Play it with a pitch spread: `MakeClip("Footstep", sounds::Footstep)`.
Sound Footstep();

}  // namespace quillory::sounds
