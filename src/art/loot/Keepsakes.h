#pragma once

#include "art/kit/Shape.h"

// What earlier inmates and their guards lost.
namespace quillory::Finds {

Shape LuckyDie();
Shape Horseshoe();
Shape OldKey();
Shape Spectacles();
Shape Harmonica();
Shape BriarPipe();
Shape Handcuffs();
Shape BottledLetter();
Shape SheriffBadge();
Shape OldCamera();
Shape PocketWatch();
Shape Medal();

}  // namespace quillory::Finds
