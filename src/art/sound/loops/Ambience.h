#pragma once

#include "art/sound/Sound.h"

// The cell block, heard from inside a cell. It loops.
namespace quillory::sounds {

Sound CellBlock();

}  // namespace quillory::sounds
