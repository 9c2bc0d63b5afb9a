#pragma once

#include "art/sound/Sound.h"

// The tune of the prison: a sneaky swing in D minor, A A B A. It loops.
namespace quillory::sounds {

Sound CaperTune();

}  // namespace quillory::sounds
