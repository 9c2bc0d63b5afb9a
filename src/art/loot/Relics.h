#pragma once

#include "art/kit/Shape.h"

// Fossils, and what was buried long before the prison was built.
namespace quillory::Finds {

Shape StoneAxe();
Shape Skull();
Shape Scroll();
Shape Amphora();
Shape Ammonite();
Shape Trilobite();
Shape Dagger();
Shape HornedHelmet();
Shape DinosaurEgg();
Shape SabreTooth();

}  // namespace quillory::Finds
